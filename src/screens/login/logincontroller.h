/*
 * Declares the sign-in page's size table and the controller its QML binds to. The page writes
 * through property setters and invokables, the controller keeps the values in its members, and
 * each notify signal covers a group of properties that are reread together. The parts are members
 * too, reached through constant pointers. A sign-in runs from submit to the number confirmation,
 * the code request, the code's verification and then the login or registration itself. The
 * submitted values are held aside meanwhile, because the answers come back later through the
 * private handlers.
 */
#pragma once

#include "buttonloadingstate.h"
#include "codedialog.h"
#include "countrymodel.h"
#include "phoneconfirmation.h"
#include "registrationform.h"
#include "screencontroller.h"
#include "signinfield.h"
#include "statusline.h"
#include "termsagreement.h"
#include "timer.h"

#include <memory>

// The sizes of the screen, from the screen's DPI.
#define LOGIN_METRICS(METRIC)                                                                                          \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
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

// The sizes come from the table passed by name to KAVORA_METRICS, so a new size is a new row there
// rather than a member here.
class LoginMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(LOGIN_METRICS)
public:
    // rows() runs before the DensityScale base is built, so it must not depend on anything in the
    // object.
    LoginMetrics()
        : DensityScale({ 180.0, 0.75, 4.0 }, rows())
    {
    }
};

// The sign-in screen: login and registration, each confirmed by a one-time code sent to the
// merchant's WhatsApp. The screen keeps the form, checks it, walks the merchant through the
// number confirmation and the code, and only then sends the login or the registration. Its
// parts hold the registration's own fields, the usage policy, the number confirmation and the
// code modal; the screen sends every request of the sign-in and hands the answers on.
class LoginController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(QString current_mode READ current_mode NOTIFY modeChanged)
    Q_PROPERTY(bool registering READ registering NOTIFY modeChanged)
    Q_PROPERTY(QString modeSwitchText READ modeSwitchText NOTIFY modeChanged)

    Q_PROPERTY(CountryModel *countries READ countries CONSTANT)
    Q_PROPERTY(int countryIndex READ countryIndex WRITE setCountryIndex NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordToggleVisible READ passwordToggleVisible NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordRevealed READ passwordRevealed NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordToggleName READ passwordToggleName NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordEyeOpen READ passwordEyeOpen NOTIFY passwordChanged)

    Q_PROPERTY(QString submitText READ submitText NOTIFY buttonsChanged)
    Q_PROPERTY(bool submitLoading READ submitLoading NOTIFY buttonsChanged)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)

    Q_PROPERTY(RegistrationForm *registration READ registration CONSTANT)
    Q_PROPERTY(TermsAgreement *terms READ terms CONSTANT)
    Q_PROPERTY(PhoneConfirmation *phoneConfirmation READ phoneConfirmation CONSTANT)
    Q_PROPERTY(CodeDialog *codeDialog READ codeDialog CONSTANT)
    Q_PROPERTY(qreal otpPanelWidth READ otpPanelWidth NOTIFY otpSizesChanged)
    Q_PROPERTY(qreal otpBoxWidth READ otpBoxWidth NOTIFY otpSizesChanged)
    Q_PROPERTY(qreal otpBoxHeight READ otpBoxHeight NOTIFY otpSizesChanged)
