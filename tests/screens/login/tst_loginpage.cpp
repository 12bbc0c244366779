#include "apimanager.h"
#include "appcomposition.h"
#include "fakeplatform.h"
#include "logincontroller.h"
#include "manualclock.h"
#include "pauseflag.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "servicesingletons.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Kavora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Kavora_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Kavora_AssistantPlugin)

namespace {

const QByteArray WINDOW = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 412
    height: 860
    visible: true
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    Loader {
        anchors.fill: parent
        focus: true
        source: "qrc:/qt/qml/Kavora/Screens/login/LoginScreen.qml"
    }
}
)";

} // namespace

// The sign-in page drawn offscreen against the sandbox: a new merchant registers through the
// real controls. What the merchant sees on the way is written into the build folder.
class LoginPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    QTemporaryDir m_dir;
    ManualClock m_clock;
    PauseFlag m_pause;
    FakePlatform m_platform;
    QNetworkAccessManager m_network;
    std::unique_ptr<SceneTransition> m_transition;
    std::unique_ptr<ApiManager> m_api;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    LoginController *m_controller = nullptr;
    const QString m_phone = QStringLiteral("777600321");

    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }
    bool shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    // The confirmation dialog is made anew by its repeater each time it opens.
    QQuickItem *confirmDialog() const
    {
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
        // Lets a column that just changed lay itself out before the press is aimed.
        QTest::qWait(20);
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), name);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Key presses carrying the characters, as a keyboard of any language sends them.
    void keys(const QString &typed)
    {
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void type(const char *field, const QString &typed)
    {
        click(field);
        QTRY_VERIFY2(item(field)->hasActiveFocus(), field);
        keys(typed);
    }
    void choose(const char *box, int entries)
    {
        click(box);
        for (int i = 0; i < entries; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    void screenshot(const char *name)
    {
        const QString folder = qEnvironmentVariable("KAVORA_TEST_OUTPUT", QDir::currentPath());
        QDir().mkpath(folder);
        QVERIFY(m_window->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        AppComposition::loadFonts();
        m_transition = std::make_unique<SceneTransition>(&m_clock);
        m_api = std::make_unique<ApiManager>(m_sandbox.settings(), DataFolder(m_dir.path()), &m_platform, &m_network);
        ApiManagerSingleton::s_instance = m_api.get();
        SceneTransitionSingleton::s_instance = m_transition.get();
        PlatformSingleton::s_instance = &m_platform;
        ClockSingleton::s_instance = &m_clock;
        PauseFlagSingleton::s_instance = &m_pause;

        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(WINDOW, QUrl());
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_controller = m_window->findChild<LoginController *>());
    }

    void loginModeFiltersThePassword()
    {
        QVERIFY(shown("forgotPasswordLink"));
        QVERIFY(!shown("ownerNameField"));
        QVERIFY(!shown("passwordToggle"));
        QCOMPARE(text("submitButton"), QStringLiteral("🚀 دخول إلى لوحة التحكم"));
        QCOMPARE(item("countryBox")->property("displayText").toString(), QStringLiteral("🇾🇪 +967"));
        QTest::qWait(50);
        screenshot("login_mode.png");

        type("passwordField", QStringLiteral("ab#12 c"));
        QCOMPARE(text("passwordField"), QStringLiteral("ab12c"));
        QCOMPARE(item("passwordField")->property("cursorPosition").toInt(), 5);
        QVERIFY(shown("passwordToggle"));
        click("passwordToggle");
        QCOMPARE(item("passwordField")->property("echoMode").toInt(), 0);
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
        QTest::qWait(50);
        screenshot("login_register_mode.png");

        click("sectorBox");
        QTest::qWait(300);
        screenshot("login_sector_list.png");
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        choose("sectorBox", 1);
        QCOMPARE(m_controller->sectorIndex(), 1);
        type("phoneField", m_phone);
        // The password typed in login mode is still there.
        QCOMPARE(text("passwordField"), QStringLiteral("ab12c"));
        click("passwordField");
        QTest::keyClick(m_window.get(), Qt::Key_End);
        keys(QStringLiteral("9"));
        type("passwordConfirmField", QStringLiteral("ab#12 c9"));
        QCOMPARE(m_controller->password(), QStringLiteral("ab12c9"));
        QCOMPARE(m_controller->password_confirm(), QStringLiteral("ab12c9"));
        choose("questionBox", 3);
        QCOMPARE(m_controller->questionIndex(), 3);
        type("securityAnswerField", QStringLiteral("حلب"));
        QCOMPARE(m_controller->phone(), m_phone);
        QCOMPARE(m_controller->owner_name(), QStringLiteral("سالم"));
    }

    void theTermsPopupTicksTheBox()
    {
        click("termsLink");
        QVERIFY(shown("termsDialog"));
        QTest::qWait(50);
        screenshot("login_terms.png");
        click("termsAgreeButton");
        QVERIFY(!shown("termsDialog"));
        QVERIFY(item("termsCheckBox")->property("checked").toBool());
    }

    void theNumberIsConfirmedAndTheCodeTyped()
    {
        click("submitButton");
        QTRY_VERIFY(confirmDialog());
        QCOMPARE(confirmDialog()->findChild<QQuickItem *>("confirmPhoneLabel")->property("text").toString(),
            QStringLiteral("+967 ") + m_phone);
        QTest::qWait(450);
        screenshot("login_confirm_dialog.png");

        QQuickItem *send = confirmDialog()->findChild<QQuickItem *>("sendCodeButton");
        QTest::mouseClick(m_window.get(),
            Qt::LeftButton,
            {},
            send->mapToScene(QPointF(send->width() / 2, send->height() / 2)).toPoint());
        QCOMPARE(send->property("text").toString(), QStringLiteral("جاري الإرسال..."));
        m_clock.advance(LoginController::CONFIRM_FADE_OUT_MS);
        QTRY_VERIFY(!confirmDialog());
        QTRY_VERIFY(shown("otpDialog"));
        QTRY_VERIFY(item("otpCodeField")->hasActiveFocus());
        const QString code = m_sandbox.lastCodeFor(m_phone);
        QCOMPARE(code.size(), 6);
        keys(QStringLiteral("x") + code.left(3));
        QCOMPARE(m_controller->otpCode(), code.left(3));
        QVERIFY(!item("verifyButton")->isEnabled());
        QVERIFY(shown("countdownLabel"));
        QVERIFY(!shown("resendButton"));
        QTest::qWait(450);
        screenshot("login_code_half.png");

        keys(code.mid(3));
        QVERIFY(item("verifyButton")->isEnabled());
        click("verifyButton");
        QTRY_VERIFY2(m_transition->runningSequences() == 1, qPrintable(m_controller->statusText()));
        QCOMPARE(m_api->user_phone(), m_phone);
        m_clock.advance(400 + 1000);
        QCOMPARE(m_transition->currentScene(), QStringLiteral("scenes/merchant_dashboard_screen"));
    }
};

QTEST_MAIN(LoginPageTest)
#include "tst_loginpage.moc"
