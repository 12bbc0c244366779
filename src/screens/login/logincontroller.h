#pragma once

#include "buttonloadingstate.h"
#include "choicemodel.h"
#include "countrymodel.h"
#include "screencontroller.h"
#include "statusline.h"
#include "timer.h"

#include <QImage>
#include <memory>

// The sizes of the screen, from the screen's DPI.
#define LOGIN_METRICS(METRIC)                                                                                          \
    METRIC(FONT_HERO, Whole, 26.0, 16)                                                                                 \
    METRIC(FONT_TITLE, Whole, 18.0, 13)                                                                                \
    METRIC(FONT_BUTTON, Whole, 17.0, 12)                                                                               \
    METRIC(FONT_BODY, Whole, 16.0, 11)                                                                                 \
    METRIC(FONT_SECONDARY, Whole, 13.5, 10)                                                                            \
    METRIC(FIELD_HEIGHT, Real, 52.0)                                                                                   \
    METRIC(COUNTRY_DROPDOWN_WIDTH, Real, 112.0)                                                                        \
    METRIC(SUBMIT_HEIGHT, Real, 56.0)                                                                                  \
    METRIC(EYE_ICON_SIZE, Real, 24.0)                                                                                  \
    METRIC(DIALOG_BTN_HEIGHT, Real, 48.0)                                                                              \
    METRIC(FIELD_SEPARATION, Whole, 16.0, 6)                                                                           \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 16.0, 6)                                                                       \
    METRIC(CORNER_RADIUS, Whole, 12.0, 6)                                                                              \
    METRIC(CORNER_RADIUS_LG, Whole, 16.0, 8)                                                                           \
    METRIC(CHECKBOX_ICON, Whole, 24.0, 14)                                                                             \
    METRIC(BORDER_WIDTH, Nearest, 2.0, 1)                                                                              \
    METRIC(OTP_PANEL_WIDTH, Real, 400.0)                                                                               \
    METRIC(OTP_SAFE_MARGIN, Whole, 14.0, 10, 20)                                                                       \
    METRIC(OTP_INNER_MARGIN, Whole, 20.0, 14, 22)                                                                      \
    METRIC(OTP_BOX_GAP, Whole, 6.0, 3, 8)                                                                              \
    METRIC(OTP_ROW_SPACING, Whole, 13.0, 9, 16)                                                                        \
    METRIC(OTP_CLOSE_SIZE, Whole, 40.0, 36, 44)                                                                        \
    METRIC(OTP_CODE_AREA_HEIGHT, Real, 68.0, 52, 72)                                                                   \
    METRIC(OTP_DIGIT_FONT, Whole, 25.0, 20, 30)

class LoginMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(LOGIN_METRICS)
public:
    LoginMetrics()
        : DensityScale({ 180.0, 0.75, 4.0 }, rows())
    {
    }
};

