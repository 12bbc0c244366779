#include "logincontroller.h"

#include "apimanager.h"
#include "clicktochat.h"
#include "clock.h"
#include "labeltext.h"
#include "platform.h"
#include "screenregistry.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace {

// The registration's business sectors, keyed by the sector key.
std::vector<ChoiceModel::Choice> sectorChoices()
{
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
    return {
        { QStringLiteral("🔒 اختر سؤال التحقق والأمان..."), {} },
        { QStringLiteral("🏘️ ما اسم والد جدتك من جهة أبوك؟"), {} },
        { QStringLiteral("🍛 ما هي وجبتك المفضلة في الطفولة؟"), {} },
        { QStringLiteral("🏙️ في أي مدينة وُلِد والدك؟"), {} },
        { QStringLiteral("🏫 ما هو اسم أول مدرسة درست فيها؟"), {} },
    };
}

Q_LOGGING_CATEGORY(lcLogin, "kavora.screens.login")

const QString LOGIN_SUBMIT = QStringLiteral("🚀 دخول إلى لوحة التحكم");
const QString REGISTER_SUBMIT = QStringLiteral("🎁 ابدأ الفترة التجريبية المجانية");
const QString WELCOME_BACK = QStringLiteral("مرحباً بك مجدداً في نظام Kavora-AI");
const QString FILL_ACCURATELY = QStringLiteral("يرجى ملء بيانات نشاطك بدقة لضمان أفضل أداء");
const QString LOGIN_FIELDS_MISSING = QStringLiteral("يرجى إدخال رقم الهاتف وكلمة المرور.");
const QString REGISTER_FIELDS_MISSING = QStringLiteral("يرجى ملء جميع الحقول المطلوبة.");
const QString PASSWORDS_DIFFER = QStringLiteral("كلمة المرور وتأكيدها غير متطابقين.");
const QString SUPPORT_REDIRECT = QStringLiteral("⏳ جاري تحويلك للدعم الفني عبر الواتساب...");
const QString SUPPORT_MESSAGE = QStringLiteral("مرحباً، أحتاج مساعدة في استعادة كلمة المرور لحسابي في Kavora-AI");
const QString SIGN_IN_FAILED = QStringLiteral("❌ فشل الدخول: ");
const QString SIGNED_IN = QStringLiteral("✅ تم الدخول بنجاح! جاري التوجيه...");
const QString PREPARING_STORE = QStringLiteral("⏳ جاري تهيئة بيانات متجرك...");
const QString STORE_LOAD_FAILED = QStringLiteral("❌ فشل في تحميل بيانات المتجر! أعد المحاولة.");
const QString SENDING_CODE = QStringLiteral("جاري إرسال رمز التحقق...");
const QString RESENDING_CODE = QStringLiteral("جاري إعادة إرسال رمز التحقق...");
const QString CODE_SENT = QStringLiteral("✅ تم إرسال رمز التحقق بنجاح");
const QString FAILURE_MARK = QStringLiteral("❌ ");
const QString SEND_CODE = QStringLiteral("إرسال الرمز ✓");
const QString SENDING = QStringLiteral("جاري الإرسال...");
const QString VERIFY_LABEL = QStringLiteral("تحقق من الرمز");
const QString RESEND_LABEL = QStringLiteral("إعادة إرسال الرمز");
const QString RESEND_AFTER = QStringLiteral("يمكنك إعادة الإرسال بعد ");
const QString CODE_INCOMPLETE = QStringLiteral("يرجى إدخال الـ 6 أرقام");
const QString CODE_VERIFIED = QStringLiteral("✅ تم التحقق بنجاح!");
const QString SIGNING_IN = QStringLiteral("جاري تسجيل الدخول...");
const QString CREATING_ACCOUNT = QStringLiteral("جاري إنشاء الحساب...");

bool isEnglishLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The number as the merchant typed it, shown back in a label.
QString phoneLine(const QString &countryCode, const QString &phone)
{
    return LabelText::forLabel(QStringLiteral("+") + countryCode + QStringLiteral(" ") + phone);
}

} // namespace

LoginController::LoginController(QObject *parent)
    : ScreenController(new LoginMetrics, parent)
    , m_countries(this)
    , m_sectors(sectorChoices(), this)
    , m_questions(securityQuestionChoices(), this)
    , m_submit(LOGIN_SUBMIT)
    , m_verify(VERIFY_LABEL)
    , m_resend(RESEND_LABEL)
{
    connect(metrics(), &DensityScale::scaleChanged, this, &LoginController::otpSizesChanged);
}