public:
    static constexpr int KEYBOARD_CHECK_MS = 100;
    static constexpr int SCROLL_DELAY_MS = 120;
    static constexpr int CACHED_DATA_PAUSE_MS = 1000;

    explicit LoginController(QObject *parent = nullptr);

    // The cast is unchecked: it holds only while the density scale given to this controller is a
    // LoginMetrics. Another scale type would compile and then be undefined behaviour.
    LoginMetrics *metrics() const { return static_cast<LoginMetrics *>(densityScale()); }

    QString current_mode() const { return m_mode; }
    // Whatever is not exactly "register" counts as login here, so a misspelt mode would show the
    // login form instead of failing.
    bool registering() const { return m_mode == MODE_REGISTER; }
    // The link under the form leads to the other mode.
    QString modeSwitchText() const;

    // The models and parts are handed out as pointers to members, so they live exactly as long as
    // the controller and nobody else may delete them. CONSTANT is true of the address only;
    // changes inside a part are announced by the part's own signals.
    CountryModel *countries() { return &m_countries; }
    int countryIndex() const { return m_countryIndex; }
    void setCountryIndex(int index);
    QString phone() const { return m_phone; }
    void setPhone(const QString &text);
    QString password() const { return m_password; }
    // Derived from the text and not stored: emptying the password hides the toggle with the same
    // passwordChanged that announces the text.
    bool passwordToggleVisible() const { return !m_password.isEmpty(); }
    bool passwordRevealed() const { return m_passwordRevealed; }
    QString passwordToggleName() const;
    bool passwordEyeOpen() const { return m_passwordEyeOpen; }

    // Read straight from m_submit, which the page cannot see. A change to the button's state
    // reaches the page only when buttonsChanged follows it.
    QString submitText() const { return m_submit.text(); }
    bool submitLoading() const { return m_submit.loading(); }
    StatusLine *status() { return &m_status; }

    RegistrationForm *registration() { return &m_registration; }
    TermsAgreement *terms() { return &m_terms; }
    PhoneConfirmation *phoneConfirmation() { return &m_phoneConfirmation; }
    CodeDialog *codeDialog() { return &m_codeDialog; }
    // The code modal's sizes that follow the window's width; the others are metrics.
    qreal otpPanelWidth() const;
    // Computed on each read, with nothing cached in the controller. QML rereads the three sizes
    // only on otpSizesChanged, so a new window width needs that signal.
    qreal otpBoxWidth() const;
    qreal otpBoxHeight() const;

    // Not a property, so QML cannot bind to it; only C++ callers can read it.
    QString otpFlowMode() const { return m_otpFlowMode; }

    Q_INVOKABLE void switchMode(const QString &mode);
    Q_INVOKABLE void switchToOtherMode();
    // The password property has no setter. Its text comes in here together with the caret, because
    // dropping characters shortens the text and the caret has to follow.
    Q_INVOKABLE void editPassword(const QString &text, int caret);
    Q_INVOKABLE void togglePasswordVisibility();
    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE void submit();
    // A form field took the focus; `y` is where it stands in the scrolling column.
    Q_INVOKABLE void fieldFocused(qreal y);

    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    // Covers current_mode, registering and modeSwitchText, which all depend on m_mode. Emit it
    // after m_mode is set, or bindings reread the old mode.
    void modeChanged();
    void formChanged();
    // Shared by the text, the reveal state, the eye and the toggle's name, so a change to any one
    // of them has to emit it.
    void passwordChanged();
    void buttonsChanged();
    void otpSizesChanged();

    // The page moves the caret after the field got its cleaned text back.
    void passwordCaretRequested(int position);
    // The page scrolls the column to this content position.
    void scrollRequested(qreal contentY);
    // The page takes the focus from whatever field holds it.
    void focusReleaseRequested();

protected:
    void onStart() override;
    void onViewResized() override;

private:
    // These strings reach the page through current_mode, and switchMode takes its mode as a string
    // as well. Changing one also means changing any QML that compares or passes it.
    static inline const QString MODE_LOGIN = QStringLiteral("login");
    static inline const QString MODE_REGISTER = QStringLiteral("register");

    // The values of the last valid submit, kept for the code steps.
    struct PendingSignIn {
        QString phone;
        QString password;
        QString country_code;
        // Details holds values and no link to the form, so edits made after the submit do not
        // alter what is kept here.
        RegistrationForm::Details registration;
    };

    CountryModel m_countries;
    RegistrationForm m_registration;
    TermsAgreement m_terms;
    PhoneConfirmation m_phoneConfirmation;
    CodeDialog m_codeDialog;
    QString m_mode = MODE_LOGIN;
    int m_countryIndex = 0;
    QString m_phone;
    QString m_password;
    bool m_passwordRevealed = false;
    bool m_passwordEyeOpen = true;

    ButtonLoadingState m_submit;
    StatusLine m_status;
    // The fields the error on the status line names; none once another text replaced it.
    unsigned m_errorFields = 0;

    // Kept apart from m_mode, so assigning one leaves the other as it was. It starts empty and
    // then equals neither mode.
    QString m_otpFlowMode;
    // Empty until a valid submit fills it, so the code steps may rely on it only after one.
    PendingSignIn _temp_registration_data;
    bool m_waitingForData = false;

    // Null until a timer is made. Members are destroyed in reverse order, so the timer goes before
    // the status line, the form values and the parts declared above it; keep it below them.
    std::unique_ptr<Timer> m_keyboardCheck;
    // -1 lies outside the column's positions, so it can stand for no focused field.
    qreal m_focusedFieldY = -1;
    qreal m_lastKeyboardHeight = 0;

    QString submitLabelFor(const QString &mode) const;
    // Texts should go through here or setFieldError and not straight to m_status, or m_errorFields
    // could go on naming the fields of an error that is no longer shown.
    void setStatus(const QString &text, StatusLine::Kind kind);
    // `fields` is a set of SignInField bits. Differing passwords give PASSWORD | PASSWORD_CONFIRM,
    // which is 16 | 32 = 48.
    void setFieldError(const QString &text, unsigned fields);
    // Takes a single bit to hold against m_errorFields: with 48 there, PASSWORD (16) is among the
    // named fields and PHONE (8) is not.
    void fieldEdited(SignInField field);
    void dismissKeyboard();
    void resetPasswordVisibility();
    void scrollToFocusedField();
    void checkKeyboard();

    // The handlers from here on are plain member functions and not declared slots, so connect must
    // take them by pointer; a string-based SLOT() would not find them.
    void _on_code_requested();
    void _on_verification_requested(const QString &code);
    void _on_resend_requested();
    void _on_otp_request_completed(bool success, const QString &message);
    void _on_otp_verification_completed(bool success, const QString &message);
    void _on_login_finished(bool success, const QString &message, bool is_connected);
    void _on_global_data_updated(bool success);
};
