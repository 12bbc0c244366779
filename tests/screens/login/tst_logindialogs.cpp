/*
 * Drives the login page through its accessibility actions and checks the dialogs for the terms,
 * the phone confirmation and the one-time code, together with the country list and the status
 * line. One rig, one page and one controller are built in initTestCase and shared by the tests,
 * which Qt Test runs in declaration order. State carries over: the phone and password set for the
 * first confirmation are submitted again by the later tests. Requests land in the rig's list of
 * sent messages, and the test supplies each answer itself, so a dialog that depends on a reply
 * appears only after respond().
 */
#include "appscreens.h"
#include "labeltext.h"
#include "logincontroller.h"
#include "pageharness.h"
#include "screenregistry.h"

#include <QJsonDocument>
#include <QJsonObject>

// The sign-in page's dialogs as a screen reader meets them: each one's title and message are
// read, and its buttons work through the press action alone. The backend is a fake the test
// answers, and the screen's time moves by hand.
class LoginDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceRig> m_rig;
    // Declared after the rig it is built on, so it is destroyed first and never outlives it.
    std::unique_ptr<PageHarness> m_page;
    // Found inside the page's window and not owned here; it is valid only as long as m_page lives.
    LoginController *m_controller = nullptr;

    bool shown(const char *name) const
    {
        // An item that does not exist counts as not shown, so the same check serves for a dialog
        // that is hidden and for one that is gone.
        QQuickItem *found = m_page->find(QLatin1String(name));
        return found && found->isVisible();
    }
    // A failed QVERIFY2 returns from this helper only: the test is marked failed, yet the calling
    // slot goes on with its next line. The name is passed as the message to tell which control
    // failed.
    void press(const char *name) { QVERIFY2(m_page->pressAccessibly(QLatin1String(name)), name); }
    void compareRead(const char *name, const QString &expected)
    {
        QCOMPARE(m_page->accessibleName(QLatin1String(name)), expected);
    }
    // Waits for a dialog's opening to end, so the picture shows it whole.
    bool settled(const char *dialog) const
    {
        // The item is looked up afresh on each poll, since it may not exist at the first one. The
        // rig's clock is not advanced here: the opening plays while qWaitFor runs the event loop.
        // The dialog must have a "panel" property holding an item, because its opacity is read
        // without a null check.
        return QTest::qWaitFor([this, dialog] {
            QQuickItem *found = m_page->find(QLatin1String(dialog));
            return found && found->property("panel").value<QQuickItem *>()->opacity() == 1.0;
        });
    }
    QString lastRoute() const
    {
        // Needs at least one sent request, as constLast() may not be called on an empty list. Call
        // it after a press that sends.
        return QJsonDocument::fromJson(m_rig->main->sent.constLast().body).object().value("route").toString();
    }

