#include "logincontroller.h"

#include "addressopening.h"
#include "apimanager.h"
#include "clicktochat.h"
#include "labeltext.h"
#include "passwordfilter.h"
#include "platform.h"
#include "screenregistry.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcLogin, "kavora.screens.login")

const QString LOGIN_SUBMIT = QStringLiteral("🚀 دخول إلى لوحة التحكم");
const QString REGISTER_SUBMIT = QStringLiteral("🎁 ابدأ الفترة التجريبية المجانية");
const QString WELCOME_BACK = QStringLiteral("مرحباً بك مجدداً في نظام Kavora-AI");
const QString FILL_ACCURATELY = QStringLiteral("يرجى ملء بيانات نشاطك بدقة لضمان أفضل أداء");
const QString LOGIN_FIELDS_MISSING = QStringLiteral("يرجى إدخال رقم الهاتف وكلمة المرور.");
const QString SUPPORT_REDIRECT = QStringLiteral("⏳ جاري تحويلك للدعم الفني عبر الواتساب...");
const QString SUPPORT_MESSAGE = QStringLiteral("مرحباً، أحتاج مساعدة في استعادة كلمة المرور لحسابي في Kavora-AI");
const QString SIGN_IN_FAILED = QStringLiteral("❌ فشل الدخول: ");
const QString SIGNED_IN = QStringLiteral("✅ تم الدخول بنجاح! جاري التوجيه...");
const QString PREPARING_STORE = QStringLiteral("⏳ جاري تهيئة بيانات متجرك...");
const QString STORE_LOAD_FAILED = QStringLiteral("❌ فشل في تحميل بيانات المتجر! أعد المحاولة.");
const QString SENDING_CODE = QStringLiteral("جاري إرسال رمز التحقق...");
const QString RESENDING_CODE = QStringLiteral("جاري إعادة إرسال رمز التحقق...");
const QString FAILURE_MARK = QStringLiteral("❌ ");
const QString SIGNING_IN = QStringLiteral("جاري تسجيل الدخول...");
const QString CREATING_ACCOUNT = QStringLiteral("جاري إنشاء الحساب...");

// The number as the merchant typed it, shown back in a label.
QString phoneLine(const QString &countryCode, const QString &phone)
{
    return LabelText::forLabel(QStringLiteral("+") + countryCode + QStringLiteral(" ") + phone);
}

} // namespace

LoginController::LoginController(QObject *parent)
    : ScreenController(new LoginMetrics, parent)
    , m_countries(this)
    , m_submit(LOGIN_SUBMIT)
{
    addPart(&m_registration);
    addPart(&m_terms);
    addPart(&m_phoneConfirmation);
    addPart(&m_codeDialog);
    connect(metrics(), &DensityScale::scaleChanged, this, &LoginController::otpSizesChanged);
    connect(&m_registration, &RegistrationForm::fieldEdited, this, &LoginController::fieldEdited);
    connect(&m_terms, &TermsAgreement::keyboardReleaseRequested, this, &LoginController::dismissKeyboard);
    connect(&m_phoneConfirmation,
        &PhoneConfirmation::keyboardReleaseRequested,
        this,
        &LoginController::dismissKeyboard);
    connect(&m_phoneConfirmation, &PhoneConfirmation::codeRequested, this, &LoginController::_on_code_requested);
    connect(&m_codeDialog, &CodeDialog::keyboardReleaseRequested, this, &LoginController::dismissKeyboard);
    connect(&m_codeDialog, &CodeDialog::verificationRequested, this, &LoginController::_on_verification_requested);
    connect(&m_codeDialog, &CodeDialog::resendRequested, this, &LoginController::_on_resend_requested);
    // However the modal closes, the form's button waits for nothing more.
    connect(&m_codeDialog, &CodeDialog::closed, this, [this] {
        m_submit.leave();
        emit buttonsChanged();
    });
}

