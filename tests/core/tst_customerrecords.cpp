/*
 * Checks how customer records in JSON are read into cards and sorted newest first. Most tests are
 * table-driven: a slot with the suffix _data fills rows, and the slot of the same name runs once
 * for each row, fetching the columns by name. Dates are tested in layers: first text to timestamp,
 * then the order of two merged lists, then agreement between the sort and the card's own reading
 * of a date. The sort hands back pointers to records in the lists it was given, so the tests keep
 * those lists in local variables while the pointers are in use.
 */
#include "customerrecord.h"
#include "jsonread.h"

#include <QTest>

using Json = nlohmann::ordered_json;

namespace {
// Stands in for an absent optional value, so that "no phone" and "no card" can be compared as
// plain text in the same column as real values.
const QString NONE = QStringLiteral("<none>");

// Picks a card value by the name given in a table row, which lets one test body cover all the
// lookups. The names are those of the "item" column and need not match the field names: "summary"
// and "card" are examples of rows that rely on this mapping.
QString item(const CustomerRecord::Card &card, const QString &name)
{
    if (name == "type")
        return card.type;
    if (name == "date")
        return card.date;
    if (name == "name")
        return card.customerName;
    if (name == "phone")
        return card.customerPhone.value_or(NONE);
    if (name == "address")
        return card.address;
    if (name == "summary")
        return card.summary;
    if (name == "card")
        return card.cardOrDeviceNumber.value_or(NONE);
    if (name == "complaint")
        return card.isComplaint ? "yes" : "no";
    // A misspelt item name in a row turns into a text that differs from the expected value, so the
    // row fails and shows the name.
    return "unknown item " + name;
}

// The result of the parse is dereferenced unchecked, so rows must hold well-formed JSON. It
// returns a list of its own, which the caller has to keep while using pointers into it.
Json parsed(const QByteArray &text) { return *JsonRead::parse(text); }
}

