#include "failuremessages.h"

namespace FailureMessages {

QString forTransportOutcome(int outcome)
{
    switch (outcome) {
    case CannotConnect:
        return QStringLiteral("فشل الاتصال: تأكد من تشغيل الإنترنت أو أن خادم Kavora-AI يعمل");
    case CannotResolve:
        return QStringLiteral("خطأ في الاتصال: عنوان الخادم غير صحيح (DNS Error)");
    case Timeout:
        return QStringLiteral("انتهى وقت الطلب: خوادم Kavora-AI عليها ضغط حالياً");
    default:
        return QStringLiteral("خطأ شبكة داخلي رقم: ") + QString::number(outcome);
    }
}

QString forHttpStatus(int status)
{
    if (status == 401 || status == 403)
        return QStringLiteral("رقم الهاتف أو كلمة المرور غير صحيحة");
    if (status == 404)
        return QStringLiteral("الخدمة المطلوبة غير موجودة في الخادم (404)");
    if (status >= 500)
        return QStringLiteral("يوجد عطل مؤقت في خوادم Kavora-AI، حاول لاحقاً");
    return QStringLiteral("رفض السيرفر الطلب (كود: ") + QString::number(status) + u')';
}

bool isUnreachable(int outcome)
{
    switch (outcome) {
    case CannotConnect:
    case CannotResolve:
    case ConnectionError:
    case TlsHandshakeError:
    case NoResponse:
    case Timeout:
        return true;
    default:
        return false;
    }
}

bool isAcceptedStatus(int status) { return status == 200 || status == 201 || status == 202; }

QString malformedAnswer() { return QStringLiteral("خطأ في تنسيق البيانات المستلمة"); }

QString sessionEnded() { return QStringLiteral("أُلغي الطلب لأن الجلسة انتهت بتسجيل الخروج"); }

} // namespace FailureMessages
