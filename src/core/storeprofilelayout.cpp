/*
 * Builds the profile form as a flat list of control descriptions, chosen by sector class. formFor
 * puts the contact fields first, adds the payment and delivery block for classes other than
 * Networks, and ends with the hint, the button and the status line. Controls are tied together by
 * id strings: a field that depends on a checkbox carries that checkbox's id in shownWhileChecked.
 * WALLETS_LIST supplies both the wallet rows here and the index order StoreProfileEntries relies
 * on.
 */
#include "storeprofilelayout.h"

namespace StoreProfileLayout {

// Matches the whole key after lower-casing, without trimming; an empty or unknown key falls to
// Plain, which still gets payments and delivery.
SectorClass sectorClass(const QString &user_sector)
{
    const QString sector = user_sector.toLower();
    if (sector == u"networks" || sector == u"شبكات")
        return SectorClass::Networks;
    if (sector == u"phones" || sector == u"جوالات" || sector == u"هواتف")
        return SectorClass::Phones;
    return SectorClass::Plain;
}

// Built once, on the first call, and returned by reference, so callers can index it repeatedly
// without copying. The ids double as JSON keys in "financial_info" and "ui_state": renaming one
// would stop stored numbers from being found, and its place in the list is its index in
// StoreProfileEntries::wallets.
const std::vector<Wallet> &WALLETS_LIST()
{
    static const std::vector<Wallet> wallets {
        { QStringLiteral("jeeb"), QStringLiteral("محفظة جيب (Jaib)") },
        { QStringLiteral("floosak"), QStringLiteral(" فلوسك (floosak)") },
        { QStringLiteral("onecash"), QStringLiteral("ون كاش (ONE Cash)") },
        { QStringLiteral("jawali"), QStringLiteral("جوالي (Jawali)") },
        { QStringLiteral("sabacash"), QStringLiteral("سبأ كاش (Saba Cash)") },
        { QStringLiteral("kuraimi"), QStringLiteral("كريمي / أم فلوس") },
    };
    return wallets;
}

QString walletPlaceholder(const Wallet &wallet)
{
    return QStringLiteral("أدخل رقم ") + wallet.label + QStringLiteral(" المعتمد...");
}

// For "jeeb" this gives "check_wallet_jeeb", which serves both as the checkbox's id and as its
// field's shownWhileChecked, so the two must stay equal.
QString walletCheckId(const QString &walletId) { return QStringLiteral("check_wallet_") + walletId; }

QString walletFieldId(const QString &walletId) { return QStringLiteral("input_wallet_") + walletId; }

namespace {
    // Fits contact fields only: the section is fixed and no checkbox controls whether the field
    // shows. The id is read as Latin-1.
    Item field(const char *id, const QString &placeholder, Keyboard keyboard = Keyboard::Default)
    {
        return { QString::fromLatin1(id), Control::TextField, placeholder, keyboard, {}, QStringLiteral("contact") };
    }