// The sign-in screen: login and registration, each confirmed by a one-time code sent to the
// merchant's WhatsApp. The screen keeps the form, checks it, walks the merchant through the
// number confirmation and the code, and only then sends the login or the registration.
class LoginController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(QString current_mode READ current_mode NOTIFY modeChanged)
    Q_PROPERTY(bool registering READ registering NOTIFY modeChanged)
    Q_PROPERTY(QString modeSwitchText READ modeSwitchText NOTIFY modeChanged)

    Q_PROPERTY(CountryModel *countries READ countries CONSTANT)
    Q_PROPERTY(ChoiceModel *sectors READ sectors CONSTANT)
    Q_PROPERTY(ChoiceModel *questions READ questions CONSTANT)
    Q_PROPERTY(int countryIndex READ countryIndex WRITE setCountryIndex NOTIFY formChanged)
    Q_PROPERTY(int sectorIndex READ sectorIndex WRITE setSectorIndex NOTIFY formChanged)
    Q_PROPERTY(int questionIndex READ questionIndex WRITE setQuestionIndex NOTIFY formChanged)
    Q_PROPERTY(QString owner_name READ owner_name WRITE setOwnerName NOTIFY formChanged)
    Q_PROPERTY(QString business_name READ business_name WRITE setBusinessName NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString security_answer READ security_answer WRITE setSecurityAnswer NOTIFY formChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString password_confirm READ password_confirm NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordToggleVisible READ passwordToggleVisible NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordRevealed READ passwordRevealed NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordToggleName READ passwordToggleName NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordEyeOpen READ passwordEyeOpen NOTIFY passwordChanged)
    Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY formChanged)
    Q_PROPERTY(bool termsShown READ termsShown NOTIFY termsShownChanged)

    Q_PROPERTY(QString submitText READ submitText NOTIFY buttonsChanged)
    Q_PROPERTY(bool submitLoading READ submitLoading NOTIFY buttonsChanged)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)

    Q_PROPERTY(bool confirmDialogPresent READ confirmDialogPresent NOTIFY confirmDialogChanged)
    Q_PROPERTY(bool confirmDialogClosing READ confirmDialogClosing NOTIFY confirmDialogChanged)
    Q_PROPERTY(bool confirmSending READ confirmSending NOTIFY confirmDialogChanged)
    Q_PROPERTY(QString confirmSendText READ confirmSendText NOTIFY confirmDialogChanged)
    Q_PROPERTY(QString confirmPhoneLine READ confirmPhoneLine NOTIFY confirmDialogChanged)

    Q_PROPERTY(bool otpModalShown READ otpModalShown NOTIFY otpModalChanged)
    Q_PROPERTY(QString otpPhoneLine READ otpPhoneLine NOTIFY otpModalChanged)
    Q_PROPERTY(QString otpCode READ otpCode NOTIFY otpCodeChanged)
    Q_PROPERTY(QStringList otpDigits READ otpDigits NOTIFY otpCodeChanged)
    Q_PROPERTY(int otpNextBox READ otpNextBox NOTIFY otpCodeChanged)
    Q_PROPERTY(bool otpEditable READ otpEditable NOTIFY buttonsChanged)
    Q_PROPERTY(QString verifyText READ verifyText NOTIFY buttonsChanged)
    Q_PROPERTY(bool verifyLoading READ verifyLoading NOTIFY buttonsChanged)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(QString resendText READ resendText NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendLoading READ resendLoading NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendEnabled READ resendEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool resendVisible READ resendVisible NOTIFY countdownChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(StatusLine *otpStatus READ otpStatus CONSTANT)
    Q_PROPERTY(qreal otpPanelWidth READ otpPanelWidth NOTIFY otpSizesChanged)
    Q_PROPERTY(qreal otpBoxWidth READ otpBoxWidth NOTIFY otpSizesChanged)
    Q_PROPERTY(qreal otpBoxHeight READ otpBoxHeight NOTIFY otpSizesChanged)
public:
    static constexpr int OTP_COOLDOWN_SECONDS = 300;
    static constexpr int OTP_LENGTH = 6;
    static constexpr int COUNTDOWN_INTERVAL_MS = 1000;
    static constexpr int CONFIRM_FADE_OUT_MS = 200;
    static constexpr int KEYBOARD_CHECK_MS = 100;
    static constexpr int SCROLL_DELAY_MS = 120;
    static constexpr int CACHED_DATA_PAUSE_MS = 1000;

    explicit LoginController(QObject *parent = nullptr);

    LoginMetrics *metrics() const { return static_cast<LoginMetrics *>(densityScale()); }

    // Keeps English letters and digits only; the caret moves left by what was removed.
    struct FilteredText {
        QString text;
        int caret;
    };
    static FilteredText filterPassword(const QString &text, int caret);
    // Keeps the digits, at most the first six.
    static QString filterOtpCode(const QString &text);
    // Minutes and seconds, two digits each.
    static QString formatCountdown(qint64 seconds);

    QString current_mode() const { return m_mode; }
    bool registering() const { return m_mode == MODE_REGISTER; }
    // The link under the form leads to the other mode.
    QString modeSwitchText() const;

    CountryModel *countries() { return &m_countries; }
    ChoiceModel *sectors() { return &m_sectors; }
    ChoiceModel *questions() { return &m_questions; }
    int countryIndex() const { return m_countryIndex; }
    void setCountryIndex(int index);
    int sectorIndex() const { return m_sectorIndex; }
    void setSectorIndex(int index);
    int questionIndex() const { return m_questionIndex; }
    void setQuestionIndex(int index);
    QString owner_name() const { return m_ownerName; }
    void setOwnerName(const QString &text);
    QString business_name() const { return m_businessName; }
    void setBusinessName(const QString &text);
    QString phone() const { return m_phone; }
    void setPhone(const QString &text);
    QString security_answer() const { return m_securityAnswer; }
    void setSecurityAnswer(const QString &text);
    QString password() const { return m_password; }
    QString password_confirm() const { return m_passwordConfirm; }
    bool passwordToggleVisible() const { return !m_password.isEmpty(); }
    bool passwordRevealed() const { return m_passwordRevealed; }
    QString passwordToggleName() const;
    bool passwordEyeOpen() const { return m_passwordEyeOpen; }
    bool termsAccepted() const { return m_termsAccepted; }
    void setTermsAccepted(bool accepted);
    bool termsShown() const { return m_termsShown; }

    QString submitText() const { return m_submit.text(); }
    bool submitLoading() const { return m_submit.loading(); }
    StatusLine *status() { return &m_status; }

    bool confirmDialogPresent() const { return m_confirmPresent; }
    bool confirmDialogClosing() const { return m_confirmClosing; }
    bool confirmSending() const { return m_confirmSending; }
    QString confirmSendText() const;
    QString confirmPhoneLine() const { return m_confirmPhoneLine; }

    bool otpModalShown() const { return m_otpShown; }
    QString otpPhoneLine() const { return m_otpPhoneLine; }
    QString otpCode() const { return m_otpCode; }
    QStringList otpDigits() const;
    int otpNextBox() const { return std::min<int>(static_cast<int>(m_otpCode.size()), OTP_LENGTH - 1); }
    bool otpEditable() const { return !m_isProcessing; }
    QString verifyText() const { return m_verify.text(); }
    bool verifyLoading() const { return m_verify.loading(); }
    bool verifyEnabled() const { return !m_verify.loading() && !m_isProcessing && m_otpCode.size() == OTP_LENGTH; }
    QString resendText() const { return m_resend.text(); }
    bool resendLoading() const { return m_resend.loading(); }
    bool resendEnabled() const { return !m_resend.loading() && !m_isProcessing; }
    bool resendVisible() const { return m_resendVisible; }
    QString countdownText() const { return m_countdownText; }
    StatusLine *otpStatus() { return &m_otpStatus; }
    // The code modal's sizes that follow the window's width; the others are metrics.
    qreal otpPanelWidth() const;
    qreal otpBoxWidth() const;
    qreal otpBoxHeight() const;

    // The moment from which a new code may be asked for, in Unix seconds.
    qint64 otpResendTimestamp() const { return m_otpResendTimestamp; }
    bool isCountdownRunning() const { return m_countdown && m_countdown->isActive(); }
    bool isProcessing() const { return m_isProcessing; }
    QString otpFlowMode() const { return m_otpFlowMode; }

    Q_INVOKABLE void switchMode(const QString &mode);
    Q_INVOKABLE void switchToOtherMode();
    Q_INVOKABLE void editPassword(const QString &text, int caret);
    Q_INVOKABLE void editPasswordConfirm(const QString &text, int caret);
    Q_INVOKABLE void togglePasswordVisibility();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void acceptTerms();
    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE void submit();
    // A form field took the focus; `y` is where it stands in the scrolling column.
    Q_INVOKABLE void fieldFocused(qreal y);

    Q_INVOKABLE void editPhoneNumber();
    Q_INVOKABLE void sendCode();

    Q_INVOKABLE void editOtpCode(const QString &text);
    Q_INVOKABLE void verifyCode();
    Q_INVOKABLE void resendCode();
    Q_INVOKABLE void closeOtpModal();

    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    void modeChanged();
    void formChanged();
    void passwordChanged();
    void termsShownChanged();
    void buttonsChanged();
    void confirmDialogChanged();
    void otpModalChanged();
    void otpCodeChanged();
    void countdownChanged();
    void otpSizesChanged();

    // The page moves the caret after the field got its cleaned text back.
    void passwordCaretRequested(int position);
    void passwordConfirmCaretRequested(int position);
    // The page scrolls the column to this content position.
    void scrollRequested(qreal contentY);
    // The page takes the focus from whatever field holds it.
    void focusReleaseRequested();
    // The page animates the code modal in and gives the code field the focus.
    void otpModalOpened();
    void otpFocusRequested();
    // The box that the next digit goes to pops.
    void otpBoxPopRequested(int index);

protected:
    void onStart() override;
    void onViewResized() override;

private:
    static inline const QString MODE_LOGIN = QStringLiteral("login");
    static inline const QString MODE_REGISTER = QStringLiteral("register");

    // The values of the last valid submit, kept for the code steps.
    struct PendingSignIn {
        QString owner_name;
        QString business_name;
        QString sector;
        QString phone;
        QString password;
        int question_index = 0;
        QString security_answer;
        QString country_code;
    };

    // The form's fields, as a shown error names them.
    enum Field : unsigned {
        OWNER_NAME = 1U << 0U,
        BUSINESS_NAME = 1U << 1U,
        SECTOR = 1U << 2U,
        PHONE = 1U << 3U,
        PASSWORD = 1U << 4U,
        PASSWORD_CONFIRM = 1U << 5U,
        QUESTION = 1U << 6U,
        ANSWER = 1U << 7U,
        EVERY_FIELD = (1U << 8U) - 1U,
    };

    CountryModel m_countries;
    ChoiceModel m_sectors;
    ChoiceModel m_questions;
    QString m_mode = MODE_LOGIN;
    int m_countryIndex = 0;
    int m_sectorIndex = 0;
    int m_questionIndex = 0;
    QString m_ownerName;
    QString m_businessName;
    QString m_phone;
    QString m_securityAnswer;
    QString m_password;
    QString m_passwordConfirm;
    bool m_passwordRevealed = false;
    bool m_passwordEyeOpen = true;
    bool m_termsAccepted = false;
    bool m_termsShown = false;

    ButtonLoadingState m_submit;
    ButtonLoadingState m_verify;
    ButtonLoadingState m_resend;
    StatusLine m_status;
    // The fields the error on the status line names; none once another text replaced it.
    unsigned m_errorFields = 0;

    QString m_otpFlowMode;
    PendingSignIn _temp_registration_data;
    bool m_isProcessing = false;
    bool m_waitingForData = false;

    bool m_confirmPresent = false;
    bool m_confirmClosing = false;
    bool m_confirmSending = false;
    QString m_confirmPhoneLine;
    int m_confirmGeneration = 0;

    bool m_otpShown = false;
    QString m_otpPhoneLine;
    QString m_otpCode;
    StatusLine m_otpStatus;
    qint64 m_otpResendTimestamp = 0;
    bool m_resendVisible = true;
    QString m_countdownText;

    std::unique_ptr<Timer> m_countdown;
    std::unique_ptr<Timer> m_keyboardCheck;
    qreal m_focusedFieldY = -1;
    qreal m_lastKeyboardHeight = 0;

    QString submitLabelFor(const QString &mode) const;
    void setStatus(const QString &text, StatusLine::Kind kind);
    void setFieldError(const QString &text, unsigned fields);
    void fieldEdited(Field field);
    void setOtpStatus(const QString &text, StatusLine::Kind kind);
    void dismissKeyboard();
    void closeTerms();
    void resetPasswordVisibility();
    void scrollToFocusedField();
    void checkKeyboard();

    void openConfirmDialog(const QString &countryCode, const QString &phone);
    void closeConfirmDialog();
    void startCooldown();
    void updateCountdown();
    void openOtpModal(const QString &countryCode, const QString &phone);
    void clearOtpCode();
    void endVerification();

    void _on_otp_request_completed(bool success, const QString &message);
    void _on_otp_verification_completed(bool success, const QString &message);
    void _on_login_finished(bool success, const QString &message, bool is_connected);
    void _on_global_data_updated(bool success);
};
