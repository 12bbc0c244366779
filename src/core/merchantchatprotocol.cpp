#include "merchantchatprotocol.h"

#include "jsonread.h"

namespace MerchantChatProtocol {

namespace {
    Json bodyFor(const char *action, const QString &storeId)
    {
        Json body = Json::object();
        body["action"] = action;
        body["store_id"] = JsonRead::toStdString(storeId);
        return body;
    }
}

Json getChatBody(const QString &storeId) { return bodyFor(GET_CHAT, storeId); }

Json employeeStatusBody(const QString &storeId, bool employeeActive)
{
    Json body = bodyFor(SET_EMPLOYEE_STATUS, storeId);
    body["employee_active"] = employeeActive;
    return body;
}

Json attractionMessageBody(const QString &storeId, const QString &attractionMessage)
{
    Json body = bodyFor(SET_ATTRACTION_MESSAGE, storeId);
    body["attraction_message"] = JsonRead::toStdString(attractionMessage.trimmed());
    return body;
}

QString notSentText() { return QStringLiteral("تعذر إرسال الطلب"); }

QString timeoutText() { return QStringLiteral("استغرق الرد وقتاً أطول من المعتاد."); }

QString statusFailureText(int status) { return QStringLiteral("فشل الاتصال بالخادم (كود: %1)").arg(status); }

QString malformedAnswerText() { return QStringLiteral("خطأ في تنسيق البيانات المستلمة"); }

Reply readReply(int status, const QByteArray &body)
{
    if (status != 200)
        return { std::nullopt, statusFailureText(status) };
    auto answer = JsonRead::parse(body);
    if (!answer)
        return { std::nullopt, malformedAnswerText() };
    return { std::move(answer), {} };
}

} // namespace MerchantChatProtocol
