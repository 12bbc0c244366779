/*
 * Builds the tutorial's texts as styled strings and serves the steps as a flat list model.
 * setVersion fills in one of two sets by sector, four steps for networks stores and five for the
 * others, and the list is empty until it has run. The stored pieces hold no colours: titleText and
 * stepAt add them from the palette on each read, so after a palette change it is enough to
 * announce the texts again.
 */
#include "tutorialcontent.h"

#include "apppalette.h"
#include "dashboardlabels.h"
#include "labeltext.h"
#include "storedatarule.h"

namespace {

QString quoted(const QString &label) { return QStringLiteral("«") + label + QStringLiteral("»"); }

} // namespace

TutorialContent::TutorialContent(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(AppPalette::instance(), &AppPalette::colorsChanged, this, &TutorialContent::recolour);
}

void TutorialContent::recolour()
{
    // An empty list has no last row to name, as index(-1) is invalid, so the signal is left out.
    // With four steps the range is rows 0 to 3.
    if (stepCount() > 0)
        emit dataChanged(index(0), index(stepCount() - 1), { TextRole });
    emit contentChanged();
}

void TutorialContent::setVersion(const QString &sector, const QString &connectionLabel)
{
    const QString firstProduct = quoted(DashboardLabels::FIRST_PRODUCT);
    const QString storeData = quoted(DashboardLabels::ADD_STORE_DATA);
    const QString connection = quoted(connectionLabel);
    // The two versions differ in their number of rows, so the views are told of a full reset; the
    // steps change only between this call and endResetModel.
    beginResetModel();
    if (StoreDataRule::isNetworks(sector)) {
        m_titleLead = QStringLiteral("👋 مرحباً بك في");
        m_titleBrand = QStringLiteral("Kavora-AI!");
        m_subtitle = QStringLiteral("خريطة الطريق السريعة لتفعيل موظفك الذكي بنجاح:");
        setSteps({
            { QStringLiteral("📦"),
                QStringLiteral("أضف منتجاتك:"),
                QStringLiteral("أدخل باقاتك وخدماتك مع <b>أسعارها</b> وتفاصيلها من زر ") + firstProduct
                    + QStringLiteral(" ليعرضها موظفك على عملائك بدقة.") },
            { QStringLiteral("⚙️"),
                QStringLiteral("بيانات المتجر:"),
                QStringLiteral("سجّل <b>رقم الإدارة</b> الذي يستقبل الإشعارات وأوقات الدوام وطرق الدفع من زر ")
                    + storeData + QStringLiteral("، فمنها يتعلّم موظفك كيف يخدم عملاءك.") },
            { QStringLiteral("📲"),
                QStringLiteral("اربط واتساب المتجر:"),
                QStringLiteral("اضغط ") + connection
                    + QStringLiteral(" وامسح <b>رمز QR</b> بهاتف المتجر ليرتبط رقمك بموظفك.") },
            { QStringLiteral("🚀"),
                QStringLiteral("شغّل موظفك:"),
                QStringLiteral("فعّل مفتاح <b>") + DashboardLabels::EMPLOYEE_SWITCH
                    + QStringLiteral("</b> ليبدأ الرد على عملائك <b>فوراً</b>.") },
        });
    } else {
        m_titleLead = QStringLiteral("🎉 مبروك، متجرك جاهز على");
        m_titleBrand = QStringLiteral("Kavora ماركت!");
        m_subtitle = QStringLiteral("بوتك الذكي أُنشئ تلقائياً بمجرد تسجيلك، ولم تعد بحاجة لأي إعداد معقّد لتنطلق:");
        setSteps({
            { QStringLiteral("🤖"),
                QStringLiteral("بوتك جاهز:"),
                QStringLiteral("أُنشئ بوتك الذكي <b>تلقائياً</b> عند تسجيلك، ومتجرك <b>نشط الآن</b> على Kavora ماركت.") },
            { QStringLiteral("📦"),
                QStringLiteral("الخطوة الوحيدة المطلوبة:"),
                QStringLiteral("أضف منتجاتك من زر ") + firstProduct
                    + QStringLiteral(" مع <b>الأسعار</b> والتفاصيل ليعرضها البوت على عملائك.") },
            { QStringLiteral("📝"),
                QStringLiteral("بيانات متجرك الثابتة:"),
                QStringLiteral("أدخل العنوان وأوقات الدوام وطرق الدفع <b>مرة واحدة</b> من زر ") + storeData
                    + QStringLiteral("، ومنها يجيب البوت عن أسئلة عملائك.") },
            { QStringLiteral("💬"),
                QStringLiteral("تحكّم كامل:"),
                QStringLiteral("من زر ") + quoted(DashboardLabels::CONVERSATIONS)
                    + QStringLiteral(" <b>تشغّل البوت أو توقفه</b>، وتكتب <b>رسالة الترحيب</b>، وتتابع محادثاته.") },
            { QStringLiteral("📲"),
                QStringLiteral("ميزة إضافية اختيارية:"),
                QStringLiteral("يمكنك ربط رقم واتساب متجرك من زر ") + connection
                    + QStringLiteral("، ومتجرك <b>يعمل بدونه</b> دون أي مشكلة.") },
        });
    }
    endResetModel();
    // The reset reaches only the views of the list. The title, the subtitle and stepCount are
    // properties and need their own signal.
    emit contentChanged();
}

QString TutorialContent::titleText() const
{
    // Of the two pieces only the brand holds Latin letters, so only it goes through
    // isolateLatinRuns. The lead gets no font colour and takes the label's own.
    return QStringLiteral("<b>") + m_titleLead + QStringLiteral("</b> <font color=\"")
        + AppPalette::hex(AppPalette::TutorialAccent) + QStringLiteral("\"><b>")
        + LabelText::isolateLatinRuns(m_titleBrand) + QStringLiteral("</b></font>");
}

QString TutorialContent::stepAt(int row) const
{
    // Gives an empty text for a row outside the list, where at() would throw.
    if (row < 0 || row >= stepCount())
        return {};
    const Step &step = m_steps.at(static_cast<size_t>(row));
    // The closing step has its own accent: with five steps that is row 4, as 4 + 1 == 5.
    const bool last = row + 1 == stepCount();
    return step.emoji + QStringLiteral(" <font color=\"")
        + AppPalette::hex(last ? AppPalette::TutorialLastAccent : AppPalette::TutorialAccent) + QStringLiteral("\"><b>")
        + step.leadIn + QStringLiteral("</b></font> ") + step.sentence;
}

// A list has no nested rows, so a valid parent reports none.
int TutorialContent::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : stepCount(); }

QVariant TutorialContent::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one from another model and one whose row is out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The display role gives the same text, so a view that does not know TextRole can show the
    // steps too.
    if (role == TextRole || role == Qt::DisplayRole)
        return stepAt(index.row());
    return {};
}

QHash<int, QByteArray> TutorialContent::roleNames() const { return { { TextRole, "text" } }; }
