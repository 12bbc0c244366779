/*
 * Opens the dashboard, log, products and viewer pages in a PageHarness and checks what they show
 * against one sandbox backend shared by the whole class. A test builds a VisitedShopRig on the
 * sandbox's settings, loads the store while the sandbox is up, opens a page on that rig, then
 * finds items by name, presses them accessibly or drags a list. The rig records the earlier visits
 * before a page opens, because the badges and new marks are measured against them. Most tests end
 * with the sandbox stopped to bring up the offline banner, so init() has to bring it back before
 * the next one.
 */
#include "appscreens.h"
#include "backendoutage.h"
#include "complaintscontroller.h"
#include "conversationviewercontroller.h"
#include "dashboardcontroller.h"
#include "lastvisits.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "servicerig.h"
#include "waits.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <functional>

namespace {

QString pageOf(const char *screen) { return AppScreens::registry().pageFor(screen).toString(); }

// The phone shop signed in and loaded, its last visits to the log and the viewer recorded two hours before the
// newest conversation and on 25 December 2026, so its badges and marks have something to show.
struct VisitedShopRig : ServiceRig {
    explicit VisitedShopRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        // Signing in comes first: the visits are written into the signed-in merchant's own folder,
        // which is asked for just below.
        signIn(DemoMerchants::PHONE_SHOP);
        // The sandbox dates its conversations from its own start, so the clock has to follow real
        // time; the log's records carry fixed dates, so its visit is a fixed date too.
        clock.setNow(QDateTime::currentDateTimeUtc());
        const auto folder = api->merchantFolder();
        LastVisits::recordVisit(folder,
            LastVisits::Place::OrdersLog,
            QDateTime(QDate(2026, 12, 25), QTime(), QTimeZone::utc()).toSecsSinceEpoch());
        // Two hours back falls between the second customer's message, 80 minutes old, and the
        // third's, three hours old, which leaves exactly two new customers.
        LastVisits::recordVisit(folder, LastVisits::Place::Conversations, clock.unixSeconds() - 2 * 3600);
    }
};

// Drags a list's top down by `distance` and lets go, as a finger would; `whilePulled` sees it before the release.
void pullDown(QQuickWindow *window, const QQuickItem *list, int distance, const std::function<void()> &whilePulled = {})
{
    // A quarter of the way down the list leaves room below the starting point for the drag.
    const QPoint start = list->mapToScene(QPointF(list->width() / 2, list->height() / 4)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The pointer travels in steps of 10 with 16 ms between them, so the list sees a gradual drag
    // and not a jump: 300 takes 30 moves, 40 takes 4.
    for (int moved = 10; moved <= distance; moved += 10)
        QTest::mouseMove(window, start + QPoint(0, moved), 16);
    // The button is still down here, so the callback sees the list held at its full pull.
    if (whilePulled)
        whilePulled();
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, distance), 16);
}

} // namespace