void LoginController::onStart()
{
    m_keyboardCheck = std::make_unique<Timer>(clock(), pause());
    m_keyboardCheck->setSingleShot(false);
    m_keyboardCheck->setInterval(KEYBOARD_CHECK_MS);
    connect(m_keyboardCheck.get(), &Timer::timeout, this, &LoginController::checkKeyboard);

    m_countryIndex = 0;
    switchMode(MODE_LOGIN);
    resetPasswordVisibility();

    if (api()) {
        connect(api(), &ApiManager::login_finished, this, &LoginController::_on_login_finished);
        connect(api(), &ApiManager::otp_request_completed, this, &LoginController::_on_otp_request_completed);
        connect(api(), &ApiManager::otp_verification_completed, this, &LoginController::_on_otp_verification_completed);
        connect(api(), &ApiManager::global_data_updated, this, &LoginController::_on_global_data_updated);
    }
    if (platform() && platform()->hasVirtualKeyboard())
        m_keyboardCheck->start();
}

void LoginController::onViewResized() { emit otpSizesChanged(); }

qreal LoginController::otpPanelWidth() const
{
    const LoginMetrics &m = *metrics();
    const qreal visibleWidth = viewSize().width() > 0 ? viewSize().width() : m.OTP_PANEL_WIDTH();
    return std::min(m.OTP_PANEL_WIDTH(), std::max(240.0, visibleWidth - 2.0 * m.OTP_SAFE_MARGIN()));
}

qreal LoginController::otpBoxWidth() const
{
    const LoginMetrics &m = *metrics();
    const qreal row = std::max(220.0, otpPanelWidth() - 2.0 * m.OTP_INNER_MARGIN()) - 5.0 * m.OTP_BOX_GAP();
    return std::clamp(std::floor(row / CodeDialog::OTP_LENGTH), 31.0, 52.0);
}

qreal LoginController::otpBoxHeight() const { return std::clamp(1.18 * otpBoxWidth(), 44.0, 62.0); }

QString LoginController::submitLabelFor(const QString &mode) const
{
    return mode == MODE_REGISTER ? REGISTER_SUBMIT : LOGIN_SUBMIT;
}

// Every status below answers a press, so the line comes into view: in a long registration form
// it stands below the fold, and a failed submit would otherwise seem to do nothing.
void LoginController::setStatus(const QString &text, StatusLine::Kind kind)
{
    m_errorFields = 0;
    m_status.show(text, kind);
    m_status.reveal();
}

void LoginController::setFieldError(const QString &text, unsigned fields)
{
    setStatus(text, StatusLine::Kind::Error);
    m_errorFields = fields;
}

// The merchant's edit of a field an error names answers it: the error no longer stands over a
// form that may have been mended.
void LoginController::fieldEdited(SignInField field)
{
    if ((m_errorFields & field) == 0)
        return;
    m_errorFields = 0;
    m_status.clear();
}

void LoginController::dismissKeyboard()
{
    emit focusReleaseRequested();
    if (platform() && platform()->hasVirtualKeyboard())
        platform()->hideKeyboard();
}

// ---- the form ----

QString LoginController::modeSwitchText() const
{
    return registering() ? QStringLiteral("لدي حساب بالفعل؟ تسجيل الدخول 🔑")
                         : QStringLiteral("لا يوجد لدي حساب؟ إنشاء حساب ✨");
}

QString LoginController::passwordToggleName() const
{
    return m_passwordRevealed ? QStringLiteral("إخفاء كلمة المرور") : QStringLiteral("إظهار كلمة المرور");
}

void LoginController::switchToOtherMode() { switchMode(registering() ? MODE_LOGIN : MODE_REGISTER); }

void LoginController::switchMode(const QString &mode)
{
    if (mode != MODE_LOGIN && mode != MODE_REGISTER)
        return;
    dismissKeyboard();
    m_mode = mode;
    emit modeChanged();
    m_submit.setLabel(submitLabelFor(mode));
    emit buttonsChanged();
    // The greeting of a mode, not an answer: the form stays where the merchant is.
    m_errorFields = 0;
    m_status.show(mode == MODE_LOGIN ? WELCOME_BACK : FILL_ACCURATELY, StatusLine::Kind::Info);
}

void LoginController::setCountryIndex(int index)
{
    if (index == m_countryIndex)
        return;
    m_countryIndex = index;
    emit formChanged();
}

