#include "chatanswer.h"

#include "jsonread.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Builds one value from the parser's events, as the parser's own document does.
class ValueBuilder {
public:
    bool building() const { return m_building; }
    void start() { m_building = true; }
    // Each returns true once the value is whole.
    bool scalar(Json value)
    {
        place(std::move(value));
        return m_open.empty();
    }
    void open(Json container) { m_open.push_back(place(std::move(container))); }
    bool close()
    {
        m_open.pop_back();
        return m_open.empty();
    }
    void key(const std::string &key) { m_member = &(*m_open.back())[key]; }
    Json take()
    {
        m_building = false;
        return std::move(m_value);
    }

private:
    Json *place(Json value)
    {
        if (m_open.empty()) {
            m_value = std::move(value);
            return &m_value;
        }
        Json &parent = *m_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *m_member = std::move(value);
        return m_member;
    }

    bool m_building = false;
    Json m_value;
    std::vector<Json *> m_open;
    Json *m_member = nullptr;
};

// The answer's events, for the parser's event interface. An answer that is a list gives its
// messages, or joins the lists of the conversations it holds; an object gives the messages of
// one of its lists, known only once it has been read whole: each list's messages are grouped
// as they come, and the object's other members are kept as they are, beside a stand-in for
// each list that tells only whether it is empty.
class AnswerEvents {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(number_integer_t value) { return scalar(value); }
    bool number_unsigned(number_unsigned_t value) { return scalar(value); }
    bool number_float(number_float_t value, const string_t &) { return scalar(value); }
    bool string(string_t &value) { return scalar(std::move(value)); }
    bool binary(binary_t &value) { return scalar(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool key(string_t &key)
    {
        if (m_item.building())
            m_item.key(key);
        else
            m_key = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

    ChatAnswer answer() &&;

private:
    enum class Shape { Other, List, Object };
    struct MessageList {
        ConversationBook book;
        bool empty = true;
    };

    bool scalar(Json value)
    {
        if (!m_item.building())
            m_item.start();
        if (m_item.scalar(std::move(value)))
            itemDone();
        return true;
    }
    bool open(Json container)
    {
        if (!m_item.building()) {
            if (m_depth == 0 || (m_shape == Shape::Object && m_depth == 1 && container.is_array())) {
                if (m_depth == 0)
                    m_shape = container.is_array() ? Shape::List : Shape::Object;
                else
                    m_lists[m_key] = {};
                ++m_depth;
                return true;
            }
            m_item.start();
        }
        m_item.open(std::move(container));
        return true;
    }
    bool close()
    {
        if (m_item.building()) {
            if (m_item.close())
                itemDone();
            return true;
        }
        if (--m_depth == 1)
            m_members[m_key] = m_lists[m_key].empty ? Json::array() : Json::array({ nullptr });
        return true;
    }
    // A whole value: a message (or a conversation) of the list being read, or a member of the object.
    void itemDone()
    {
        Json item = m_item.take();
        if (m_shape == Shape::List) {
            if (!m_listKind)
                m_listKind = item.is_object() && JsonRead::member(item, "messages") ? ListKind::Conversations
                                                                                    : ListKind::Messages;
            addListed(item);
        } else if (m_shape == Shape::Object && m_depth == 2) {
            MessageList &list = m_lists[m_key];
            list.empty = false;
            list.book.add(item);
        } else if (m_shape == Shape::Object) {
            m_lists.erase(m_key);
            m_members[m_key] = std::move(item);
        }
    }
    void addListed(const Json &item)
    {
        if (*m_listKind == ListKind::Messages) {
            m_listed.add(item);
            return;
        }
        const Json *messages = JsonRead::member(item, "messages");
        if (messages && messages->is_array()) {
            for (const Json &message : *messages)
                m_listed.add(message);
        }
    }
    std::optional<std::string> messagesKey() const;

    enum class ListKind { Messages, Conversations };
    Shape m_shape = Shape::Other;
    int m_depth = 0;
    ValueBuilder m_item;
    // The answer that is a list.
    std::optional<ListKind> m_listKind;
    ConversationBook m_listed;
    // The answer that is an object: its members, a list's stand-in in its place, and its lists.
    Json m_members = Json::object();
    std::string m_key;
    std::map<std::string, MessageList> m_lists;
};

// The key of the object's member that holds its messages; nothing when none does.
std::optional<std::string> AnswerEvents::messagesKey() const
{
    const auto listOf = [this](const char *key) -> const Json * {
        const Json *value = JsonRead::member(m_members, key);
        return value && value->is_array() ? value : nullptr;
    };
    if (listOf("messages"))
        return "messages";
    for (const char *key : { "my_messages", "data", "items" }) {
        if (const Json *list = listOf(key)) {
            if (!list->empty())
                return key;
            break;
        }
    }
    for (const auto &[key, value] : m_members.items()) {
        if (value.is_array())
            return key;
    }
    return std::nullopt;
}

ChatAnswer AnswerEvents::answer() &&
{
    ChatAnswer answer;
    if (m_shape == Shape::List) {
        answer.book = std::move(m_listed);
    } else if (m_shape == Shape::Object) {
        answer.employee_active = JsonRead::flag(m_members, "employee_active", true);
        answer.attraction_message = JsonRead::text(m_members, "attraction_message", {});
        if (const auto key = messagesKey())
            answer.book = std::move(m_lists[*key].book);
    }
    answer.book.finish();
    return answer;
}

} // namespace

std::optional<ChatAnswer> ChatAnswer::read(const QByteArray &body)
{
    if (!JsonRead::nestsAtMost(body, JsonRead::MAX_NESTING_DEPTH))
        return std::nullopt;
    AnswerEvents events;
    if (!Json::sax_parse(body.begin(), body.end(), &events))
        return std::nullopt;
    return std::move(events).answer();
}