LoginController::FilteredText LoginController::filterPassword(const QString &text, int caret)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (isEnglishLetterOrDigit(c))
            kept.append(c);
    }
    const int removed = static_cast<int>(text.size() - kept.size());
    return { kept, removed > 0 ? std::max(0, caret - removed) : caret };
}

QString LoginController::filterOtpCode(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9' && digits.size() < OTP_LENGTH)
            digits.append(c);
    }
    return digits;
}

QString LoginController::formatCountdown(qint64 seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void LoginController::onStart()
{
    m_countdown = std::make_unique<Timer>(clock(), pause());
    m_countdown->setSingleShot(false);
    m_countdown->setInterval(COUNTDOWN_INTERVAL_MS);
    connect(m_countdown.get(), &Timer::timeout, this, &LoginController::updateCountdown);

    m_keyboardCheck = std::make_unique<Timer>(clock(), pause());
    m_keyboardCheck->setSingleShot(false);
    m_keyboardCheck->setInterval(KEYBOARD_CHECK_MS);
    connect(m_keyboardCheck.get(), &Timer::timeout, this, &LoginController::checkKeyboard);

    m_countryIndex = 0;
    switchMode(MODE_LOGIN);
    resetPasswordVisibility();
    updateCountdown();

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
    return std::clamp(std::floor(row / OTP_LENGTH), 31.0, 52.0);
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
void LoginController::fieldEdited(Field field)
{
    if ((m_errorFields & field) == 0)
        return;
    m_errorFields = 0;
    m_status.clear();
}

void LoginController::setOtpStatus(const QString &text, StatusLine::Kind kind) { m_otpStatus.show(text, kind); }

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

void LoginController::setSectorIndex(int index)
{
    if (index == m_sectorIndex)
        return;
    m_sectorIndex = index;
    emit formChanged();
    fieldEdited(SECTOR);
}

void LoginController::setQuestionIndex(int index)
{
    if (index == m_questionIndex)
        return;
    m_questionIndex = index;
    emit formChanged();
    fieldEdited(QUESTION);
}

void LoginController::setOwnerName(const QString &text)
{
    m_ownerName = text;
    emit formChanged();
    fieldEdited(OWNER_NAME);
}

void LoginController::setBusinessName(const QString &text)
{
    m_businessName = text;
    emit formChanged();
    fieldEdited(BUSINESS_NAME);
}

void LoginController::setPhone(const QString &text)
{
    m_phone = text;
    emit formChanged();
    fieldEdited(PHONE);
}

void LoginController::setSecurityAnswer(const QString &text)
{
    m_securityAnswer = text;
    emit formChanged();
    fieldEdited(ANSWER);
}

void LoginController::setTermsAccepted(bool accepted)
{
    if (accepted == m_termsAccepted)
        return;
    m_termsAccepted = accepted;
    emit formChanged();
}

// The field shows what was typed until it hears back, so the change is announced even when
// the cleaned text equals the one held before.
void LoginController::editPassword(const QString &text, int caret)
{
    const FilteredText filtered = filterPassword(text, caret);
    m_password = filtered.text;
    if (m_password.isEmpty())
        resetPasswordVisibility();
    emit passwordChanged();
    fieldEdited(PASSWORD);
    if (filtered.text != text)
        emit passwordCaretRequested(filtered.caret);
}

void LoginController::editPasswordConfirm(const QString &text, int caret)
{
    const FilteredText filtered = filterPassword(text, caret);
    m_passwordConfirm = filtered.text;
    emit passwordChanged();
    fieldEdited(PASSWORD_CONFIRM);
    if (filtered.text != text)
        emit passwordConfirmCaretRequested(filtered.caret);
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

void LoginController::openTerms()
{
    dismissKeyboard();
    m_termsShown = true;
    emit termsShownChanged();
}

void LoginController::acceptTerms()
{
    setTermsAccepted(true);
    closeTerms();
}

void LoginController::closeTerms()
{
    if (!m_termsShown)
        return;
    m_termsShown = false;
    emit termsShownChanged();
}

void LoginController::contactSupport()
{
    dismissKeyboard();
    setStatus(SUPPORT_REDIRECT, StatusLine::Kind::Progress);
    if (!api() || !platform())
        return;
    const DeploymentSettings &settings = api()->settings();
    platform()->openUrl(
        ClickToChat::address(settings.CLICK_TO_CHAT_BASE, settings.SUPPORT_WHATSAPP_NUMBER, SUPPORT_MESSAGE));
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
        openConfirmDialog(countryCode, phone);
        return;
    }

    const QString ownerName = m_ownerName.trimmed();
    const QString businessName = m_businessName.trimmed();
    const QString confirmation = m_passwordConfirm.trimmed();
    const QString answer = m_securityAnswer.trimmed();
    const bool anyEmpty = ownerName.isEmpty() || businessName.isEmpty() || phone.isEmpty() || password.isEmpty()
        || confirmation.isEmpty() || answer.isEmpty();
    if (anyEmpty || !m_sectors.isChoice(m_sectorIndex) || !m_questions.isChoice(m_questionIndex)) {
        setFieldError(REGISTER_FIELDS_MISSING, EVERY_FIELD);
        return;
    }
    if (password != confirmation) {
        setFieldError(PASSWORDS_DIFFER, PASSWORD | PASSWORD_CONFIRM);
        return;
    }
    m_otpFlowMode = MODE_REGISTER;
    _temp_registration_data = PendingSignIn {
        .owner_name = ownerName,
        .business_name = businessName,
        .sector = m_sectors.keyAt(m_sectorIndex),
        .phone = phone,
        .password = password,
        .question_index = m_questionIndex,
        .security_answer = answer,
        .country_code = countryCode,
    };
    openConfirmDialog(countryCode, phone);
}

// ---- the number confirmation ----

QString LoginController::confirmSendText() const { return m_confirmSending ? SENDING : SEND_CODE; }

void LoginController::openConfirmDialog(const QString &countryCode, const QString &phone)
{
    if (m_confirmPresent) {
        m_confirmPresent = false;
        emit confirmDialogChanged();
    }
    ++m_confirmGeneration;
    m_confirmPresent = true;
    m_confirmClosing = false;
    m_confirmSending = false;
    m_confirmPhoneLine = phoneLine(countryCode, phone);
    emit confirmDialogChanged();
}

void LoginController::closeConfirmDialog()
{
    if (!m_confirmPresent || m_confirmClosing)
        return;
    m_confirmClosing = true;
    emit confirmDialogChanged();
    const int generation = m_confirmGeneration;
    Timer::singleShot(clock(), pause(), CONFIRM_FADE_OUT_MS, this, [this, generation] {
        if (generation != m_confirmGeneration)
            return;
        m_confirmPresent = false;
        m_confirmClosing = false;
        emit confirmDialogChanged();
    });
}

void LoginController::editPhoneNumber() { closeConfirmDialog(); }

void LoginController::sendCode()
{
    if (!m_confirmPresent || m_confirmClosing || m_confirmSending)
        return;
    m_confirmSending = true;
    emit confirmDialogChanged();
    dismissKeyboard();
    closeConfirmDialog();
    setStatus(SENDING_CODE, StatusLine::Kind::Info);
    if (!api())
        return;
    const PendingSignIn &pending = _temp_registration_data;
    qCInfo(lcLogin) << "asking for a code for the" << m_otpFlowMode << "flow";
    if (m_otpFlowMode == MODE_LOGIN)
        api()->request_otp_to_login(pending.phone, pending.country_code, pending.password);
    else
        api()->request_otp(pending.country_code, pending.phone);
    startCooldown();
}

// ---- the code ----

void LoginController::startCooldown()
{
    m_otpResendTimestamp = (clock() ? clock()->unixSeconds() : 0) + OTP_COOLDOWN_SECONDS;
    updateCountdown();
    if (m_countdown)
        m_countdown->start();
}

void LoginController::updateCountdown()
{
    const qint64 remaining = clock() ? m_otpResendTimestamp - clock()->unixSeconds() : 0;
    if (remaining > 0) {
        m_resendVisible = false;
        m_countdownText = RESEND_AFTER + formatCountdown(remaining);
    } else {
        m_resendVisible = true;
        m_countdownText.clear();
        if (m_countdown)
            m_countdown->stop();
    }
    emit countdownChanged();
}

QStringList LoginController::otpDigits() const
{
    QStringList digits;
    for (int box = 0; box < OTP_LENGTH; ++box)
        digits.append(box < m_otpCode.size() ? QString(m_otpCode.at(box)) : QString());
    return digits;
}

void LoginController::clearOtpCode()
{
    m_otpCode.clear();
    emit otpCodeChanged();
    emit buttonsChanged();
}

void LoginController::openOtpModal(const QString &countryCode, const QString &phone)
{
    m_otpPhoneLine = phoneLine(countryCode, phone);
    setOtpStatus({}, StatusLine::Kind::Info);
    clearOtpCode();
    m_otpShown = true;
    emit otpModalChanged();
    updateCountdown();
    if (!m_resendVisible && m_countdown)
        m_countdown->start();
    emit otpModalOpened();
}

void LoginController::closeOtpModal()
{
    if (!m_otpShown)
        return;
    dismissKeyboard();
    m_submit.leave();
    m_verify.leave();
    m_resend.leave();
    emit buttonsChanged();
    m_otpShown = false;
    emit otpModalChanged();
    if (m_countdown)
        m_countdown->stop();
}

void LoginController::editOtpCode(const QString &text)
{
    if (m_isProcessing)
        return;
    m_otpCode = filterOtpCode(text);
    emit otpCodeChanged();
    emit buttonsChanged();
    emit otpBoxPopRequested(otpNextBox());
    if (m_otpCode.size() == OTP_LENGTH)
        dismissKeyboard();
}

void LoginController::verifyCode()
{
    if (m_otpCode.size() < OTP_LENGTH) {
        setOtpStatus(CODE_INCOMPLETE, StatusLine::Kind::Error);
        return;
    }
    if (m_verify.loading() || m_isProcessing || !api())
        return;
    dismissKeyboard();
    m_isProcessing = true;
    m_verify.enter();
    emit buttonsChanged();
    const PendingSignIn &pending = _temp_registration_data;
    api()->verify_otp(pending.country_code, pending.phone, m_otpCode);
}

void LoginController::resendCode()
{
    if (!m_resendVisible || m_resend.loading() || m_isProcessing || !api())
        return;
    m_resend.enter(RESEND_LABEL);
    m_verify.enter(VERIFY_LABEL);
    emit buttonsChanged();
    setStatus(RESENDING_CODE, StatusLine::Kind::Info);
    const PendingSignIn &pending = _temp_registration_data;
    api()->request_otp(pending.country_code, pending.phone);
    startCooldown();
}

void LoginController::endVerification()
{
    m_isProcessing = false;
    m_verify.leave();
    m_resend.leave();
    emit buttonsChanged();
}

bool LoginController::closeTopLayer()
{
    if (m_otpShown) {
        closeOtpModal();
        return true;
    }
    // A dialog fading out still takes the request, so one press never closes it and quits.
    if (m_confirmPresent) {
        closeConfirmDialog();
        return true;
    }
    // The policy closes unagreed: the terms box keeps what the merchant ticked.
    if (m_termsShown) {
        closeTerms();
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
    m_resend.leave(RESEND_LABEL);
    m_verify.leave(VERIFY_LABEL);
    emit buttonsChanged();
    if (success) {
        const PendingSignIn &pending = _temp_registration_data;
        openOtpModal(pending.country_code, pending.phone);
        // The modal covers the form: the line that tells of the sent code stands in the modal, not
        // under its backdrop, where a small phone shows it half hidden below the panel.
        m_errorFields = 0;
        m_status.clear();
        setOtpStatus(CODE_SENT, StatusLine::Kind::Success);
    } else {
        setStatus(FAILURE_MARK + message, StatusLine::Kind::Error);
        if (m_otpShown)
            setOtpStatus(FAILURE_MARK + message, StatusLine::Kind::Error);
    }
}

void LoginController::_on_otp_verification_completed(bool success, const QString &message)
{
    if (!m_isProcessing)
        return;
    endVerification();
    if (!success) {
        setOtpStatus(message, StatusLine::Kind::Error);
        clearOtpCode();
        emit otpFocusRequested();
        return;
    }
    setOtpStatus(CODE_VERIFIED, StatusLine::Kind::Success);
    closeOtpModal();
    const PendingSignIn &pending = _temp_registration_data;
    if (m_otpFlowMode == MODE_LOGIN) {
        setStatus(SIGNING_IN, StatusLine::Kind::Success);
        m_submit.enter(LOGIN_SUBMIT);
        emit buttonsChanged();
        api()->login_merchant(pending.phone, pending.password, pending.country_code);
    } else {
        setStatus(CREATING_ACCOUNT, StatusLine::Kind::Success);
        m_submit.enter(REGISTER_SUBMIT);
        emit buttonsChanged();
        api()->register_new_merchant(pending.owner_name,
            pending.business_name,
            pending.sector,
            pending.phone,
            pending.password,
            pending.question_index,
            pending.security_answer,
            pending.country_code);
    }
}

void LoginController::_on_login_finished(bool success, const QString &message, bool)
{
    // A request that failed in transport also ends here: whatever step was out ends with it.
    m_isProcessing = false;
    m_verify.leave();
    m_resend.leave();
    m_submit.leave(submitLabelFor(m_otpFlowMode));
    emit buttonsChanged();

    if (!success) {
        setStatus(SIGN_IN_FAILED + message, StatusLine::Kind::Error);
        if (m_otpShown)
            setOtpStatus(SIGN_IN_FAILED + message, StatusLine::Kind::Error);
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
