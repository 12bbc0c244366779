/*
 * Checks how the backend's JSON answers are read, filtered and cached, and the rules for phone
 * numbers, country codes and failure texts. JsonRead parses an answer and looks values up, giving
 * a fallback for one that is missing or does not read. MerchantDataCache::applyAnswer filters the
 * lists, keeps the records compactly and reads their dates beside them, so positions in the dates
 * and in the records have to agree. Tests with a _data slot run once per row of its table.
 */
#include "failuremessages.h"
#include "jsonread.h"
#include "merchantdatacache.h"
#include "phonechecks.h"

#include <QStringList>
#include <QTest>
#include <cmath>

using Json = nlohmann::ordered_json;

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    // Fractions are cut toward zero, and numbers too big for an int stop at its largest value. The
    // fallback is -1, which no readable row expects, so it shows only where nothing could be read.
    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray(R"({"n": 12})") << 12;
        QTest::newRow("fraction cut") << QByteArray(R"({"n": 12.9})") << 12;
        QTest::newRow("negative fraction cut toward zero") << QByteArray(R"({"n": -3.7})") << -3;
        QTest::newRow("text") << QByteArray(R"({"n": "40"})") << 40;
        QTest::newRow("text with fraction") << QByteArray(R"({"n": " 7.5 "})") << 7;
        QTest::newRow("too large saturates") << QByteArray(R"({"n": 99999999999})") << std::numeric_limits<int>::max();
        QTest::newRow("too large real saturates") << QByteArray(R"({"n": 1e30})") << std::numeric_limits<int>::max();
        // 2^64 - 1 parses as an unsigned number; cast to a signed one it would be -1, the very
        // fallback.
        QTest::newRow("unsigned too large")
            << QByteArray(R"({"n": 18446744073709551615})") << std::numeric_limits<int>::max();
        QTest::newRow("not a number") << QByteArray(R"({"n": "many"})") << -1;
        QTest::newRow("absent") << QByteArray(R"({})") << -1;
        QTest::newRow("flag") << QByteArray(R"({"n": true})") << -1;
    }

    void wholeNumbers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        // The optional is opened unchecked, so each row has to be a well-formed object.
        QCOMPARE(JsonRead::wholeNumber(*JsonRead::parseObject(answer), "n", -1), expected);
    }

    void wrongKindsCountAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("number") << QByteArray("12");
        QTest::newRow("object") << QByteArray(R"({"a":1})");
        QTest::newRow("array") << QByteArray("[true]");
        QTest::newRow("text") << QByteArray(R"("yes")");
        QTest::newRow("flag") << QByteArray("true");
        // 1e400 does not fit a double, so the parser may refuse the whole text; the row then ends
        // early, with no field to look up.
        QTest::newRow("huge number") << QByteArray("1e400");
        // Text-to-number conversions often accept such words, yet real has to stay finite.
        QTest::newRow("NaN text") << QByteArray(R"("NaN")");
        QTest::newRow("Infinity text") << QByteArray(R"("Infinity")");
    }

    // Every lookup takes a value only of its own kind and never throws on another.
    void wrongKindsCountAsAbsent()
    {
        QFETCH(QByteArray, value);
        const auto object = JsonRead::parseObject("{\"v\":" + value + "}");
        if (!object)
            return;
        const Json *field = JsonRead::member(*object, "v");
        QCOMPARE(JsonRead::text(*object, "v", "-").toStdString() == "-", !field->is_string());
        QCOMPARE(JsonRead::flag(*object, "v", false), field->is_boolean() && *field == true);
        QVERIFY(std::isfinite(JsonRead::real(*object, "v", 0)));
        // Called only to show that it does not throw; the result is free to differ by row.
        JsonRead::wholeNumber(*object, "v", 0);
        // Addresses are compared: with no inner record to step into, recordData gives back the
        // same object, not a copy.
        QCOMPARE(&JsonRead::recordData(*field), field);
    }

    void nestingIsBoundedBeforeParsing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        const auto nested = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
        // The object around the arrays is a level too, so MAX_NESTING_DEPTH - 1 arrays reach the
        // bound and one more passes it.
        QTest::newRow("at the bound") << "{\"a\":" + nested(JsonRead::MAX_NESTING_DEPTH - 1) + "}" << true;
        QTest::newRow("one past") << "{\"a\":" + nested(JsonRead::MAX_NESTING_DEPTH) + "}" << false;
        QTest::newRow("100000 levels then a key") << "{\"a\":" + nested(100000) + ",\"b\":1}" << false;
        QTest::newRow("brackets inside strings") << "{\"a\":\"" + QByteArray(1000, '[') + "\"}" << true;
        // The string holds a quote and then 1000 braces; a scan that ended it at the escaped quote
        // would count the braces as levels.
        QTest::newRow("escaped quote does not end a string") << "{\"a\":\"\\\"" + QByteArray(1000, '{') + "\"}" << true;
    }

    void nestingIsBoundedBeforeParsing()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        QCOMPARE(JsonRead::parseObject(text).has_value(), parses);
    }

    void recordsAreFilteredInOrder()
    {
        const Json entries = Json::parse(
            R"([{"fields": {}}, {"id": 4}, "text", 5, {}, {"fields": "x"}, {"fields": {"name": "a"}}, null])");
        // Left out are entries that are no object, empty ones, and those whose fields is empty or
        // not an object. The two that remain keep their order.
        const Json kept = MerchantDataCache::filterRecords(&entries);
        QCOMPARE(JsonRead::dump(kept), QByteArray(R"([{"id":4},{"fields":{"name":"a"}}])"));
    }

    void answerFiguresTakeTheirDefaults()
    {
        MerchantDataCache cache;
        cache.applyAnswer(Json::parse(R"({"success": true, "products": [{"id": 1}, {"id": 2}, {}]})"));
        // With no total in the answer, the records kept are counted, and the empty third product
        // is not among them. The next four figures are absent and take defaults.
        QCOMPARE(cache.cache_total_products, 2);
        QCOMPARE(cache.cache_business_name, QStringLiteral(" Kavora"));
        QCOMPARE(cache.cache_package_expiry, QStringLiteral("غير محدد"));
        QCOMPARE(cache.cache_remaining_chats, 0);
        QVERIFY(!cache.cache_employee_status);
        QVERIFY(cache.is_cache_valid);
    }

    // Kept compact, a record reads back as the backend wrote it: its key order, its kinds of
    // number, its texts in any script, whatever its place among the others.
    void cachedRecordsReadBackWhole_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("key order") << QByteArray(R"({"fields":{"zeta":1,"alpha":2,"mid":3}})");
        // 3.0 has to stay a real and 18446744073709551615 unsigned, or they would be written back
        // as 3 and -1.
        QTest::newRow("numbers") << QByteArray(R"({"id":-7,"big":18446744073709551615,"price":49.5,"whole":3.0})");
        QTest::newRow("texts and nesting")
            << QByteArray(R"({"اسم العميل":"عميل ١","emoji":"📦","none":null,"ok":true,"list":[[],{},"x"]})");
        // Keys that differ only in case and blanks stay two keys; merging them would lose a value
        // or a spelling.
        QTest::newRow("same key spelled twice apart") << QByteArray(R"({"Date":"2024-01-01"," date ":"2025-01-01"})");
        QTest::newRow("extreme numbers") << QByteArray(
            R"({"min":-9223372036854775808,"minus one":-1,"zero":0,"tiny":1e-300,"huge":-1.5e+300})");
        QTest::newRow("names again at every depth") << QByteArray(R"({"id":{"id":[{"id":null},{"fields":"id"}]}})");
        QTest::newRow("long text") << QByteArray(R"({"description":")" + QByteArray(300, 'x') + R"("})");
    }
    void cachedRecordsReadBackWhole()
    {
        QFETCH(QByteArray, record);
        // Placed between two others, so a slip in where a record starts or ends shows in it or in
        // its neighbour.
        const QByteArray answer = R"({"products": [{"id": 1}, )" + record + R"(, {"id": 3}]})";
        MerchantDataCache cache;
        cache.applyAnswer(Json::parse(answer.toStdString()));
        QCOMPARE(cache.cache_products->size(), std::size_t(3));
        // Compared byte for byte, so the rows are spelled just as dump writes them, without
        // spaces.
        QCOMPARE(JsonRead::dump(cache.cache_products->at(1)), record);
        QCOMPARE(JsonRead::dump(cache.cache_products->at(2)), QByteArray(R"({"id":3})"));
    }

    // The dates read as the answer lands belong to the records kept, not to the answer's entries,
    // some of which are left out; and a later answer brings its own.
    void cachedDatesSortAsTheRecordsDo()
    {
        // Three complaints and two orders are kept, so positions 0 to 2 are c1, c2, c3, and 3 and
        // 4 are o1, o2. c3 is a number of seconds and the latest, o1 is 3 January 2024, c1 the day
        // before. c2, dated in Arabic-Indic digits, sorts with the unreadable "zzz" at the end,
        // and those two keep the order they were stored in.
        MerchantDataCache cache;
        cache.applyAnswer(Json::parse(R"({"complaints": [{}, {"id": "c1", "date": "2024-01-02"}, {"fields": {}},
            {"id": "c2", "fields": {"التاريخ": "٢٠٢٥-٠١-٠١"}}, {"id": "c3", "date": 1798000000}],
            "orders": [{"id": "o1", "date": "03/01/2024 10:00"}, "x", {"id": "o2", "date": "zzz"}]})"));
        // The sorted positions, in the complaints and then the orders kept.
        const auto ids = [&cache](const std::vector<std::size_t> &positions) {
            QStringList read;
            for (const std::size_t position : positions) {
                // The lists go in the order their dates are sorted in, complaints first; swapped,
                // position 3 would be c2 and not o1.
                const Json record = CompactRecords::at({ cache.cache_complaints, cache.cache_orders }, position);
                read << JsonRead::text(record, "id", "?");
            }
            return read;
        };
        QCOMPARE(ids(CustomerRecord::_sort_items_descending(*cache.cache_complaint_dates, *cache.cache_order_dates)),
            (QStringList { "c3", "o1", "c1", "c2", "o2" }));
        // This answer has no orders, so those of the first have to be gone, along with their
        // dates.
        cache.applyAnswer(Json::parse(R"({"complaints": [{"id": "new", "date": "2030-01-01"}]})"));
        QCOMPARE(ids(CustomerRecord::_sort_items_descending(*cache.cache_complaint_dates, *cache.cache_order_dates)),
            QStringList { "new" });
    }

    void badUtf8IsRepairedNotThrown()
    {
        Json value = Json::object();
        // These two bytes occur nowhere in valid UTF-8. The library's own dump throws on them by
        // default, so JsonRead::dump has to ask for something else.
        value["name"] = std::string("\xff\xfe ok");
        QVERIFY(!JsonRead::dump(value).isEmpty());
    }

    // One sign may stand before the digits, a minus included, but no blank is allowed and no digit
    // outside 0 to 9. The row of fifteen counts the sign: a plus and 14 digits.
    void phoneChecks_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("valid");
        QTest::newRow("five digits") << "12345" << false;
        QTest::newRow("plus and seven digits") << "+1234567" << true;
        QTest::newRow("seven digits") << "7771234" << true;
        QTest::newRow("blank among digits") << "777 1234" << false;
        QTest::newRow("lone sign") << "+" << false;
        QTest::newRow("minus sign") << "-7771234" << true;
        QTest::newRow("two signs") << "+-777123" << false;
        QTest::newRow("sixteen digits") << "1234567890123456" << false;
        QTest::newRow("fifteen with sign") << "+12345678901234" << true;
        QTest::newRow("arabic digits") << "٧٧٧١٢٣٤" << false;
    }

    void phoneChecks()
    {
        QFETCH(QString, phone);
        QFETCH(bool, valid);
        QCOMPARE(PhoneChecks::isValidPhoneNumber(phone), valid);
    }

    void countryCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("bare") << "967" << true;
        QTest::newRow("plus") << "+967" << true;
        QTest::newRow("lone plus") << "+" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "9a7" << false;
    }

    void countryCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(PhoneChecks::isValidCountryCode(code), valid);
    }

    // Outcome 0 leaves the row to its HTTP status. Other outcomes pick the transport text, and one
    // without a text of its own shows its number, as 5 does.
    void failureMessages_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot connect") << 2 << 0 << "فشل الاتصال: تأكد من تشغيل الإنترنت أو أن خادم Kavora-AI يعمل";
        QTest::newRow("cannot resolve") << 3 << 0 << "خطأ في الاتصال: عنوان الخادم غير صحيح (DNS Error)";
        QTest::newRow("time-out") << 13 << 0 << "انتهى وقت الطلب: خوادم Kavora-AI عليها ضغط حالياً";
        QTest::newRow("other outcome") << 5 << 0 << "خطأ شبكة داخلي رقم: 5";
        QTest::newRow("401") << 0 << 401 << "رقم الهاتف أو كلمة المرور غير صحيحة";
        QTest::newRow("403") << 0 << 403 << "رقم الهاتف أو كلمة المرور غير صحيحة";
        QTest::newRow("404") << 0 << 404 << "الخدمة المطلوبة غير موجودة في الخادم (404)";
        QTest::newRow("400") << 0 << 400 << "رفض السيرفر الطلب (كود: 400)";
        QTest::newRow("502") << 0 << 502 << "يوجد عطل مؤقت في خوادم Kavora-AI، حاول لاحقاً";
    }

    void failureMessages()
    {
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QString, message);
        QCOMPARE(outcome ? FailureMessages::forTransportOutcome(outcome) : FailureMessages::forHttpStatus(status),
            message);
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
