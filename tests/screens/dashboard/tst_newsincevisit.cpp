#include "complaintscontroller.h"
#include "conversationviewercontroller.h"
#include "dashboardcontroller.h"
#include "lastvisits.h"
#include "productscontroller.h"
#include "sandboxprocess.h"
#include "servicerig.h"
#include "waits.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

QDateTime utc(int year, int month, int day, int hour = 0)
{
    return { QDate(year, month, day), QTime(hour, 0), QTimeZone::utc() };
}

// A merchant signed in on a device (a fresh one, or the one an earlier rig left), its store loaded as the
// splash screen leaves it, the clock at the test's hour.
struct DeviceRig : ServiceRig {
    DeviceRig(const DeploymentSettings &settings, const DemoMerchant &merchant, const QString &folder = {})
        : ServiceRig(settings, folder)
    {
        signIn(merchant);
    }

    template <typename Screen> std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>();
        wire(*screen);
        screen->setViewSize({ 412, 860 });
        screen->start();
        return screen;
    }

    // The dashboard's badge on a button, as it shows it.
    QString badgeOn(const QString &buttonId)
    {
        const auto dashboard = open<DashboardController>();
        const auto *grid = dashboard->gridButtons();
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QModelIndex index = grid->index(row);
            if (grid->data(index, DashboardButtonModel::ButtonIdRole).toString() == buttonId)
                return grid->data(index, DashboardButtonModel::BadgeRole).toString();
        }
        return QStringLiteral("no such button");
    }

    // The rows of a list whose "isNew" role is set, among those shown.
    static int newRows(const RecordListModel *list)
    {
        const int role = list->roleNames().key("isNew");
        int count = 0;
        for (int row = 0; row < list->rowCount(); ++row)
            count += list->data(list->index(row), role).toBool() ? 1 : 0;
        return count;
    }

    std::unique_ptr<ConversationViewerController> openViewer()
    {
        auto viewer = open<ConversationViewerController>();
        if (!QTest::qWaitFor([&] { return viewer->pendingAction().isEmpty(); }, 10000))
            return nullptr;
        return viewer;
    }
};

} // namespace