void LoginController::setPhone(const QString &text)
{
    m_phone = text;
    emit formChanged();
    fieldEdited(PHONE);
}

// The field shows what was typed until it hears back, so the change is announced even when
// the cleaned text equals the one held before.
void LoginController::editPassword(const QString &text, int caret)
{
    const PasswordFilter::Filtered filtered = PasswordFilter::filter(text, caret);
    m_password = filtered.text;
    if (m_password.isEmpty())
        resetPasswordVisibility();
    emit passwordChanged();
    fieldEdited(PASSWORD);
    if (filtered.text != text)
        emit passwordCaretRequested(filtered.caret);
}

void LoginController::togglePasswordVisibility()
{
    m_passwordRevealed = !m_passwordRevealed;
    m_passwordEyeOpen = m_passwordRevealed;
    emit passwordChanged();
}

void LoginController::resetPasswordVisibility()
{
    m_passwordRevealed = false;
    m_passwordEyeOpen = true;
    emit passwordChanged();
}

void LoginController::contactSupport()
{
    dismissKeyboard();
    setStatus(SUPPORT_REDIRECT, StatusLine::Kind::Progress);
    if (!api() || !platform())
        return;
    const DeploymentSettings &settings = api()->settings();
    AddressOpening::open(platform(),
        ClickToChat::address(settings.CLICK_TO_CHAT_BASE, settings.SUPPORT_WHATSAPP_NUMBER, SUPPORT_MESSAGE),
        m_status);
}

void LoginController::fieldFocused(qreal y)
{
    m_focusedFieldY = y;
    scrollToFocusedField();
}

void LoginController::scrollToFocusedField()
{
    if (m_focusedFieldY < 0)
        return;
    const qreal target = std::max<qreal>(0, m_focusedFieldY - metrics()->px(40));
    Timer::singleShot(clock(), pause(), SCROLL_DELAY_MS, this, [this, target] { emit scrollRequested(target); });
}

void LoginController::checkKeyboard()
{
    const qreal height = platform() ? platform()->keyboardHeight() : 0;
    if (height == m_lastKeyboardHeight)
        return;
    m_lastKeyboardHeight = height;
    if (height > 0)
        scrollToFocusedField();
}

void LoginController::submit()
{
    if (m_submit.loading())
        return;
    dismissKeyboard();
    if (!m_countries.isValidRow(m_countryIndex))
        setCountryIndex(0);
    const QString phone = m_phone.trimmed();
    const QString password = m_password.trimmed();
    const QString countryCode = m_countries.codeAt(m_countryIndex);

    if (!registering()) {
        if (phone.isEmpty() || password.isEmpty()) {
            setFieldError(LOGIN_FIELDS_MISSING, PHONE | PASSWORD);
            return;
        }
        m_otpFlowMode = MODE_LOGIN;
        _temp_registration_data = {};
        _temp_registration_data.phone = phone;
        _temp_registration_data.password = password;
        _temp_registration_data.country_code = countryCode;
        m_phoneConfirmation.open(phoneLine(countryCode, phone));
        return;
    }

    if (const auto refusal = m_registration.refusal(phone, password)) {
        setFieldError(refusal->text, refusal->fields);
        return;
    }
    m_otpFlowMode = MODE_REGISTER;
    _temp_registration_data = PendingSignIn {
        .phone = phone,
        .password = password,
        .country_code = countryCode,
        .registration = m_registration.details(),
    };
    m_phoneConfirmation.open(phoneLine(countryCode, phone));
}

// ---- the code ----

void LoginController::_on_code_requested()
{
    setStatus(SENDING_CODE, StatusLine::Kind::Info);
    if (!api())
        return;
    const PendingSignIn &pending = _temp_registration_data;
    qCInfo(lcLogin) << "asking for a code for the" << m_otpFlowMode << "flow";
    if (m_otpFlowMode == MODE_LOGIN)
        api()->request_otp_to_login(pending.phone, pending.country_code, pending.password);
    else
        api()->request_otp(pending.country_code, pending.phone);
    m_codeDialog.startCooldown();
}

