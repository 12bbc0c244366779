/*
 * Follows chat data from the backend's answer to what the merchant sees. ChatAnswer::read finds
 * the messages and switches in the raw bytes and fills a ConversationBook, which groups messages
 * by customer; ConversationMessage reads single fields, and ConversationText and
 * ConversationBubble turn them into text and layout. A book has a fixed order of use: add every
 * message, call finish, read contacts and conversations, and optionally swap in packed messages,
 * which must not change what is read. Request bodies, replies and the history files kept on disk
 * are checked as well.
 */
#include "attractionmessage.h"
#include "chatanswer.h"
#include "conversationbook.h"
#include "conversationbubble.h"
#include "conversationhistoryfile.h"
#include "conversationmessage.h"
#include "conversationtext.h"
#include "jsonread.h"
#include "merchantchatprotocol.h"
#include "richtextcode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using Json = nlohmann::ordered_json;

namespace {
// Builds a message in the backend's form. QString is converted with toStdString, which gives the
// UTF-8 that nlohmann::json expects in its texts.
Json message(const QString &customer, const QString &text, const QString &time)
{
    // Nlohmann reads a braced list as an object when each entry is a pair starting with a text, so
    // this makes one object with three keys, not an array of arrays.
    return { { "customer_id", customer.toStdString() },
        { "text", text.toStdString() },
        { "created_at", time.toStdString() } };
}

// The default "?" stands out in a failed comparison and differs from an empty text, so a message
// that lost its text field is not confused with one whose text is empty.
QStringList textsOf(const Json &messages)
{
    QStringList texts;
    for (const Json &entry : messages)
        texts << JsonRead::text(entry, "text", QStringLiteral("?"));
    return texts;
}

// The texts of the answer's messages in the answer's order, when they all name customer 1.
QStringList textsOfAnswer(const QByteArray &answer)
{
    const std::optional<ChatAnswer> read = ChatAnswer::read(answer);
    // A refused answer gives the single word "unread", which keeps it apart from an answer that
    // was read but held no messages and gives an empty list.
    return read ? textsOf(read->book.conversation(QStringLiteral("1"))) : QStringList { QStringLiteral("unread") };
}

// Does by hand what reading an answer does: every message is added first and finish closes the
// book. The contacts and conversations are read only after that call.
ConversationBook bookOf(const Json &messages)
{
    ConversationBook book;
    for (const Json &message : messages)
        book.add(message);
    book.finish();
    return book;
}
}

