/*
 * Checks the data side of the conversation without drawing anything: the request body sent to the
 * assistant, the reading of its answers, the ready-made replies for failures, and the history
 * file. Results are turned back into JSON text and compared with literals, so a changed field
 * name, order or default shows up as a failed comparison. The history tests each work in a
 * temporary folder of their own and imitate a restart by loading a second ChatHistory from the
 * same folder.
 */
#include "assistantanswer.h"
#include "assistantreplies.h"
#include "assistantrequest.h"
#include "atomicfile.h"
#include "chatcontext.h"
#include "chathistory.h"
#include "datafolder.h"
#include "jsonread.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using Json = nlohmann::ordered_json;

namespace {
Json parsed(const char *text) { return Json::parse(text); }
// The ordered JSON type keeps fields as they were inserted, so comparing dumped bytes also
// compares their order.
QByteArray dumped(const Json &value) { return JsonRead::dump(value); }
}

class ConversationTest : public QObject {
    Q_OBJECT

private slots:
    void requestBodyKeepsItsFieldsInOrder();
    void targetProductOnlyInTheProductContexts_data();
    void targetProductOnlyInTheProductContexts();
    void addProductNeedsNameAndPrice();
    void contextChips();
    void answerBodies_data();
    void answerBodies();
    void failureRepliesCarryTheRetry();
    void historyKeepsTheNewestRecordsAcrossARestart();
    void aHugeMessageIsWrittenOffTheInterfaceThread();
    void historyFileReading_data();
    void historyFileReading();
};

void ConversationTest::requestBodyKeepsItsFieldsInOrder()
{
    AssistantRequest request;
    request.message = "  كم رصيدي؟ \n";
    request.context_id = ChatContext::PRODUCT_DATABASE;
    request.session_id = "s-1";
    request.phone_number = "777123456";
    request.user_sector = "phones";
    request.country_code = "967";
    request.is_first_time = false;
    request.max_products = 50;
    request.business_name = "متجر النور";
    // Brings no working hours and no delivery coverage, which the body then fills with a fixed
    // wording for an unknown value. The profile's address and is_updated go out under the keys
    // adress and is_ubdate; the server receives exactly these spellings, so they must not change
    // by accident.
    request.profile = parsed(R"({"address": "صنعاء", "is_updated": true})");
    request.has_cached_products = true;
    request.package_expiry = "2027-03-31";
    request.remaining_chats = 340;
    request.employee_active = true;
    request.total_all_time_chats = 1000;
    request.current_total_products = 8;
    // Goes out as target_product because the context set above is one of the product contexts.
    request.extra_data = parsed(R"({"product_name": "هاتف", "price": "100", "product_id": "p1"})");
    QCOMPARE(QString::fromUtf8(dumped(request.body())),
        QStringLiteral(R"({"message":"كم رصيدي؟","context_id":1,"session_id":"s-1","phone_number":"777123456",)"
                       R"("user_sector":"phones","country_code":"967","is_first_time":false,"MAX_PRODUCT":50,)"
                       R"("NAME":"متجر النور","is_ubdate":true,"adress":"صنعاء","working_hours":"غير محدد",)"
                       R"("delivery_coverage":"غير محدد","has_cached_products":true,"package_expiry":"2027-03-31",)"
                       R"("remaining_chats":340,"employee_active":true,"total_all_time_chats":1000,)"
                       R"("current_total_products":8,)"
                       R"("target_product":{"product_name":"هاتف","price":"100","product_id":"p1"}})"));
}

void ConversationTest::targetProductOnlyInTheProductContexts_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("carried");
    QTest::newRow("dashboard") << int(ChatContext::MAIN_DASHBOARD) << false;
    QTest::newRow("products") << int(ChatContext::PRODUCT_DATABASE) << true;
    QTest::newRow("add product") << int(ChatContext::ADD_PRODUCT) << true;
    QTest::newRow("recharge") << int(ChatContext::RECHARGE_BALANCE) << false;
}

void ConversationTest::targetProductOnlyInTheProductContexts()
{
    QFETCH(int, context);
    QFETCH(bool, carried);
    AssistantRequest request;
    request.context_id = context;
    // The same extra data goes into each row, so the context alone decides whether it is carried.
    request.extra_data = parsed(R"({"product_name": "x"})");
    const Json body = request.body();
    QCOMPARE(body.contains("target_product"), carried);
    QVERIFY(body["is_ubdate"] == Json(false));
    // Nineteen fields go out even from a request left almost at its defaults; target_product is
    // the twentieth.
    QCOMPARE(body.size(), carried ? 20U : 19U);
}

