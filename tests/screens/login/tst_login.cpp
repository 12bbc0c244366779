/*
 * Tests the login and registration screen below its visuals, by calling the controller and its
 * parts directly and reading their state. A typical slot fills the form, submits it, confirms the
 * phone, fetches the code from the sandbox and verifies it, then moves the clock until the next
 * scene is asked for. Effects checked with plain macros must hold as soon as the call returns,
 * while the QTRY ones wait in real time for the sandbox's answer. The sandbox serves the whole
 * run, but each rig belongs to one slot.
 */
#include "addressopening.h"
#include "logincontroller.h"
#include "passwordfilter.h"
#include "sandboxprocess.h"
#include "servicerig.h"
#include "spinnerring.h"
#include "waits.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

using Status = StatusLine::Kind;

// The login screen with its services against a sandbox; time moves only when the test says.
struct LoginRig : ServiceRig {
    // Has to stay ahead of the references below: members are initialized in declaration order, and
    // each reference is bound through this object.
    LoginController login;
    RegistrationForm &registration = *login.registration();
    TermsAgreement &terms = *login.terms();
    PhoneConfirmation &confirmation = *login.phoneConfirmation();
    CodeDialog &code = *login.codeDialog();

    // The services in the base exist before the controller does. The controller is then wired to
    // them and started last, so that it does not start without them.
    explicit LoginRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        wire(login);
        login.start();
    }

    // Puts the caret after the last character, as if the password had just been typed.
    void fillLogin(const QString &phone, const QString &password)
    {
        login.setPhone(phone);
        login.editPassword(password, static_cast<int>(password.size()));
    }

    // Fills a registration that passes the form checks, leaving the terms unticked. Tests then
    // spoil one field at a time. The blanks around the owner's name are deliberate: the form keeps
    // them and the request drops them. Sector row 6 is "housewares", and the caret 8 is the length
    // of "secret99".
    void fillRegistration(const QString &phone)
    {
        login.switchMode(QStringLiteral("register"));
        registration.setOwnerName(QStringLiteral(" سالم أحمد "));
        registration.setBusinessName(QStringLiteral("أدوات البيت"));
        registration.setSectorIndex(6);
        login.setPhone(phone);
        login.editPassword(QStringLiteral("secret99"), 8);
        registration.editPasswordConfirm(QStringLiteral("secret99"), 8);
        registration.setQuestionIndex(2);
        registration.setSecurityAnswer(QStringLiteral("مندي"));
    }

    // Submits the form and sends the code; waits until the code modal is up.
    void requestCode()
    {
        // The confirmation dialog is up as soon as submit returns, while the code modal needs the
        // sandbox's answer and is waited for. A failed check leaves only this helper, so the
        // calling test goes on. Tests that expect a refusal call submit and sendCode themselves,
        // since the wait here would fail them.
        login.submit();
        QVERIFY(confirmation.confirmDialogPresent());
        confirmation.sendCode();
        QTRY_VERIFY(code.otpModalShown());
    }
};

} // namespace

class LoginTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // Gives 777551000, then 777551001 and so on. The counter is static, so no number comes back
    // within a run and a registration does not meet a phone that an earlier call handed out. The
    // numbers keep nine digits up to a counter of 9999.
    QString freshPhone()
    {
        static int next = 1000;
        return QStringLiteral("77755%1").arg(next++);
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void cleanup()
    {
        // The sandbox outlives each test, so injected faults and logged requests are dropped here.
        // Without this a fault would reach the next test, and checks on the number of requests or
        // on the first one would see older traffic.
        m_sandbox.clearFaults();
        m_sandbox.clearRequests();
    }

    void modelsServeTheDropdowns()
    {
        LoginRig rig(m_sandbox.settings());
        // The model testers check the models' structure on construction and again whenever a model
        // signals a change, and report a violation as a test failure. They are declared after the
        // rig and so are destroyed before the models they watch.
        QAbstractItemModelTester countries(rig.login.countries());
        QAbstractItemModelTester sectors(rig.registration.sectors());
        QAbstractItemModelTester questions(rig.registration.questions());
        QCOMPARE(rig.login.countries()->rowCount(), 21);
        QCOMPARE(rig.login.countries()->labelAt(0), QStringLiteral("🇾🇪 +967"));
        QCOMPARE(rig.login.countries()->labelAt(10), QStringLiteral("🇪🇬 +20"));
        QCOMPARE(rig.registration.sectors()->rowCount(), 7);
        QCOMPARE(rig.registration.questions()->rowCount(), 5);
        // Row 0 is the prompt, not a sector, so the 7 rows offer 6 choices and index 6 is the last
        // of them.
        QVERIFY(!rig.registration.sectors()->isChoice(0));
        QCOMPARE(rig.registration.sectors()->keyAt(6), QStringLiteral("housewares"));
    }

    void passwordFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");
        QTest::newRow("letters and digits stay") << "abC123" << 6 << "abC123" << 6;
        // The caret moves back by one for each character removed in front of it. Here the hash and
        // the blank both stand before caret 7, which gives 5.
        QTest::newRow("hash, blank pasted at once") << "ab#12 c" << 7 << "ab12c" << 5;
        QTest::newRow("removed before the caret") << "ab#cd" << 3 << "abcd" << 2;
        // Only ASCII letters and digits are kept. Four Arabic letters and two Arabic-Indic digits
        // go, so caret 8 becomes 2.
        QTest::newRow("arabic letters and digits") << "كلمة١٢ab" << 8 << "ab" << 2;
        QTest::newRow("accented letters") << "é1" << 2 << "1" << 1;
        // Only the one hash before the caret counts, so 1 becomes 0; the two behind it are removed
        // without moving the caret further.
        QTest::newRow("caret stops at the start") << "###a" << 1 << "a" << 0;
    }

    void passwordFilter()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        const auto filtered = PasswordFilter::filter(typed, caret);
        // QTEST fetches the expected column by its name, which is why only the inputs are fetched
        // above.
        QTEST(filtered.text, "kept");
        QTEST(filtered.caret, "keptCaret");
    }

    void typingIntoThePasswordKeepsTheCaretAtTheEnd()
    {
        LoginRig rig(m_sandbox.settings());
        QSignalSpy carets(&rig.login, &LoginController::passwordCaretRequested);
        // Plays the field: it takes the cleaned text back and the caret where it is asked to.
        QString field;
        int caret = 0;
        // Types one character at a time, as a field would. After "ab" the hash goes in at 2 and
        // the local caret becomes 3; the controller drops the hash and asks for caret 2, so the
        // next "1" lands right after "b". When no caret is asked for, the local one stands. If the
        // request were missing after a removal, later characters would be inserted at the wrong
        // place.
        for (QChar c : QStringLiteral("ab#12 c")) {
            field.insert(caret++, c);
            rig.login.editPassword(field, caret);
            field = rig.login.password();
            if (!carets.isEmpty())
                caret = carets.takeFirst().at(0).toInt();
        }
        QCOMPARE(caret, 5);
        QCOMPARE(rig.login.password(), QStringLiteral("ab12c"));
        QCOMPARE(caret, 5);
        QVERIFY(rig.login.passwordToggleVisible());

        rig.login.togglePasswordVisibility();
        QVERIFY(rig.login.passwordRevealed());
        // Emptying the field hides the toggle and also undoes the reveal, so the next password
        // starts out masked.
        rig.login.editPassword({}, 0);
        QVERIFY(!rig.login.passwordToggleVisible());
        QVERIFY(!rig.login.passwordRevealed());
        QVERIFY(rig.login.passwordEyeOpen());
    }

    void codeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("six digits") << "123456"
                                    << "123456";
        QTest::newRow("a letter among digits") << "12a3"
                                               << "123";
        // Nine digits remain once the other characters are gone, and the first six of them are
        // kept.
        QTest::newRow("pasted text with nine digits") << "code: 123 456 789!"
                                                      << "123456";
        // These are digits to Unicode, and QChar::isDigit would accept them, but the code takes
        // ASCII digits only.
        QTest::newRow("arabic-indic digits") << "١٢٣"
                                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void codeField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        LoginRig rig(m_sandbox.settings());
        QSignalSpy focusReleases(&rig.login, &LoginController::focusReleaseRequested);
        rig.code.editOtpCode(typed);
        QCOMPARE(rig.code.otpCode(), kept);
        QCOMPARE(rig.code.otpDigits().join(QString()), kept);
        // The boxes count from 0 to 5. After three digits the next box is 3; after six the result
        // stays on 5, because there is no box 6.
        QCOMPARE(rig.code.otpNextBox(), std::min<int>(static_cast<int>(kept.size()), 5));
        const bool complete = kept.size() == 6;
        QCOMPARE(rig.code.verifyEnabled(), complete);
        // A complete code puts the keyboard away.
        QCOMPARE(focusReleases.count(), complete ? 1 : 0);
    }

    // Each row names the form to fill, the one field to spoil and the error expected. An empty
    // status marks the row whose form must be accepted.
    void formChecks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("status");
        const QString missing = QStringLiteral("يرجى ملء جميع الحقول المطلوبة.");
        QTest::newRow("login without a phone") << "login"
                                               << "phone"
                                               << "يرجى إدخال رقم الهاتف وكلمة المرور.";
        QTest::newRow("login with a blank password") << "login"
                                                     << "password"
                                                     << "يرجى إدخال رقم الهاتف وكلمة المرور.";
        QTest::newRow("registration without an owner") << "register"
                                                       << "owner" << missing;
        QTest::newRow("registration on the sector prompt") << "register"
                                                           << "sector" << missing;
        QTest::newRow("registration on the question prompt") << "register"
                                                             << "question" << missing;
        QTest::newRow("registration with differing passwords") << "register"
                                                               << "confirm"
                                                               << "كلمة المرور وتأكيدها غير متطابقين.";
        QTest::newRow("registration without ticking the terms") << "register"
                                                                << "terms"
                                                                << "";
    }

    void formChecks()
    {
        QFETCH(QString, mode);
        QFETCH(QString, change);
        QFETCH(QString, status);
        LoginRig rig(m_sandbox.settings());
        if (mode == QLatin1String("login"))
            rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
                QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        else
            rig.fillRegistration(QStringLiteral("777123999"));
        // Blanks alone count as no phone at all.
        if (change == QLatin1String("phone"))
            rig.login.setPhone(QStringLiteral("   "));
        else if (change == QLatin1String("password"))
            rig.login.editPassword({}, 0);
        else if (change == QLatin1String("owner"))
            rig.registration.setOwnerName({});
        else if (change == QLatin1String("sector"))
            rig.registration.setSectorIndex(0);
        else if (change == QLatin1String("question"))
            rig.registration.setQuestionIndex(0);
        else if (change == QLatin1String("confirm"))
            rig.registration.editPasswordConfirm(QStringLiteral("secret98"), 8);

        rig.login.submit();
        // Here the form was accepted: unticked terms do not stop the submit, they only leave
        // termsAccepted false while the confirmation opens. The line shows +967 because country
        // row 0 is selected when nothing else was chosen.
        if (status.isEmpty()) {
            QVERIFY(!rig.terms.termsAccepted());
            QVERIFY(rig.confirmation.confirmDialogPresent());
            QCOMPARE(rig.confirmation.confirmPhoneLine(), QStringLiteral("+967 777123999"));
        } else {
            QVERIFY(!rig.confirmation.confirmDialogPresent());
            QCOMPARE(rig.login.status()->text(), status);
            QCOMPARE(rig.login.status()->kind(), Status::Error);
        }
    }

    // The line's error stands until the merchant edits a field it names; an edit elsewhere leaves it.
    void anErrorClearsOnceAFieldItNamesIsEdited_data()
    {
        // "change" is the field spoiled before the submit, "elsewhere" an edit that must leave the
        // error standing, and "named" an edit that must clear it.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("named");
        QTest::newRow("login without a phone, the password edited") << "login"
                                                                    << "phone"
                                                                    << "country"
                                                                    << "password";
        QTest::newRow("login without a password, the phone edited") << "login"
                                                                    << "password"
                                                                    << "country"
                                                                    << "phone";
        QTest::newRow("differing passwords, the confirmation edited") << "register"
                                                                      << "confirm"
                                                                      << "owner"
                                                                      << "confirm";
        // This message speaks of all required fields, so editing the answer clears it although the
        // owner's name is still missing. The country is not among the fields it covers.
        QTest::newRow("a missing owner, any field edited") << "register"
                                                           << "owner"
                                                           << "country"
                                                           << "answer";
    }

    void anErrorClearsOnceAFieldItNamesIsEdited()
    {
        QFETCH(QString, mode);
        QFETCH(QString, change);
        QFETCH(QString, elsewhere);
        QFETCH(QString, named);
        LoginRig rig(m_sandbox.settings());
        if (mode == QLatin1String("login"))
            rig.fillLogin(QStringLiteral("777123456"), QStringLiteral("demo1234"));
        else
            rig.fillRegistration(QStringLiteral("777123999"));
        // The confirmation gets an extra "x" so that it differs from the password every time: an
        // empty text gives "x" and "7" gives "7x", against "secret99". The country ignores the
        // text and moves to row 1, which is a real change from row 0.
        const auto edit = [&rig](const QString &field, const QString &text) {
            if (field == QLatin1String("phone"))
                rig.login.setPhone(text);
            else if (field == QLatin1String("password"))
                rig.login.editPassword(text, int(text.size()));
            else if (field == QLatin1String("confirm"))
                rig.registration.editPasswordConfirm(text + QStringLiteral("x"), int(text.size()) + 1);
            else if (field == QLatin1String("owner"))
                rig.registration.setOwnerName(text);
            else if (field == QLatin1String("answer"))
                rig.registration.setSecurityAnswer(text);
            else if (field == QLatin1String("country"))
                rig.login.setCountryIndex(1);
        };
        edit(change, {});
        rig.login.submit();
        const QString error = rig.login.status()->text();
        QCOMPARE(rig.login.status()->kind(), Status::Error);

        edit(elsewhere, QStringLiteral("7"));
        QCOMPARE(rig.login.status()->text(), error);
        edit(named, QStringLiteral("7"));
        QCOMPARE(rig.login.status()->text(), QString());
        // A later error is answered by its own fields again.
        rig.login.submit();
        // The edits never repair the spoiled field itself, or in the confirmation's case leave it
        // different, so the second submit has to fail as well.
        QVERIFY(!rig.login.status()->text().isEmpty());
    }

    void registrationEndsOnTheDashboard()
    {
        LoginRig rig(m_sandbox.settings());
        const QString phone = freshPhone();
        rig.fillRegistration(phone);
        rig.requestCode();
        QCOMPARE(rig.code.otpStatus()->text(), QStringLiteral("✅ تم إرسال رمز التحقق بنجاح"));
        QCOMPARE(rig.login.status()->text(), QString());
        QCOMPARE(rig.code.otpPhoneLine(), QStringLiteral("+967 ") + phone);
        QCOMPARE(m_sandbox.requestsFor("request-otp").size(), 1);

        rig.code.editOtpCode(m_sandbox.lastCodeFor(phone));
        rig.code.verifyCode();
        // Processing starts inside verifyCode, before any answer can have arrived.
        QVERIFY(rig.code.isProcessing());
        QTRY_COMPARE(rig.login.status()->text(), QStringLiteral("⏳ جاري تهيئة بيانات متجرك..."));
        QVERIFY(!rig.code.otpModalShown());
        QVERIFY(!rig.login.submitLoading());
        // Wait for the sequence before touching the clock: time advanced before it starts would
        // not count towards it.
        QTRY_COMPARE(rig.transition.runningSequences(), 1);

        // The request shows what happens to the form on its way out: the name is trimmed, the
        // sector row becomes its key, the country code has no plus sign, and the code itself is
        // not sent along.
        const QJsonObject sent = m_sandbox.requestsFor("register").constFirst();
        QCOMPARE(sent.value("owner_name").toString(), QStringLiteral("سالم أحمد"));
        QCOMPARE(sent.value("sector").toString(), QStringLiteral("housewares"));
        QCOMPARE(sent.value("question_index").toInt(), 2);
        QCOMPARE(sent.value("country_code").toString(), QStringLiteral("967"));
        QVERIFY(!sent.contains("otp_code"));
        QCOMPARE(rig.api->user_phone(), phone);

        // The scene is requested 1400 ms into the sequence. At 1399 ms the list is still empty,
        // and one more millisecond fills it.
        rig.clock.advance(400 + 999);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
    }

    void loginGoesThroughItsOwnCodeRoute()
    {
        LoginRig rig(m_sandbox.settings());
        // Blanks around the phone are trimmed before sending, unlike a blank inside it, which is
        // refused as an invalid number.
        rig.fillLogin(QStringLiteral(" 777123456 "), QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        const QJsonObject asked = m_sandbox.requestsFor("request-otp-login").constFirst();
        QCOMPARE(asked.value("phone_number").toString(), QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone));
        // The sandbox's log masks the password it received.
        QCOMPARE(asked.value("password").toString(), QStringLiteral("***"));

        rig.code.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.code.verifyCode();
        QTRY_COMPARE(rig.transition.runningSequences(), 1);
        QCOMPARE(rig.api->user_phone(), QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone));
        QCOMPARE(rig.api->user_sector(), QStringLiteral("phones"));
        QVERIFY(!rig.api->session_id().isEmpty());
        rig.clock.advance(400 + 1000);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
    }

    void aWrongPasswordIsRefusedBeforeAnyCode()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone), QStringLiteral("wrong1"));
        rig.login.submit();
        rig.confirmation.sendCode();
        // The refusal comes from the sandbox, so it is waited for. It ends up on the form's own
        // status line, and the code modal stays away.
        QTRY_COMPARE(rig.login.status()->kind(), Status::Error);
        QVERIFY(rig.login.status()->text().startsWith(QStringLiteral("❌ ")));
        QVERIFY(!rig.code.otpModalShown());
    }

    void aWrongCodeClearsTheBoxesAndKeepsTheModal()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        // Created once the modal is up, so that a focus request made while it opened is not
        // counted.
        QSignalSpy refocus(&rig.code, &CodeDialog::otpFocusRequested);
        const QString right = m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone);
        // Picks a code that is certain to be wrong, even if the sandbox happened to issue 000000.
        rig.code.editOtpCode(right == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        rig.code.verifyCode();
        QTRY_VERIFY(!rig.code.isProcessing());
        QVERIFY(rig.code.otpStatus()->text().startsWith(QStringLiteral("رمز التحقق غير صحيح")));
        QCOMPARE(rig.code.otpStatus()->kind(), Status::Error);
        QVERIFY(rig.code.otpCode().isEmpty());
        QVERIFY(rig.code.otpModalShown());
        QVERIFY(rig.code.otpEditable());
        QCOMPARE(refocus.count(), 1);
        // The login request goes out only after the code was accepted, so a wrong code must leave
        // none in the log.
        QVERIFY(m_sandbox.requestsFor("login").isEmpty());
    }

    void verifyWithFewerThanSixDigitsAsksForThem()
    {
        LoginRig rig(m_sandbox.settings());
        rig.code.editOtpCode(QStringLiteral("123"));
        // Called directly although three digits leave the button disabled: verifyCode checks the
        // length itself and starts nothing.
        rig.code.verifyCode();
        QCOMPARE(rig.code.otpStatus()->text(), QStringLiteral("يرجى إدخال الـ 6 أرقام"));
        QVERIFY(!rig.code.isProcessing());
    }

    void cooldownRunsFiveMinutesFromTheRequest()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.login.submit();
        rig.confirmation.sendCode();
        // The countdown starts with the request, not with its answer. The clock stands still while
        // the modal is waited for, so the real waiting time takes nothing off the five minutes.
        QCOMPARE(rig.code.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        QVERIFY(!rig.code.resendVisible());
        QTRY_VERIFY(rig.code.otpModalShown());

        rig.clock.advance(1000);
        QCOMPARE(rig.code.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 04:59"));
        // Together with the first second this makes 299 of the 300 seconds, hence 00:01 and still
        // no resend. The next second ends the countdown.
        rig.clock.advance(298 * 1000);
        QCOMPARE(rig.code.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 00:01"));
        QVERIFY(!rig.code.resendVisible());
        rig.clock.advance(1000);
        QVERIFY(rig.code.resendVisible());
        QVERIFY(rig.code.resendEnabled());
        QVERIFY(!rig.code.isCountdownRunning());

        // The resend of a login goes through the plain code route, without the password.
        rig.code.editOtpCode(QStringLiteral("12"));
        // While the resend is under way verifying is blocked too, and once it is answered the two
        // digits typed above are gone, as they belonged to the earlier code.
        rig.code.resendCode();
        QVERIFY(rig.code.resendLoading());
        QVERIFY(rig.code.verifyLoading());
        QCOMPARE(rig.login.status()->text(), QStringLiteral("جاري إعادة إرسال رمز التحقق..."));
        QCOMPARE(rig.code.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        QTRY_VERIFY(!rig.code.resendLoading());
        QVERIFY(!rig.code.verifyLoading());
        QVERIFY(rig.code.otpCode().isEmpty());
        const QList<QJsonObject> resent = m_sandbox.requestsFor("request-otp");
        QCOMPARE(resent.size(), 1);
        QVERIFY(!resent.constFirst().contains("password"));

        // Closing and submitting again asks for a new code and restarts the countdown.
        rig.clock.advance(100 * 1000);
        // At this point 100 seconds of the resend's countdown have passed and it would read 03:20.
        // The 05:00 below therefore shows a restart and not a countdown that went on.
        rig.code.closeOtpModal();
        QVERIFY(!rig.code.isCountdownRunning());
        rig.login.submit();
        rig.confirmation.sendCode();
        QCOMPARE(rig.code.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        // The first request and this one make two; the resend in between was logged under
        // "request-otp".
        QTRY_COMPARE(m_sandbox.requestsFor("request-otp-login").size(), 2);
    }

    void aPhoneThatFailsTheLocalChecksOpensNoModal()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QStringLiteral("777 123456"), QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.login.submit();
        rig.confirmation.sendCode();
        QCOMPARE(rig.login.status()->text(), QStringLiteral("❌ رمز الدولة أو رقم الهاتف غير صالح."));
        QVERIFY(!rig.code.otpModalShown());
        // A request that should not exist cannot be waited for, so the log is watched for a short
        // while instead. The error text alone would not show that nothing was sent.
        QVERIFY(neverWithin(50, [this] { return !m_sandbox.requestsFor("request-otp-login").isEmpty(); }));
    }

    void aTransportFailureEndsTheVerification()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        // Set only after the code was sent, so the failure hits the verification and not the
        // request before it.
        m_sandbox.fault({ { "target", "verify-otp" }, { "status", 500 } });
        rig.code.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.code.verifyCode();
        QTRY_VERIFY(!rig.code.isProcessing());
        QVERIFY(rig.login.status()->text().startsWith(QStringLiteral("❌ فشل الدخول: ")));
        QVERIFY(!rig.code.verifyLoading());
        QVERIFY(rig.code.verifyEnabled());
        QVERIFY(rig.code.otpEditable());
        // Unlike after a wrong code, the digits stay and can be verified again without retyping,
        // since nothing was said against them. The error goes to the form's status line instead of
        // the modal's.
        QCOMPARE(rig.code.otpCode().size(), 6);
        QVERIFY(rig.code.otpModalShown());
    }

    void aFailedStoreLoadStaysOnTheScreen()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 } });
        rig.code.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.code.verifyCode();
        QTRY_COMPARE(rig.login.status()->text(), QStringLiteral("❌ فشل في تحميل بيانات المتجر! أعد المحاولة."));
        QVERIFY(!rig.login.submitLoading());
        // Well past the 1400 ms a successful login needs, so a scene change that was merely
        // delayed would show up here.
        rig.clock.advance(5000);
        QVERIFY(rig.scenes.isEmpty());
        QCOMPARE(rig.transition.runningSequences(), 0);
    }

    void backRequestClosesTheTopLayerFirst()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        // Stacks three layers: the code modal, a confirmation from a second submit, and the terms.
        // Five back requests follow: one closes the modal, one starts closing the confirmation,
        // one is absorbed during that closing, one closes the terms, and the last one quits.
        rig.requestCode();
        rig.login.submit();
        QVERIFY(rig.confirmation.confirmDialogPresent());
        rig.terms.openTerms();

        rig.transition.deliver_back_request();
        QVERIFY(!rig.code.otpModalShown());
        QVERIFY(rig.confirmation.confirmDialogPresent());
        rig.transition.deliver_back_request();
        QVERIFY(rig.confirmation.confirmDialogClosing());
        // The confirmation still counts as a layer while it closes, so this request must not fall
        // through to the terms or quit the app.
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 0);
        rig.clock.advance(200);
        QVERIFY(!rig.confirmation.confirmDialogPresent());
        // The terms popup closes unagreed before the app may quit.
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 0);
        QVERIFY(!rig.terms.termsShown());
        QVERIFY(!rig.terms.termsAccepted());
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 1);
    }

    void forgotPasswordOpensTheSupportChat()
    {
        LoginRig rig(m_sandbox.settings());
        rig.login.contactSupport();
        QCOMPARE(rig.login.status()->text(), QStringLiteral("⏳ جاري تحويلك للدعم الفني عبر الواتساب..."));
        QCOMPARE(rig.login.status()->kind(), Status::Progress);
        QCOMPARE(rig.platform.openedUrls.size(), 1);
        const QUrl address = rig.platform.openedUrls.constFirst();
        const DeploymentSettings settings = m_sandbox.settings();
        QCOMPARE(address.toString(QUrl::RemoveQuery), settings.CLICK_TO_CHAT_BASE + settings.SUPPORT_WHATSAPP_NUMBER);
        // The message travels in the query with its blanks encoded; the check below decodes it
        // again to compare the full text.
        QVERIFY(!address.toEncoded().contains(' '));
        QCOMPARE(QUrlQuery(address).queryItemValue("text", QUrl::FullyDecoded),
            QStringLiteral("مرحباً، أحتاج مساعدة في استعادة كلمة المرور لحسابي في Kavora-AI"));

        // A phone without WhatsApp or a browser: the line says so instead of waiting on a redirect.
        rig.platform.opensAddresses = false;
        rig.login.contactSupport();
        QCOMPARE(rig.login.status()->text(), AddressOpening::notOpenedText());
        QCOMPARE(rig.login.status()->kind(), Status::Warning);
    }

    void theKeyboardBringsTheFocusedFieldIntoView()
    {
        LoginRig rig(m_sandbox.settings());
        QSignalSpy scrolls(&rig.login, &LoginController::scrollRequested);
        rig.login.fieldFocused(300);
        rig.clock.advance(LoginController::SCROLL_DELAY_MS - 1);
        QCOMPARE(scrolls.count(), 0);
        rig.clock.advance(1);
        // The target lies 40 above the field, so 300 scrolls to 260. Taking the entry out empties
        // the spy, and the counts below start from zero.
        QCOMPARE(scrolls.takeFirst().at(0).toReal(), 260.0);

        rig.platform.setKeyboardHeight(280);
        // The new keyboard height is noticed at the next check, and the scroll follows after its
        // own delay, so both intervals have to pass.
        rig.clock.advance(LoginController::KEYBOARD_CHECK_MS + LoginController::SCROLL_DELAY_MS);
        QCOMPARE(scrolls.count(), 1);
        // The same height again is no reason to scroll.
        rig.clock.advance(1000);
        QCOMPARE(scrolls.count(), 1);

        rig.login.fieldFocused(12);
        rig.clock.advance(LoginController::SCROLL_DELAY_MS);
        // 12 less 40 would be negative, so the target stops at the top.
        QCOMPARE(scrolls.last().at(0).toReal(), 0.0);
    }

    void theSpinnerRingFadesTwiceAroundTheCircle()
    {
        const QImage ring = SpinnerRing::image();
        QCOMPARE(ring.size(), QSize(64, 64));
        QCOMPARE(qAlpha(ring.pixel(32, 32)), 0);
        // Full at the right and the left of the ring, faint at its top and bottom.
        QVERIFY(qAlpha(ring.pixel(57, 32)) > 240);
        QVERIFY(qAlpha(ring.pixel(6, 31)) > 240);
        // An alpha of 26 is about a tenth of full; the tolerance allows 22 to 30.
        QVERIFY(qAbs(qAlpha(ring.pixel(32, 57)) - 26) <= 4);
        QVERIFY(qAbs(qAlpha(ring.pixel(31, 6)) - 26) <= 4);
    }

    void switchingModesKeepsTheForm()
    {
        LoginRig rig(m_sandbox.settings());
        QCOMPARE(rig.login.status()->text(), QStringLiteral("مرحباً بك مجدداً في نظام Kavora-AI"));
        rig.fillRegistration(QStringLiteral("777123999"));
        QCOMPARE(rig.login.submitText(), QStringLiteral("🎁 ابدأ الفترة التجريبية المجانية"));
        QCOMPARE(rig.login.status()->text(), QStringLiteral("يرجى ملء بيانات نشاطك بدقة لضمان أفضل أداء"));
        rig.login.switchMode(QStringLiteral("login"));
        QCOMPARE(rig.login.submitText(), QStringLiteral("🚀 دخول إلى لوحة التحكم"));
        rig.login.switchMode(QStringLiteral("register"));
        // The name comes back with its outer blanks, as the form holds exactly what was entered
        // and trimming is left to the request.
        QCOMPARE(rig.registration.owner_name(), QStringLiteral(" سالم أحمد "));
        QCOMPARE(rig.registration.business_name(), QStringLiteral("أدوات البيت"));
    }
};

QTEST_MAIN(LoginTest)
#include "tst_login.moc"
