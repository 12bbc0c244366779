#include "appcomposition.h"
#include "dashboardcontroller.h"
#include "notificationmanager.h"
#include "pageharness.h"
#include "sandboxprocess.h"

#include <QSignalSpy>

namespace {

const QString PAGE = QStringLiteral("qrc:/qt/qml/Kavora/Screens/dashboard/DashboardScreen.qml");
// Long enough for the drawer's and the dialogs' animations to end.
constexpr int SETTLE_MS = 700;

// A merchant signed in on a device of its own, its store loaded as the splash screen leaves it.
struct MerchantRig : ServiceRig {
    NotificationManager notifications { api.get(), &platform, &network };

    MerchantRig(const DeploymentSettings &settings, const QString &phone, const QString &session, const QString &sector)
        : ServiceRig(settings)
    {
        signIn(phone, session, sector);
        NotificationManagerSingleton::s_instance = &notifications;
    }
    ~MerchantRig() { NotificationManagerSingleton::s_instance = nullptr; }

    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }
};

} // namespace

// The dashboard drawn offscreen against the sandbox, for a networks store and a phones store.
// It keeps what the merchant sees in the build folder for a person to look at.
class DashboardPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        AppComposition::loadFonts();
    }

    void aNetworksStoreIsGreetedAndItsDrawerHasNoBotLink()
    {
        MerchantRig rig(m_sandbox.settings(), "777000111", "demo-session-0002", "networks");
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        QVERIFY(page.page());

        QTRY_VERIFY(page.find("tutorialDialog")->isVisible());
        QVERIFY(page.find("tutorialStep3"));
        QVERIFY(!page.find("tutorialStep4"));
        QTest::qWait(SETTLE_MS);
        page.screenshot(QStringLiteral("dashboard_networks_tutorial"));
        QVERIFY(page.controlsWithoutAccessibleName().isEmpty());

        QVERIFY(page.click("tutorialStartButton"));
        QTRY_VERIFY(!page.find("tutorialDialog")->isVisible());
        QVERIFY(rig.folder().exists(DataFolder::TUTORIAL_FILE));
        QVERIFY(page.find("button_first_product")->isVisible());
        QVERIFY(!page.find("navigationGrid")->isVisible());
        page.screenshot(QStringLiteral("dashboard_networks"));

        QVERIFY(page.click("menuButton"));
        QTRY_VERIFY(page.find("profileDrawer")->isVisible());
        QTest::qWait(SETTLE_MS);
        QVERIFY(!page.find("drawerBotLinkSlot")->isVisible());
        QCOMPARE(page.find("drawerStoreName")->property("text").toString(), rig.api->cache_business_name());
        page.screenshot(QStringLiteral("dashboard_networks_drawer"));

        // A press inside the panel keeps the drawer; one on the dim layer beside it closes it.
        QQuickItem *panel = page.find("drawerPanel");
        const QPointF inside = panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 3));
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, inside.toPoint());
        QVERIFY(page.find<DashboardController>("dashboardController")->drawerOpen());
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(8, 400));
        QTRY_VERIFY(!page.find("profileDrawer")->isVisible());
    }

    void aPhonesStoreSwitchesItsEmployeeAndReachesSupport()
    {
        MerchantRig rig(m_sandbox.settings(), "777123456", "demo-session-0001", "phones");
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        auto *controller = page.find<DashboardController>("dashboardController");
        QVERIFY(controller);
        QVERIFY(!controller->tutorialShown());
        QVERIFY(page.find("navigationGrid")->isVisible());
        QVERIFY(page.find("headerBotLinkSlot")->isVisible());
        QVERIFY(page.controlsWithoutAccessibleName().isEmpty());

        const bool wasOn = controller->employee()->is_active();
        QVERIFY(page.click("employeeSwitch"));
        QVERIFY(!controller->employee()->enabled());
        QTRY_VERIFY(controller->employee()->enabled());
        QCOMPARE(controller->employee()->is_active(), !wasOn);
        QVERIFY(page.click("employeeTitle"));
        QTRY_VERIFY(controller->employee()->enabled());
        QCOMPARE(controller->employee()->is_active(), wasOn);
        QTest::qWait(200);
        page.screenshot(QStringLiteral("dashboard_phones"));

        QVERIFY(page.click("menuButton"));
        QTest::qWait(SETTLE_MS);
        QCOMPARE(page.find("accountValue2")->property("text").toString(),
            QString::number(rig.api->cache_max_products_allowed()) + QStringLiteral(" منتج"));
        page.screenshot(QStringLiteral("dashboard_phones_drawer"));

        QVERIFY(page.click("contactRow"));
        QTRY_VERIFY(page.find("contactDialog")->isVisible());
        QTest::qWait(SETTLE_MS);
        QVERIFY(!controller->drawerOpen());
        page.screenshot(QStringLiteral("dashboard_contact_dialog"));
        QVERIFY(page.click("contactSupportButton"));
        QCOMPARE(rig.platform.openedUrls.size(), 1);
        QCOMPARE(rig.platform.openedUrls.constFirst().host(), QStringLiteral("wa.me"));
        QVERIFY(page.click("contactBackButton"));
        QTRY_VERIFY(!page.find("contactDialog")->isVisible());

        QVERIFY(page.click("button_social_media"));
        QTRY_VERIFY(page.find("socialMediaDialog")->isVisible());
        QTest::qWait(SETTLE_MS);
        page.screenshot(QStringLiteral("dashboard_social_dialog"));
        QVERIFY(page.click("socialBackButton"));

        controller->_show_fancy_logout_dialog();
        QTest::qWait(SETTLE_MS);
        page.screenshot(QStringLiteral("dashboard_logout_dialog"));
    }
};

QTEST_MAIN(DashboardPageTest)
#include "tst_dashboardpage.moc"