private slots:
    void initTestCase()
    {
        m_rig = std::make_unique<ServiceRig>(ServiceRig::FakeBackend {});
        m_page = std::make_unique<PageHarness>(*m_rig,
            AppScreens::registry().pageFor(ScreenRegistry::LOGIN).toString(),
            QSize(360, 640));
        // The assignment is intended: QTRY_VERIFY repeats the search until it yields a controller.
        // If none turns up, initTestCase fails and Qt Test runs none of the tests.
        QTRY_VERIFY(m_controller = m_page->window()->findChild<LoginController *>());
    }

    void thePolicyIsReadAndAgreedTo()
    {
        // The terms are tested in registration mode; the last line switches back to login, because
        // the later tests expect their submit to send the login route.
        m_controller->switchMode(QStringLiteral("register"));
        QVERIFY(m_page->pressAccessibly(QStringLiteral("termsLink")));
        QTRY_VERIFY(shown("termsDialog"));
        QVERIFY(settled("termsDialog"));
        compareRead("termsTitle", QStringLiteral("📋 شروط وسياسة استخدام Kavora-AI"));
        VERIFY_ACCESSIBLE(*m_page);
        m_page->screenshot(QStringLiteral("login_terms_360"));
        VERIFY_EVERY_SIZE(*m_page, "login_terms");
        press("termsAgreeButton");
        QVERIFY(m_controller->terms()->termsAccepted());
        // Checked at once and without moving the clock, unlike the confirmation dialog, which has
        // a timed fade.
        QVERIFY(!shown("termsDialog"));
        // The box itself is unticked through either action a screen reader offers.
        press("termsCheckBox");
        QVERIFY(!m_controller->terms()->termsAccepted());
        // The press above took the tick away and this toggle puts it back, so both actions are
        // shown to flip the same state.
        m_page->accessible(QStringLiteral("termsCheckBox"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(m_controller->terms()->termsAccepted());
        m_controller->switchMode(QStringLiteral("login"));
    }

    void aCountryIsChosenFromTheListThroughTheAction()
    {
        press("countryBox");
        // Opening the list and finding its entries are separate steps, so the entry is awaited
        // before it is pressed.
        QTRY_VERIFY(m_page->find(QStringLiteral("countryBoxEntry1")));
        press("countryBoxEntry1");
        QCOMPARE(m_controller->countryIndex(), 1);
        // Choosing entry 0 again matters beyond this test: the dialogs below are expected to show
        // the number with +967.
        press("countryBox");
        QTRY_VERIFY(m_page->find(QStringLiteral("countryBoxEntry0")));
        press("countryBoxEntry0");
        QCOMPARE(m_controller->countryIndex(), 0);
    }

    void theNumberIsReadBackAndCanBeEdited()
    {
        // These values stay in the controller. The tests that follow press submit without entering
        // anything and rely on them.
        m_controller->setPhone(QStringLiteral("777123456"));
        m_controller->editPassword(QStringLiteral("abc123"), 6);
        press("submitButton");
        QTRY_VERIFY(shown("phoneConfirmDialog"));
        compareRead("confirmTitle", QStringLiteral("تأكيد رقم الواتساب"));
        compareRead("confirmMessage", QStringLiteral("سوف يصلك رمز التحقق على هذا الرقم على الواتساب"));
        compareRead("confirmPhoneLabel", QStringLiteral("+967 777123456"));
        QVERIFY(settled("phoneConfirmDialog"));
        VERIFY_ACCESSIBLE(*m_page);
        m_page->screenshot(QStringLiteral("login_confirm_dialog_360"));
        VERIFY_EVERY_SIZE(*m_page, "login_confirm_dialog");

        press("editNumberButton");
        // Closing has two stages: the flag is set as soon as the button is pressed, but the dialog
        // leaves the page only after the fade has run on the rig's clock. Without the advance the
        // wait below would time out.
        QVERIFY(m_controller->phoneConfirmation()->confirmDialogClosing());
        m_rig->clock.advance(PhoneConfirmation::CONFIRM_FADE_OUT_MS);
        QTRY_VERIFY(!m_page->find(QStringLiteral("phoneConfirmDialog")));
        // Going back to edit the number must not ask for a code. This holds only while no earlier
        // test has sent anything.
        QVERIFY(m_rig->main->sent.isEmpty());
    }

    void theCodeIsSentAndTheModalClosesThroughTheAction()
    {
        press("submitButton");
        QTRY_VERIFY(shown("phoneConfirmDialog"));
        press("sendCodeButton");
        // Checked before the clock moves: the request leaves with the press itself and does not
        // wait for the dialog to fade.
        QCOMPARE(lastRoute(), QStringLiteral("request-otp-login"));
        m_rig->clock.advance(PhoneConfirmation::CONFIRM_FADE_OUT_MS);
        QTRY_VERIFY(!m_page->find(QStringLiteral("phoneConfirmDialog")));
        compareRead("statusLabel", QStringLiteral("جاري إرسال رمز التحقق..."));

        // The code dialog opens on this answer; until then the status line says that the code is
        // being sent.
        m_rig->main->respond(0, 200, R"({"route":"request-otp-login","status":"success"})");
        QTRY_VERIFY(shown("otpDialog"));
        compareRead("otpTitle", QStringLiteral("رمز التحقق"));
        compareRead("otpMessage", QStringLiteral("أدخل رمز التحقق المكون من 6 أرقام"));
        compareRead("otpPhoneLabel", QStringLiteral("+967 777123456"));
        compareRead("otpCloseButton", QStringLiteral("إغلاق"));
        // Each box says which it is and what it holds.
        m_controller->codeDialog()->editOtpCode(QStringLiteral("42"));
        // Box names count from 0 but the spoken text counts from 1. With "42" entered, otpBox1 is
        // the second box and holds 2, while otpBox2 is the third and is read as empty.
        compareRead("otpBox1", QStringLiteral("خانة الرمز 2 من 6: 2"));
        compareRead("otpBox2", QStringLiteral("خانة الرمز 3 من 6: فارغة"));
        m_controller->codeDialog()->editOtpCode({});
        compareRead("otpBox0", QStringLiteral("خانة الرمز 1 من 6: فارغة"));
        QVERIFY(settled("otpDialog"));
        VERIFY_ACCESSIBLE(*m_page);
        m_page->screenshot(QStringLiteral("login_code_dialog_360"));
        VERIFY_EVERY_SIZE(*m_page, "login_code_dialog");

        // Once the wait is over, the resend link asks for a new code through the action too.
        m_rig->clock.advance(CodeDialog::OTP_COOLDOWN_SECONDS * 1000);
        // The constant is in seconds and the clock takes milliseconds, hence the factor of 1000 in
        // the advance above.
        QTRY_VERIFY(shown("resendButton"));
        press("resendButton");
        // A resend uses a different route from the first request, which went to request-otp-login.
        QCOMPARE(lastRoute(), QStringLiteral("request-otp"));
        m_rig->main->respond(0, 200, R"({"route":"request-otp","status":"success"})");
        QTRY_VERIFY(!m_controller->codeDialog()->resendVisible());

        press("otpCloseButton");
        // The controller's flag drops at once, while the item may take a little longer to hide, so
        // only the second check polls.
        QVERIFY(!m_controller->codeDialog()->otpModalShown());
        QTRY_VERIFY(!shown("otpDialog"));
    }

    // A server's refusal is the backend's text: the status line shows it as typed and bounded.
    void aServerMessageIsShownAsTypedAndCapped_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // Rendered as rich text, this would load an image and show a bold x; as plain text every
        // tag stays visible.
        const QString markup = QStringLiteral("<img src=http://127.0.0.1:1/x.png><b>x</b>");
        QTest::newRow("markup") << markup << QStringLiteral("❌ ") + markup;
        // 1 << 20 is 1,048,576 characters, far more than a status line can usefully show.
        const QString huge(1 << 20, u'x');
        // The prefix counts towards the limit. It takes two characters, so MAX_SHOWN_CHARACTERS -
        // 2 of the x's remain, and the ellipsis is added after the cut, making the whole one
        // character longer than the limit.
        QTest::newRow("one megabyte") << huge
                                      << (QStringLiteral("❌ ") + huge).left(LabelText::MAX_SHOWN_CHARACTERS)
                + QChar(0x2026);
    }

    void aServerMessageIsShownAsTypedAndCapped()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // Runs once per data row, so each row opens its own confirmation dialog and has to leave
        // it closed for the next.
        press("submitButton");
        QTRY_VERIFY(shown("phoneConfirmDialog"));
        press("sendCodeButton");
        // The body is built as a JSON object, so whatever the message contains is escaped
        // properly.
        m_rig->main->respond(0,
            200,
            QJsonDocument(
                QJsonObject { { "route", "request-otp-login" }, { "status", "fail" }, { "message", message } })
                .toJson(QJsonDocument::Compact));
        QQuickItem *line = m_page->find(QStringLiteral("statusLabel"));
        QTRY_COMPARE(line->property("text").toString(), expected);
        // 0 is Qt's PlainText; with automatic detection the markup row could be taken for rich
        // text.
        QCOMPARE(line->property("textFormat").toInt(), 0);
        // The answer came while the dialog was still fading, as the clock had not moved. Finishing
        // the fade here lets the next row start from a page without the dialog.
        m_rig->clock.advance(PhoneConfirmation::CONFIRM_FADE_OUT_MS);
        QTRY_VERIFY(!m_page->find(QStringLiteral("phoneConfirmDialog")));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included below it.
QTEST_MAIN(LoginDialogsTest)
#include "tst_logindialogs.moc"
