#include "conversationbook.h"

#include "conversationmessage.h"

#include <algorithm>

void ConversationBook::apply(Json messages)
{
    m_messagesByCustomer.clear();
    m_contacts.clear();
    if (!messages.is_array())
        return;
    QHash<QString, std::size_t> summaryIndex;
    for (Json &message : messages) {
        if (!message.is_object())
            continue;
        const QString id = ConversationMessage::customerId(message);
        if (id.isEmpty())
            continue;
        const qint64 timeMs = ConversationMessage::createdAtMs(message);
        const auto known = summaryIndex.constFind(id);
        bool latest = true;
        if (known == summaryIndex.constEnd()) {
            summaryIndex.insert(id, m_contacts.size());
            m_contacts.push_back({ id, {}, {}, 0 });
        } else {
            // Equal times: the message that comes later in the answer is taken as the last one.
            latest = timeMs >= m_contacts[*known].lastCreatedAtMs;
        }
        if (latest) {
            ContactSummary &summary = m_contacts[summaryIndex.value(id)];
            summary.last_text = ConversationMessage::previewText(message);
            summary.last_created_at = ConversationMessage::createdAt(message);
            summary.lastCreatedAtMs = timeMs;
        }
        m_messagesByCustomer[id].push_back(std::move(message));
    }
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
    add(m_messagesByCustomer.value(customerId.trimmed(), Json::array()));
    add(storedMessages);
    std::stable_sort(messages.begin(), messages.end(), [](const Json &a, const Json &b) {
        return ConversationMessage::createdAtMs(a) < ConversationMessage::createdAtMs(b);
    });
    Json sorted = Json::array();
    for (Json &message : messages)
        sorted.push_back(std::move(message));
    return sorted;
}
