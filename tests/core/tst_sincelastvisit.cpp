/*
 * Checks what is new since a merchant's last visit and how old the shown data is. RecordDates
 * turns records into timestamps once, NewSinceVisit counts those later than a visit, and
 * LastVisits keeps the visit times in a file in the merchant's folder. RefreshAge words the age of
 * the data and tells when that wording next changes. Times are passed in around the fixed point
 * VISIT, so results do not depend on the clock.
 */
#include "atomicfile.h"
#include "customerrecord.h"
#include "datafolder.h"
#include "lastvisits.h"
#include "newsincevisit.h"
#include "refreshage.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Json = nlohmann::ordered_json;
using LastVisits::Place;

// 2025-01-10T12:00:00Z
constexpr qint64 VISIT = 1736510400;

// The library makes an object of a brace list whose items are all pairs starting with a text, so
// this is {"fields": {"date": ..., "name": "x"}}.
Json recordDated(const char *date) { return Json { { "fields", { { "date", date }, { "name", "x" } } } }; }

// The dates of records as the cache reads them once, when its answer lands.
CustomerRecord::RecordDates datesOf(const Json &records) { return CustomerRecord::RecordDates(records); }

} // namespace

class SinceLastVisitTest : public QObject {
    Q_OBJECT

private slots:
    void recordsAreNewByTheirDates_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("a minute after the visit") << "2025-01-10T12:01:00Z" << true;
        QTest::newRow("day first, after") << "10/01/2025 12:30" << true;
        QTest::newRow("Unix seconds, after") << "1736510401" << true;
        // Read as UTC this equals VISIT, and only a later time is new.
        QTest::newRow("at the visit itself") << "2025-01-10 12:00:00" << false;
        QTest::newRow("a day before") << "2025-01-09T12:00:00Z" << false;
        // Read day first, it has no month 31. Trying month first would give 31 January, after the
        // visit, and so a new record.
        QTest::newRow("month first does not read") << "01/31/2025" << false;
        QTest::newRow("words do not read") << "أمس" << false;
        QTest::newRow("no date") << "" << false;
        // Month 13 is not carried into January of the next year, which would count as new.
        QTest::newRow("month out of range") << "2025-13-10T12:00:00" << false;
    }

    void recordsAreNewByTheirDates()
    {
        QFETCH(QString, date);
        QFETCH(bool, isNew);
        // The text's bytes live until the statement ends, long enough for recordDated to copy them
        // into the record.
        const CustomerRecord::RecordDates dates = datesOf(Json::array({ recordDated(date.toUtf8().constData()) }));
        // Orders are left empty, so the count of 1 or 0 is this record's alone.
        QCOMPARE(NewSinceVisit::countNewRecords(dates, {}, VISIT), isNew ? 1 : 0);
        // Without a visit recorded nothing is new, whatever its date.
        QCOMPARE(NewSinceVisit::countNewRecords(dates, {}, std::nullopt), 0);
    }

    // The new marks read a record's date in place, as the log's order does: the same as its card's date read.
    void aRecordsDateReadsInPlaceAsItsCardReadsIt_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("under fields") << QByteArray(R"({"fields": {"date": "2025-01-11 08:00"}})");
        QTest::newRow("under attributes, capitalised and spaced")
            << QByteArray(R"({"attributes": {" Date ": "11/01/2025"}})");
        QTest::newRow("at the top, the Arabic key, a number") << QByteArray(R"({"التاريخ": 1736600000})");
        QTest::newRow("an empty date passes to the next key")
            << QByteArray(R"({"fields": {"date": "  ", "التاريخ": "2025-01-12"}})");
        QTest::newRow("a date in Arabic-Indic digits") << QByteArray(R"({"fields": {"date": "٢٠٢٥-٠١-١١"}})");
        QTest::newRow("no date") << QByteArray(R"({"fields": {"name": "x"}})");
        QTest::newRow("not an object") << QByteArray(R"(["2025-01-11"])");
    }

    void aRecordsDateReadsInPlaceAsItsCardReadsIt()
    {
        QFETCH(QByteArray, record);
        const Json parsed = Json::parse(record.toStdString());
        // The expected value is worked out by the card's own two steps, not written down, so a row
        // pins that both ways agree, whatever the date reads as.
        QCOMPARE(datesOf(Json::array({ parsed })).timestamp(0),
            CustomerRecord::_parse_to_timestamp(CustomerRecord::_get_raw_date(parsed)));
    }

    void countsCoverComplaintsAndOrders()
    {
        const CustomerRecord::RecordDates complaints
            = datesOf(Json::array({ recordDated("2025-01-11"), recordDated("garbage") }));
        const CustomerRecord::RecordDates orders = datesOf(Json::array(
            { recordDated("2025-01-10T12:00:01Z"), recordDated("2025-01-01"), Json { { "date", "2025-02-01" } } }));
        // The three are the complaint of 11 January, the order one second after the visit, and the
        // order of 1 February, whose date stands outside fields.
        QCOMPARE(NewSinceVisit::countNewRecords(complaints, orders, VISIT), 3);
        QCOMPARE(NewSinceVisit::countNewRecords(complaints, orders, std::nullopt), 0);
        // Null and an empty object hold no records and count as none.
        QCOMPARE(NewSinceVisit::countNewRecords(datesOf(Json()), datesOf(Json::object()), VISIT), 0);
        // VISIT + 1 and VISIT + 60 count; the visit itself and 0 do not.
        QCOMPARE(NewSinceVisit::countNew({ VISIT - 1, VISIT, VISIT + 1, 0, VISIT + 60 }, VISIT), 2);
    }

    // Zero and below give an empty text. Counts show in Arabic-Indic digits up to 99, and 10000
    // becomes 99 with a plus.
    void badgeTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("negative") << -3 << "";
        QTest::newRow("one") << 1 << "١";
        QTest::newRow("twelve") << 12 << "١٢";
        QTest::newRow("the most") << 99 << "٩٩";
        QTest::newRow("beyond") << 10000 << "٩٩+";
    }

    void badgeTexts()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(NewSinceVisit::badgeText(count), text);
    }

    void visitsBelongToTheirMerchant()
    {
        QTemporaryDir dir;
        const DataFolder root(dir.path());
        const auto first = root.merchantFolder(QStringLiteral("777123456"));
        const auto second = root.merchantFolder(QStringLiteral("777000111"));
        QVERIFY(first && second);
        QCOMPARE(LastVisits::lastVisit(first, Place::OrdersLog), std::nullopt);

        // A second visit to one place replaces its time and leaves the other place alone: the log
        // ends at VISIT + 9, conversations stay at VISIT + 5.
        LastVisits::recordVisit(first, Place::OrdersLog, VISIT);
        LastVisits::recordVisit(first, Place::Conversations, VISIT + 5);
        LastVisits::recordVisit(first, Place::OrdersLog, VISIT + 9);
        QCOMPARE(LastVisits::lastVisit(first, Place::OrdersLog), VISIT + 9);
        QCOMPARE(LastVisits::lastVisit(first, Place::Conversations), VISIT + 5);

        QCOMPARE(LastVisits::lastVisit(second, Place::OrdersLog), std::nullopt);
        QCOMPARE(LastVisits::lastVisit(second, Place::Conversations), std::nullopt);
        // A visits file in the root would be shared by the merchants, so none may appear there.
        QVERIFY(!root.exists(DataFolder::LAST_VISITS_FILE));

        // A merchant without a folder keeps nothing.
        LastVisits::recordVisit(std::nullopt, Place::OrdersLog, VISIT);
        QCOMPARE(LastVisits::lastVisit(std::nullopt, Place::OrdersLog), std::nullopt);
    }

    // Covers two ways of being unreadable: bytes that are no settings file, then a proper one
    // whose values are no times. Neither may pass for a visit: true taken as 1 would be a time
    // long past and make nearly every dated record new.
    void unreadableVisitsFileCountsAsNoVisit()
    {
        QTemporaryDir dir;
        const auto folder = DataFolder(dir.path()).merchantFolder(QStringLiteral("777123456"));
        QVERIFY(AtomicFile::write(folder->filePath(DataFolder::LAST_VISITS_FILE), "\x01 no ini [["));
        QCOMPARE(LastVisits::lastVisit(folder, Place::OrdersLog), std::nullopt);
        QVERIFY(AtomicFile::write(folder->filePath(DataFolder::LAST_VISITS_FILE),
            "[visits]\norders_log=\"soon\"\nconversations=true\n"));
        QCOMPARE(LastVisits::lastVisit(folder, Place::OrdersLog), std::nullopt);
        QCOMPARE(LastVisits::lastVisit(folder, Place::Conversations), std::nullopt);
        // Recording over it writes a good file again.
        LastVisits::recordVisit(folder, Place::Conversations, VISIT);
        QCOMPARE(LastVisits::lastVisit(folder, Place::Conversations), VISIT);
    }

    // The wait runs to the next whole unit of the one shown. 150 seconds show two minutes and
    // change at 180, so 30000 ms; 2 hours and 59 seconds (7259) change at 10800, so 3541000 ms.
    // The noun follows Arabic counting: forms of their own for one and two, a plural for 3 to 10,
    // a singular from 11.
    void refreshAgeLines_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("line");
        QTest::addColumn<qint64>("msUntilChange");
        QTest::newRow("just now") << qint64(0) << "آخر تحديث: الآن" << qint64(60000);
        // An age below zero counts as 0, so the wait is one minute and not six.
        QTest::newRow("ahead of now") << qint64(-300) << "آخر تحديث: الآن" << qint64(60000);
        QTest::newRow("59 seconds") << qint64(59) << "آخر تحديث: الآن" << qint64(1000);
        QTest::newRow("a minute") << qint64(60) << "آخر تحديث: منذ دقيقة" << qint64(60000);
        QTest::newRow("two minutes") << qint64(150) << "آخر تحديث: منذ دقيقتين" << qint64(30000);
        QTest::newRow("five minutes") << qint64(5 * 60) << "آخر تحديث: منذ ٥ دقائق" << qint64(60000);
        QTest::newRow("ten minutes") << qint64(10 * 60) << "آخر تحديث: منذ ١٠ دقائق" << qint64(60000);
        QTest::newRow("eleven minutes") << qint64(11 * 60) << "آخر تحديث: منذ ١١ دقيقة" << qint64(60000);
        QTest::newRow("an hour") << qint64(3600) << "آخر تحديث: منذ ساعة" << qint64(3600000);
        QTest::newRow("two hours") << qint64(2 * 3600 + 59) << "آخر تحديث: منذ ساعتين" << qint64(3541000);
        QTest::newRow("three hours") << qint64(3 * 3600) << "آخر تحديث: منذ ٣ ساعات" << qint64(3600000);
        QTest::newRow("23 hours") << qint64(23 * 3600) << "آخر تحديث: منذ ٢٣ ساعة" << qint64(3600000);
        QTest::newRow("a day") << qint64(86400) << "آخر تحديث: منذ يوم" << qint64(86400000);
        QTest::newRow("two days") << qint64(2 * 86400) << "آخر تحديث: منذ يومين" << qint64(86400000);
        QTest::newRow("four days") << qint64(4 * 86400) << "آخر تحديث: منذ ٤ أيام" << qint64(86400000);
        QTest::newRow("forty days") << qint64(40 * 86400) << "آخر تحديث: منذ ٤٠ يومًا" << qint64(86400000);
        // At 100 the noun changes form again from the one used at 40.
        QTest::newRow("a hundred days") << qint64(100 * 86400) << "آخر تحديث: منذ ١٠٠ يوم" << qint64(86400000);
    }

    void refreshAgeLines()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, line);
        QFETCH(qint64, msUntilChange);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(VISIT, Qt::UTC);
        const QDateTime broughtIn = now.addSecs(-ageSeconds);
        QCOMPARE(RefreshAge::line(broughtIn, now), line);
        QCOMPARE(RefreshAge::msUntilChange(broughtIn, now), msUntilChange);
    }

    void nothingBroughtInSaysNothing()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(VISIT, Qt::UTC);
        QCOMPARE(RefreshAge::line(std::nullopt, now), QString());
        // An invalid QDateTime counts as no time at all and gives the same empty line.
        QCOMPARE(RefreshAge::line(QDateTime(), now), QString());
    }
};

QTEST_APPLESS_MAIN(SinceLastVisitTest)
#include "tst_sincelastvisit.moc"