// Several slots name a local variable message, which hides the helper of the same name above;
// where both are needed the helper is called as ::message.
class ConversationsTest : public QObject {
    Q_OBJECT

private slots:
    // Where the messages lie is decided step by step. An array is either a list of conversations
    // or the list of messages itself. In an object the named keys are tried first, and then the
    // first array among its values.
    void chatAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("texts");
        // The first element has messages, so all elements count as conversations. The one with
        // only an id and the one whose messages value is a text add nothing and do not stop the
        // joining.
        QTest::newRow("conversations, each with messages, joined in order")
            << QByteArray(R"([{"messages":[{"customer_id":"1","text":"a"},{"customer_id":"1","text":"b"}]},{"id":2},)"
                          R"({"messages":"x"},{"messages":[{"customer_id":"1","text":"c"}]}])")
            << QStringList { "a", "b", "c" };
        QTest::newRow("plain array") << QByteArray(R"([{"customer_id":"1","text":"a"},{"customer_id":"1","text":"b"}])")
                                     << QStringList { "a", "b" };
        // The first element decides for the whole array. It has no messages list, so the second
        // element is itself taken as a message; it has no text and shows as an empty one, and the
        // inner "b" is never reached.
        QTest::newRow("array whose first element has no messages is the list")
            << QByteArray(R"([{"customer_id":"1","text":"a"},{"customer_id":"1","messages":[{"text":"b"}]}])")
            << QStringList { "a", "" };
        QTest::newRow("object with messages")
            << QByteArray(R"({"employee_active":false,"messages":[{"customer_id":"1","text":"a"}]})")
            << QStringList { "a" };
        // Both lists are present here and my_messages wins; in the next row data wins over items
        // in the same way.
        QTest::newRow("my_messages") << QByteArray(
            R"({"my_messages":[{"customer_id":"1","text":"a"}],"data":[{"customer_id":"1","text":"b"}]})")
                                     << QStringList { "a" };
        QTest::newRow("data") << QByteArray(
            R"({"data":[{"customer_id":"1","text":"b"}],"items":[{"customer_id":"1","text":"c"}]})")
                              << QStringList { "b" };
        QTest::newRow("items") << QByteArray(R"({"items":[{"customer_id":"1","text":"c"}]})") << QStringList { "c" };
        QTest::newRow("data not an array, then items")
            << QByteArray(R"({"data":{"n":1},"items":[{"customer_id":"1","text":"c"}]})") << QStringList { "c" };
        // An empty list under a known name does not end the search, so rows is used although its
        // name means nothing special.
        QTest::newRow("empty data gives way to the first array value")
            << QByteArray(R"({"ok":true,"rows":[{"customer_id":"1","text":"r"}],"data":[]})") << QStringList { "r" };
        // Key order means the order in the answer: z comes first there, whereas sorted keys would
        // have given "a".
        QTest::newRow("first array value in key order")
            << QByteArray(R"({"z":[{"customer_id":"1","text":"z"}],"a":[{"customer_id":"1","text":"a"}]})")
            << QStringList { "z" };
        // A key given twice holds its later value, in the place of its first.
        QTest::newRow("messages given again as a text")
            << QByteArray(R"({"messages":[{"customer_id":"1","text":"a"}],"messages":"none"})") << QStringList {};
        // The repeated data key ends up holding "d", so it is no longer empty and wins over rows.
        // A reader that settled on the first, empty data would have shown "r".
        QTest::newRow("empty data given again with messages") << QByteArray(
            R"({"data":[],"rows":[{"customer_id":"1","text":"r"}],"data":[{"customer_id":"1","text":"d"}]})")
                                                              << QStringList { "d" };
        QTest::newRow("a list given again replaces the first")
            << QByteArray(R"({"z":[{"customer_id":"1","text":"z"}],"a":[],"z":[{"customer_id":"1","text":"y"}]})")
            << QStringList { "y" };
        // Only the direct values of the answer are searched, so the list inside meta is ignored.
        // The array rows is found, but its element is an array and not an object, so it gives no
        // message.
        QTest::newRow("lists inside other members are not the messages")
            << QByteArray(R"({"meta":{"messages":[{"customer_id":"1","text":"m"}]},"rows":[[{"customer_id":"1"}]]})")
            << QStringList {};
        // Valid JSON without any list is still a readable answer with no messages, and so are a
        // bare text and null. None of these three may come out as "unread".
        QTest::newRow("object without arrays") << QByteArray(R"({"employee_active":true})") << QStringList {};
        QTest::newRow("text") << QByteArray(R"("nothing")") << QStringList {};
        QTest::newRow("null") << QByteArray("null") << QStringList {};
    }

    void chatAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, texts);
        QCOMPARE(textsOfAnswer(answer), texts);
    }

    // An answer counts exactly when it reads as JSON the way every other answer is read.
    void chatAnswerReadsOnlyJson_data()
    {
        // The table has no expected result, because the slot below compares two readers with each
        // other. A new row needs only an input on which they might differ.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray(R"({"messages":[{"customer_id":"1","text":"a"})");
        QTest::newRow("trailing comma") << QByteArray(R"({"messages":[{"customer_id":"1"},]})");
        QTest::newRow("two values") << QByteArray(R"({"messages":[]} {})");
        QTest::newRow("lone surrogate") << QByteArray(R"({"messages":[{"customer_id":"1","text":"\ud800"}]})");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"messages\":[{\"customer_id\":\"1\",\"text\":\"\xff\"}]}");
        // 1e999 is well formed but too large for a double, so this row is about the range of
        // numbers rather than the grammar.
        QTest::newRow("number too big") << QByteArray(R"({"messages":[{"customer_id":1e999}]})");
        // 200 nested arrays pass the depth limit and 128, in the next row, just reach it. The pair
        // shows that both readers draw the line at the same depth.
        QTest::newRow("nested too deep") << QByteArray(200, '[') + QByteArray(200, ']');
        QTest::newRow("nested as deep as allowed") << QByteArray(128, '[') + QByteArray(128, ']');
        QTest::newRow("a comment") << QByteArray(R"({"messages":[] /* none */})");
        QTest::newRow("whole") << QByteArray(R"( {"messages":[{"customer_id":"1","text":"a"}]} )");
    }

    void chatAnswerReadsOnlyJson()
    {
        QFETCH(QByteArray, answer);
        // Only acceptance is compared, not content. If the rules of JsonRead::parse change,
        // ChatAnswer::read has to change with them or rows here fail.
        QCOMPARE(ChatAnswer::read(answer).has_value(), JsonRead::parse(answer).has_value());
    }

    // The switch is on unless the answer clearly says otherwise: a missing value or one of the
    // wrong kind, such as the text "false", reads as true. The attraction message falls back to an
    // empty text in the same cases.
    void chatAnswerSwitchAndAttraction_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("attraction");
        QTest::newRow("given") << QByteArray(R"({"employee_active":false,"attraction_message":"أهلاً"})") << false
                               << "أهلاً";
        QTest::newRow("missing") << QByteArray(R"({"messages":[]})") << true << "";
        QTest::newRow("wrong kinds") << QByteArray(R"({"employee_active":"false","attraction_message":null})") << true
                                     << "";
        // The flag sits inside an array element and not in an answer object, so it is not looked
        // at and the default applies.
        QTest::newRow("not an object") << QByteArray(R"([{"employee_active":false}])") << true << "";
    }

    void chatAnswerSwitchAndAttraction()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, active);
        QFETCH(QString, attraction);
        const std::optional<ChatAnswer> read = ChatAnswer::read(answer);
        QVERIFY(read);
        QCOMPARE(read->employee_active, active);
        QCOMPARE(read->attraction_message, attraction);
    }

    // Covers grouping, order and merging in one list. Ten entries go in and four contacts come
    // out, because the empty customer id, the missing id and the entry that is only a text are
    // left out.
    void groupsByCustomerNewestFirst()
    {
        // The first id has blanks around it and must still join the two later entries for 967711.
        // Json::array is written out so that nlohmann does not have to guess between array and
        // object.
        const Json messages = Json::array({
            message(" 967711 ", "first of A", "2025-01-01T08:00:00Z"),
            message("967722", "only of B", "2025-01-02T08:00:00Z"),
            message("967711", "later of A", "2025-01-03T08:00:00Z"),
            message("967711", "older, after it in the answer", "2025-01-02T00:00:00Z"),
            message("967733", "same time one", "2025-01-01T09:00:00"),
            message("967733", "same time two wins", "2025-01-01T09:00:00"),
            message("", "no customer", "2025-01-09T00:00:00Z"),
            Json { { "text", "no id at all" } },
            Json("not a message"),
            { { "customer_id", "967744" }, { "massge", "misspelt field" }, { "created_at", "yesterday" } },
        });
        const ConversationBook book = bookOf(messages);
        const auto &contacts = book.contacts();
        QCOMPARE(contacts.size(), std::size_t(4));
        QCOMPARE(contacts[0].customer_id, QStringLiteral("967711"));
        // The newest message is found by time and not by position: the entry from January 2nd
        // comes later in the answer but is older than the one from January 3rd.
        QCOMPARE(contacts[0].last_text, QStringLiteral("later of A"));
        QCOMPARE(contacts[1].customer_id, QStringLiteral("967722"));
        QCOMPARE(contacts[2].customer_id, QStringLiteral("967733"));
        // Both messages have the same time, so the one that comes later in the answer counts as
        // newer.
        QCOMPARE(contacts[2].last_text, QStringLiteral("same time two wins"));
        // A time that does not read counts as the oldest.
        QCOMPARE(contacts[3].customer_id, QStringLiteral("967744"));
        QCOMPARE(contacts[3].last_text, QStringLiteral("misspelt field"));
        // The time cannot be read, yet its original text is kept so that it can still be shown.
        QCOMPARE(contacts[3].last_created_at, QStringLiteral("yesterday"));

        // Messages kept on the phone are merged by time with those from the answer. The stored
        // one, from noon on January 2nd, falls between midnight of that day and January 3rd.
        const Json stored = Json::array({ message("967711", "kept on the phone", "2025-01-02T12:00:00Z") });
        QCOMPARE(textsOf(book.conversation("967711", stored)),
            (QStringList { "first of A", "older, after it in the answer", "kept on the phone", "later of A" }));
        // An unknown customer gives an empty list, and the check after it shows that a book
        // finished without any message has no contacts; neither case is an error.
        QVERIFY(book.conversation("nobody").empty());

        QVERIFY(bookOf(Json::array()).contacts().empty());
    }

    // Once the contacts are shown the book's messages are packed in blocks; every customer's
    // conversation must read the same from them, wherever their messages fall among the blocks.
    void packedMessagesReadAsTheLogDoes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Each field appears in the forms that packing has to keep apart: numbers, texts, flags,
        // missing values, and times with no, one or three fraction digits. The number 2 and the
        // text "2" name the same customer, as do " 1 " and "1".
        QTest::newRow("every form of field")
            << QByteArray(R"([{"customer_id":" 1 ","text":"**مرحبا**","created_at":"2025-01-01T08:00:00Z"},)"
                          R"({"customer_id":2,"massge":2.75,"image_url":42,"created_at":1735765500,"from_ai":true},)"
                          R"({"customer_id":"1","message":"body","massge":"old","created_at":"yesterday"},)"
                          R"({"customer_id":"2","text":"","is_merchant":true,"created_at":"2025-01-01T08:00:00.5Z"},)"
                          R"({"customer_id":"3","image_url":"http://x/p.png","created_at":"2024-02-29T23:59:59.999"},)"
                          R"("not a message",{"text":"no customer"}])");
        // Builds an answer of customers * messagesEach messages. Sizes are chosen by the caller so
        // that blocks end between, within or inside the run of a customer's messages.
        const auto answerOf = [](int customers, int messagesEach, int textLength) {
            Json messages = Json::array();
            // The outer loop goes over rounds and the inner one over customers, so neighbouring
            // messages belong to different customers and each conversation has to be gathered from
            // the whole answer.
            for (int m = 0; m < messagesEach; ++m) {
                for (int c = 0; c < customers; ++c) {
                    // Lengths that differ from message to message, so the customers' ends fall anywhere in a block.
                    const int length = 1 + (textLength * (c + 1) * (m + 3)) % (2 * textLength);
                    // The length above comes out as textLength + 1 when c and m are both even, and
                    // as 1 otherwise: with 40, c = 0 and m = 0 give 1 + 120 % 80 = 41, and m = 1
                    // gives 1 + 160 % 80 = 1. Each customer's messages lie 60 seconds apart, so
                    // their order by time is the order of the rounds.
                    messages.push_back({ { "customer_id", std::to_string(967700 + c) },
                        { "text", QString(length, QChar(0x0627 + (c + m) % 20)).toStdString() },
                        { "created_at",
                            QDateTime::fromSecsSinceEpoch(1735700000 + c * 7 + m * 60, QTimeZone::utc())
                                .toString(Qt::ISODateWithMs)
                                .toStdString() },
                        { "from_ai", m % 2 == 1 } });
                }
            }
            return QByteArray::fromStdString(messages.dump());
        };
        // 300 customers with 20 messages each make 6000 messages, with 299 others between two
        // messages of the same customer.
        QTest::newRow("customers interleaved over many blocks") << answerOf(300, 20, 40);
        QTest::newRow("one customer over several blocks") << answerOf(1, 3000, 30);
        // The longest texts have 40001 letters, and each of these Arabic letters takes two bytes
        // in UTF-8, so a single message is about 80 KB.
        QTest::newRow("messages longer than a block") << answerOf(3, 2, 40000);
    }

    void packedMessagesReadAsTheLogDoes()
    {
        QFETCH(QByteArray, answer);
        const std::optional<ChatAnswer> read = ChatAnswer::read(answer);
        QVERIFY(read);
        // A copy is packed and read->book stays as it was, so the unpacked book can serve as the
        // reference for every comparison below.
        ConversationBook packed = read->book;
        // Packing has two steps: packing() returns a function, the second pair of brackets runs
        // it, and usePacked takes the result and says whether it was accepted. Kept apart like
        // this, the middle step can run later than the first.
        QVERIFY(packed.usePacked(packed.packing()()));
        QVERIFY(packed.isPacked());
        // Without this check an answer with no contacts would pass, since the loop below would
        // have nothing to compare.
        QVERIFY(!read->book.contacts().empty());
        for (const ConversationBook::ContactSummary &contact : read->book.contacts()) {
            const Json conversation = read->book.conversation(contact.customer_id);
            QVERIFY(!conversation.empty());
            // Whole conversations are compared, so a lost field, a changed kind of value or a
            // different order of messages fails. Ordered JSON also compares the order of the keys.
            QVERIFY(packed.conversation(contact.customer_id) == conversation);
        }
        QVERIFY(packed.conversation(QStringLiteral("nobody")).empty());
    }

    // A refresh may bring a new answer while the last one's messages are still being packed: the
    // packing made from the earlier answer is not taken for the new one's.
    void messagesPackedFromAnotherAnswerAreRefused()
    {
        const Json first = Json::array({ message("1", "first answer", "2025-01-01T08:00:00Z") });
        ConversationBook earlier = bookOf(first);
        // The function is taken from the earlier book before the refresh and is run twice below,
        // so running it must not use up what it holds.
        const auto packEarlier = earlier.packing();
        ConversationBook refreshed = bookOf(Json::array({ message("1", "refreshed answer", "2025-01-02T08:00:00Z") }));
        // Refusal leaves the refreshed book as it was: not packed and still showing its own
        // message. Taking the packed data would have brought back the older text.
        QVERIFY(!refreshed.usePacked(packEarlier()));
        QVERIFY(!refreshed.isPacked());
        QCOMPARE(textsOf(refreshed.conversation("1")), QStringList { "refreshed answer" });

        // The same packing is accepted by the book it came from, so the refusal above is due to
        // the mismatch and not to the data.
        QVERIFY(earlier.usePacked(packEarlier()));
        QCOMPARE(textsOf(earlier.conversation("1")), QStringList { "first answer" });
        // Packed once, it stays as it is.
        QVERIFY(!earlier.usePacked(earlier.packing()()));
        QCOMPARE(textsOf(earlier.conversation("1")), QStringList { "first answer" });

        // A book without messages can be packed as well; callers need no special case for it.
        ConversationBook empty = bookOf(Json::array());
        QVERIFY(empty.usePacked(empty.packing()()));
        QVERIFY(empty.conversation("1").empty());
    }

    // The backend sends ids, texts, addresses and times as numbers at times; each is shown as written.
    void numericFieldsOfAnAnswerReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The customer id, the text, the picture address and the time, as the merchant sees them.
        QTest::addColumn<QStringList>("shown");
        // The id 967711223344 needs more than 32 bits, whose largest value is 4294967295, so it
        // must be read as a 64-bit number to show all its digits.
        QTest::newRow("customer id") << QByteArray(
            R"({"messages":[{"customer_id":967711223344,"text":"مرحبا","created_at":"2025-01-01"}]})")
                                     << QStringList { "967711223344", "مرحبا", "", "2025-01-01" };
        QTest::newRow("customer id written with a zero fraction")
            << QByteArray(R"([{"customer_id":967711.0,"text":"x"}])") << QStringList { "967711", "x", "", "" };
        QTest::newRow("text") << QByteArray(R"({"data":[{"customer_id":"5","text":1500}]})")
                              << QStringList { "5", "1500", "", "" };
        QTest::newRow("text with a fraction, in the old field")
            << QByteArray(R"([{"customer_id":"5","massge":2.75}])") << QStringList { "5", "2.75", "", "" };
        // The number 0 counts as a text that is present. The search stops there, and "other" from
        // the message field is not shown.
        QTest::newRow("a number in the text hides the message field")
            << QByteArray(R"([{"customer_id":"5","text":0,"message":"other"}])") << QStringList { "5", "0", "", "" };
        QTest::newRow("picture address") << QByteArray(R"([{"customer_id":"5","image_url":42}])")
                                         << QStringList { "5", "", "42", "" };
        // A negative id is accepted and shown with its sign, and the time stays the plain number
        // instead of being turned into a date.
        QTest::newRow("time") << QByteArray(R"([{"customer_id":-3,"text":"t","created_at":1735765500}])")
                              << QStringList { "-3", "t", "", "1735765500" };
    }

    void numericFieldsOfAnAnswerReadAsWritten()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, shown);
        const std::optional<ChatAnswer> read = ChatAnswer::read(answer);
        QVERIFY(read);
        const ConversationBook &book = read->book;
        // Each row describes one message of one customer, and the sizes are checked before front()
        // is called, because front() on an empty list is undefined.
        QCOMPARE(book.contacts().size(), std::size_t(1));
        const auto &contact = book.contacts().front();
        const Json conversation = book.conversation(contact.customer_id);
        QCOMPARE(conversation.size(), std::size_t(1));
        const Json &message = conversation.front();
        // The extra brackets keep the commas inside the list from being read as separate macro
        // arguments.
        QCOMPARE((QStringList { contact.customer_id,
                     ConversationMessage::text(message),
                     ConversationMessage::imageUrl(message),
                     ConversationMessage::createdAt(message) }),
            shown);
        // The contact keeps its own copy of the last text and time for the list, which must match
        // what the conversation gives for the same message.
        QCOMPARE(contact.last_text, shown[1]);
        QCOMPARE(contact.last_created_at, shown[3]);
        QVERIFY(ConversationMessage::hasContent(message));
    }

    // The backend's own form is read without QDateTime; every text must still read as QDateTime
    // reads it, and anything near that form but not it is left to QDateTime.
    void messageTimesReadAsQDateTimeDoes_data()
    {
        QTest::addColumn<QString>("time");
        // The list mixes the usual form with close misses: February 29th in a leap year and in an
        // ordinary one, values just past the range such as hour 24 or second 60, fractions of one
        // and four digits, an offset, a small t, and blanks. Each text is also the name of its
        // row, except the empty one, which needs a name.
        for (const char *time : { "2025-01-01T08:00:00Z",
                 "2025-01-01T08:00:00",
                 "2024-02-29T23:59:59.999Z",
                 "2024-02-29T23:59:59.999",
                 "2025-01-01T08:00:00.000Z",
                 "1969-12-31T23:59:59.001",
                 "0001-01-01T00:00:00Z",
                 "9999-12-31T23:59:59Z",
                 "2025-02-29T08:00:00Z",
                 "2025-13-01T08:00:00Z",
                 "2025-01-01T24:00:00Z",
                 "2025-01-01T08:60:00Z",
                 "2025-01-01T08:00:60Z",
                 "0000-01-01T00:00:00Z",
                 "2025-01-01T08:00:00.5Z",
                 "2025-01-01T08:00:00.1234",
                 "2025-01-01T08:00:00+03:00",
                 "2025-01-01T08:00:00ZZ",
                 "2025-01-01t08:00:00Z",
                 "2025-01-01 08:00:00",
                 " 2025-01-01T08:00:00Z ",
                 "2025-01-01",
                 "2025-0a-01T08:00:00Z",
                 "+025-01-01T08:00:00Z",
                 "" })
            QTest::newRow(*time ? time : "empty") << QString::fromLatin1(time);
    }

    void messageTimesReadAsQDateTimeDoes()
    {
        QFETCH(QString, time);
        // The expected value is computed here through QDateTime and not written in the table, so
        // the quick reading is always measured against Qt's own.
        const QDateTime read = ConversationMessage::readUtcTime(time);
        const Json message = { { "created_at", time.toStdString() } };
        // A text that is no valid time gives 0. Valid times before 1970 are negative:
        // 1969-12-31T23:59:59.001 is 999 milliseconds before the epoch and gives -999.
        QCOMPARE(ConversationMessage::createdAtMs(message), read.isValid() ? read.toMSecsSinceEpoch() : 0);
        // Kept compact in the book, the time reads back as it was written.
        const ConversationBook book = bookOf(Json::array({ ::message(QStringLiteral("1"), {}, time) }));
        QCOMPARE(book.contacts().front().last_created_at, time);
        QCOMPARE(ConversationMessage::createdAt(book.conversation(QStringLiteral("1")).front()), time);
    }

    // Two readers look at the same message in different ways. The preview of a contact takes text
    // and then massge, while the panel also knows message and prefers it to massge.
    void previewPrefersTextThenMisspeltField()
    {
        // The preview stays empty because message is not among the fields it reads, although the
        // panel would show "body only".
        QCOMPARE(bookOf(Json::parse(R"([{"customer_id":"1","message":"body only"}])")).contacts().front().last_text,
            QString());
        // The row previews the misspelt field while the panel shows the message's body.
        const ConversationBook both = bookOf(Json::parse(R"([{"customer_id":"1","message":"body","massge":"old"}])"));
        QCOMPARE(both.contacts().front().last_text, QStringLiteral("old"));
        QCOMPARE(ConversationMessage::text(both.conversation(QStringLiteral("1")).front()), QStringLiteral("body"));
        QCOMPARE(ConversationMessage::text(Json::parse(R"({"message":"body only","massge":"x"})")),
            QStringLiteral("body only"));
        // An empty text without a picture is no content, while a picture alone, as in the next
        // line, is enough.
        QVERIFY(!ConversationMessage::hasContent(Json::parse(R"({"customer_id":"1","text":""})")));
        QVERIFY(ConversationMessage::hasContent(Json { { "image_url", "http://x/p.png" } }));
    }

    void namesContactsAndCountsCustomers()
    {
        QCOMPARE(ConversationText::contactTitle(1), QStringLiteral("العميل رقم 1"));
        // An unknown count shows a dash, so it cannot be mistaken for a merchant who has no
        // customers.
        QCOMPARE(ConversationText::customerCountLine(std::nullopt), QStringLiteral("👥 إجمالي العملاء: —"));
        QCOMPARE(ConversationText::customerCountLine(120), QStringLiteral("👥 إجمالي العملاء: 120"));
    }

    // The result is rich text, so what the customer typed must come through as text and only the
    // markers may turn into tags. Square brackets have no meaning in this format and stay.
    void formatsMessageText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("square brackets stay") << "[b]not bold[/b] [url=x]y[/url]"
                                              << "[b]not bold[/b] [url=x]y[/url]";
        // Signs with a meaning in HTML are escaped, quotes included. This has to happen before the
        // formatter adds its own tags, which would otherwise be escaped along with the text.
        QTest::newRow("a tag shows as typed")
            << "<b>hi</b> & <a href=\"x\">link</a>"
            << "&lt;b&gt;hi&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;link&lt;/a&gt;";
        QTest::newRow("bold asterisks") << "a **word** b"
                                        << "a <b>word</b> b";
        QTest::newRow("bold underscores") << "__word__"
                                          << "<b>word</b>";
        QTest::newRow("italic") << "an *idea* here"
                                << "an <i>idea</i> here";
        QTest::newRow("italic underscores") << "_idea_"
                                            << "<i>idea</i>";
        // One asterisk has no partner and stays a plain sign; in the next row three in a run form
        // no italic text either.
        QTest::newRow("a lone asterisk stays") << "5 * 3"
                                               << "5 * 3";
        QTest::newRow("asterisks next to asterisks are no italic") << "a ***"
                                                                   << "a ***";
        QTest::newRow("bold then italic") << "**b** and *i*"
                                          << "<b>b</b> and <i>i</i>";
        // Markers inside a code span are still applied: the y between asterisks becomes italic
        // within the code. The expected text calls RichTextCode::run, so the look of code is
        // defined in one place.
        QTest::newRow("strike and code") << "~~old~~ `x*y*z`"
                                         << "<s>old</s> " + RichTextCode::run("x<i>y</i>z");
        // Both markers are present but on different lines, so they stay as typed and only the line
        // break is converted.
        QTest::newRow("no match across lines") << "**start\nend**"
                                               << "**start<br>end**";
        // A dash makes a bullet only at the start of a line and with a blank after it. Extra
        // blanks are swallowed, and "-three" stays as it is.
        QTest::newRow("dash bullet") << "- one\n-  two\n-three"
                                     << "• one<br>• two<br>-three";
        // The bullet has to be recognised before italic text. Otherwise the asterisk that opens
        // the line would pair with the one in front of "two" and make "one" italic.
        QTest::newRow("asterisk bullet does not pair with a later asterisk") << "* one *two*\n* three"
                                                                             << "• one <i>two</i><br>• three";
        QTest::newRow("windows line breaks") << "a\r\nb"
                                             << "a<br>b";
    }

    void formatsMessageText()
    {
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        QCOMPARE(ConversationText::format_markdown(text), formatted);
    }

    // Offsets are in minutes east of UTC. A time without a zone is taken as UTC, moved by the
    // offset and shown on a 12-hour clock, with Arabic words for morning and evening.
    void formatsTimes_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<std::optional<int>>("offset");
        QTest::addColumn<QString>("shown");
        // 21:05 plus 180 minutes is 00:05 on the next day, and hour 0 has to be shown as 12 in the
        // morning.
        QTest::newRow("evening becomes past midnight")
            << "2025-01-01T21:05:00" << std::optional<int>(180) << "12:05 صباحًا";
        QTest::newRow("morning becomes half past noon")
            << "2025-01-01T09:30:00" << std::optional<int>(180) << "12:30 مساءً";
        // An empty offset means that the device's own is not known; 180 minutes are then used,
        // giving the same result as the row above.
        QTest::newRow("no device offset is 180 minutes")
            << "2025-01-01T09:30:00" << std::optional<int>() << "12:30 مساءً";
        // The text carries its own zone: 09:30 at +03:00 is 06:30 UTC, and the offset of 0 leaves
        // it there. Ignoring the zone would show 09:30.
        QTest::newRow("zone of the text is honoured")
            << "2025-01-01T09:30:00+03:00" << std::optional<int>(0) << "06:30 صباحًا";
        QTest::newRow("utc with milliseconds") << "2025-01-01T13:07:09.250Z" << std::optional<int>(0) << "01:07 مساءً";
        // 02:00 less 300 minutes is 21:00 on the day before, so a negative offset must be able to
        // cross midnight backwards.
        QTest::newRow("west of utc crosses midnight back")
            << "2025-01-01T02:00:00Z" << std::optional<int>(-300) << "09:00 مساءً";
        QTest::newRow("unreadable is shown as it is") << "أمس" << std::optional<int>(180) << "أمس";
        QTest::newRow("empty") << "" << std::optional<int>(180) << "";
    }

    void formatsTimes()
    {
        QFETCH(QString, time);
        QFETCH(std::optional<int>, offset);
        QFETCH(QString, shown);
        QCOMPARE(ConversationText::format_timestamp(time, offset), shown);
    }

    // Every run of blanks, tabs and line breaks becomes one blank, and those at both ends
    // disappear, so a long message fits one row of the list.
    void previewLineIsOneLine()
    {
        QCOMPARE(ConversationText::previewLine(QStringLiteral("  مرحبا\n\nكيف   الحال؟ \t")),
            QStringLiteral("مرحبا كيف الحال؟"));
    }

    // The writer is worked out from the flags of a message, and styleFor gives the matching look.
    // The merchant and the assistant share light text at the end side, and the customer has
    // neither.
    void bubblesByWriter()
    {
        using ConversationMessage::Sender;
        const auto merchant
            = ConversationBubble::styleFor(ConversationMessage::sender(Json::parse(R"({"is_merchant":true})")));
        QCOMPARE(merchant.senderLine, QStringLiteral("👨💼 أنت (التاجر)"));
        QCOMPARE(merchant.sender, Sender::Merchant);
        QVERIFY(merchant.lightText && merchant.atEnd);
        const auto ai = ConversationBubble::styleFor(ConversationMessage::sender(Json::parse(R"({"from_ai":true})")));
        QCOMPARE(ai.senderLine, QStringLiteral("🤖 المساعد الذكي"));
        QCOMPARE(ai.sender, Sender::Ai);
        QVERIFY(ai.lightText && ai.atEnd);
        // The flag is the text "true" and not a JSON boolean, so it does not count. With no valid
        // flag the message belongs to the customer.
        const auto customer
            = ConversationBubble::styleFor(ConversationMessage::sender(Json::parse(R"({"from_ai":"true"})")));
        QCOMPARE(customer.senderLine, QStringLiteral("👤 العميل"));
        QVERIFY(!customer.lightText && !customer.atEnd);

        // A bubble takes 84 percent of the width, here 336 of 400. In a wide view it takes less,
        // 720 instead of 840 for 1000, and in a narrow one it does not go below 96, where the
        // share would be 84.
        QCOMPARE(ConversationBubble::textWidth(400, 96, 520), 400 * 0.84);
        QCOMPARE(ConversationBubble::textWidth(1000, 96, 520), 720.0);
        QCOMPARE(ConversationBubble::textWidth(100, 96, 520), 96.0);
        // The picture is 0.32 times the second argument wide, 204.8 for 640, and 0.72 times as
        // high as it is wide.
        QCOMPARE(ConversationBubble::pictureBox(336, 640, 96), QSizeF(204.8, 204.8 * 0.72));
        QCOMPARE(ConversationBubble::pictureBox(336, 2000, 96), QSizeF(336, 336 * 0.72));
        QCOMPARE(ConversationBubble::pictureBox(50, 100, 96), QSizeF(96, 96 * 0.72));
    }

    // The typed text is compared with the saved one after blanks around it are removed, so blanks
    // alone do not make a change worth saving.
    void attractionMessageSaveRule_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("same text with blanks around") << "  أهلاً بكم \n"
                                                      << "أهلاً بكم" << false;
        QTest::newRow("changed") << "أهلاً وسهلاً"
                                 << "أهلاً بكم" << true;
        // Blanks alone count as an empty text. That differs from the saved message, so the
        // merchant can clear it.
        QTest::newRow("emptied") << "  "
                                 << "أهلاً بكم" << true;
        QTest::newRow("nothing saved, nothing typed") << ""
                                                      << "" << false;
    }

    void attractionMessageSaveRule()
    {
        QFETCH(QString, input);
        QFETCH(QString, saved);
        QFETCH(bool, canSave);
        QCOMPARE(AttractionMessage::canSave(input, saved), canSave);
    }

    void requestBodies()
    {
        using namespace MerchantChatProtocol;
        QCOMPARE(JsonRead::dump(getChatBody("s-1")), QByteArray(R"({"action":"get_chat","store_id":"s-1"})"));
        // The status goes out as a JSON boolean and not as the text "false".
        QCOMPARE(JsonRead::dump(employeeStatusBody("s-1", false)),
            QByteArray(R"({"action":"set_employee_status","store_id":"s-1","employee_active":false})"));
        // Blanks and the line break at the ends are removed, and the quotes typed by the merchant
        // are kept and escaped.
        QCOMPARE(JsonRead::dump(attractionMessageBody("s-1", "  \"مرحبا\"\n")),
            QByteArray(
                "{\"action\":\"set_attraction_message\",\"store_id\":\"s-1\",\"attraction_message\":\"\\\"مرحبا\\\"\"}"));
    }

    // A reply needs both status 200 and a body that is JSON of any kind. The two ways to fail have
    // different messages, and only the one for the status names its code.
    void repliesCountOnlyAsJsonWithStatus200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("object") << 200 << QByteArray(R"({"ok":true})") << "";
        QTest::newRow("array") << 200 << QByteArray("[]") << "";
        QTest::newRow("not json") << 200 << QByteArray("<html>") << "خطأ في تنسيق البيانات المستلمة";
        QTest::newRow("empty body") << 200 << QByteArray() << "خطأ في تنسيق البيانات المستلمة";
        QTest::newRow("bad utf-8") << 200 << QByteArray("\"\xff\"") << "خطأ في تنسيق البيانات المستلمة";
        // The body is valid JSON, but the status is looked at first, so it does not turn the reply
        // into an answer.
        QTest::newRow("server error") << 500 << QByteArray(R"({"ok":false})") << "فشل الاتصال بالخادم (كود: 500)";
        // Status 0 stands for a request that got no HTTP reply at all; it is reported in the same
        // way as a server error.
        QTest::newRow("transport failure") << 0 << QByteArray() << "فشل الاتصال بالخادم (كود: 0)";
    }

    void repliesCountOnlyAsJsonWithStatus200()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const auto reply = MerchantChatProtocol::readReply(status, body);
        // A reply holds either an answer or a failure text, never both and never neither, so
        // callers may test whichever suits them.
        QCOMPARE(reply.answer.has_value(), failure.isEmpty());
        QCOMPARE(reply.failure, failure);
    }

    // The customer id becomes part of a file name, so only ASCII letters, digits and a few signs
    // are let through. An empty expected name means that the id is refused and there is no file.
    void historyFileNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("phone number") << "967771234567"
                                      << "chat_history_967771234567.json";
        QTest::newRow("whatsapp address") << "967771234567@s.whatsapp.net"
                                          << "chat_history_967771234567@s.whatsapp.net.json";
        QTest::newRow("every allowed sign") << "a+b_c-d.e@F9"
                                            << "chat_history_a+b_c-d.e@F9.json";
        QTest::newRow("blanks around are stripped") << " 9677 "
                                                    << "chat_history_9677.json";
        // The limit is 128 characters: this id is just accepted and the next one, a character
        // longer, is refused rather than cut, since cutting could give two customers the same
        // file.
        QTest::newRow("128 characters") << QString(128, u'7') << "chat_history_" + QString(128, u'7') + ".json";
        QTest::newRow("129 characters") << QString(129, u'7') << "";
        QTest::newRow("empty") << ""
                               << "";
        // A separator would move the path to another folder, so the id is refused as a whole
        // instead of having the sign taken out.
        QTest::newRow("separator") << "../user_session"
                                   << "";
        QTest::newRow("backslash") << "a\\b"
                                   << "";
        QTest::newRow("parent") << ".."
                                << "";
        QTest::newRow("leading dot") << ".hidden"
                                     << "";
        QTest::newRow("inner blank") << "96 77"
                                     << "";
        QTest::newRow("trailing line break inside") << "9677\nx"
                                                    << "";
        QTest::newRow("colon") << "c:x"
                               << "";
        QTest::newRow("arabic letters") << "عميل"
                                        << "";
        // The text is put together from parts because a plain literal would end at the nul, and
        // the test would then see only "a".
        QTest::newRow("nul") << QString("a") + QChar(0) + "b"
                             << "";
    }

    void historyFileNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const ConversationHistoryFile file(DataFolder(dir.path()), id);
        // exists() tells whether the id gives a usable file name, not whether the file is on the
        // disk: for a good id it is already true here, before anything was written.
        QCOMPARE(file.exists(), !fileName.isEmpty());
        if (!file.exists())
            return;
        QVERIFY(file.append(message(id, "hello", "2025-01-01T00:00:00Z")));
        // The name is checked on the disk, as the file object itself is not asked for its path.
        QVERIFY(QFile::exists(dir.filePath(fileName)));
    }

    void historyFileReadsArraysOnlyAndAppends()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const ConversationHistoryFile file(folder, "967711");
        QVERIFY(file.messages().empty());
        const QString path = dir.filePath("chat_history_967711.json");
        // An object, an array cut short and an empty file are all read as no messages, without an
        // error for the caller. Opening with WriteOnly replaces the earlier content, so each round
        // sees only its own.
        for (const QByteArray &garbage : { QByteArray("{\"text\":\"x\"}"), QByteArray("[{\"text\""), QByteArray() }) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(garbage);
            // Closing writes out what is still in the buffer; without it messages() might read an
            // empty file and the check would prove nothing.
            written.close();
            QVERIFY(file.messages().empty());
        }
        // The last unreadable file is removed so that the first append starts with no file and has
        // to create it.
        QVERIFY(QFile::remove(path));
        QVERIFY(file.append(message("967711", "one", "2025-01-01T00:00:00Z")));
        QVERIFY(file.append(message("967711", "two", "2025-01-01T00:01:00Z")));
        QCOMPARE(textsOf(file.messages()), (QStringList { "one", "two" }));
        // With a refused id there is nowhere to write, so append returns false and the caller
        // learns that the message was not kept.
        QVERIFY(!ConversationHistoryFile(folder, "../x").append(message("x", "lost", "")));
    }
};

QTEST_GUILESS_MAIN(ConversationsTest)
#include "tst_conversations.moc"
