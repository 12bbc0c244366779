/*
 * Holds the registration's fields, announces their edits and checks them before they are sent. The
 * property setters share one path that ignores an unchanged value, while the password confirmation
 * is filtered and announced on every edit. The check and the data to send both come from
 * details(), so they agree as long as no edit falls between the two calls.
 */
#include "registrationform.h"

#include "passwordfilter.h"

namespace {

// The registration's business sectors, keyed by the sector key.
std::vector<ChoiceModel::Choice> sectorChoices()
{
    // Row 0 is the prompt and has an empty key; the form starts on it, so a sector has to be
    // picked.
    return {
        { QStringLiteral("🛒 اختر نوع النشاط التجاري..."), {} },
        { QStringLiteral("🚗 معرض سيارات"), QStringLiteral("cars") },
        { QStringLiteral("🍯 متجر عسل ومنتجات طبيعية"), QStringLiteral("honey") },
        { QStringLiteral("📱 متجر بيع هواتف ذكية"), QStringLiteral("phones") },
        { QStringLiteral("⚡ شبكة إنترنت"), QStringLiteral("networks") },
        { QStringLiteral("🛋️ مفروشات وأثاث"), QStringLiteral("furniture") },
        { QStringLiteral("🍳 أدوات منزلية"), QStringLiteral("housewares") },
    };
}

// The registration's security questions; the backend knows them by their number.
std::vector<ChoiceModel::Choice> securityQuestionChoices()
{
    // A row's position is the number sent as question_index: the first real question is 1. Moving
    // or inserting rows would change which question a number means.
    return {
        { QStringLiteral("🔒 اختر سؤال التحقق والأمان..."), {} },
        { QStringLiteral("🏘️ ما اسم والد جدتك من جهة أبوك؟"), {} },
        { QStringLiteral("🍛 ما هي وجبتك المفضلة في الطفولة؟"), {} },
        { QStringLiteral("🏙️ في أي مدينة وُلِد والدك؟"), {} },
        { QStringLiteral("🏫 ما هو اسم أول مدرسة درست فيها؟"), {} },
    };
}

const QString REGISTER_FIELDS_MISSING = QStringLiteral("يرجى ملء جميع الحقول المطلوبة.");
const QString PASSWORDS_DIFFER = QStringLiteral("كلمة المرور وتأكيدها غير متطابقين.");

} // namespace

// The models are members that also have this form as parent. Members are destroyed before the
// QObject base deletes its children, and they leave the child list as they go, so nothing is
// deleted twice.
RegistrationForm::RegistrationForm(QObject *parent)
    : ScreenPart(parent)
    , m_sectors(sectorChoices(), this)
    , m_questions(securityQuestionChoices(), this)
{
}

template <typename Value> void RegistrationForm::edit(Value &held, const Value &value, SignInField field)
{
    // An equal value written back by the page stops here, so it neither notifies again nor counts
    // as answering an error.
    if (value == held)
        return;
    held = value;
    emit formChanged();
    emit fieldEdited(field);
}

void RegistrationForm::setSectorIndex(int index) { edit(m_sectorIndex, index, SECTOR); }
void RegistrationForm::setQuestionIndex(int index) { edit(m_questionIndex, index, QUESTION); }
void RegistrationForm::setOwnerName(const QString &text) { edit(m_ownerName, text, OWNER_NAME); }
void RegistrationForm::setBusinessName(const QString &text) { edit(m_businessName, text, BUSINESS_NAME); }
void RegistrationForm::setSecurityAnswer(const QString &text) { edit(m_securityAnswer, text, ANSWER); }

// The field shows what was typed until it hears back, so the change is announced even when
// the cleaned text equals the one held before.
void RegistrationForm::editPasswordConfirm(const QString &text, int caret)
{
    const PasswordFilter::Filtered filtered = PasswordFilter::filter(text, caret);
    m_passwordConfirm = filtered.text;
    emit passwordConfirmChanged();
    emit fieldEdited(PASSWORD_CONFIRM);
    // Sent after passwordConfirmChanged, so the page has the shortened text before it places the
    // caret.
    if (filtered.text != text)
        emit passwordConfirmCaretRequested(filtered.caret);
}

std::optional<RegistrationForm::Refusal> RegistrationForm::refusal(const QString &phone, const QString &password) const
{
    // details() trims, so a name made only of spaces counts as empty below.
    const Details filled = details();
    const QString confirmation = m_passwordConfirm.trimmed();
    const bool anyEmpty = filled.owner_name.isEmpty() || filled.business_name.isEmpty() || phone.isEmpty()
        || password.isEmpty() || confirmation.isEmpty() || filled.security_answer.isEmpty();
    if (anyEmpty || !m_sectors.isChoice(m_sectorIndex) || !m_questions.isChoice(m_questionIndex))
        return Refusal { REGISTER_FIELDS_MISSING, EVERY_FIELD };
    // Reached only when everything is filled in, so an empty confirmation is reported as missing
    // and not as different.
    if (password != confirmation)
        return Refusal { PASSWORDS_DIFFER, PASSWORD | PASSWORD_CONFIRM };
    return std::nullopt;
}

RegistrationForm::Details RegistrationForm::details() const
{
    return {
        .owner_name = m_ownerName.trimmed(),
        .business_name = m_businessName.trimmed(),
        .sector = m_sectors.keyAt(m_sectorIndex),
        .question_index = m_questionIndex,
        .security_answer = m_securityAnswer.trimmed(),
    };
}
