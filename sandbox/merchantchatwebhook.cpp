/*
 * Picks a handler by the request's action text. Push-token registration branches off first; the
 * other actions share one lookup that turns the session id into a merchant, whose id the handlers
 * then use. Every answer is a JSON object with a success flag, and refusals add an Arabic error
 * text and an HTTP status.
 */
#include "merchantchatwebhook.h"

#include "jsontext.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

namespace {
HttpResponse refusal(const char *error, int status)
{
    return HttpResponse::json({ { "success", false }, { "error", error } }, status);
}
}

MerchantChatWebhook::MerchantChatWebhook(SandboxStore &store)
    : m_store(store)
    , m_conversations(store)
{
    // Done at construction because the handlers use m_conversations without preparing it
    // themselves.
    m_conversations.ensureSchema();
}

void MerchantChatWebhook::setFilesBaseUrl(const QString &baseUrl) { m_filesBaseUrl = baseUrl; }

HttpResponse MerchantChatWebhook::handle(const nlohmann::ordered_json &request)
{
    const QString action = JsonText::text(request, "action");
    // Comes before the merchant lookup, so registering a token does not depend on the store id
    // matching a session.
    if (action == "fcm")
        return registerPushToken(request);
    const bool conversationAction
        = action == "get_chat" || action == "set_employee_status" || action == "set_attraction_message";
    // Unknown actions stop here with 400, before the session lookup could answer 404.
    if (!conversationAction)
        return refusal("الإجراء المطلوب غير مدعوم.", 400);
    const auto merchant = m_store.merchantBySession(JsonText::text(request, "store_id").trimmed());
    if (!merchant)
        return refusal("المتجر غير موجود.", 404);
    if (action == "get_chat")
        return getChat(merchant->id);
    if (action == "set_employee_status")
        return setEmployeeStatus(merchant->id, request);
    // Only "set_attraction_message" is left here; an action added to the list above without its
    // own branch would also land on this call.
    return setAttractionMessage(merchant->id, request);
}

HttpResponse MerchantChatWebhook::registerPushToken(const nlohmann::ordered_json &request)
{
    const QString storeId = JsonText::text(request, "store_id").trimmed();
    const QString token = JsonText::text(request, "fcm_token").trimmed();
    if (storeId.isEmpty() || token.isEmpty())
        return refusal("معرّف المتجر ورمز الإشعارات مطلوبان.", 400);
    m_store.addPushToken(storeId, token);
    qCInfo(lcSandbox) << "push token registered for a store";
    return HttpResponse::json({ { "success", true } });
}

HttpResponse MerchantChatWebhook::getChat(qint64 merchantId)
{
    return HttpResponse::json({ { "success", true },
        { "employee_active", m_conversations.employeeActive(merchantId) },
        { "attraction_message", m_conversations.attractionMessage(merchantId).toStdString() },
        { "messages", m_conversations.messages(merchantId, m_filesBaseUrl) } });
}

HttpResponse MerchantChatWebhook::setEmployeeStatus(qint64 merchantId, const nlohmann::ordered_json &request)
{
    const auto active = JsonText::flag(request, "employee_active");
    // Tests whether a flag was obtained, not its value: false is a valid setting that switches the
    // status off.
    if (!active)
        return refusal("حالة المساعد مطلوبة.", 400);
    m_conversations.setEmployeeActive(merchantId, *active);
    return HttpResponse::json({ { "success", true }, { "employee_active", *active } });
}

HttpResponse MerchantChatWebhook::setAttractionMessage(qint64 merchantId, const nlohmann::ordered_json &request)
{
    const auto message = request.find("attraction_message");
    // An empty string passes this check; only a missing or non-string field is refused.
    if (message == request.end() || !message->is_string())
        return refusal("رسالة الجذب مطلوبة.", 400);
    m_conversations.setAttractionMessage(merchantId, JsonText::text(request, "attraction_message"));
    return HttpResponse::json({ { "success", true } });
}
