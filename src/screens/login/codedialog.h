#pragma once

#include "buttonloadingstate.h"
#include "screenpart.h"
#include "statusline.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <memory>

class Timer;

// The code modal of the sign-in: the six digits the merchant types, the verify button, and the
// countdown before another code may be asked for. The page builds it once and shows it after
// each code that went out. The login screen owns it: it sends the verification and the resend
// the modal asks for, with the number the code went to, and tells the modal the answers.
class CodeDialog : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the login screen's controller")
    Q_PROPERTY(bool otpModalShown READ otpModalShown NOTIFY otpModalChanged)
    Q_PROPERTY(QString otpPhoneLine READ otpPhoneLine NOTIFY otpModalChanged)
    Q_PROPERTY(QString otpCode READ otpCode NOTIFY otpCodeChanged)
    Q_PROPERTY(QStringList otpDigits READ otpDigits NOTIFY otpCodeChanged)
    Q_PROPERTY(int otpNextBox READ otpNextBox NOTIFY otpCodeChanged)
    Q_PROPERTY(bool otpEditable READ otpEditable NOTIFY buttonsChanged)
    Q_PROPERTY(QString verifyText READ verifyText NOTIFY buttonsChanged)
    // What a screen reader calls the two buttons, whatever they show meanwhile.
    Q_PROPERTY(QString verifyName READ verifyName CONSTANT)
    Q_PROPERTY(QString resendName READ resendName CONSTANT)
    Q_PROPERTY(bool verifyLoading READ verifyLoading NOTIFY buttonsChanged)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(QString resendText READ resendText NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendLoading READ resendLoading NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendEnabled READ resendEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendVisible READ resendVisible NOTIFY countdownChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(StatusLine *otpStatus READ otpStatus CONSTANT)
public:
    static constexpr int OTP_COOLDOWN_SECONDS = 300;
    static constexpr int OTP_LENGTH = 6;
    static constexpr int COUNTDOWN_INTERVAL_MS = 1000;

    explicit CodeDialog(QObject *parent = nullptr);
    ~CodeDialog() override;

    // Keeps the digits, at most the first six.
    static QString filterOtpCode(const QString &text);
    // Minutes and seconds, two digits each.
    static QString formatCountdown(qint64 seconds);

    bool otpModalShown() const { return m_otpShown; }
    QString otpPhoneLine() const { return m_otpPhoneLine; }
    QString otpCode() const { return m_otpCode; }
    QStringList otpDigits() const;
    int otpNextBox() const { return std::min<int>(static_cast<int>(m_otpCode.size()), OTP_LENGTH - 1); }
    bool otpEditable() const { return !m_isProcessing; }
    QString verifyText() const { return m_verify.text(); }
    static QString verifyName();
    static QString resendName();
    bool verifyLoading() const { return m_verify.loading(); }
    bool verifyEnabled() const { return !m_verify.loading() && !m_isProcessing && m_otpCode.size() == OTP_LENGTH; }
    QString resendText() const { return m_resend.text(); }
    bool resendLoading() const { return m_resend.loading(); }
    bool resendEnabled() const { return !m_resend.loading() && !m_isProcessing; }
    bool resendVisible() const { return m_resendVisible; }
    QString countdownText() const { return m_countdownText; }
    StatusLine *otpStatus() { return &m_otpStatus; }

    // The moment from which a new code may be asked for, in Unix seconds.
    qint64 otpResendTimestamp() const { return m_otpResendTimestamp; }
    bool isCountdownRunning() const;
    bool isProcessing() const { return m_isProcessing; }

    Q_INVOKABLE void editOtpCode(const QString &text);
    Q_INVOKABLE void verifyCode();
    Q_INVOKABLE void resendCode();
    Q_INVOKABLE void closeOtpModal();

    // A code went out: the wait for the next one starts.
    void startCooldown();
    // A code arrived on this number: the boxes are emptied and the opening plays, again when shown.
    void open(const QString &phoneLine);
    // The request for a code was answered: the buttons it held come back.
    void endCodeRequest();
    // Whatever step was out has ended.
    void endVerification();
    // The backend's answer to the code: a refusal empties the boxes for another try, an acceptance
    // closes the modal. True when the code was accepted.
    bool takeVerificationAnswer(bool success, const QString &message);
    // The line that tells of the sent code, in the modal that covers the form.
    void showSent();
    // A failure the screen's status line shows is repeated in the modal while it is up.
    void showFailure(const QString &text);

signals:
    void otpModalChanged();
    void otpCodeChanged();
    void buttonsChanged();
    void countdownChanged();
    // The page animates the modal in and gives the code field the focus.
    void otpModalOpened();
    void otpFocusRequested();
    // The box that the next digit goes to pops.
    void otpBoxPopRequested(int index);
    void keyboardReleaseRequested();
    // The screen sends these for the number the code went to.
    void verificationRequested(const QString &code);
    void resendRequested();
    void closed();

protected:
    void onAttached() override;

private:
    bool m_otpShown = false;
    QString m_otpPhoneLine;
    QString m_otpCode;
    StatusLine m_otpStatus;
    ButtonLoadingState m_verify;
    ButtonLoadingState m_resend;
    bool m_isProcessing = false;
    qint64 m_otpResendTimestamp = 0;
    bool m_resendVisible = true;
    QString m_countdownText;
    std::unique_ptr<Timer> m_countdown;

    void setOtpStatus(const QString &text, StatusLine::Kind kind) { m_otpStatus.show(text, kind); }
    void updateCountdown();
    void clearOtpCode();
};
