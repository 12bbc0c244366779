#include "demomerchants.h"
#include "e2eapp.h"
#include "sessionfile.h"

#include <QSignalSpy>

// The app's real start path against the sandbox, from the splash screen to the first screen.
class StartupTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void cleanup() { m_sandbox.clearFaults(); }

    // The window's first frame, and a grab taken before it (the app's --screenshot at 0 ms), draw
    // the splash as it was built, before the window heard its size from the system and before the
    // pass that places a Column's children: the title and the spinner must stand whole and
    // centred from the moment the page exists, and again in the first frame once a phone has
    // given the window its own size, a small phone's and a large one's alike.
    void theSplashIsLaidOutAsSoonAsItIsBuilt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("412x915") << QSize(412, 915);
    }
    void theSplashIsLaidOutAsSoonAsItIsBuilt()
    {
        QFETCH(QSize, size);
        E2eApp e2e;
        e2e.start(m_sandbox.settings());
        QVERIFY(e2e.window);
        verifySplashLaidOut(e2e);
        if (QTest::currentTestFailed())
            return;
        e2e.window->resize(size);
        // The window takes the size at once, its page when the event that tells of it arrives.
        QTRY_COMPARE(e2e.find("pageLoader")->size(), QSizeF(size));
        e2e.screenshot(QStringLiteral("startup-first-frame-%1x%2").arg(size.width()).arg(size.height()));
        verifySplashLaidOut(e2e);
    }

    void withoutASessionTheLoginScreenFollows()
    {
        E2eApp e2e;
        e2e.start(m_sandbox.settings());
        QVERIFY(e2e.window);
        QCOMPARE(e2e.scene(), QStringLiteral("splash_screen"));
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), QStringLiteral("scenes/login_screen"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->transition().layerVisible(), 5000);
        e2e.screenshot("startup-login");
    }

    void aStoredSessionLoadsAndOpensTheDashboard()
    {
        E2eApp e2e;
        SessionFile::save(DataFolder(e2e.dataDir.path()), DemoMerchants::PHONE_SHOP.session());
        e2e.start(m_sandbox.settings());
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), QStringLiteral("scenes/merchant_dashboard_screen"), 10000);
        QVERIFY(e2e.app->api().is_cache_valid());
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->transition().layerVisible(), 5000);
        e2e.screenshot("startup-dashboard");
    }

    void aFailingBackendShowsTheNoConnectionPanelAndRetryWorks()
    {
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } });
        E2eApp e2e;
        SessionFile::save(DataFolder(e2e.dataDir.path()), DemoMerchants::PHONE_SHOP.session());
        e2e.start(m_sandbox.settings());
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = e2e.find("noConnectionPanel")) && panel->isVisible() && panel->opacity() == 1.0);
        QCOMPARE(e2e.find("statusLabel")->property("text").toString(),
            QStringLiteral("تعذر الاتصال بخوادم Kavora-AI، حاول مجدداً"));
        QVERIFY(QuickItems::waitUntilStill(e2e.window));
        e2e.screenshot("startup-no-connection");

        auto *retry = e2e.find("retryButton");
        QVERIFY(retry);
        QMetaObject::invokeMethod(retry, "clicked");
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), QStringLiteral("scenes/merchant_dashboard_screen"), 10000);
    }

    void escapeIsTheBackRequestOfTheScreenOnShow()
    {
        E2eApp e2e;
        SessionFile::save(DataFolder(e2e.dataDir.path()), DemoMerchants::PHONE_SHOP.session());
        e2e.start(m_sandbox.settings());
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), QStringLiteral("scenes/merchant_dashboard_screen"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->transition().layerVisible(), 5000);
        auto *dashboard = e2e.window->findChild<QObject *>(QStringLiteral("dashboardController"));
        QVERIFY(dashboard);
        QMetaObject::invokeMethod(dashboard, "_open_profile_drawer");
        QVERIFY(dashboard->property("drawerOpen").toBool());
        QTest::keyClick(e2e.window, Qt::Key_Escape);
        QVERIFY(!dashboard->property("drawerOpen").toBool());
        QCOMPARE(e2e.scene(), QStringLiteral("scenes/merchant_dashboard_screen"));
    }

private:
    static void verifySplashLaidOut(const E2eApp &e2e)
    {
        const QRectF window(QPointF(0, 0), e2e.window->size());
        for (const char *name : { "splashTitle", "splashSpinner" }) {
            QQuickItem *item = e2e.find(name);
            QVERIFY(item);
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(!place.isEmpty() && window.contains(place) && place.top() > window.height() / 4,
                qPrintable(
                    QStringLiteral("%1 stands at %2,%3").arg(QLatin1String(name)).arg(place.x()).arg(place.y())));
            QCOMPARE(qRound(place.center().x()), qRound(window.center().x()));
        }
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
