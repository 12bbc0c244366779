/*
 * Checks ChatAnswer against a second, plainer reading of the same body made here. The whole
 * document is parsed, messagesOfDocument picks its message list, and groupedByCustomer splits that
 * by customer. Once sorted like the contact list, the groups are compared with the book's contacts
 * index by index, and each conversation message by message.
 */
#include "chatanswer.h"
#include "conversationmessage.h"
#include "fuzzenvironment.h"
#include "jsonread.h"

#include <algorithm>

namespace {

using Json = JsonRead::Json;

const Json *arrayMember(const Json &object, const char *key)
{
    const Json *value = JsonRead::member(object, key);
    return value && value->is_array() ? value : nullptr;
}

// The messages of the answer read from its whole parsed document, as the viewer chooses them: the
// answer read message by message must give these.
Json messagesOfDocument(const Json &answer)
{
    // The first element decides how an array is read: as plain messages, or, if it is an object
    // with "messages", as conversations whose lists are joined in order. A conversation whose
    // "messages" is no array adds nothing, so lists [a, b], 3 and [c] give a, b, c.
    if (answer.is_array()) {
        if (answer.empty() || !answer.front().is_object() || !JsonRead::member(answer.front(), "messages"))
            return answer;
        Json joined = Json::array();
        for (const Json &conversation : answer) {
            if (const Json *messages = arrayMember(conversation, "messages"))
                joined.insert(joined.end(), messages->begin(), messages->end());
        }
        return joined;
    }
    if (!answer.is_object())
        return Json::array();
    if (const Json *messages = arrayMember(answer, "messages"))
        return *messages;
    // The first of these keys that holds an array settles the search, even when that array is
    // empty. For {"data": [], "items": [m]} the loop stops at "data", and the scan below then
    // returns that empty list, not m.
    for (const char *key : { "my_messages", "data", "items" }) {
        if (const Json *list = arrayMember(answer, key)) {
            if (!list->empty())
                return *list;
            break;
        }
    }
    // Falls back to the first array under any name, in the document's own iteration order, empty
    // or not.
    for (const auto &[key, value] : answer.items()) {
        if (value.is_array())
            return value;
    }
    return Json::array();
}

// One customer's messages in document order. The field last is the index of the newest by time,
// not of the final entry; an index stays valid while the vector grows. It means something only
// once a message has been added.
struct Expected {
    QString id;
    std::vector<Json> messages;
    std::size_t last = 0;
};

// The document's messages grouped by customer, in the order each first writes.
std::vector<Expected> groupedByCustomer(const Json &messages)
{
    std::vector<Expected> customers;
    for (const Json &message : messages) {
        const QString id = message.is_object() ? ConversationMessage::customerId(message) : QString();
        if (id.isEmpty())
            continue;
        auto customer = std::find_if(customers.begin(), customers.end(), [&](const Expected &e) { return e.id == id; });
        // Inserting can move the whole vector, so the iterator is taken anew from insert rather
        // than reused.
        if (customer == customers.end())
            customer = customers.insert(customers.end(), { id, {}, 0 });
        customer->messages.push_back(message);
        // With >= the later of two equal times wins: times 5, 9, 9, 7 move last through 0, 1, 2
        // and leave it at 2. A customer's first message is compared with itself, which is
        // harmless.
        if (ConversationMessage::createdAtMs(message)
            >= ConversationMessage::createdAtMs(customer->messages[customer->last]))
            customer->last = customer->messages.size() - 1;
    }
    return customers;
}

// Compares what the accessors return, not the raw JSON, so the two sides may differ in fields that
// none of these accessors reads.
bool sameAsShown(const Json &read, const Json &written)
{
    return ConversationMessage::text(read) == ConversationMessage::text(written)
        && ConversationMessage::imageUrl(read) == ConversationMessage::imageUrl(written)
        && ConversationMessage::createdAt(read) == ConversationMessage::createdAt(written)
        && ConversationMessage::createdAtMs(read) == ConversationMessage::createdAtMs(written)
        && ConversationMessage::sender(read) == ConversationMessage::sender(written)
        && ConversationMessage::hasContent(read) == ConversationMessage::hasContent(written);
}

} // namespace

// Any body as the merchant-chat webhook's "get_chat" answer: it counts exactly when it parses, and
// what it gives groups into contacts newest first, each with its conversation, as the answer's
// whole parsed document says, before its messages are packed and after.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const QByteArray body = fuzzBytes(data, size);
    const std::optional<ChatAnswer> answer = ChatAnswer::read(body);
    const std::optional<Json> document = JsonRead::parse(body);
    // Both readers have to agree on what parses. This also makes the single test of answer below
    // enough to dereference document.
    FUZZ_REQUIRE(answer.has_value() == document.has_value());
    if (!answer)
        return 0;
    FUZZ_REQUIRE(answer->employee_active == JsonRead::flag(*document, "employee_active", true));
    FUZZ_REQUIRE(answer->attraction_message == JsonRead::text(*document, "attraction_message", {}));
    std::vector<Expected> customers = groupedByCustomer(messagesOfDocument(*document));
    // Stable, so customers whose newest messages share a time stay in the order they first wrote.
    std::stable_sort(customers.begin(), customers.end(), [](const Expected &a, const Expected &b) {
        return ConversationMessage::createdAtMs(a.messages[a.last])
            > ConversationMessage::createdAtMs(b.messages[b.last]);
    });
    const auto &contacts = answer->book.contacts();
    FUZZ_REQUIRE(contacts.size() == customers.size());
    // Packed once the contacts are shown, the messages read the same.
    ConversationBook packed = answer->book;
    // packing() returns a callable, which the second pair of parentheses runs at once. The packing
    // goes into a copy, leaving the answer's own book to compare against.
    FUZZ_REQUIRE(packed.usePacked(packed.packing()()));
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const Expected &customer = customers[i];
        const Json &last = customer.messages[customer.last];
        FUZZ_REQUIRE(contacts[i].customer_id == customer.id);
        FUZZ_REQUIRE(contacts[i].last_text == ConversationMessage::previewText(last));
        FUZZ_REQUIRE(contacts[i].last_created_at == ConversationMessage::createdAt(last));
        FUZZ_REQUIRE(contacts[i].lastCreatedAtMs == ConversationMessage::createdAtMs(last));
        // Sorted in a copy because customer.last indexes the document order. Oldest comes first
        // here, the reverse of the contacts, and equal times keep their document order.
        std::vector<Json> written = customer.messages;
        std::stable_sort(written.begin(), written.end(), [](const Json &a, const Json &b) {
            return ConversationMessage::createdAtMs(a) < ConversationMessage::createdAtMs(b);
        });
        const Json read = answer->book.conversation(customer.id);
        FUZZ_REQUIRE(read.size() == written.size());
        for (std::size_t m = 0; m < written.size(); ++m)
            FUZZ_REQUIRE(sameAsShown(read[m], written[m]));
        // Stricter than sameAsShown: packing has to preserve the whole JSON value, not just the
        // fields shown.
        FUZZ_REQUIRE(packed.conversation(customer.id) == read);
    }
    return 0;
}
