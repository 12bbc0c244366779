#include "demomerchants.h"
#include "e2eapp.h"

#include <QSignalSpy>

namespace {

const QString DASHBOARD = QStringLiteral("scenes/merchant_dashboard_screen");
const QString STATUS_CHECKER = QStringLiteral("scenes/status_checker");
const QString LINKING = QStringLiteral("scenes/qrcode");

} // namespace

// The merchant's way from the dashboard's connection button through the status checker and the
// linking screen, against the sandbox's simulated WhatsApp link, in real time.
class LinkingJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    void startSignedIn(E2eApp &e2e, bool isFirst)
    {
        QVERIFY(e2e.startSignedIn(m_sandbox.settings(), DemoMerchants::PHONE_SHOP.session(isFirst)));
    }

    // One press, aimed once nothing moves under it: the fade layer has faded out whole (it takes
    // presses while it still shows, after the transition itself has ended), and the page stands
    // at its fitted scale with the button where it was a frame earlier.
    void pressConnectionButton(E2eApp &e2e)
    {
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e.press("button_connection"));
        QVERIFY2(e2e.app->transition().layerVisible() || e2e.scene() != DASHBOARD, "the press landed on the button");
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start(1000)); }
    void init() { m_sandbox.restoreDemoData(); }

    void aFirstLinkShowsTheQrThenALaterVisitFindsItLive()
    {
        m_sandbox.devGet(QStringLiteral("/dev/break?phone=") + DemoMerchants::PHONE_SHOP.phone);
        E2eApp e2e;
        startSignedIn(e2e, true);
        pressConnectionButton(e2e);
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), STATUS_CHECKER, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), LINKING, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e.shown("qrCard") && e2e.shown("pairingButton"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->transition().layerVisible(), 5000);
        e2e.screenshot("journey-first-link-qr");

        // The sandbox counts the QR as scanned a second after it went out; the check at 15 s sees it.
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), DASHBOARD, 25000);
        QVERIFY(!e2e.app->api().is_first());
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->transition().layerVisible(), 5000);

        QSignalSpy scenes(&e2e.app->transition(), &SceneTransition::sceneReplaced);
        pressConnectionButton(e2e);
        QTRY_COMPARE_WITH_TIMEOUT(scenes.count(), 2, 5000);
        QCOMPARE(scenes.at(0).at(0).toString(), STATUS_CHECKER);
        QCOMPARE(scenes.at(1).at(0).toString(), DASHBOARD);
        QVERIFY2(!e2e.app->transition().layerVisible(), "a live link returns without the fade");
    }

    void aBrokenLinkGetsAFreshQr()
    {
        m_sandbox.devGet(QStringLiteral("/dev/break?phone=") + DemoMerchants::PHONE_SHOP.phone);
        E2eApp e2e;
        startSignedIn(e2e, false);
        pressConnectionButton(e2e);
        QQuickItem *status = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((status = e2e.find("statusLabel"))
                && status->property("text").toString()
                    == QStringLiteral("⚠️ الاتصال مفصول! جاري طلب كود QR جديد..."),
            15000);
        e2e.screenshot("journey-status-checker-broken");
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), LINKING, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e.shown("qrCard"), 5000);
        QCOMPARE(m_sandbox.requestsFor("refresh-qr").size(), 1);
        m_sandbox.devGet(QStringLiteral("/dev/link?phone=") + DemoMerchants::PHONE_SHOP.phone);
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), DASHBOARD, 25000);
    }
};

QTEST_MAIN(LinkingJourneyTest)
#include "tst_linkingjourney.moc"