void ConversationTest::addProductNeedsNameAndPrice()
{
    using namespace ChatContext;
    QVERIFY(lacksProductDetails(ADD_PRODUCT, Json::object()));
    // An empty price counts as missing, while a price sent as a number is accepted. In the product
    // database context even an empty object lacks nothing.
    QVERIFY(lacksProductDetails(ADD_PRODUCT, parsed(R"({"product_name": "x", "price": ""})")));
    QVERIFY(!lacksProductDetails(ADD_PRODUCT, parsed(R"({"product_name": "x", "price": 5})")));
    QVERIFY(!lacksProductDetails(PRODUCT_DATABASE, Json::object()));
}

void ConversationTest::contextChips()
{
    using namespace ChatContext;
    QCOMPARE(chips(MAIN_DASHBOARD, true).size(), 4);
    QCOMPARE(chips(MAIN_DASHBOARD, false).first(), QStringLiteral("ايش اخر طلب وصلني؟"));
    QCOMPARE(chips(PRODUCT_DATABASE, false).size(), 3);
    QCOMPARE(chips(ADD_PRODUCT, false).size(), 1);
    QCOMPARE(chips(RECHARGE_BALANCE, false).size(), 3);
    // A context number without chips gives an empty list, with no fallback to the dashboard's.
    QVERIFY(chips(7, true).isEmpty());
}