void LoginController::_on_verification_requested(const QString &code)
{
    const PendingSignIn &pending = _temp_registration_data;
    api()->verify_otp(pending.country_code, pending.phone, code);
}

void LoginController::_on_resend_requested()
{
    setStatus(RESENDING_CODE, StatusLine::Kind::Info);
    const PendingSignIn &pending = _temp_registration_data;
    api()->request_otp(pending.country_code, pending.phone);
}

bool LoginController::closeTopLayer()
{
    if (m_codeDialog.otpModalShown()) {
        m_codeDialog.closeOtpModal();
        return true;
    }
    // A dialog fading out still takes the request, so one press never closes it and quits.
    if (m_phoneConfirmation.confirmDialogPresent()) {
        m_phoneConfirmation.close();
        return true;
    }
    if (m_terms.termsShown()) {
        m_terms.closeTerms();
        return true;
    }
    return false;
}

void LoginController::leaveOnBack()
{
    if (platform())
        platform()->quitApp();
}

// ---- answers ----

void LoginController::_on_otp_request_completed(bool success, const QString &message)
{
    m_submit.leave(submitLabelFor(m_otpFlowMode));
    emit buttonsChanged();
    m_codeDialog.endCodeRequest();
    if (success) {
        const PendingSignIn &pending = _temp_registration_data;
        m_codeDialog.open(phoneLine(pending.country_code, pending.phone));
        // The modal covers the form: the line that tells of the sent code stands in the modal, not
        // under its backdrop, where a small phone shows it half hidden below the panel.
        m_errorFields = 0;
        m_status.clear();
        m_codeDialog.showSent();
    } else {
        setStatus(FAILURE_MARK + message, StatusLine::Kind::Error);
        m_codeDialog.showFailure(FAILURE_MARK + message);
    }
}

void LoginController::_on_otp_verification_completed(bool success, const QString &message)
{
    if (!m_codeDialog.isProcessing() || !m_codeDialog.takeVerificationAnswer(success, message))
        return;
    const PendingSignIn &pending = _temp_registration_data;
    if (m_otpFlowMode == MODE_LOGIN) {
        setStatus(SIGNING_IN, StatusLine::Kind::Success);
        m_submit.enter(LOGIN_SUBMIT);
        emit buttonsChanged();
        api()->login_merchant(pending.phone, pending.password, pending.country_code);
    } else {
        const RegistrationForm::Details &registration = pending.registration;
        setStatus(CREATING_ACCOUNT, StatusLine::Kind::Success);
        m_submit.enter(REGISTER_SUBMIT);
        emit buttonsChanged();
        api()->register_new_merchant(registration.owner_name,
            registration.business_name,
            registration.sector,
            pending.phone,
            pending.password,
            registration.question_index,
            registration.security_answer,
            pending.country_code);
    }
}

void LoginController::_on_login_finished(bool success, const QString &message, bool)
{
    // A request that failed in transport also ends here: whatever step was out ends with it.
    m_codeDialog.endVerification();
    m_submit.leave(submitLabelFor(m_otpFlowMode));
    emit buttonsChanged();

    if (!success) {
        setStatus(SIGN_IN_FAILED + message, StatusLine::Kind::Error);
        m_codeDialog.showFailure(SIGN_IN_FAILED + message);
        return;
    }
    _temp_registration_data = {};
    setStatus(SIGNED_IN, StatusLine::Kind::Success);
    if (!api()->is_cache_valid()) {
        setStatus(PREPARING_STORE, StatusLine::Kind::Progress);
        m_waitingForData = true;
        api()->fetch_all_data_to_cache(true);
    } else {
        Timer::singleShot(clock(), pause(), CACHED_DATA_PAUSE_MS, this, [this] {
            goTo(ScreenRegistry::DASHBOARD, 0.5);
        });
    }
}

void LoginController::_on_global_data_updated(bool success)
{
    if (!m_waitingForData)
        return;
    m_waitingForData = false;
    if (success)
        goTo(ScreenRegistry::DASHBOARD, 1.0);
    else
        setStatus(STORE_LOAD_FAILED, StatusLine::Kind::Error);
}