    // Each checkbox is pushed before the fields it reveals, since list order is column order. The
    // block adds 17 items: 3 for the bank, 2 for each of the 6 wallets and 2 for delivery.
    void addPaymentAndDelivery(std::vector<Item> &items)
    {
        const QString bank = QStringLiteral("check_bank");
        const QString bankSection = QStringLiteral("bank");
        items.push_back(
            { bank, Control::CheckBox, QStringLiteral("حوالة مصرفية مباشرة"), Keyboard::Default, {}, bankSection });
        items.push_back({ QStringLiteral("input_bank_name"),
            Control::TextField,
            QStringLiteral("الاسم الرباعي للمستلم..."),
            Keyboard::Default,
            bank,
            bankSection });
        items.push_back({ QStringLiteral("input_bank_number"),
            Control::TextField,
            QStringLiteral("رقم المستلم..."),
            Keyboard::Digits,
            bank,
            bankSection });
        const QString walletsSection = QStringLiteral("wallets");
        for (const Wallet &wallet : WALLETS_LIST()) {
            const QString check = walletCheckId(wallet.id);
            items.push_back({ check, Control::CheckBox, wallet.label, Keyboard::Default, {}, walletsSection });
            items.push_back({ walletFieldId(wallet.id),
                Control::TextField,
                walletPlaceholder(wallet),
                Keyboard::Default,
                check,
                walletsSection });
        }
        const QString delivery = QStringLiteral("check_delivery");
        const QString deliverySection = QStringLiteral("delivery");
        items.push_back({ delivery,
            Control::CheckBox,
            QStringLiteral("هل تتوفر خدمة التوصيل؟"),
            Keyboard::Default,
            {},
            deliverySection });
        items.push_back({ QStringLiteral("input_delivery_coverage"),
            Control::TextField,
            QStringLiteral("مناطق التوصيل (مثال: صنعاء، اليمن، الى جميع انحاء العالم)..."),
            Keyboard::Default,
            delivery,
            deliverySection });
    }
}

// Networks gets 3 contact fields and 3 footer items, 6 in all; Plain gets 5 + 17 + 3 = 25, and
// Phones one more for the warranty.
std::vector<Item> formFor(SectorClass sectorClass)
{
    const bool networks = sectorClass == SectorClass::Networks;
    std::vector<Item> items;
    if (!networks)
        items.push_back(field("input_business_phone", QStringLiteral("أرقام تواصل المحل العامة..."), Keyboard::Digits));
    items.push_back(field("input_whatsapp_linked", QStringLiteral("رقم الواتساب المرتبط بنظام Kavora-AI...")));
    items.push_back(field("input_management_phone",
        QStringLiteral("رقم الإدارة الشخصي  (لتلقي الإشعارات، مهم جداً)"),
        Keyboard::Digits));
    if (networks) {
        items.push_back(
            field("input_additional_info", QStringLiteral("معلومات إضافية (مثال: تركيب المودمات مجاني)...")));
    } else {
        items.push_back(field("input_address", QStringLiteral("عنوان المحل بالتفصيل...")));
        items.push_back(
            field("input_working_hours", QStringLiteral("أوقات الدوام الرسمية (مثال: من 9 ص الى 10 م)...")));
        if (sectorClass == SectorClass::Phones)
            items.push_back(field("input_warranty_info",
                QStringLiteral("نوع الضمان (مثال: الأجهزة الجديدة ضمان سنة والمستخدم أسبوع)...")));
        addPaymentAndDelivery(items);
    }
    const QString footer = QStringLiteral("footer");
    items.push_back({ QStringLiteral("lbl_hint"),
        Control::Hint,
        QStringLiteral(
            "💡 إدخال هذه البيانات الدقيقة يساعد مساعدك الذكي على التعرف على عملك، وتسهيل عمليات البيع آلياً."),
        Keyboard::Default,
        {},
        footer });
    items.push_back(
        { QStringLiteral("btn_submit"), Control::SubmitButton, submitText(), Keyboard::Default, {}, footer });
    // Starts empty, unlike the button, which takes its first label from submitText().
    items.push_back({ QStringLiteral("lbl_status"), Control::StatusLine, {}, Keyboard::Default, {}, footer });
    return items;
}

QString submitText() { return QStringLiteral("💾 حفظ البيانات وتحديث نظام المساعد"); }

QString submitBusyText() { return QStringLiteral("⏳ جاري المعالجة والرفع..."); }

QString missingWhatsAppStatus() { return QStringLiteral("⚠️ يرجى تعبئة رقم الواتساب!"); }

QString savingStatus() { return QStringLiteral("⏳ جاري تحديث ملف المحل وتدريب مساعدك الذكي..."); }

QString savedStatus() { return QStringLiteral("✅ تم حفظ البيانات وتدريب مساعدك الذكي بنجاح!"); }

QString saveFailedStatus() { return QStringLiteral("❌ تعذر إرسال البيانات للسيرفر، يرجى المحاولة لاحقاً."); }

} // namespace StoreProfileLayout
