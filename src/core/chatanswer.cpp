#include "chatanswer.h"

#include "jsonread.h"

#include <optional>
#include <string>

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

Json joinedConversations(Json conversations)
{
    Json joined = Json::array();
    for (Json &conversation : conversations) {
        if (arrayMember(conversation, "messages")) {
            for (Json &message : conversation["messages"])
                joined.push_back(std::move(message));
        }
    }
    return joined;
}

// The key of the object's member that holds its messages; nothing when none does.
std::optional<std::string> messagesKeyOfObject(const Json &answer)
{
    if (arrayMember(answer, "messages"))
        return "messages";
    for (const char *key : { "my_messages", "data", "items" }) {
        if (const Json *list = arrayMember(answer, key)) {
            if (!list->empty())
                return key;
            break;
        }
    }
    for (const auto &[key, value] : answer.items()) {
        if (value.is_array())
            return key;
    }
    return std::nullopt;
}
}

Json ChatAnswer::extractMessages(Json answer)
{
    if (answer.is_array())
        return isListOfConversations(answer) ? joinedConversations(std::move(answer)) : std::move(answer);
    if (answer.is_object()) {
        if (const auto key = messagesKeyOfObject(answer))
            return std::move(answer[*key]);
    }
    return Json::array();
}

ChatAnswer ChatAnswer::read(Json answer)
{
    ChatAnswer read;
    read.employee_active = JsonRead::flag(answer, "employee_active", true);
    read.attraction_message = JsonRead::text(answer, "attraction_message", {});
    read.messages = extractMessages(std::move(answer));
    return read;
}
