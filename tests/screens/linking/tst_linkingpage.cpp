#include "apimanager.h"
#include "appcomposition.h"
#include "fakeplatform.h"
#include "linkingcontroller.h"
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
#include <QRegularExpression>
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
        source: "qrc:/qt/qml/Kavora/Screens/linking/LinkingScreen.qml"
    }
}
)";

} // namespace

// The linking page drawn offscreen against the sandbox, with the screen's time moved by hand.
// It writes what the merchant sees into the build folder for a person to look at.
class LinkingPageTest : public QObject {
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
    LinkingController *m_controller = nullptr;

    // Searches the visual tree: items a Repeater makes have no object parent to find them by.
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const char *name) const { return find(m_window->contentItem(), QLatin1String(name)); }
    bool shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    void click(const char *name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), name);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void screenshot(const char *name)
    {
        const QString folder = qEnvironmentVariable("KAVORA_TEST_OUTPUT", QDir::currentPath());
        QDir().mkpath(folder);
        QVERIFY(m_window->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name))));
    }
    QString text(const char *name) const { return item(name)->property("text").toString(); }

private slots:
    // Any complaint of the engine about the page fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("\\.qml"))); }

    void initTestCase()
    {
        QVERIFY(m_sandbox.start(60 * 60 * 1000));
        AppComposition::loadFonts();
        m_transition = std::make_unique<SceneTransition>(&m_clock);
        m_api = std::make_unique<ApiManager>(m_sandbox.settings(), DataFolder(m_dir.path()), &m_platform, &m_network);
        m_api->save_local_session("777000111", "demo-session-0002", "networks", false, "967");
        m_api->check_auto_login();
        ApiManagerSingleton::s_instance = m_api.get();
        SceneTransitionSingleton::s_instance = m_transition.get();
        PlatformSingleton::s_instance = &m_platform;
        ClockSingleton::s_instance = &m_clock;
        PauseFlagSingleton::s_instance = &m_pause;

        // The answer the status checker asked for during the fade is already there.
        m_api->refresh_whatsapp_qr();
        QTRY_VERIFY(!m_api->current_qr_texture().isNull());

        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(WINDOW, QUrl());
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_controller = m_window->findChild<LinkingController *>());
    }

    void theHeldQrCountsDown()
    {
        QVERIFY(shown("qrCard"));
        QVERIFY(shown("pairingButton"));
        QVERIFY(!shown("refreshButton"));
        m_clock.advance(7000);
        QCOMPARE(text("statusText"), QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: 33 ثانية)"));
        QTest::qWait(50);
        screenshot("linking_countdown.png");
    }

    void thePairingDialogShowsAndCopiesTheCode()
    {
        click("pairingButton");
        QTRY_VERIFY(shown("pairingDialog"));
        const QString code = m_api->current_pairing_code();
        QCOMPARE(text("pairingCodeText"), LinkingController::formatPairingCode(code));
        QTest::qWait(500);
        screenshot("linking_pairing_dialog.png");

        click("copyCodeButton");
        QCOMPARE(m_platform.copiedTexts, QStringList { code });
        QCOMPARE(text("copyCodeButton"), QStringLiteral("تم النسخ بنجاح! ✅"));

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(m_controller->pairingDialogClosing());
        m_clock.advance(LinkingController::DIALOG_CLOSE_MS);
        QTRY_VERIFY(!item("pairingDialog"));
    }

    void anExpiredQrOffersTheRefreshButton()
    {
        m_clock.advance(33000);
        QVERIFY(!shown("qrCard"));
        QVERIFY(!shown("pairingButton"));
        QVERIFY(shown("refreshButton"));
        QTest::qWait(50);
        screenshot("linking_expired.png");
    }

    void refreshBringsANewQrScaledToAShortWindow()
    {
        m_window->resize(360, 600);
        click("refreshButton");
        QCOMPARE(text("statusText"), QStringLiteral("⏳ جاري تحديث كود QR..."));
        QVERIFY(!shown("refreshButton"));
        QTRY_VERIFY(shown("qrCard"));
        QCOMPARE(text("statusText"), QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: 40 ثانية)"));
        QTest::qWait(50);
        m_clock.advance(LinkingController::LAYOUT_SETTLE_MS);
        QVERIFY(m_controller->pageScale() < 1.0);
        QQuickItem *last = item("pairingButton");
        QVERIFY(last->mapToScene(QPointF(0, last->height())).y() <= 600);
        screenshot("linking_short_window.png");
    }

    void cleanupTestCase()
    {
        m_window.reset();
        ApiManagerSingleton::s_instance = nullptr;
        SceneTransitionSingleton::s_instance = nullptr;
        PlatformSingleton::s_instance = nullptr;
        ClockSingleton::s_instance = nullptr;
        PauseFlagSingleton::s_instance = nullptr;
    }
};

QTEST_MAIN(LinkingPageTest)
#include "tst_linkingpage.moc"