// What came in since the merchant's last look, against the sandbox: the dashboard's badges, the marks on the
// cards, the viewer's filter; and the refresh and the offline banner of the screens that show saved data.
class NewSinceVisitTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        m_sandbox.clearFaults();
        m_sandbox.restoreDemoData();
    }

    // The phone shop's log holds records dated on both sides of 25 December 2026 and some whose dates do not
    // read (a month-first date, a word, an empty one); the showroom's three fall on 20, 22 and 23
    // December.
    void theLogsBadgeCountsWhatCameInSinceTheLastVisitPerMerchant()
    {
        DeviceRig shop(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(shop.loadStore());
        // Never opened on this device: nothing is news yet.
        shop.clock.setNow(utc(2026, 12, 25));
        QCOMPARE(shop.badgeOn("complaints"), QString());
        {
            const auto log = shop.open<ComplaintsController>();
            QCOMPARE(log->lastVisit(), std::nullopt);
            QCOMPARE(DeviceRig::newRows(log->records()), 0);
        }
        // After 25 December: "25/12/2026 10:00", 27 December twice, 28, 29 and 30 December twice; "2026-12-25" is
        // the visit's own second, and the dates that do not read never count.
        QCOMPARE(shop.badgeOn("complaints"), QStringLiteral("٧"));

        shop.clock.setNow(utc(2027, 1, 2));
        {
            const auto log = shop.open<ComplaintsController>();
            QCOMPARE(log->lastVisit(), utc(2026, 12, 25).toSecsSinceEpoch());
            // Newest first: the seven new records head the list, marked until the next visit.
            QCOMPARE(DeviceRig::newRows(log->records()), 7);
            const int isNew = log->records()->roleNames().key("isNew");
            QVERIFY(log->records()->data(log->records()->index(6), isNew).toBool());
            QVERIFY(!log->records()->data(log->records()->index(7), isNew).toBool());
        }
        QCOMPARE(shop.badgeOn("complaints"), QString());

        // Another merchant on the same device keeps visits of their own.
        DeviceRig showroom(m_sandbox.settings(), DemoMerchants::SHOWROOM, shop.path);
        QVERIFY(showroom.loadStore());
        showroom.clock.setNow(utc(2026, 12, 21));
        QCOMPARE(showroom.badgeOn("complaints"), QString());
        showroom.open<ComplaintsController>();
        QCOMPARE(showroom.badgeOn("complaints"), QStringLiteral("٢"));
        QCOMPARE(LastVisits::lastVisit(showroom.api->merchantFolder(), LastVisits::Place::OrdersLog),
            utc(2026, 12, 21).toSecsSinceEpoch());

        // Back to the first merchant: its own visit, untouched.
        DeviceRig again(m_sandbox.settings(), DemoMerchants::PHONE_SHOP, shop.path);
        QVERIFY(again.loadStore());
        QCOMPARE(LastVisits::lastVisit(again.api->merchantFolder(), LastVisits::Place::OrdersLog),
            utc(2027, 1, 2).toSecsSinceEpoch());
        again.clock.setNow(utc(2027, 1, 2));
        QCOMPARE(again.badgeOn("complaints"), QString());
    }

    // The sandbox's conversations are dated from its own start: two of the phone shop's customers wrote in the
    // last two hours (29 and 80 minutes ago), the next one three hours ago; a message of a blank customer id,
    // the newest of all, belongs to nobody.
    void theConversationsBadgeAndFilterFollowTheViewersAnswer()
    {
        DeviceRig shop(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(shop.loadStore());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        shop.clock.setNow(now.addSecs(-2 * 3600));
        {
            const auto viewer = shop.openViewer();
            QVERIFY(viewer);
            QVERIFY(!viewer->lastVisitKnown());
            QVERIFY(viewer->contacts()->totalCount() > 30);
            QCOMPARE(DeviceRig::newRows(viewer->contacts()), 0);
        }
        // The viewer's answer is what the dashboard counts from: the two who wrote after that visit.
        QCOMPARE(shop.badgeOn("conversations"), QStringLiteral("٢"));

        shop.clock.setNow(now);
        {
            const auto viewer = shop.openViewer();
            QVERIFY(viewer);
            const int all = viewer->contacts()->totalCount();
            QCOMPARE(viewer->newContactCount(), 2);
            QCOMPARE(DeviceRig::newRows(viewer->contacts()), 2);
            QVERIFY(viewer->newChipText().contains(QStringLiteral("(٢)")));

            viewer->setNewOnly(true);
            QCOMPARE(viewer->contacts()->totalCount(), 2);
            // A customer keeps its number in the filtered list.
            const int title = viewer->contacts()->roleNames().key("title");
            QCOMPARE(viewer->contacts()->data(viewer->contacts()->index(1), title).toString(),
                QStringLiteral("العميل رقم 2"));
            QCOMPARE(viewer->noNewLine(), QString());
            viewer->setNewOnly(false);
            QCOMPARE(viewer->contacts()->totalCount(), all);
        }
        QCOMPARE(shop.badgeOn("conversations"), QString());
    }

    // The data cache's reload held by the sandbox: a second pull while it is out sends nothing, and the line
    // says when the data came in, as time goes on.
    void aRefreshInFlightIsNotStartedTwice()
    {
        DeviceRig shop(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(shop.loadStore());
        const auto products = shop.open<ProductsController>();
        QCOMPARE(products->refresh()->ageLine(), QStringLiteral("آخر تحديث: الآن"));
        shop.clock.advance(5 * 60 * 1000);
        QCOMPARE(products->refresh()->ageLine(), QStringLiteral("آخر تحديث: منذ ٥ دقائق"));

        m_sandbox.clearRequests();
        m_sandbox.fault({ { "target", "products-get" }, { "delay_ms", 1500 }, { "times", 1 } });
        QSignalSpy fetched(shop.api.get(), &ApiManager::stores_fetched);
        products->refresh()->refresh();
        QVERIFY(products->refresh()->refreshing());
        products->refresh()->refresh();
        QVERIFY(fetched.wait(5000));
        QVERIFY(!products->refresh()->refreshing());
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), 1);
        QCOMPARE(products->refresh()->ageLine(), QStringLiteral("آخر تحديث: الآن"));

        // The viewer's "get_chat", held the same way.
        const auto viewer = shop.openViewer();
        QVERIFY(viewer);
        m_sandbox.fault({ { "target", "merchant-chat" }, { "delay_ms", 1500 }, { "times", 1 } });
        QSignalSpy viewerRefreshing(viewer->refresh(), &DataRefresh::refreshingChanged);
        viewer->_refresh_all();
        viewer->_refresh_all();
        QVERIFY(viewer->refresh()->refreshing());
        QVERIFY(QTest::qWaitFor([&] { return !viewer->refresh()->refreshing(); }, 5000));
        QCOMPARE(viewerRefreshing.size(), 2);
        QVERIFY(viewer->contactsStatus()->text().isEmpty());
        QCOMPARE(viewer->refresh()->ageLine(), QStringLiteral("آخر تحديث: الآن"));
    }

    // With the sandbox gone every screen that shows saved data says so, the viewer cannot tell the assistant's
    // state, and the connection check ends with its failure at once; the banner's retry brings it all back.
    void theOfflineBannerComesWithTheBackendsAbsenceAndGoesWithItsReturn()
    {
        DeviceRig shop(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(shop.loadStore());
        const auto dashboard = shop.open<DashboardController>();
        const auto log = shop.open<ComplaintsController>();
        QVERIFY(!dashboard->refresh()->offline());

        m_sandbox.stop();
        QSignalSpy failed(shop.api.get(), &ApiManager::global_data_updated);
        log->refresh()->refresh();
        QVERIFY(failed.wait(5000));
        QVERIFY(!failed.constLast().constFirst().toBool());
        QVERIFY(shop.api->backend_unreachable());
        for (const DataRefresh *refresh : { dashboard->refresh(), log->refresh() }) {
            QVERIFY(refresh->offline());
            QVERIFY(!refresh->refreshing());
        }
        // The log keeps what it showed.
        QVERIFY(log->records()->rowCount() > 0);

        const auto viewer = shop.openViewer();
        QVERIFY(viewer);
        QVERIFY(!viewer->switchKnown());
        QVERIFY(!viewer->switchEnabled());
        QCOMPARE(viewer->switchStateLine(), QStringLiteral("❔ حالة المساعد غير معروفة — تعذّر تحميلها من الخادم"));
        QVERIFY(viewer->refresh()->offline());

        QVERIFY(m_sandbox.start());
        failed.clear();
        dashboard->refresh()->refresh();
        QVERIFY(dashboard->refresh()->refreshing());
        QVERIFY(failed.wait(5000));
        QVERIFY(failed.constLast().constFirst().toBool());
        QVERIFY(!shop.api->backend_unreachable());
        QVERIFY(!log->refresh()->offline());
        viewer->refresh()->refresh();
        QVERIFY(QTest::qWaitFor([&] { return viewer->switchKnown(); }, 5000));
        QCOMPARE(viewer->switchStateLine(),
            QStringLiteral("🟢 مفعّل — يرد على العملاء تلقائيًا"));
    }
};

QTEST_MAIN(NewSinceVisitTest)
#include "tst_newsincevisit.moc"
