/*
 * Takes the splash screen through its start: probe the connection, look for a session, load the
 * merchant's data, then fade to the login or the dashboard, with an error panel and a retry where
 * a step fails. Most tests drive the controller alone and the last one the drawn page. Faults and
 * sessions have to be in place before start(). Network answers arrive in real time, while delays
 * and fades pass only as the rig's clock is advanced.
 */
#include "appscreens.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "servicerig.h"
#include "sessionfile.h"
#include "splashcontroller.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// The splash screen with its services, against a sandbox (or an address where nothing listens).
struct SplashRig : ServiceRig {
    // A member of the derived struct, so it is destroyed before the services it is wired to.
    SplashController splash;

    explicit SplashRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        // Wires without starting, which leaves a test room to write a session or attach a spy
        // first.
        wire(splash);
    }
    // Hides the rig's own signIn: this one merely leaves a session file in the folder, as an
    // earlier run of the app would, for the splash to find.
    void signIn(const DemoMerchant &merchant) { SessionFile::save(folder(), merchant.session()); }
};

// Lets the system pick a free port, then gives it up, so connections to it are refused at once
// instead of running into a timeout.
DeploymentSettings nothingListening()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read while the server still listens; after close() the port would be 0.
    const quint16 port = probe.serverPort();
    probe.close();
    DeploymentSettings settings;
    settings.CONNECTIVITY_PROBE_URL = QStringLiteral("http://127.0.0.1:%1/probe").arg(port);
    settings.N8N_BASE_URL = QStringLiteral("http://127.0.0.1:%1/webhook/rudeviviz").arg(port);
    return settings;
}

const QString OFFLINE = QStringLiteral("تأكد من اتصالك بالإنترنت، وأعد المحاولة");

} // namespace

class SplashTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // A fault set without "times" stays in force, so it is cleared after each test, whether that
    // passed or failed.
    void cleanup() { m_sandbox.clearFaults(); }

    void offlineShowsThePanel()
    {
        SplashRig rig(nothingListening());
        rig.splash.start();
        // Compared before the event loop runs, so this is the text start() itself sets.
        QCOMPARE(rig.splash.status()->text(), QStringLiteral("جاري التحقق من اتصالك بالشبكة..."));
        QTRY_VERIFY(rig.splash.panelShown());
        QCOMPARE(rig.splash.status()->text(), OFFLINE);
        QVERIFY(!rig.splash.is_retrying());
    }

    // 204 is a success in HTTP, yet here it means offline as well: an intermediary's answer is not
    // the expected 200.
    void probeStatusOtherThan200IsOffline_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("204") << 204;
        QTest::newRow("500") << 500;
    }

    void probeStatusOtherThan200IsOffline()
    {
        QFETCH(int, status);
        m_sandbox.fault({ { "target", "probe" }, { "status", status } });
        SplashRig rig(m_sandbox.settings());
        rig.splash.start();
        QTRY_VERIFY(rig.splash.panelShown());
        QCOMPARE(rig.splash.status()->text(), OFFLINE);
    }

    void withoutASessionTheLoginFollows()
    {
        SplashRig rig(m_sandbox.settings());
        rig.splash.start();
        QTRY_COMPARE(rig.transition.runningSequences(), 1);
        // 899 ms must not change the scene and the next one must, which puts the change at exactly
        // 900 ms after the sequence began.
        rig.clock.advance(400 + 499);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { "scenes/login_screen" });
    }

    void aSessionLoadsTheDataThenTheDashboardFollows()
    {
        SplashRig rig(m_sandbox.settings());
        rig.signIn(DemoMerchants::PHONE_SHOP);
        QSignalSpy loaded(rig.api.get(), &ApiManager::global_data_updated);
        rig.splash.start();
        QTRY_COMPARE(loaded.count(), 1);
        QVERIFY(rig.api->is_cache_valid());
        // The fade is already under way when the data signal has been seen, and 1400 ms of it
        // bring the dashboard.
        QCOMPARE(rig.transition.runningSequences(), 1);
        rig.clock.advance(400 + 1000);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
    }

    void aFailedLoadShowsTheServerTextAndRetryLoadsAgain()
    {
        // Fails a single load, so the retry below meets a working backend without the fault being
        // cleared.
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } });
        SplashRig rig(m_sandbox.settings());
        rig.signIn(DemoMerchants::PHONE_SHOP);
        rig.splash.start();
        QTRY_VERIFY(rig.splash.panelShown());
        QCOMPARE(rig.splash.status()->text(), QStringLiteral("تعذر الاتصال بخوادم Kavora-AI، حاول مجدداً"));
        // A failed load must not start leaving the screen behind its own error panel.
        QCOMPARE(rig.transition.runningSequences(), 0);

        rig.splash.retry();
        QCOMPARE(rig.splash.status()->text(), QStringLiteral("🔄 جاري إعادة الفحص..."));
        // The retry holds back for 400 ms on the rig's clock, so nothing would follow without this
        // step.
        rig.clock.advance(400);
        QTRY_VERIFY(!rig.splash.panelShown());
        QTRY_VERIFY(rig.api->is_cache_valid());
        rig.clock.advance(400 + 1000);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
    }

    void twoQuickRetriesSendOneProbe()
    {
        // The probe keeps failing, so the retry ends back on the panel instead of going on to the
        // login.
        m_sandbox.fault({ { "target", "probe" }, { "status", 500 } });
        SplashRig rig(m_sandbox.settings());
        rig.splash.start();
        QTRY_VERIFY(rig.splash.panelShown());
        // Drops the probe that start() sent, leaving those of the retries to be counted.
        m_sandbox.clearRequests();
        QSignalSpy pressed(&rig.splash, &SplashController::retryPressed);
        rig.splash.retry();
        // Falls within the first retry's delay and has to be ignored: one signal, one probe.
        rig.splash.retry();
        QCOMPARE(pressed.count(), 1);
        rig.clock.advance(400);
        QTRY_VERIFY(!rig.splash.is_retrying());
        int probes = 0;
        // Each comparison adds 0 or 1, so the sum is the number of probe requests in the log.
        for (const auto &request : m_sandbox.requests())
            probes += request.toObject().value("endpoint").toString() == u"probe";
        QCOMPARE(probes, 1);
    }

    void thePageShowsThePanelAndItsButtonRetries()
    {
        // A plain rig, because the page brings a controller of its own, which is looked up by its
        // object name.
        ServiceRig rig(nothingListening());
        PageHarness harness(rig, AppScreens::registry().pageFor(ScreenRegistry::SPLASH).toString());
        auto *controller = harness.find<SplashController>(QStringLiteral("splashController"));
        QVERIFY(controller);
        harness.screenshot(QStringLiteral("splash-checking"));
        QTRY_VERIFY(controller->panelShown());
        // The panel fades in; waiting for full opacity keeps a half-drawn one out of the
        // screenshot and the accessibility checks.
        QTRY_COMPARE(harness.find(QStringLiteral("noConnectionPanel"))->opacity(), 1.0);
        QCOMPARE(harness.find(QStringLiteral("statusLabel"))->property("text").toString(), OFFLINE);
        QCOMPARE(harness.accessibleName(QStringLiteral("statusLabel")), OFFLINE);
        VERIFY_ACCESSIBLE(harness);
        harness.screenshot(QStringLiteral("splash-offline"));
        VERIFY_EVERY_SIZE(harness, "splash-offline");
        QVERIFY(harness.click(QStringLiteral("retryButton")));
        QVERIFY(controller->is_retrying());
        QCOMPARE(harness.find(QStringLiteral("statusLabel"))->property("text").toString(),
            QStringLiteral("🔄 جاري إعادة الفحص..."));
        // With nothing listening this retry fails too, which brings the panel back for the second
        // way of pressing the button.
        rig.clock.advance(400);
        QTRY_VERIFY(!controller->is_retrying());

        // A screen reader's double tap retries as well.
        QTRY_VERIFY(controller->panelShown());
        QVERIFY(harness.pressAccessibly(QStringLiteral("retryButton")));
        QVERIFY(controller->is_retrying());
        rig.clock.advance(400);
        QTRY_VERIFY(!controller->is_retrying());
    }
};

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