// The badges, the new marks, the viewer's filter, the refresh line and the offline banner as the merchant sees
// them and as a screen reader reaches them, against the sandbox. The screenshots stay in the build folder.
class NewSinceVisitPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        // The demo data can be restored only by a running sandbox, so this comes before
        // restoreDemoData().
        QVERIFY(m_sandbox.runAgainIfStopped());
        m_sandbox.restoreDemoData();
    }

    void theDashboardCarriesItsBadgesAndTheBanner()
    {
        VisitedShopRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, pageOf(ScreenRegistry::DASHBOARD));
        QVERIFY(page.page());
        QVERIFY(page.find("badge_complaints")->isVisible());
        // The dashboard counts new conversations from the viewer's last answer. The viewer has not
        // been opened on this rig, so there is no badge even though a visit is recorded.
        QVERIFY(!page.find("badge_conversations")->isVisible());
        // The spoken name carries the same count as the badge: seven records came in after 25
        // December.
        QCOMPARE(page.accessibleName("button_complaints"), QStringLiteral("📋 سجل الطلبات والشكاوى، جديد: ٧"));
        QVERIFY(!page.find("offlineBanner")->isVisible());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "dashboard_badges");
        VERIFY_ACCESSIBLE(page);

        m_sandbox.stop();
        QVERIFY(failToReach(rig));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "dashboard_offline");
        VERIFY_ACCESSIBLE(page);

        QVERIFY(m_sandbox.start());
        // The sandbox must be up again before this press, or the retry would fail as well and the
        // banner would stay.
        QVERIFY(page.pressAccessibly("offlineRetryButton"));
        QTRY_VERIFY(!page.find("offlineBanner")->isVisible());
    }

    void theLogMarksWhatIsNewUnderItsRefreshLine()
    {
        VisitedShopRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, pageOf(ScreenRegistry::COMPLAINTS));
        QVERIFY(page.page());
        // The row's mark may not exist yet while the list is being filled, so the pointer is
        // tested before it is used.
        QTRY_VERIFY(page.find("recordNew0") && page.find("recordNew0")->isVisible());
        // Rows count from 0 and the newest come first: the seven new records take rows 0 to 6, and
        // row 7 is the first old one.
        QVERIFY(!page.find("recordNew7")->isVisible());
        QCOMPARE(page.find("refreshAgeLine")->property("text").toString(), QStringLiteral("آخر تحديث: الآن"));
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "complaints_new");
        VERIFY_ACCESSIBLE(page);

        m_sandbox.stop();
        QVERIFY(page.pressAccessibly("refreshButton"));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        // The log keeps what it showed.
        QVERIFY(page.find("recordNew0")->isVisible());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "complaints_offline");
        VERIFY_ACCESSIBLE(page);
    }

    void theProductsListRefreshesAndSaysWhenItCannot()
    {
        VisitedShopRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, pageOf(ScreenRegistry::PRODUCTS));
        QVERIFY(page.page());
        QTRY_VERIFY(page.find("refreshAgeLine")->isVisible());
        // Moving the rig's clock ages the line by three minutes without any real waiting.
        rig.clock.advance(3 * 60 * 1000);
        QCOMPARE(page.find("refreshAgeLine")->property("text").toString(), QStringLiteral("آخر تحديث: منذ ٣ دقائق"));

        // A pull past the line brings the catalogue in again.
        m_sandbox.clearRequests();
        // A comparison that fails inside the callback returns from the callback alone, so
        // pullDown() still releases the button.
        pullDown(page.window(), page.find("productList"), 300, [&] {
            QCOMPARE(page.find("pullHint")->property("text").toString(), QStringLiteral("↑ أفلت لتحديث القائمة"));
            page.screenshot(QStringLiteral("products_pulled"));
        });
        // The requests were cleared just before the pull, so the one counted here is the pull's
        // own. It reaches the sandbox in real time, hence the retrying compare.
        QTRY_COMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), 1);
        QTRY_COMPARE(page.find("refreshAgeLine")->property("text").toString(), QStringLiteral("آخر تحديث: الآن"));
        // A short one does nothing.
        pullDown(page.window(), page.find("productList"), 40);
        // The first pull's request is still counted, so a second one would show as more than 1.
        // Half a second of watching gives a wrongly sent request time to arrive.
        QVERIFY(neverWithin(500, [&] { return m_sandbox.requestsFor(QStringLiteral("products-get")).size() > 1; }));

        m_sandbox.stop();
        QVERIFY(page.pressAccessibly("refreshButton"));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "products_offline");
        VERIFY_ACCESSIBLE(page);
    }

    void theViewerFiltersItsNewCustomers()
    {
        VisitedShopRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, pageOf(ScreenRegistry::CHAT_VIEWER));
        QVERIFY(page.page());
        // The customers who wrote 29 and 80 minutes ago hold rows 0 and 1; row 2 wrote three hours
        // ago, before the recorded visit.
        QTRY_VERIFY(page.find("contactNew0") && page.find("contactNew0")->isVisible());
        QVERIFY(page.find("contactNew1")->isVisible());
        QVERIFY(!page.find("contactNew2")->isVisible());
        QVERIFY(page.accessibleName("contactRow0").contains(QStringLiteral("، جديد")));
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "conversations_new");
        VERIFY_ACCESSIBLE(page);

        QVERIFY(page.pressAccessibly("filterNew"));
        auto *viewer = page.find<ConversationViewerController>("conversationViewerController");
        QTRY_COMPARE(viewer->contacts()->totalCount(), 2);
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "conversations_new_only");

        m_sandbox.stop();
        // The filter is still on when the refresh fails, so the banner is checked over the
        // shortened list.
        QVERIFY(page.pressAccessibly("contactsRefresh"));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "conversations_offline");
        VERIFY_ACCESSIBLE(page);
    }

    // Opened while the backend is out of reach, the viewer cannot say whether the assistant answers.
    void theViewerShowsTheAssistantsStateAsUnknown()
    {
        VisitedShopRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        // Stopped after the store has loaded but before the page opens, so the viewer has never
        // had an answer about the assistant.
        m_sandbox.stop();
        PageHarness page(rig, pageOf(ScreenRegistry::CHAT_VIEWER));
        QVERIFY(page.page());
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        QTRY_COMPARE(page.find("switchStateLine")->property("text").toString(),
            QStringLiteral("❔ حالة المساعد غير معروفة — تعذّر تحميلها من الخادم"));
        // With the state unknown there is nothing to switch from, so the control must not accept a
        // press.
        QVERIFY(!page.find("employeeSwitch")->isEnabled());
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "conversations_unknown_assistant");
        VERIFY_ACCESSIBLE(page);
    }
};

// The test class is declared in this source file, so its generated moc code is included after it;
// without that include the class's meta-object would be missing at link time.
QTEST_MAIN(NewSinceVisitPageTest)
#include "tst_newsincevisitpage.moc"
