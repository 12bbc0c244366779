/*
 * Walks a new merchant from the empty login page to the dashboard scene, using mouse clicks and
 * key events against a running sandbox process. The tests form one sequence on a shared page and
 * must keep their order: the password typed in login mode is extended during registration, the
 * filled form is submitted later, and the terms box is ticked just before that. Helpers find items
 * by name, wait for them to come to rest and send input to the window, while results are read from
 * both the items and the controller. Replies come from the sandbox in real time and are polled
 * for, whereas fades and the scene change need the rig's clock to be advanced.
 */
#include "appscreens.h"
#include "logincontroller.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QScopeGuard>
#include <QTest>

// The sign-in page drawn offscreen against the sandbox: a new merchant registers through the
// real controls. What the merchant sees on the way is written into the build folder.
class LoginPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    // Members are destroyed in reverse order: the page goes first, then the rig it uses, and the
    // sandbox that supplied the rig's settings last.
    std::unique_ptr<ServiceRig> m_rig;
    std::unique_ptr<PageHarness> m_page;
    // Belongs to the page's window, so it must not be used once m_page is gone.
    LoginController *m_controller = nullptr;
    // One number ties the steps together: it is typed into the form, shown for confirmation, used
    // to look up the code in the sandbox, and expected as the signed-in user's phone.
    const QString m_phone = QStringLiteral("777600321");

    // May return null. shown() and click() allow for that, but text() and the direct property
    // reads need the item to exist.
    QQuickItem *item(const char *name) const { return m_page->find(QString::fromLatin1(name)); }
    bool shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    // The confirmation dialog is made anew by its repeater each time it opens.
    QQuickItem *confirmDialog() const
    {
        // Stays null when the repeater has no item at index 0, which is how the tests see that the
        // dialog has gone. Call this again after each opening instead of keeping the pointer.
        QQuickItem *dialog = nullptr;
        QMetaObject::invokeMethod(item("phoneConfirmRepeater"),
            "itemAt",
            Q_RETURN_ARG(QQuickItem *, dialog),
            Q_ARG(int, 0));
        return dialog;
    }
    QString text(const char *name) const { return item(name)->property("text").toString(); }
    void click(const char *name)
    {
        QQuickItem *target = item(name);
        // A hidden or absent item fails here by name, before any press is aimed at it. As in any
        // helper, the failure ends click() but not the test that called it.
        QVERIFY2(target && target->isVisible(), name);
        // A column that just changed lays itself out before the press is aimed.
        QVERIFY2(QuickItems::waitUntilStill(m_page->window(), target), name);
        // The centre is converted to scene coordinates, which is what the window's mouse event
        // needs. A control 100 by 40 whose corner lies at (20, 300) is pressed at (70, 320).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_page->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Key presses carrying the characters, as a keyboard of any language sends them.
    void keys(const QString &typed)
    {
        // The text travels in the event and the key code is left unknown, so Arabic letters need
        // no key of their own. The events go to the window, and whichever item has the focus
        // receives them.
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, m_page->window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void type(const char *field, const QString &typed)
    {
        click(field);
        // Keys sent before the focus arrives would end up in another item or nowhere, so typing
        // waits for it.
        QTRY_VERIFY2(item(field)->hasActiveFocus(), field);
        keys(typed);
    }
    void choose(const char *box, int entries)
    {
        // The count is a number of steps from the entry highlighted when the list opens, not an
        // index. From entry 0, three Down presses and Return select entry 3. The list must be
        // closed beforehand, since the click is meant to open it.
        click(box);
        for (int i = 0; i < entries; ++i)
            QTest::keyClick(m_page->window(), Qt::Key_Down);
        QTest::keyClick(m_page->window(), Qt::Key_Return);
    }
    void screenshot(const char *name) { m_page->screenshot(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // The sandbox has to be running before the rig is built from its settings. A failure here
        // keeps Qt Test from running the other tests.
        QVERIFY(m_sandbox.start());
        m_rig = std::make_unique<ServiceRig>(m_sandbox.settings());
        m_page
            = std::make_unique<PageHarness>(*m_rig, AppScreens::registry().pageFor(ScreenRegistry::LOGIN).toString());
        QVERIFY(m_page->window());
        // Assigns on purpose, repeating the search until the page has created its controller.
        QTRY_VERIFY(m_controller = m_page->window()->findChild<LoginController *>());
        VERIFY_ACCESSIBLE(*m_page);
    }

    // What a screen reader's double tap does: the press action alone submits, and the answer
    // is read from the status line.
    void aScreenReaderSubmitsAndHearsTheStatus()
    {
        QCOMPARE(m_page->accessibleName("statusLabel"), QStringLiteral("مرحباً بك مجدداً في نظام Kavora-AI"));
        QVERIFY(m_page->pressAccessibly("submitButton"));
        // Nothing has been typed yet, so the submit is refused with a request for the phone number
        // and password. This test therefore has to come before those that fill the fields.
        QTRY_COMPARE(m_page->accessibleName("statusLabel"), QStringLiteral("يرجى إدخال رقم الهاتف وكلمة المرور."));
        m_controller->switchMode(QStringLiteral("login"));
    }

    void loginModeFiltersThePassword()
    {
        QVERIFY(shown("forgotPasswordLink"));
        QVERIFY(!shown("ownerNameField"));
        // The toggle is absent while the password is empty and appears once something has been
        // typed, as checked further down.
        QVERIFY(!shown("passwordToggle"));
        QCOMPARE(text("submitButton"), QStringLiteral("🚀 دخول إلى لوحة التحكم"));
        QCOMPARE(item("countryBox")->property("displayText").toString(), QStringLiteral("🇾🇪 +967"));
        QVERIFY(m_page->settle());
        screenshot("login_mode");
        VERIFY_EVERY_SIZE(*m_page, "login_mode");

        // Seven characters are typed; the # and the space are dropped, which leaves the five of
        // "ab12c". The cursor must stand at 5, the end of the filtered text, and not at 7.
        type("passwordField", QStringLiteral("ab#12 c"));
        QCOMPARE(text("passwordField"), QStringLiteral("ab12c"));
        QCOMPARE(item("passwordField")->property("cursorPosition").toInt(), 5);
        QVERIFY(shown("passwordToggle"));
        // A screen reader names the field and hears a bullet per character, even once the
        // merchant shows the password in clear.
        const QString bullets(5, QChar(0x2022));
        QCOMPARE(m_page->accessibleName("passwordField"), QStringLiteral("كلمة المرور"));
        QCOMPARE(m_page->accessible("passwordField")->text(QAccessible::Value), bullets);
        VERIFY_ACCESSIBLE(*m_page);
        click("passwordToggle");
        // 0 is the Normal echo mode, in which the text is visible on screen. The accessible value
        // must still be bullets.
        QCOMPARE(item("passwordField")->property("echoMode").toInt(), 0);
        QCOMPARE(m_page->accessible("passwordField")->text(QAccessible::Value), bullets);
        VERIFY_ACCESSIBLE(*m_page);
    }

    void registrationModeTakesTheForm()
    {
        click("registerTab");
        QVERIFY(m_controller->registering());
        QVERIFY(shown("ownerNameField"));
        QVERIFY(!shown("forgotPasswordLink"));
        QCOMPARE(text("modeLink"), QStringLiteral("لدي حساب بالفعل؟ تسجيل الدخول 🔑"));
        type("ownerNameField", QStringLiteral("سالم"));
        type("businessNameField", QStringLiteral("معرض الريان"));
        QVERIFY(m_page->settle());
        screenshot("login_register_mode");
        VERIFY_EVERY_SIZE(*m_page, "login_register_mode");

        click("sectorBox");
        // A popup reports "opened" only when its opening has finished, so the picture does not
        // catch it halfway.
        QTRY_VERIFY(item("sectorBox")->property("popup").value<QObject *>()->property("opened").toBool());
        QVERIFY(m_page->settle());
        screenshot("login_sector_list");
        // Escape closes the list without choosing, so that the click inside choose() opens it
        // again.
        QTest::keyClick(m_page->window(), Qt::Key_Escape);
        choose("sectorBox", 1);
        QCOMPARE(m_controller->registration()->sectorIndex(), 1);
        type("phoneField", m_phone);
        // The password typed in login mode is still there.
        QCOMPARE(text("passwordField"), QStringLiteral("ab12c"));
        click("passwordField");
        // The click on the field's centre may put the cursor inside the text. End moves it behind
        // the last character, so the 9 makes "ab12c9" and does not land in the middle.
        QTest::keyClick(m_page->window(), Qt::Key_End);
        keys(QStringLiteral("9"));
        // The confirmation field filters as well: "ab#12 c9" becomes "ab12c9" and so matches the
        // extended password.
        type("passwordConfirmField", QStringLiteral("ab#12 c9"));
        QCOMPARE(m_controller->password(), QStringLiteral("ab12c9"));
        QCOMPARE(m_controller->registration()->password_confirm(), QStringLiteral("ab12c9"));
        QCOMPARE(m_page->accessibleName("passwordConfirmField"), QStringLiteral("إعادة إدخال كلمة المرور"));
        VERIFY_ACCESSIBLE(*m_page);
        choose("questionBox", 3);
        QCOMPARE(m_controller->registration()->questionIndex(), 3);
        type("securityAnswerField", QStringLiteral("حلب"));
        QCOMPARE(m_controller->phone(), m_phone);
        QCOMPARE(m_controller->registration()->owner_name(), QStringLiteral("سالم"));
    }

    // In registration mode the status line stands below the fold of a small phone: a failed
    // submit scrolls it into view, so the press never seems to do nothing.
    void aFailedSubmitBringsItsStatusIntoViewOnASmallPhone()
    {
        const QSize original = m_page->window()->size();
        const QString ownerName = m_controller->registration()->owner_name();
        QQuickItem *submit = item("submitButton");
        QQuickItem *flick = submit->parentItem();
        // Climbs from the button to the scrolling area around it. inherits() compares the C++
        // class name, and the loop ends with null if there is no such ancestor, which the check
        // below catches.
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        QVERIFY(flick);
        // A failed check returns from the test early, so a guard does the restoring. The owner's
        // name, the scroll position and the window size come back on every path, as the later
        // tests submit this same form.
        const auto restore = qScopeGuard([&] {
            m_controller->registration()->setOwnerName(ownerName);
            flick->setProperty("contentY", 0);
            m_page->window()->resize(original);
        });
        m_page->window()->resize(360, 640);
        QVERIFY(m_page->settle());
        // The merchant scrolls until the button's lower edge meets the window's.
        const QPointF bottom = submit->mapToItem(flick, QPointF(0, submit->height()));
        // Scrolls by the distance between the button's lower edge and that of the viewport. With
        // contentY at 0, the edge at 900 and a height of 600, contentY becomes 300 and the edge
        // then lies at 600.
        flick->setProperty("contentY", flick->property("contentY").toReal() + bottom.y() - flick->height());
        // Compares only the line's lower edge with the window's height, and reads both afresh on
        // each call, so it can be polled while the page scrolls.
        const auto inView = [this] {
            const QQuickItem *line = item("statusLabel");
            return line->mapToScene(QPointF(0, line->height())).y() <= m_page->window()->height();
        };
        QVERIFY(m_page->settle());
        // Guards the test itself: if the line were visible already, the final check would pass
        // without any scrolling.
        QVERIFY2(!inView(), "the status line starts below the fold");

        // A field left empty: the form refuses the submit with a status.
        m_controller->registration()->setOwnerName(QString());
        click("submitButton");
        QVERIFY2(m_controller->status()->kind() == StatusLine::Kind::Error, qPrintable(m_controller->status()->text()));
        // Polled, because the scrolling may need a few frames after the refused submit.
        QTRY_VERIFY(inView());
        QVERIFY(m_page->settle());
        screenshot("login_register_failed_submit-360x640");
    }

    void theTermsPopupTicksTheBox()
    {
        click("termsLink");
        QVERIFY(shown("termsDialog"));
        QVERIFY(m_page->settle());
        screenshot("login_terms");
        click("termsAgreeButton");
        QVERIFY(!shown("termsDialog"));
        // The tick stays set for the submit in the next test.
        QVERIFY(item("termsCheckBox")->property("checked").toBool());
    }

    void theNumberIsConfirmedAndTheCodeTyped()
    {
        // Submits the form filled in by the earlier tests; run on its own, this test would have
        // nothing to send.
        click("submitButton");
        QTRY_VERIFY(confirmDialog());
        QCOMPARE(confirmDialog()->findChild<QQuickItem *>("confirmPhoneLabel")->property("text").toString(),
            QStringLiteral("+967 ") + m_phone);
        QVERIFY(m_page->settle());
        screenshot("login_confirm_dialog");

        // Looked up within the dialog that the repeater has just made. The pointer is good only
        // until the fade ends and the dialog is removed.
        auto *send = confirmDialog()->findChild<QQuickItem *>("sendCodeButton");
        QTest::mouseClick(m_page->window(),
            Qt::LeftButton,
            {},
            send->mapToScene(QPointF(send->width() / 2, send->height() / 2)).toPoint());
        // The clock has not moved since the click, so the dialog is still there and its button can
        // show that sending has begun.
        QCOMPARE(send->property("text").toString(), QStringLiteral("جاري الإرسال..."));
        m_rig->clock.advance(PhoneConfirmation::CONFIRM_FADE_OUT_MS);
        QTRY_VERIFY(!confirmDialog());
        // The sandbox answers in its own time, so the code dialog is awaited, as is the focus that
        // lets the digits be typed without a click.
        QTRY_VERIFY(shown("otpDialog"));
        QTRY_VERIFY(item("otpCodeField")->hasActiveFocus());
        const QString code = m_sandbox.lastCodeFor(m_phone);
        QCOMPARE(code.size(), 6);
        // The x must be filtered out: four characters are typed and only the three digits remain.
        // With three of six entered, the verify button stays disabled.
        keys(QStringLiteral("x") + code.left(3));
        QCOMPARE(m_controller->codeDialog()->otpCode(), code.left(3));
        QVERIFY(!item("verifyButton")->isEnabled());
        // Only the fade has been run on the clock, so the wait for a new code is still counting
        // and the resend button stays hidden.
        QVERIFY(shown("countdownLabel"));
        QVERIFY(!shown("resendButton"));
        QVERIFY(m_page->settle());
        screenshot("login_code_half");

        // mid(3) is the rest of the code; together with the first three digits it makes all six,
        // which enables the button.
        keys(code.mid(3));
        QVERIFY(item("verifyButton")->isEnabled());
        click("verifyButton");
        // Success shows as one running transition. If it never starts, the status line's text is
        // printed as the reason.
        QTRY_VERIFY2(m_rig->transition.runningSequences() == 1, qPrintable(m_controller->status()->text()));
        QCOMPARE(m_rig->api->user_phone(), m_phone);
        // The scene change runs on the rig's clock too, so it is carried to its end by 1400 ms of
        // advance, without any real waiting.
        m_rig->clock.advance(400 + 1000);
        QCOMPARE(m_rig->transition.currentScene(), QStringLiteral("scenes/merchant_dashboard_screen"));
    }
};

// Supplies main(); the moc include below is needed because the Q_OBJECT class is defined in a
// .cpp.
QTEST_MAIN(LoginPageTest)
#include "tst_loginpage.moc"
