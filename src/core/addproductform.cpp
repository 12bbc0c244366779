/*
 * Reads a typed price, chooses what a press on save leads to, and supplies the form's fixed Arabic
 * texts. Nothing is kept between calls: each result depends only on the arguments. The price text
 * serves two separate steps: nextSaveStep tests only whether it is blank, while parsePrice turns
 * it into a number.
 */
#include "addproductform.h"

#include <cmath>
#include <limits>
#include <optional>

namespace AddProductForm {

namespace {

    // Arabic keyboards type Arabic-Indic digits; a price typed with them is the same number.
    std::optional<char> asciiDigit(QChar character)
    {
        // Both Arabic digit blocks run from 0 to 9 in order, so the distance from the block's
        // first code is the digit: 0x0665 - 0x0660 = 5 gives '5'.
        const char16_t code = character.unicode();
        if (code >= u'0' && code <= u'9')
            return char(code);
        if (code >= 0x0660 && code <= 0x0669)
            return char('0' + (code - 0x0660));
        // The extended Arabic-Indic digits, typed on Persian and Urdu keyboards, have codes of
        // their own.
        if (code >= 0x06F0 && code <= 0x06F9)
            return char('0' + (code - 0x06F0));
        return std::nullopt;
    }

    // A comma is not a point, so "12,5" reads as 12.
    bool isDecimalPoint(QChar character) { return character == u'.' || character == QChar(0x066B); }

} // namespace

// Copies the accepted characters into ASCII and converts that copy, so text after the number ends
// it instead of failing the conversion: "12.5 kg" gives 12.5.
double parsePrice(const QString &typed)
{
    qsizetype at = 0;
    while (at < typed.size() && typed.at(at).isSpace())
        ++at;
    QByteArray number;
    if (at < typed.size() && (typed.at(at) == u'-' || typed.at(at) == u'+'))
        number += char(typed.at(at++).unicode());
    bool hasDigit = false;
    bool hasPoint = false;
    int wholeDigits = 0;
    for (; at < typed.size(); ++at) {
        if (const auto digit = asciiDigit(typed.at(at))) {
            // Leading zeros are not counted, so this measures the size of the number: "007.5" has
            // one whole digit. The range decision at the end depends on it.
            if (!hasPoint && (wholeDigits > 0 || *digit != '0'))
                ++wholeDigits;
            number += *digit;
            hasDigit = true;
        } else if (isDecimalPoint(typed.at(at)) && !hasPoint) {
            // Only the first point is taken; a second one ends the number, so "1.2.3" reads as
            // 1.2.
            number += '.';
            hasPoint = true;
        } else {
            break;
        }
    }
    // Covers empty text, a lone sign and a lone point.
    if (!hasDigit)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Out of range: too many whole digits saturates, a fraction too small for a double reads as 0.
    if (wholeDigits <= std::numeric_limits<double>::max_exponent10)
        return 0.0;
    // Reached only with more than 308 whole digits; with fewer the value would fit a double, so a
    // failed conversion there means a tiny fraction. The sign is kept.
    return number.startsWith('-') ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

// The first condition that holds decides, so the order of the tests is the order of importance.
SaveStep nextSaveStep(const SaveRequest &request)
{
    if (request.totalProducts >= request.maxProductsAllowed)
        return SaveStep::LimitReachedPanel;
    if (request.name.trimmed().isEmpty() || request.price.trimmed().isEmpty())
        return SaveStep::MissingRequiredFields;
    // Without a picture row the path is not looked at, so such a form goes straight to the final
    // save.
    if (request.formHasPicture && request.selectedImagePath.isEmpty())
        return SaveStep::ImageNudge;
    return SaveStep::FinalSave;
}

QString SAVE_BUTTON_TEXT() { return QStringLiteral("💾 حفظ ونشر المنتج في المستودع"); }
QString SAVE_BUTTON_LOADING_TEXT() { return QStringLiteral("⏳ جاري الحفظ..."); }

QString missingFieldsWarning()
{
    return QStringLiteral("⚠️ يرجى إدخال البيانات الأساسية أولاً!");
}
QString uploadingInfo() { return QStringLiteral("⏳ جاري رفع تفاصيل المنتج للمستودع..."); }
QString savedSuccess() { return QStringLiteral("✅ تم حفظ المنتج ورفعه للمستودع بنجاح!"); }
QString saveFailedError() { return QStringLiteral("❌ حدث خطأ أثناء الرفع! يرجى المحاولة مرة أخرى."); }
QString openingGalleryInfo() { return QStringLiteral("📂 جاري فتح استوديو الهاتف..."); }
QString desktopSamplePictureInfo() { return QStringLiteral("💻 بيئة تطوير (PC): تم اختيار صورة تجريبية."); }
QString pickCancelledInfo()
{
    return QStringLiteral("ℹ️ تم الإلغاء، لم يتم اختيار صورة.");
}
QString galleryLeftInfo() { return QStringLiteral("ℹ️ تم التراجع، يرجى اختيار صورة."); }
QString pictureFetchedSuccess() { return QStringLiteral("✅ تم جلب الصورة بنجاح!"); }
QString pictureUnreadableError() { return QStringLiteral("❌ فشل في قراءة الصورة المختارة."); }

QString pictureButtonText() { return QStringLiteral("📸 إدراج صورة للمنتج (اختياري)"); }

QString limitPanelTitle() { return QStringLiteral("🌟 طموحك يكبُر... ومساحتك أيضاً!"); }
QString limitPanelBody()
{
    // The adjacent literals join into one string; only the written \n breaks a line.
    return QStringLiteral("ما شاء الله! يبدو أن متجرك ينمو بشكل رائع.\n"
                          "لقد وصلت للحد الأقصى لعدد المنتجات في باقتك الحالية.\n"
                          "لا تدع شيئاً يوقف نجاحك.. قم بترقية مساحتك الآن لتستمر في الإبداع!");
}
QString limitPanelUpgradeButton() { return QStringLiteral("🚀 ترقية الباقة الآن"); }
QString limitPanelLaterButton() { return QStringLiteral("لاحقاً"); }

QString imageNudgeTitle() { return QStringLiteral("💡 نصيحة لزيادة مبيعاتك!"); }
QString imageNudgeBody()
{
    return QStringLiteral("هل تعلم؟ المنتجات التي تحتوي على صور تحصل على مبيعات أكثر بـ 3 مرات!\n\n"
                          "نحن لا نجبرك، ولكن إضافة صورة تجعل منتجك يبرز ويجذب المزيد من المشترين. "
                          "هل تود العودة وإضافة صورة؟");
}
QString imageNudgeAddPictureButton() { return QStringLiteral("📸 سأقوم بإضافة صورة"); }
QString imageNudgeSaveWithoutButton() { return QStringLiteral("حفظ بدون صورة"); }

} // namespace AddProductForm
