#include "merchantchatwebhook.h"

#include "jsontext.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

MerchantChatWebhook::MerchantChatWebhook(SandboxStore &store)
    : m_store(store)
{
}

HttpResponse MerchantChatWebhook::handle(const nlohmann::ordered_json &request)
{
    const QString action = JsonText::text(request, "action");
    if (action != "fcm")
        return HttpResponse::json({ { "success", false }, { "error", "الإجراء المطلوب غير مدعوم." } }, 400);
    const QString storeId = JsonText::text(request, "store_id").trimmed();
    const QString token = JsonText::text(request, "fcm_token").trimmed();
    if (storeId.isEmpty() || token.isEmpty())
        return HttpResponse::json({ { "success", false }, { "error", "معرّف المتجر ورمز الإشعارات مطلوبان." } }, 400);
    m_store.addPushToken(storeId, token);
    qCInfo(lcSandbox) << "push token registered for a store";
    return HttpResponse::json({ { "success", true } });
}
