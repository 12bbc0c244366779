/*
 * Checks the figures of the store's summary: today's orders and complaints, chats left, days left
 * in the package and the two warnings. Date texts are wrapped into RecordDates, and StoreGlance
 * counts them against a fixed moment instead of the clock, so results stay the same on any day.
 */
#include "storeglance.h"

#include <QTest>

using Json = nlohmann::ordered_json;

namespace {

// The present of every case: the last day of 2026, in the afternoon.
const QDateTime NOW(QDate(2026, 12, 31), QTime(15, 0), Qt::UTC);

// Builds the nesting RecordDates reads, a list of {"fields": {"date": ...}}. Starting from
// Json::array() makes an empty list of dates an empty array and not null.
CustomerRecord::RecordDates records(const QStringList &dates)
{
    Json list = Json::array();
    for (const QString &date : dates)
        list.push_back({ { "fields", { { "date", date.toStdString() } } } });
    return CustomerRecord::RecordDates(list);
}

} // namespace

class StoreGlanceTest : public QObject {
    Q_OBJECT

private slots:
    void recordsOfToday_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<int>("today");

        QTest::newRow("none") << QStringList() << 0;
        QTest::newRow("forms of today") << QStringList { "2026-12-31",
            "31/12/2026 10:00",
            "2026/12/31 18:45",
            "2026-12-31T23:59:00.000Z" } << 4;
        // Covers both edges of the day: one second before it starts and the first minute after it
        // ends.
        QTest::newRow("yesterday and tomorrow")
            << QStringList { "2026-12-30 23:59:59", "2027-01-01 00:00", "30/12/2026" } << 0;
        QTest::newRow("unreadable dates do not count") << QStringList { "أمس", "", "2026-12-31" } << 1;
        // 1798725600 is 14:00 UTC on 31 December 2026, an hour before NOW.
        QTest::newRow("unix seconds of today") << QStringList { "1798725600" } << 1;
    }

    void recordsOfToday()
    {
        QFETCH(QStringList, dates);
        QFETCH(int, today);
        QCOMPARE(StoreGlance::countOn(records(dates), NOW.date()), today);
    }

    // The limits are inclusive: LOW_CHATS itself warns and one more does not, three days warn and
    // four do not. In daysLeft, -1 stands for no value.
    void warnings_data()
    {
        QTest::addColumn<int>("chatsLeft");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<bool>("chatsLow");
        QTest::addColumn<bool>("packageEnding");

        QTest::newRow("plenty of both") << 500 << "2027-03-31" << 90 << false << false;
        QTest::newRow("chats just above low") << StoreGlance::LOW_CHATS + 1 << "2027-03-31" << 90 << false << false;
        QTest::newRow("chats at low") << StoreGlance::LOW_CHATS << "2027-03-31" << 90 << true << false;
        QTest::newRow("no chats left") << 0 << "2027-03-31" << 90 << true << false;
        QTest::newRow("package ends in four days") << 500 << "2027-01-04 15:00" << 4 << false << false;
        QTest::newRow("package ends in three days") << 500 << "2027-01-03 15:00" << 3 << false << true;
        // From 15:00 to the next midnight is nine hours, which is rounded up to one day.
        QTest::newRow("a part day counts whole") << 500 << "2027-01-01" << 1 << false << true;
        // An expiry in the past gives 0, not a negative number, and still warns.
        QTest::newRow("package ended") << 500 << "2026-12-01" << 0 << false << true;
        QTest::newRow("unreadable expiry warns of nothing") << 500 << "قريباً" << -1 << false << false;
        QTest::newRow("both") << 3 << "2027-01-02" << 2 << true << true;
    }

    void warnings()
    {
        QFETCH(int, chatsLeft);
        QFETCH(QString, expiry);
        QFETCH(int, daysLeft);
        QFETCH(bool, chatsLow);
        QFETCH(bool, packageEnding);
        const StoreGlance::Figures figures = StoreGlance::figures(records({}), records({}), chatsLeft, expiry, NOW);
        QCOMPARE(figures.chatsLeft, chatsLeft);
        QCOMPARE(figures.daysLeft.value_or(-1), daysLeft);
        QCOMPARE(figures.chatsLow, chatsLow);
        QCOMPARE(figures.packageEnding, packageEnding);
    }

    void ordersAndComplaintsCountApart()
    {
        // An object in place of a list holds no records and counts as 0.
        QCOMPARE(StoreGlance::countOn(CustomerRecord::RecordDates(Json::object()), NOW.date()), 0);
        const StoreGlance::Figures figures = StoreGlance::figures(records({ "2026-12-31", "2026-12-31", "2026-12-01" }),
            records({ "31/12/2026 08:00" }),
            40,
            QStringLiteral("2027-03-31"),
            NOW);
        // Two of the three orders are of 31 December, and the single complaint must not be added
        // to them.
        QCOMPARE(figures.ordersToday, 2);
        QCOMPARE(figures.complaintsToday, 1);
    }
};

QTEST_GUILESS_MAIN(StoreGlanceTest)
#include "tst_storeglance.moc"
