#include "chatanswer.h"
#include "conversationbook.h"
#include "fuzzenvironment.h"
#include "jsonread.h"
#include "merchantchatprotocol.h"

// Any body as the merchant-chat webhook's "get_chat" answer: it counts only when it parses, and
// what it gives groups into contacts newest first, each with its conversation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const QByteArray body = fuzzBytes(data, size);
    const MerchantChatProtocol::Reply reply = MerchantChatProtocol::readReply(200, body);
    FUZZ_REQUIRE(reply.answer.has_value() == JsonRead::parse(body).has_value());
    if (!reply.answer)
        return 0;
    const ChatAnswer answer = ChatAnswer::read(*reply.answer);
    FUZZ_REQUIRE(answer.messages.is_array());
    ConversationBook book;
    book.apply(answer.messages);
    const auto &contacts = book.contacts();
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        FUZZ_REQUIRE(!contacts[i].customer_id.trimmed().isEmpty());
        FUZZ_REQUIRE(i == 0 || contacts[i - 1].lastCreatedAtMs >= contacts[i].lastCreatedAtMs);
        if (i < 20)
            FUZZ_REQUIRE(!book.conversation(contacts[i].customer_id).empty());
    }
    return 0;
}
