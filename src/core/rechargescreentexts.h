#pragma once

#include <QString>

// The recharge screen's own texts, in one place for its controller, its page and their tests.
namespace RechargeScreenTexts {

inline const QString PACKAGE_TAB = QStringLiteral("📦 تفعيل باقة كاملة");
inline const QString BALANCE_TAB = QStringLiteral("💬 شحن محادثات رصيد");
inline const QString CHAT_COUNT_PLACEHOLDER = QStringLiteral("عدد المحادثات المطلوبة (مثال: 100)...");
inline const QString TRANSACTION_PLACEHOLDER = QStringLiteral("رقم عملية الحوالة، الإشعار أو السداد...");
inline const QString HINT
    = QStringLiteral("💡 يمكنك إيقاف وتشغيل المساعد الذكي من لوحة التحكم في أي وقت للتحكم بالاستهلاك.");
inline const QString POLICY_BUTTON
    = QStringLiteral("ℹ️ تفاصيل احتساب المحادثات وسقف الرسائل اليومي");

inline const QString SUBMIT_BUTTON = QStringLiteral("🚀 تأكيد وإرسال طلب الشحن");
inline const QString SENDING_BUTTON = QStringLiteral("⏳ جاري الإرسال...");
inline const QString LOCKED_BUTTON = QStringLiteral("⏳ الطلب قيد المراجعة والمعالجة");

// Result line texts: muted, then red for refusals, brand blue while sending, gold while locked.
inline const QString RESULT_INTRO = QStringLiteral("يرجى تزويدنا ببيانات السداد بدقة لتسريع التفعيل الآلي للحساب.");
inline const QString NO_NETWORK
    = QStringLiteral("⚠️ يرجى اختيار شبكة التحويل أو المحفظة أولاً!");
inline const QString NO_TRANSACTION = QStringLiteral(
    "⚠️ يرجى تزويدنا برقم العملية أو إشعار السداد لتأكيد رصيدك!");
inline const QString BELOW_MINIMUM
    = QStringLiteral("⚠️ عذراً، لا يمكن تقديم طلب شحن لأقل من 5 محادثات!");
inline const QString SENDING = QStringLiteral("⏳ جاري إرسال الطلب المالي للمراجعة والتحقق ...");
inline const QString LOCKED = QStringLiteral(
    "✅ تم استلام طلب الشحن وهو قيد المراجعة. وسوف يتم إشعارك برسالة واتساب لتأكيد نجاح أو فشل العملية.\n\n⚠️ عذراً، تم إيقاف استلام طلبات شحن جديدة مؤقتاً حتى يتم معالجة طلبك الأول بالكامل.");

// The result line after a refusal, or after a request that ended without an answer.
inline QString refused(const QString &message)
{
    return QStringLiteral("❌ فشل إرسال الطلب: ") + message + QStringLiteral(" يرجى المحاولة مرة أخرى.");
}

inline const QString COPIED = QStringLiteral(" ✓ تم نسخ البيانات بنجاح! ");
inline constexpr int COPIED_SHOWN_MS = 2000;

} // namespace RechargeScreenTexts
