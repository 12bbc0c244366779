#include "chatanswer.h"

#include "jsonread.h"

namespace {
using Json = ChatAnswer::Json;

const Json *arrayMember(const Json &object, const char *key)
{
    const Json *value = JsonRead::member(object, key);
    return value && value->is_array() ? value : nullptr;
}

bool isListOfConversations(const Json &answer)
{
    return !answer.empty() && answer.front().is_object() && JsonRead::member(answer.front(), "messages");
}

Json joinedConversations(const Json &conversations)
{
    Json joined = Json::array();
    for (const Json &conversation : conversations) {
        if (const Json *messages = arrayMember(conversation, "messages"))
            joined.insert(joined.end(), messages->begin(), messages->end());
    }
    return joined;
}

Json messagesOfObject(const Json &answer)
{
    if (const Json *messages = arrayMember(answer, "messages"))
        return *messages;
    for (const char *key : { "my_messages", "data", "items" }) {
        if (const Json *list = arrayMember(answer, key)) {
            if (!list->empty())
                return *list;
            break;
        }
    }
    for (const auto &[key, value] : answer.items()) {
        if (value.is_array())
            return value;
    }
    return Json::array();
}
}

Json ChatAnswer::extractMessages(const Json &answer)
{
    if (answer.is_array())
        return isListOfConversations(answer) ? joinedConversations(answer) : answer;
    if (answer.is_object())
        return messagesOfObject(answer);
    return Json::array();
}

ChatAnswer ChatAnswer::read(const Json &answer)
{
    ChatAnswer read;
    read.employee_active = JsonRead::flag(answer, "employee_active", true);
    read.attraction_message = JsonRead::text(answer, "attraction_message", {});
    read.messages = extractMessages(answer);
    return read;
}
