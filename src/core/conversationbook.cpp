#include "conversationbook.h"

#include "conversationmessage.h"
#include "jsonread.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

void ConversationBook::apply(Json messages)
{
    m_messagesByCustomer.clear();
    m_contacts.clear();
    if (!messages.is_array())
        return;
    std::vector<Json> messagesOfContact;
    // Where each contact's last message sits among its messages: its texts are read once, at the end.
    std::vector<std::size_t> lastOfContact;
    QHash<QString, std::size_t> contactById;
    // The messages of a customer spell its id alike, so most are found by that spelling without
    // their id being read into a text.
    std::unordered_map<std::string, std::size_t> contactBySpelling;
    const auto contactOf = [&](const Json &message) -> std::optional<std::size_t> {
        const Json *spelt = JsonRead::member(message, "customer_id");
        const std::string *spelling = spelt && spelt->is_string() ? &spelt->get_ref<const std::string &>() : nullptr;
        if (spelling) {
            if (const auto found = contactBySpelling.find(*spelling); found != contactBySpelling.end())
                return found->second;
        }
        const QString id = ConversationMessage::customerId(message);
        if (id.isEmpty())
            return std::nullopt;
        std::size_t contact = m_contacts.size();
        if (const auto known = contactById.constFind(id); known != contactById.constEnd()) {
            contact = *known;
        } else {
            contactById.insert(id, contact);
            m_contacts.push_back({ id, {}, {}, 0 });
            messagesOfContact.push_back(Json::array());
            lastOfContact.push_back(0);
        }
        if (spelling)
            contactBySpelling.emplace(*spelling, contact);
        return contact;
    };
    for (Json &message : messages) {
        if (!message.is_object())
            continue;
        const std::optional<std::size_t> contact = contactOf(message);
        if (!contact)
            continue;
        const qint64 timeMs = ConversationMessage::createdAtMs(message);
        Json &ofContact = messagesOfContact[*contact];
        // Equal times: the message that comes later in the answer is taken as the last one.
        if (ofContact.empty() || timeMs >= m_contacts[*contact].lastCreatedAtMs) {
            m_contacts[*contact].lastCreatedAtMs = timeMs;
            lastOfContact[*contact] = ofContact.size();
        }
        ofContact.push_back(std::move(message));
    }
    // Read before any message is let go: texts made later would land in the freed messages' pages
    // and keep them from being given back.
    for (std::size_t contact = 0; contact < m_contacts.size(); ++contact) {
        const Json &last = messagesOfContact[contact][lastOfContact[contact]];
        m_contacts[contact].last_text = ConversationMessage::previewText(last);
        m_contacts[contact].last_created_at = ConversationMessage::createdAt(last);
    }
    // Kept in their compact form, a fraction of what parsed values take: a big store's hundred
    // thousand messages are read back one customer at a time, as the merchant opens them.
    for (std::size_t contact = 0; contact < m_contacts.size(); ++contact) {
        const ContactSummary &summary = m_contacts[contact];
        std::string &compact = m_messagesByCustomer[summary.customer_id];
        Json::to_cbor(messagesOfContact[contact], compact);
        // Written as it grew, it holds up to twice its length.
        compact.shrink_to_fit();
        messagesOfContact[contact] = Json();
    }
    messages = Json();
    std::stable_sort(m_contacts.begin(), m_contacts.end(), [](const ContactSummary &a, const ContactSummary &b) {
        return a.lastCreatedAtMs > b.lastCreatedAtMs;
    });
}

ConversationBook::Json ConversationBook::conversation(const QString &customerId, const Json &storedMessages) const
{
    std::vector<Json> messages;
    const auto add = [&messages](const Json &list) {
        if (!list.is_array())
            return;
        for (const Json &message : list) {
            if (message.is_object())
                messages.push_back(message);
        }
    };
    if (const auto found = m_messagesByCustomer.constFind(customerId.trimmed());
        found != m_messagesByCustomer.constEnd())
        add(Json::from_cbor(*found, true, false));
    add(storedMessages);
    std::stable_sort(messages.begin(), messages.end(), [](const Json &a, const Json &b) {
        return ConversationMessage::createdAtMs(a) < ConversationMessage::createdAtMs(b);
    });
    Json sorted = Json::array();
    for (Json &message : messages)
        sorted.push_back(std::move(message));
    return sorted;
}
