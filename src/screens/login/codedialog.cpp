#include "codedialog.h"

#include "clock.h"
#include "timer.h"

namespace {

const QString VERIFY_LABEL = QStringLiteral("تحقق من الرمز");
const QString RESEND_LABEL = QStringLiteral("إعادة إرسال الرمز");
const QString RESEND_AFTER = QStringLiteral("يمكنك إعادة الإرسال بعد ");
const QString CODE_INCOMPLETE = QStringLiteral("يرجى إدخال الـ 6 أرقام");
const QString CODE_SENT = QStringLiteral("✅ تم إرسال رمز التحقق بنجاح");
const QString CODE_VERIFIED = QStringLiteral("✅ تم التحقق بنجاح!");

} // namespace

CodeDialog::CodeDialog(QObject *parent)
    : ScreenPart(parent)
    , m_verify(VERIFY_LABEL)
    , m_resend(RESEND_LABEL)
{
}

CodeDialog::~CodeDialog() = default;

QString CodeDialog::verifyName() { return VERIFY_LABEL; }

QString CodeDialog::resendName() { return RESEND_LABEL; }

QString CodeDialog::filterOtpCode(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9' && digits.size() < OTP_LENGTH)
            digits.append(c);
    }
    return digits;
}

QString CodeDialog::formatCountdown(qint64 seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void CodeDialog::onAttached()
{
    m_countdown = std::make_unique<Timer>(clock(), pause());
    m_countdown->setSingleShot(false);
    m_countdown->setInterval(COUNTDOWN_INTERVAL_MS);
    connect(m_countdown.get(), &Timer::timeout, this, &CodeDialog::updateCountdown);
    updateCountdown();
}

bool CodeDialog::isCountdownRunning() const { return m_countdown && m_countdown->isActive(); }

void CodeDialog::startCooldown()
{
    m_otpResendTimestamp = (clock() ? clock()->unixSeconds() : 0) + OTP_COOLDOWN_SECONDS;
    updateCountdown();
    if (m_countdown)
        m_countdown->start();
}

void CodeDialog::updateCountdown()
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

QStringList CodeDialog::otpDigits() const
{
    QStringList digits;
    for (int box = 0; box < OTP_LENGTH; ++box)
        digits.append(box < m_otpCode.size() ? QString(m_otpCode.at(box)) : QString());
    return digits;
}

void CodeDialog::clearOtpCode()
{
    m_otpCode.clear();
    emit otpCodeChanged();
    emit buttonsChanged();
}

void CodeDialog::open(const QString &phoneLine)
{
    m_otpPhoneLine = phoneLine;
    setOtpStatus({}, StatusLine::Kind::Info);
    clearOtpCode();
    m_otpShown = true;
    emit otpModalChanged();
    updateCountdown();
    if (!m_resendVisible && m_countdown)
        m_countdown->start();
    emit otpModalOpened();
}

void CodeDialog::closeOtpModal()
{
    if (!m_otpShown)
        return;
    emit keyboardReleaseRequested();
    m_verify.leave();
    m_resend.leave();
    emit buttonsChanged();
    m_otpShown = false;
    emit otpModalChanged();
    if (m_countdown)
        m_countdown->stop();
    emit closed();
}

void CodeDialog::editOtpCode(const QString &text)
{
    if (m_isProcessing)
        return;
    m_otpCode = filterOtpCode(text);
    emit otpCodeChanged();
    emit buttonsChanged();
    emit otpBoxPopRequested(otpNextBox());
    if (m_otpCode.size() == OTP_LENGTH)
        emit keyboardReleaseRequested();
}

void CodeDialog::verifyCode()
{
    if (m_otpCode.size() < OTP_LENGTH) {
        setOtpStatus(CODE_INCOMPLETE, StatusLine::Kind::Error);
        return;
    }
    if (m_verify.loading() || m_isProcessing || !api())
        return;
    emit keyboardReleaseRequested();
    m_isProcessing = true;
    m_verify.enter();
    emit buttonsChanged();
    emit verificationRequested(m_otpCode);
}

void CodeDialog::resendCode()
{
    if (!m_resendVisible || m_resend.loading() || m_isProcessing || !api())
        return;
    m_resend.enter(RESEND_LABEL);
    m_verify.enter(VERIFY_LABEL);
    emit buttonsChanged();
    emit resendRequested();
    startCooldown();
}

void CodeDialog::endCodeRequest()
{
    m_resend.leave(RESEND_LABEL);
    m_verify.leave(VERIFY_LABEL);
    emit buttonsChanged();
}

void CodeDialog::endVerification()
{
    m_isProcessing = false;
    m_verify.leave();
    m_resend.leave();
    emit buttonsChanged();
}

bool CodeDialog::takeVerificationAnswer(bool success, const QString &message)
{
    endVerification();
    if (!success) {
        setOtpStatus(message, StatusLine::Kind::Error);
        clearOtpCode();
        emit otpFocusRequested();
        return false;
    }
    setOtpStatus(CODE_VERIFIED, StatusLine::Kind::Success);
    closeOtpModal();
    return true;
}

void CodeDialog::showSent() { setOtpStatus(CODE_SENT, StatusLine::Kind::Success); }

void CodeDialog::showFailure(const QString &text)
{
    if (m_otpShown)
        setOtpStatus(text, StatusLine::Kind::Error);
}