void ConversationTest::answerBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("messages");
    // Keeps apart an answer that brings no suggestions and one whose list came out empty. The
    // suggestions column is compared just when this is true.
    QTest::addColumn<bool>("hasSuggestions");
    QTest::addColumn<QStringList>("suggestions");
    QTest::newRow("array of a string and an image")
        << QByteArray(R"(["مرحبا", {"type": "image", "url": "http://x/a.png", "caption": "c"}])")
        << QByteArray(R"([{"type":"text","text":"مرحبا"},{"type":"image","url":"http://x/a.png","caption":"c"}])")
        << false << QStringList();
    // A lone object is read as a list of one.
    QTest::newRow("object") << QByteArray(R"({"type": "video", "url": "https://v/1.mp4"})")
                            << QByteArray(R"([{"type":"video","url":"https://v/1.mp4"}])") << false << QStringList();
    QTest::newRow("not json") << QByteArray("<html>oops</html>")
                              << QByteArray(R"([{"type":"text","text":"<html>oops</html>"}])") << false
                              << QStringList();
    // A body that is a bare string keeps its quotes, since it is shown as it came; a string inside
    // an array, as in the first row, loses them.
    QTest::newRow("bare json string") << QByteArray("\"hello\"")
                                      << QByteArray(R"([{"type":"text","text":"\"hello\""}])") << false
                                      << QStringList();
    QTest::newRow("bare number") << QByteArray("42") << QByteArray(R"([{"type":"text","text":"42"}])") << false
                                 << QStringList();
    QTest::newRow("picture address sent as a body that is not json")
        << QByteArray("https://x/a.png") << QByteArray(R"([{"type":"text","text":"https://x/a.png"}])") << false
        << QStringList();
    QTest::newRow("empty array") << QByteArray("[]") << QByteArray("[]") << false << QStringList();
    QTest::newRow("other elements become text")
        << QByteArray(R"([12, true, [1]])")
        << QByteArray(R"([{"type":"text","text":"12"},{"type":"text","text":"true"},{"type":"text","text":"[1]"}])")
        << false << QStringList();
    // Each would draw an empty bubble.
    QTest::newRow("nothing to read is no message")
        << QByteArray(R"([null, "a", "  ", {"type": "text", "text": null}, {"text": ""}, {}, {"type": "image"}])")
        << QByteArray(R"([{"type":"text","text":"a"},{"type":"image"}])") << false << QStringList();
    QTest::newRow("an element that only brings suggestions is no message")
        << QByteArray(R"(["a", {"suggestion": ["x"]}])") << QByteArray(R"([{"type":"text","text":"a"}])") << true
        << QStringList { "x" };
    QTest::newRow("an empty body is no message") << QByteArray("") << QByteArray("[]") << false << QStringList();
    // The address is trimmed and its ending matched whatever the case, for a string and for the
    // text of an object without a type. A query after the ending, as in the third element, leaves
    // it text.
    QTest::newRow("picture address element with capitals")
        << QByteArray(R"([" HTTPS://X.COM/A.PNG ", {"text": "http://x/b.JpEg"}, "https://x/c.webp?x"])")
        << QByteArray(R"([{"type":"image","url":"HTTPS://X.COM/A.PNG","caption":""},)"
                      R"({"type":"image","url":"http://x/b.JpEg","caption":""},)"
                      R"({"type":"text","text":"https://x/c.webp?x"}])")
        << false << QStringList();
    QTest::newRow("an image address in a buttons text stays")
        << QByteArray(R"({"type": "buttons", "text": "http://x/a.png"})")
        << QByteArray(R"([{"type":"buttons","text":"http://x/a.png"}])") << false << QStringList();
    // The empty third list does not count, so the second one stays, with its number turned into
    // text.
    QTest::newRow("suggestions taken off, the last list wins")
        << QByteArray(R"([{"text": "a", "suggestion": ["x", " y "]}, {"text": "b", "suggestion": ["z", 3]},)"
                      R"( {"text": "c", "suggestion": []}])")
        << QByteArray(R"([{"text":"a"},{"text":"b"},{"text":"c"}])") << true << QStringList { "z", "3" };
    // Unlike an empty list, one whose entries are all blank does count, and gives an empty set of
    // chips.
    QTest::newRow("blanks-only suggestions remove every chip")
        << QByteArray(R"({"text": "a", "suggestion": ["  ", ""]})") << QByteArray(R"([{"text":"a"}])") << true
        << QStringList();
    // The field is taken out of the message all the same.
    QTest::newRow("suggestion that is not a list is dropped")
        << QByteArray(R"({"text": "a", "suggestion": "x"})") << QByteArray(R"([{"text":"a"}])") << false
        << QStringList();
}

void ConversationTest::answerBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, messages);
    QFETCH(bool, hasSuggestions);
    QFETCH(QStringList, suggestions);
    const AssistantAnswer answer = AssistantAnswer::fromBody(body);
    // Starts as an array, because a default Json dumps as null and an answer without messages must
    // compare as [].
    Json list = Json::array();
    for (const Json &message : answer.messages)
        list.push_back(message);
    QCOMPARE(QString::fromUtf8(dumped(list)), QString::fromUtf8(messages));
    // Checked before the optional is read, as an empty one must not be dereferenced.
    QCOMPARE(answer.suggestions.has_value(), hasSuggestions);
    if (hasSuggestions)
        QCOMPARE(*answer.suggestions, suggestions);
}

void ConversationTest::failureRepliesCarryTheRetry()
{
    const Json failure = AssistantReplies::connectionFailure("كم رصيدي؟");
    QVERIFY(failure["type"] == "buttons");
    QCOMPARE(JsonRead::text(failure, "text", {}),
        QStringLiteral("عذراً، حدث خطأ في الاتصال بالخادم. تأكد من اتصالك بالإنترنت وحاول مرة أخرى."));
    // The button's value is the question itself, so pressing it can send the same words again.
    QCOMPARE(dumped(failure["buttons"]), QByteArray(R"([{"label":"إعادة المحاولة 🔄","value":"كم رصيدي؟"}])"));
    const Json timeout = AssistantReplies::timeout("x");
    QVERIFY(JsonRead::text(timeout, "text", {}).startsWith(QStringLiteral("⏳ استغرق الرد")));
    QCOMPARE(dumped(timeout["buttons"][0]["value"]), QByteArray(R"("x")"));
    QCOMPARE(JsonRead::text(AssistantReplies::welcome(), "text", {}).count(u'\n'), 3);
}

void ConversationTest::historyKeepsTheNewestRecordsAcrossARestart()
{
    QTemporaryDir dir;
    const DataFolder folder(dir.path());
    ChatHistory history(folder);
    history.load();
    QVERIFY(history.isEmpty());
    // Goes one past the limit, so record 0 drops out and 1 becomes the oldest. The last record
    // expected below is number 200: it is even, hence the merchant's, and 200 % 4 gives context 0.
    for (int i = 0; i < ChatHistory::MAX_STORED_MESSAGES + 1; ++i)
        history.append({ Json { { "type", "text" }, { "text", std::to_string(i) } }, i % 2 == 0, i % 4 });
    QCOMPARE(history.records().size(), std::size_t(ChatHistory::MAX_STORED_MESSAGES));
    QVERIFY(history.records().front().data["text"] == "1");

    ChatHistory restarted(folder);
    restarted.load();
    QVERIFY(restarted.records() == history.records());
    // Read after a load, which waits for the pending writes; before that the file could be behind
    // the memory.
    const auto stored = JsonRead::parse(*AtomicFile::read(folder.filePath(DataFolder::CHAT_HISTORY_FILE)));
    QCOMPARE(stored->size(), std::size_t(ChatHistory::MAX_STORED_MESSAGES));
    QCOMPARE(dumped(stored->back()), QByteArray(R"({"data":{"type":"text","text":"200"},"is_user":true,"context":0})"));

    // Clearing leaves a file with an empty array and does not remove it. The load in between waits
    // for that write.
    restarted.clear();
    ChatHistory cleared(folder);
    cleared.load();
    QVERIFY(cleared.isEmpty());
    QCOMPARE(*AtomicFile::read(folder.filePath(DataFolder::CHAT_HISTORY_FILE)), QByteArray("[]"));
}

// Six million characters a message: writing the conversation grows with it (five of them take
// half a second), so the interface thread only hands the new record over, in a few milliseconds
// whatever the conversation holds (the bound leaves room for a busy machine); the file holds them
// all once a load has waited for the writes.
void ConversationTest::aHugeMessageIsWrittenOffTheInterfaceThread()
{
    QTemporaryDir dir;
    const DataFolder folder(dir.path());
    ChatHistory history(folder);
    const std::string text = QStringLiteral("**م** ").repeated(1'000'000).toStdString();
    for (int i = 0; i < 5; ++i) {
        // Built before the timer starts and then moved, so neither making the seven million bytes
        // of UTF-8 nor copying them into the argument is measured.
        ChatRecord record { Json { { "type", "text" }, { "text", text } }, false, 0 };
        QElapsedTimer elapsed;
        elapsed.start();
        history.append(std::move(record));
        const qint64 ms = elapsed.elapsed();
        QVERIFY2(ms < 100, qPrintable(QStringLiteral("append %1 took %2 ms").arg(i).arg(ms)));
    }

    ChatHistory restarted(folder);
    restarted.load();
    QCOMPARE(restarted.records().size(), std::size_t(5));
    // Comparing the last record whole shows that its text came back uncut.
    QVERIFY(restarted.records().back() == history.records().back());
}

void ConversationTest::historyFileReading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("records");
    // A file that does not hold a list gives an empty conversation instead of an error.
    QTest::newRow("not an array") << QByteArray(R"({"data": {}})") << QByteArray("[]");
    QTest::newRow("not json") << QByteArray("[{") << QByteArray("[]");
    // Two of the five entries survive. The first has its text beside is_user and becomes a text
    // record in context 0; the number, the record without is_user and the one without data or text
    // are left out.
    QTest::newRow("old form and bad records")
        << QByteArray(R"([{"text": "قديم", "is_user": true}, 5, {"data": {"type": "text"}}, {"is_user": false},)"
                      R"( {"data": {"type": "image", "url": "u"}, "is_user": false, "context": 3}])")
        << QByteArray(R"([{"data":{"type":"text","text":"قديم"},"is_user":true,"context":0},)"
                      R"({"data":{"type":"image","url":"u"},"is_user":false,"context":3}])");
}

void ConversationTest::historyFileReading()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, records);
    QTemporaryDir dir;
    const DataFolder folder(dir.path());
    // Written before the history is made, as a file from an earlier run would be.
    QVERIFY(AtomicFile::write(folder.filePath(DataFolder::CHAT_HISTORY_FILE), content));
    ChatHistory history(folder);
    history.load();
    Json list = Json::array();
    for (const ChatRecord &record : history.records())
        list.push_back(record.toJson());
    QCOMPARE(QString::fromUtf8(dumped(list)), QString::fromUtf8(records));
}

// An application object without a GUI is enough, as nothing here is drawn.
QTEST_GUILESS_MAIN(ConversationTest)
#include "tst_conversation.moc"