// Qt Test finds the tests through the meta-object, so a test must be a private slot, and a data
// slot must keep the exact name of its test plus _data.
class CustomerRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void timestamps_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("timestamp");
        // Dates without a zone count as UTC: midnight on 2024-12-25 is 1735084800, and 10:00 adds
        // 36000 seconds to give the 1735120800 of the next row.
        QTest::newRow("year-month-day") << "2024-12-25" << qint64(1735084800);
        QTest::newRow("day/month/year time") << "25/12/2024 10:00" << qint64(1735120800);
        QTest::newRow("ISO with zone") << "2024-12-24T23:59:59Z" << qint64(1735084799);
        QTest::newRow("ISO with fraction") << "2024-12-25T14:30:00.000Z" << qint64(1735137000);
        QTest::newRow("ISO without seconds") << "2024-12-25T14:30" << qint64(1735137000);
        QTest::newRow("ISO without time") << "2024-12-25T" << qint64(1735084800);
        QTest::newRow("day first with T") << "25-12-2024T10:00:00" << qint64(1735120800);
        QTest::newRow("year/month/day time") << "2026/12/29 18:45" << qint64(1798569900);
        QTest::newRow("time up to the next space") << " 2024-12-25 14:30:00 مساءً " << qint64(1735137000);
        // A time of four characters is ignored, so 9:15 gives midnight. With seconds, as in the
        // next row, the hour may have one digit: 9:15:00 adds 33300 seconds to 1735084800.
        QTest::newRow("short time counts as midnight") << "2024-12-25 9:15" << qint64(1735084800);
        QTest::newRow("seven-character time") << "2024-12-25 9:15:00" << qint64(1735118100);
        // The first part is taken as the day when the year comes last, so 25 lands in the month
        // and is out of range. A result of 0 marks a date that could not be read.
        QTest::newRow("month first gives none") << "12/25/2024" << qint64(0);
        QTest::newRow("no such day") << "2024-02-30" << qint64(0);
        QTest::newRow("month 13") << "2024-13-01" << qint64(0);
        QTest::newRow("hour 25") << "2024-12-25 25:00" << qint64(0);
        QTest::newRow("minute 60") << "2024-12-25 10:60" << qint64(0);
        QTest::newRow("letters in the date") << "2024-1x-25" << qint64(0);
        QTest::newRow("two parts") << "2024-12" << qint64(0);
        QTest::newRow("garbage") << "garbage" << qint64(0);
        QTest::newRow("Arabic text") << QStringLiteral("غير محدد") << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blank") << "  " << qint64(0);
        // A text that is just a whole number is taken as the timestamp itself, with no calendar
        // conversion.
        QTest::newRow("whole number") << "1797783600" << qint64(1797783600);
        QTest::newRow("signed whole number") << "+5" << qint64(5);
        QTest::newRow("negative whole number") << "-86400" << qint64(-86400);
        QTest::newRow("huge whole number saturates") << "99999999999999999999999" << std::numeric_limits<qint64>::max();
        // The lower limit is the negated maximum, one above the smallest qint64.
        QTest::newRow("huge negative saturates") << "-99999999999999999999999" << -std::numeric_limits<qint64>::max();
        QTest::newRow("a lone sign") << "-" << qint64(0);
    }

    void timestamps()
    {
        QFETCH(QString, date);
        QFETCH(qint64, timestamp);
        QCOMPARE(CustomerRecord::_parse_to_timestamp(date), timestamp);
    }

    void hugeYearsDoNotOverflow()
    {
        // A year of fourteen nines comes to about 3e21 seconds, far beyond the qint64 maximum of
        // about 9.2e18. Wrapped arithmetic could sort it below ordinary dates, so only its place
        // after the year 9999 is checked, not an exact value.
        QVERIFY(CustomerRecord::_parse_to_timestamp("99999999999999-01-01")
            > CustomerRecord::_parse_to_timestamp("9999-12-31T23:59:59"));
    }

    void order_data()
    {
        QTest::addColumn<QByteArray>("complaints");
        QTest::addColumn<QByteArray>("orders");
        QTest::addColumn<QStringList>("ids");
        // The date is found at the top level, under "fields" and under "attributes". By time, b is
        // 1735120800, a is 1735084800 and c is 1735084799, just one second behind a.
        QTest::newRow("mixed forms by time")
            << QByteArray(
                   R"([{"id": "a", "date": "2024-12-25"}, {"id": "c", "fields": {"date": "2024-12-24T23:59:59Z"}}])")
            << QByteArray(R"([{"id": "b", "attributes": {"Date": "25/12/2024 10:00"}}])")
            << QStringList { "b", "a", "c" };
        QTest::newRow("dated before undated")
            << QByteArray(R"([{"id": "none"}])") << QByteArray(R"([{"id": "dated", "date": "2024-12-25"}])")
            << QStringList { "dated", "none" };
        // Both timestamps are 0, so the texts decide, and any text is greater than an empty one.
        QTest::newRow("an unreadable date before none")
            << QByteArray(R"([{"id": "none", "date": ""}])") << QByteArray(R"([{"id": "text", "date": "12/25/2024"}])")
            << QStringList { "text", "none" };
        // "missing" must come after "zzz". If the card's Arabic default date served as the sort
        // key, it would come first, because its UTF-8 bytes are greater than those of Latin
        // letters.
        QTest::newRow("readable, unreadable and missing dates")
            << QByteArray(R"([{"id": "garbage", "date": "zzz"}, {"id": "missing"}])")
            << QByteArray(R"([{"id": "old", "date": "1999-01-01"}, {"id": "new", "date": "2030-01-01"}])")
            << QStringList { "new", "old", "garbage", "missing" };
        QTest::newRow("unreadable dates by text, greater first")
            << QByteArray(R"([{"id": "b", "date": "bbb"}, {"id": "c", "date": "ccc"}])")
            << QByteArray(R"([{"id": "a", "date": "aaa"}])") << QStringList { "c", "b", "a" };
        QTest::newRow("equal dates keep complaints before orders, in their order")
            << QByteArray(R"([{"id": "c1", "date": "2024-05-05"}, {"id": "c2", "date": "2024-05-05"}])")
            << QByteArray(R"([{"id": "o1", "date": "2024-05-05"}, {"id": "o2", "date": "2024-05-05"}])")
            << QStringList { "c1", "c2", "o1", "o2" };
        // Both texts mean midnight on the same day, so the tie is broken by text: the second
        // character "5" is greater than "0".
        QTest::newRow("same time in other forms keeps the greater text first")
            << QByteArray(R"([{"id": "slash", "date": "25/12/2024"}])")
            << QByteArray(R"([{"id": "iso", "date": "2024-12-25"}])") << QStringList { "slash", "iso" };
        // The huge number saturates at the qint64 maximum and so leads; then 1798369500 comes
        // before 1797783600.
        QTest::newRow("timestamps stored as numbers and texts")
            << QByteArray(R"([{"id": "number", "fields": {"التاريخ": 1797783600}}])")
            << QByteArray(R"([{"id": "text", "date": "1798369500"}, {"id": "huge", "date": "99999999999999999999"}])")
            << QStringList { "huge", "text", "number" };
        // Neither null nor a lone object counts as a list, so the object with id "x" is not taken
        // for a record.
        QTest::newRow("no lists") << QByteArray("null") << QByteArray(R"({"id": "x"})") << QStringList {};
    }

    void order()
    {
        QFETCH(QByteArray, complaints);
        QFETCH(QByteArray, orders);
        QFETCH(QStringList, ids);
        const Json complaintList = parsed(complaints);
        const Json orderList = parsed(orders);
        QStringList actual;
        // A record without an id would show up as "?" in the compared list.
        for (const Json *record : CustomerRecord::_sort_items_descending(complaintList, orderList))
            actual << JsonRead::text(*record, "id", "?");
        QCOMPARE(actual, ids);
    }

    // Sorting by the record-to-record rule is undefined on such lists; the key still gives one order.
    void anyMixEndsInOneOrder()
    {
        Json complaints = Json::array();
        const char *dates[] = { "2024-12-25", "zzz", "", "25/12/2024 10:00", "aaa", "1700000000", "12/25/2024" };
        // Mixes seven dates, readable and unreadable, in a pattern that repeats every 21 records
        // and holds each date three times per round. For i = 3 the index is (15 + 1) % 7 = 2, the
        // empty date.
        for (int i = 0; i < 200; ++i)
            complaints.push_back({ { "id", std::to_string(i) }, { "date", dates[(i * 5 + i / 3) % 7] } });
        Json sorted = Json::array();
        // The second list is empty, so no returned pointer refers to that temporary.
        for (const Json *record : CustomerRecord::_sort_items_descending(complaints, Json::array()))
            sorted.push_back(*record);
        QCOMPARE(sorted.size(), complaints.size());
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const QString before = CustomerRecord::_get_raw_date(sorted[i - 1]);
            const QString after = CustomerRecord::_get_raw_date(sorted[i]);
            const qint64 beforeTime = CustomerRecord::_parse_to_timestamp(before);
            const qint64 afterTime = CustomerRecord::_parse_to_timestamp(after);
            // Checking neighbours is enough because time followed by text is a transitive order.
            // Equality is allowed since the seven dates recur among the 200 records.
            QVERIFY(beforeTime > afterTime || (beforeTime == afterTime && before.toUtf8() >= after.toUtf8()));
        }
        // Sorting a sorted list must leave each record where it is. Comparing addresses rather
        // than contents also catches records with equal dates changing places.
        const std::vector<const Json *> again = CustomerRecord::_sort_items_descending(sorted, Json::array());
        for (std::size_t i = 0; i < again.size(); ++i)
            QCOMPARE(again[i], &sorted[i]);
    }

    // The sort reads dates in place; it must put records where the card's own reading of their dates would.
    void sortReadsDatesAsTheCardDoes_data()
    {
        QTest::addColumn<QByteArray>("records");
        // Rows hold records only; the expected order is worked out in the test from the card's
        // reading.
        QTest::newRow("keys in any case, padded, under fields or attributes") << QByteArray(
            R"([{"DATE ": "2024-12-25"}, {"fields": {" Date": "2024-12-26"}}, {"attributes": {"dAtE": "2024-12-24"}}])");
        // Reading 2020-01-01 puts this record behind the one from 2025, while reading the second
        // key, 2030-01-01, would put it ahead.
        QTest::newRow("the first of two keys that read the same wins")
            << QByteArray(R"([{"Date": "2020-01-01", "date": "2030-01-01"}, {"date": "2025-01-01"}])");
        QTest::newRow("a blank or null date falls back to the Arabic name")
            << QByteArray(R"([{"date": "  ", "التاريخ": "2030-01-01"}, {"date": null, " التاريخ ": "2031-01-01"},
                             {"التاريخ": "2029-01-01"}])");
        // The literals are split after the \x escapes because such an escape swallows every hex
        // digit that follows, and "da" or "2031" would become part of it. The bytes are a no-break
        // space and an ideographic space; the last key contains an accented letter and is not
        // "date".
        QTest::newRow("keys and texts padded with spaces from outside ASCII")
            << QByteArray("[{\"\xC2\xA0"
                          "date\": \"2030-01-01\"}, {\"date\": \"\xE3\x80\x80"
                          "2031-01-01\xC2\xA0\"},"
                          "{\"date\": \"2029-01-01\"}, {\"d\xC3\xA4te\": \"2040-01-01\"}]");
        QTest::newRow("numbers, flags and texts outside ASCII")
            << QByteArray(R"([{"date": 1797783600}, {"date": 1797783600.0}, {"date": "1797783600"}, {"date": true},
                             {"date": "٢٠٢٤-١٢-٢٥"}, {"date": "2024-12-25 14:30 مساءً"}, {"date": {"day": 1}},
                             {"date": "2024-12-25 12€"}])");
        // Numbers and texts in the list still have to appear in the result, since the expected
        // list has a pointer for each element.
        QTest::newRow("records that are not objects")
            << QByteArray(R"([1, "text", {"fields": 3, "date": "2024-01-01"}])");
    }

    void sortReadsDatesAsTheCardDoes()
    {
        QFETCH(QByteArray, records);
        const Json list = parsed(records);
        std::vector<const Json *> expected;
        for (const Json &record : list)
            expected.push_back(&record);
        // This is the reference order: later time first, then greater text, with ties left in list
        // order by the stable sort. The texts are compared as UTF-8 bytes because QString compares
        // UTF-16 units, which can order characters outside the basic plane differently.
        std::stable_sort(expected.begin(), expected.end(), [](const Json *a, const Json *b) {
            const QString dateA = CustomerRecord::_get_raw_date(*a);
            const QString dateB = CustomerRecord::_get_raw_date(*b);
            const qint64 timeA = CustomerRecord::_parse_to_timestamp(dateA);
            const qint64 timeB = CustomerRecord::_parse_to_timestamp(dateB);
            return timeA != timeB ? timeA > timeB : dateA.toUtf8() > dateB.toUtf8();
        });
        QCOMPARE(CustomerRecord::_sort_items_descending(list, Json::array()), expected);
    }

    void lookups_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        const QByteArray empty = "{}";
        QTest::newRow("type default") << empty << "type" << QStringLiteral("طلب");
        QTest::newRow("date default") << empty << "date" << QStringLiteral("غير محدد");
        QTest::newRow("name default") << empty << "name" << QStringLiteral("عميل غير معروف");
        QTest::newRow("no phone") << empty << "phone" << NONE;
        QTest::newRow("address default") << empty << "address" << QStringLiteral("لم يحدد العنوان");
        QTest::newRow("summary default") << empty << "summary" << QStringLiteral("لا توجد تفاصيل إضافية مسجلة.");
        QTest::newRow("no card") << empty << "card" << NONE;
        QTest::newRow("default type is an order") << empty << "complaint"
                                                  << "no";

        QTest::newRow("keys lower-cased and trimmed") << QByteArray(R"({" Customer_Name ": "Ali"})") << "name"
                                                      << "Ali";
        // One source is chosen for the record: "fields" if it is an object, otherwise "attributes"
        // if that is one, otherwise the top level, as the next two rows show.
        QTest::newRow("fields first") << QByteArray(
            R"({"fields": {"name": "F"}, "attributes": {"name": "A"}, "name": "T"})")
                                      << "name"
                                      << "F";
        QTest::newRow("attributes when fields is no object")
            << QByteArray(R"({"fields": "x", "attributes": {"name": "A"}, "name": "T"})") << "name"
            << "A";
        QTest::newRow("top level when neither is an object")
            << QByteArray(R"({"fields": null, "attributes": [1], "name": "T"})") << "name"
            << "T";
        // The lookup goes through its own list of keys, so the Arabic key wins even though it is
        // written second in the record.
        QTest::newRow("key list order, not record order")
            << QByteArray(R"({"name": "second", "اسم العميل": "first"})") << "name"
            << "first";
        QTest::newRow("blank and null values passed over")
            << QByteArray(R"({"اسم العميل": "  ", "customer_name": null, "cuetomer_name": "Hoda"})") << "name"
            << "Hoda";
        QTest::newRow("value trimmed") << QByteArray(R"({"address": "  عدن  "})") << "address" << QStringLiteral("عدن");
        // Both keys become "name" once trimmed and lower-cased. The ordered JSON type keeps keys
        // as written, which gives "first" a meaning here.
        QTest::newRow("first of two keys made equal wins")
            << QByteArray(R"({"Name": "first", "name ": "second"})") << "name"
            << "first";
        // Certain fixed texts in the phone field say the number is the sender's and are not
        // numbers, so the search moves on to the next phone key.
        QTest::newRow("phone placeholder passed over")
            << QByteArray(R"({"phone": "الرقم المرسل", "mobile": "966501234567"})") << "phone"
            << "966501234567";
        QTest::newRow("trimmed placeholder passed over")
            << QByteArray(R"({"customer_phone": " الرقم الذي يراسل منه العميل "})") << "phone" << NONE;
        // The placeholder texts are skipped for the phone only; as a name the same text is kept.
        QTest::newRow("placeholder text kept outside the phone")
            << QByteArray(R"({"name": "الرقم المرسل"})") << "name" << QStringLiteral("الرقم المرسل");
        QTest::newRow("phone stored as a number") << QByteArray(R"({"phone": 967733445566})") << "phone"
                                                  << "967733445566";
        // A whole real must come out without a fraction or exponent, or the phone number would be
        // spoilt.
        QTest::newRow("phone stored as a real") << QByteArray(R"({"phone": 967733445566.0})") << "phone"
                                                << "967733445566";
        QTest::newRow("last phone key") << QByteArray(R"({"phone-watsap": "967711223344"})") << "phone"
                                        << "967711223344";
        QTest::newRow("date stored as a number") << QByteArray(R"({"التاريخ": 1797783600})") << "date"
                                                 << "1797783600";
        // The card shows the stored text, trimmed but not converted, while sorting uses the parsed
        // time.
        QTest::newRow("date shown as stored") << QByteArray(R"({"date": " 25/12/2024 10:00 "})") << "date"
                                              << "25/12/2024 10:00";
        QTest::newRow("device number") << QByteArray(R"({"رقم الجهاز": "IMEI 1"})") << "card"
                                       << "IMEI 1";
        QTest::newRow("card number before device number")
            << QByteArray(R"({"رقم الجهاز": "IMEI 1", "رقم الكرت": "C-7"})") << "card"
            << "C-7";
        QTest::newRow("summary under its Arabic column")
            << QByteArray(R"({"description": "d", "تفاصيل الطلب+والمحادثة": "s"})") << "summary"
            << "s";
        QTest::newRow("an object value as its text") << QByteArray(R"({"details": {"a": 1}})") << "summary"
                                                     << R"({"a":1})";
        QTest::newRow("markup kept as typed") << QByteArray(R"({"details": "<b>x</b>"})") << "summary"
                                              << "<b>x</b>";
        QTest::newRow("Arabic complaint") << QByteArray(R"({"type": "شكوى جودة"})") << "complaint"
                                          << "yes";
        QTest::newRow("complaint inside a text") << QByteArray(R"({"category": "customer complaint"})") << "complaint"
                                                 << "yes";
        // The search for "complaint" is case-sensitive, so a capital C does not match and the
        // record counts as an order.
        QTest::newRow("capital C is an order") << QByteArray(R"({"ticket_type": "Complaint"})") << "complaint"
                                               << "no";
        // The first type key with a value settles the matter; the complaint text under "category"
        // is not consulted.
        QTest::newRow("ticket type first")
            << QByteArray(R"({"category": "شكوى", "ticket_type": "طلب شراء"})") << "complaint"
            << "no";
    }

    void lookups()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, item);
        QFETCH(QString, expected);
        // The fetched local variable named item hides the helper function, so the call needs the
        // leading ::.
        QCOMPARE(::item(CustomerRecord::card(parsed(record)), item), expected);
    }

    void recordsOfOtherKindsGetDefaults()
    {
        // A text, a number, null and an array are not objects, yet each must still give a card
        // with the defaults and no phone.
        for (const char *text : { "\"text\"", "5", "null", "[]" }) {
            const CustomerRecord::Card card = CustomerRecord::card(parsed(text));
            QCOMPARE(card.customerName, QStringLiteral("عميل غير معروف"));
            QVERIFY(!card.customerPhone);
        }
    }
};

// Runs with a core application only, so no display is needed. The .moc include must follow because
// the class with Q_OBJECT is defined in a source file, not a header.
QTEST_GUILESS_MAIN(CustomerRecordsTest)
#include "tst_customerrecords.moc"
