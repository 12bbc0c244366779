#include "logincontroller.h"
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
    LoginController login;

    explicit LoginRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        wire(login);
        login.start();
    }

    void fillLogin(const QString &phone, const QString &password)
    {
        login.setPhone(phone);
        login.editPassword(password, static_cast<int>(password.size()));
    }

    void fillRegistration(const QString &phone)
    {
        login.switchMode(QStringLiteral("register"));
        login.setOwnerName(QStringLiteral(" سالم أحمد "));
        login.setBusinessName(QStringLiteral("أدوات البيت"));
        login.setSectorIndex(6);
        login.setPhone(phone);
        login.editPassword(QStringLiteral("secret99"), 8);
        login.editPasswordConfirm(QStringLiteral("secret99"), 8);
        login.setQuestionIndex(2);
        login.setSecurityAnswer(QStringLiteral("مندي"));
    }

    // Submits the form and sends the code; waits until the code modal is up.
    void requestCode()
    {
        login.submit();
        QVERIFY(login.confirmDialogPresent());
        login.sendCode();
        QTRY_VERIFY(login.otpModalShown());
    }
};

} // namespace

class LoginTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    QString freshPhone()
    {
        static int next = 1000;
        return QStringLiteral("77755%1").arg(next++);
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void cleanup()
    {
        m_sandbox.clearFaults();
        m_sandbox.clearRequests();
    }

    void modelsServeTheDropdowns()
    {
        LoginRig rig(m_sandbox.settings());
        QAbstractItemModelTester countries(rig.login.countries());
        QAbstractItemModelTester sectors(rig.login.sectors());
        QAbstractItemModelTester questions(rig.login.questions());
        QCOMPARE(rig.login.countries()->rowCount(), 21);
        QCOMPARE(rig.login.countries()->labelAt(0), QStringLiteral("🇾🇪 +967"));
        QCOMPARE(rig.login.countries()->labelAt(10), QStringLiteral("🇪🇬 +20"));
        QCOMPARE(rig.login.sectors()->rowCount(), 7);
        QCOMPARE(rig.login.questions()->rowCount(), 5);
        QVERIFY(!rig.login.sectors()->isChoice(0));
        QCOMPARE(rig.login.sectors()->keyAt(6), QStringLiteral("housewares"));
    }

    void passwordFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");
        QTest::newRow("letters and digits stay") << "abC123" << 6 << "abC123" << 6;
        QTest::newRow("hash, blank pasted at once") << "ab#12 c" << 7 << "ab12c" << 5;
        QTest::newRow("removed before the caret") << "ab#cd" << 3 << "abcd" << 2;
        QTest::newRow("arabic letters and digits") << "كلمة١٢ab" << 8 << "ab" << 2;
        QTest::newRow("accented letters") << "é1" << 2 << "1" << 1;
        QTest::newRow("caret stops at the start") << "###a" << 1 << "a" << 0;
    }

    void passwordFilter()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        const auto filtered = LoginController::filterPassword(typed, caret);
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
        QTest::newRow("pasted text with nine digits") << "code: 123 456 789!"
                                                      << "123456";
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
        rig.login.editOtpCode(typed);
        QCOMPARE(rig.login.otpCode(), kept);
        QCOMPARE(rig.login.otpDigits().join(QString()), kept);
        QCOMPARE(rig.login.otpNextBox(), std::min<int>(static_cast<int>(kept.size()), 5));
        const bool complete = kept.size() == 6;
        QCOMPARE(rig.login.verifyEnabled(), complete);
        // A complete code puts the keyboard away.
        QCOMPARE(focusReleases.count(), complete ? 1 : 0);
    }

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
        if (change == QLatin1String("phone"))
            rig.login.setPhone(QStringLiteral("   "));
        else if (change == QLatin1String("password"))
            rig.login.editPassword({}, 0);
        else if (change == QLatin1String("owner"))
            rig.login.setOwnerName({});
        else if (change == QLatin1String("sector"))
            rig.login.setSectorIndex(0);
        else if (change == QLatin1String("question"))
            rig.login.setQuestionIndex(0);
        else if (change == QLatin1String("confirm"))
            rig.login.editPasswordConfirm(QStringLiteral("secret98"), 8);

        rig.login.submit();
        if (status.isEmpty()) {
            QVERIFY(!rig.login.termsAccepted());
            QVERIFY(rig.login.confirmDialogPresent());
            QCOMPARE(rig.login.confirmPhoneLine(), QStringLiteral("+967 777123999"));
        } else {
            QVERIFY(!rig.login.confirmDialogPresent());
            QCOMPARE(rig.login.status()->text(), status);
            QCOMPARE(rig.login.status()->kind(), Status::Error);
        }
    }

    void registrationEndsOnTheDashboard()
    {
        LoginRig rig(m_sandbox.settings());
        const QString phone = freshPhone();
        rig.fillRegistration(phone);
        rig.requestCode();
        QCOMPARE(rig.login.status()->text(), QStringLiteral("✅ تم إرسال رمز التحقق بنجاح"));
        QCOMPARE(rig.login.otpPhoneLine(), QStringLiteral("+967 ") + phone);
        QCOMPARE(m_sandbox.requestsFor("request-otp").size(), 1);

        rig.login.editOtpCode(m_sandbox.lastCodeFor(phone));
        rig.login.verifyCode();
        QVERIFY(rig.login.isProcessing());
        QTRY_COMPARE(rig.login.status()->text(), QStringLiteral("⏳ جاري تهيئة بيانات متجرك..."));
        QVERIFY(!rig.login.otpModalShown());
        QVERIFY(!rig.login.submitLoading());
        QTRY_COMPARE(rig.transition.runningSequences(), 1);

        const QJsonObject sent = m_sandbox.requestsFor("register").constFirst();
        QCOMPARE(sent.value("owner_name").toString(), QStringLiteral("سالم أحمد"));
        QCOMPARE(sent.value("sector").toString(), QStringLiteral("housewares"));
        QCOMPARE(sent.value("question_index").toInt(), 2);
        QCOMPARE(sent.value("country_code").toString(), QStringLiteral("967"));
        QVERIFY(!sent.contains("otp_code"));
        QCOMPARE(rig.api->user_phone(), phone);

        rig.clock.advance(400 + 999);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
    }

    void loginGoesThroughItsOwnCodeRoute()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QStringLiteral(" 777123456 "), QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        const QJsonObject asked = m_sandbox.requestsFor("request-otp-login").constFirst();
        QCOMPARE(asked.value("phone_number").toString(), QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone));
        // The sandbox's log masks the password it received.
        QCOMPARE(asked.value("password").toString(), QStringLiteral("***"));

        rig.login.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.login.verifyCode();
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
        rig.login.sendCode();
        QTRY_COMPARE(rig.login.status()->kind(), Status::Error);
        QVERIFY(rig.login.status()->text().startsWith(QStringLiteral("❌ ")));
        QVERIFY(!rig.login.otpModalShown());
    }

    void aWrongCodeClearsTheBoxesAndKeepsTheModal()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        QSignalSpy refocus(&rig.login, &LoginController::otpFocusRequested);
        const QString right = m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone);
        rig.login.editOtpCode(right == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        rig.login.verifyCode();
        QTRY_VERIFY(!rig.login.isProcessing());
        QVERIFY(rig.login.otpStatus()->text().startsWith(QStringLiteral("رمز التحقق غير صحيح")));
        QCOMPARE(rig.login.otpStatus()->kind(), Status::Error);
        QVERIFY(rig.login.otpCode().isEmpty());
        QVERIFY(rig.login.otpModalShown());
        QVERIFY(rig.login.otpEditable());
        QCOMPARE(refocus.count(), 1);
        QVERIFY(m_sandbox.requestsFor("login").isEmpty());
    }

    void verifyWithFewerThanSixDigitsAsksForThem()
    {
        LoginRig rig(m_sandbox.settings());
        rig.login.editOtpCode(QStringLiteral("123"));
        rig.login.verifyCode();
        QCOMPARE(rig.login.otpStatus()->text(), QStringLiteral("يرجى إدخال الـ 6 أرقام"));
        QVERIFY(!rig.login.isProcessing());
    }

    void cooldownRunsFiveMinutesFromTheRequest()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.login.submit();
        rig.login.sendCode();
        QCOMPARE(rig.login.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        QVERIFY(!rig.login.resendVisible());
        QTRY_VERIFY(rig.login.otpModalShown());

        rig.clock.advance(1000);
        QCOMPARE(rig.login.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 04:59"));
        rig.clock.advance(298 * 1000);
        QCOMPARE(rig.login.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 00:01"));
        QVERIFY(!rig.login.resendVisible());
        rig.clock.advance(1000);
        QVERIFY(rig.login.resendVisible());
        QVERIFY(rig.login.resendEnabled());
        QVERIFY(!rig.login.isCountdownRunning());

        // The resend of a login goes through the plain code route, without the password.
        rig.login.editOtpCode(QStringLiteral("12"));
        rig.login.resendCode();
        QVERIFY(rig.login.resendLoading());
        QVERIFY(rig.login.verifyLoading());
        QCOMPARE(rig.login.status()->text(), QStringLiteral("جاري إعادة إرسال رمز التحقق..."));
        QCOMPARE(rig.login.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        QTRY_VERIFY(!rig.login.resendLoading());
        QVERIFY(!rig.login.verifyLoading());
        QVERIFY(rig.login.otpCode().isEmpty());
        const QList<QJsonObject> resent = m_sandbox.requestsFor("request-otp");
        QCOMPARE(resent.size(), 1);
        QVERIFY(!resent.constFirst().contains("password"));

        // Closing and submitting again asks for a new code and restarts the countdown.
        rig.clock.advance(100 * 1000);
        rig.login.closeOtpModal();
        QVERIFY(!rig.login.isCountdownRunning());
        rig.login.submit();
        rig.login.sendCode();
        QCOMPARE(rig.login.countdownText(), QStringLiteral("يمكنك إعادة الإرسال بعد 05:00"));
        QTRY_COMPARE(m_sandbox.requestsFor("request-otp-login").size(), 2);
    }

    void aPhoneThatFailsTheLocalChecksOpensNoModal()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QStringLiteral("777 123456"), QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.login.submit();
        rig.login.sendCode();
        QCOMPARE(rig.login.status()->text(), QStringLiteral("❌ رمز الدولة أو رقم الهاتف غير صالح."));
        QVERIFY(!rig.login.otpModalShown());
        QVERIFY(neverWithin(50, [this] { return !m_sandbox.requestsFor("request-otp-login").isEmpty(); }));
    }

    void aTransportFailureEndsTheVerification()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        m_sandbox.fault({ { "target", "verify-otp" }, { "status", 500 } });
        rig.login.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.login.verifyCode();
        QTRY_VERIFY(!rig.login.isProcessing());
        QVERIFY(rig.login.status()->text().startsWith(QStringLiteral("❌ فشل الدخول: ")));
        QVERIFY(!rig.login.verifyLoading());
        QVERIFY(rig.login.verifyEnabled());
        QVERIFY(rig.login.otpEditable());
        QCOMPARE(rig.login.otpCode().size(), 6);
        QVERIFY(rig.login.otpModalShown());
    }

    void aFailedStoreLoadStaysOnTheScreen()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 } });
        rig.login.editOtpCode(m_sandbox.lastCodeFor(DemoMerchants::PHONE_SHOP.phone));
        rig.login.verifyCode();
        QTRY_COMPARE(rig.login.status()->text(), QStringLiteral("❌ فشل في تحميل بيانات المتجر! أعد المحاولة."));
        QVERIFY(!rig.login.submitLoading());
        rig.clock.advance(5000);
        QVERIFY(rig.scenes.isEmpty());
        QCOMPARE(rig.transition.runningSequences(), 0);
    }

    void backRequestClosesTheTopLayerFirst()
    {
        LoginRig rig(m_sandbox.settings());
        rig.fillLogin(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.password));
        rig.requestCode();
        rig.login.submit();
        QVERIFY(rig.login.confirmDialogPresent());
        rig.login.openTerms();

        rig.transition.deliver_back_request();
        QVERIFY(!rig.login.otpModalShown());
        QVERIFY(rig.login.confirmDialogPresent());
        rig.transition.deliver_back_request();
        QVERIFY(rig.login.confirmDialogClosing());
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 0);
        rig.clock.advance(200);
        QVERIFY(!rig.login.confirmDialogPresent());
        // The terms popup closes unagreed before the app may quit.
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 0);
        QVERIFY(!rig.login.termsShown());
        QVERIFY(!rig.login.termsAccepted());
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
        QVERIFY(!address.toEncoded().contains(' '));
        QCOMPARE(QUrlQuery(address).queryItemValue("text", QUrl::FullyDecoded),
            QStringLiteral("مرحباً، أحتاج مساعدة في استعادة كلمة المرور لحسابي في Kavora-AI"));
    }

    void theKeyboardBringsTheFocusedFieldIntoView()
    {
        LoginRig rig(m_sandbox.settings());
        QSignalSpy scrolls(&rig.login, &LoginController::scrollRequested);
        rig.login.fieldFocused(300);
        rig.clock.advance(LoginController::SCROLL_DELAY_MS - 1);
        QCOMPARE(scrolls.count(), 0);
        rig.clock.advance(1);
        QCOMPARE(scrolls.takeFirst().at(0).toReal(), 260.0);

        rig.platform.setKeyboardHeight(280);
        rig.clock.advance(LoginController::KEYBOARD_CHECK_MS + LoginController::SCROLL_DELAY_MS);
        QCOMPARE(scrolls.count(), 1);
        // The same height again is no reason to scroll.
        rig.clock.advance(1000);
        QCOMPARE(scrolls.count(), 1);

        rig.login.fieldFocused(12);
        rig.clock.advance(LoginController::SCROLL_DELAY_MS);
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
        QCOMPARE(rig.login.owner_name(), QStringLiteral(" سالم أحمد "));
        QCOMPARE(rig.login.business_name(), QStringLiteral("أدوات البيت"));
    }
};

QTEST_MAIN(LoginTest)
#include "tst_login.moc"
