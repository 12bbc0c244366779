#include "conversationbook.h"

#include "conversationmessage.h"
#include "jsonread.h"

#include <algorithm>

void ConversationBook::apply(Json messages)
{
    m_messagesByCustomer.clear();
    m_contacts.clear();
    if (!messages.is_array())
        return;
    QHash<QString, std::size_t> summaryIndex;
    std::vector<Json> messagesOfContact;
    for (Json &message : messages) {
        if (!message.is_object())
            continue;
        const QString id = ConversationMessage::customerId(message);
        if (id.isEmpty())
            continue;
        const qint64 timeMs = ConversationMessage::createdAtMs(message);
        const auto known = summaryIndex.constFind(id);
        std::size_t contact = m_contacts.size();
        bool latest = true;
        if (known == summaryIndex.constEnd()) {
            summaryIndex.insert(id, contact);
            m_contacts.push_back({ id, {}, {}, 0 });
            messagesOfContact.push_back(Json::array());
        } else {
            contact = *known;
            // Equal times: the message that comes later in the answer is taken as the last one.
            latest = timeMs >= m_contacts[contact].lastCreatedAtMs;
        }
        if (latest) {
            ContactSummary &summary = m_contacts[contact];
            summary.last_text = ConversationMessage::previewText(message);
            summary.last_created_at = ConversationMessage::createdAt(message);
            summary.lastCreatedAtMs = timeMs;
        }
        messagesOfContact[contact].push_back(std::move(message));
    }
    // Kept as their compact text, a fraction of what parsed values take: a big store's hundred
    // thousand messages are read back one customer at a time, as the merchant opens them.
    for (std::size_t contact = 0; contact < m_contacts.size(); ++contact) {
        m_messagesByCustomer.insert(m_contacts[contact].customer_id, JsonRead::dump(messagesOfContact[contact]));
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
    add(JsonRead::parse(m_messagesByCustomer.value(customerId.trimmed())).value_or(Json::array()));
    add(storedMessages);
    std::stable_sort(messages.begin(), messages.end(), [](const Json &a, const Json &b) {
        return ConversationMessage::createdAtMs(a) < ConversationMessage::createdAtMs(b);
    });
    Json sorted = Json::array();
    for (Json &message : messages)
        sorted.push_back(std::move(message));
    return sorted;
}
