/*
 * Groups an answer's messages by customer and gives back one customer's conversation on request.
 * add() puts each message in the log and tracks two records per contact, the latest in the answer
 * and the newest by time; finish() turns these into summaries and lookups, and must run once,
 * after the last add(). From then on conversation() reads from the log, or from the packed form
 * once usePacked() has swapped it in.
 */
#include "conversationbook.h"

#include "conversationmessage.h"
#include "jsonread.h"

#include <algorithm>
#include <atomic>

namespace {

// Tells the answers of a run apart; 0 is the empty book's.
quint64 nextAnswer()
{
    static std::atomic<quint64> answers { 0 };
    return ++answers;
}

} // namespace

// Looks the raw spelling up first and reads the id only when that fails. Spellings that read as
// the same id share one contact.
std::optional<std::size_t> ConversationBook::contactOf(const Json &message)
{
    const Json *spelt = JsonRead::member(message, "customer_id");
    const std::string *spelling = spelt && spelt->is_string() ? &spelt->get_ref<const std::string &>() : nullptr;
    if (spelling) {
        if (const auto found = m_grouping.contactBySpelling.find(*spelling);
            found != m_grouping.contactBySpelling.end())
            return found->second;
    }
    const QString id = ConversationMessage::customerId(message);
    if (id.isEmpty())
        return std::nullopt;
    std::size_t contact = m_contacts.size();
    if (const auto known = m_grouping.contactById.constFind(id); known != m_grouping.contactById.constEnd()) {
        contact = *known;
    } else {
        m_grouping.contactById.insert(id, contact);
        // The contact's number is its place in all three vectors, so they must grow together.
        m_contacts.push_back({ id, {}, {}, 0 });
        m_grouping.newestOfContact.push_back(0);
        m_grouping.latestOfContact.push_back(-1);
    }
    if (spelling)
        m_grouping.contactBySpelling.emplace(*spelling, contact);
    return contact;
}

void ConversationBook::add(const Json &message)
{
    if (!message.is_object())
        return;
    const std::optional<std::size_t> contact = contactOf(message);
    if (!contact)
        return;
    // Taken only after contactOf, which may grow the vector and move its elements. With times 100,
    // 300 and 200, latest ends at the third message and the newest at the second.
    Record &latest = m_grouping.latestOfContact[*contact];
    const bool first = latest < 0;
    latest = m_log.append(message, first ? std::nullopt : std::optional(latest));
    const qint64 timeMs = ConversationMessage::createdAtMs(message);
    // Equal times: the message that comes later in the answer is taken as the last one.
    if (first || timeMs >= m_contacts[*contact].lastCreatedAtMs) {
        m_contacts[*contact].lastCreatedAtMs = timeMs;
        m_grouping.newestOfContact[*contact] = latest;
    }
}

void ConversationBook::finish()
{
    m_log.squeeze();
    m_answer = nextAnswer();
    for (std::size_t contact = 0; contact < m_contacts.size(); ++contact) {
        ContactSummary &summary = m_contacts[contact];
        summary.last_text = m_log.previewText(m_grouping.newestOfContact[contact]);
        summary.last_created_at = m_log.createdAt(m_grouping.newestOfContact[contact]);
        // This place is the one before the sort below: it fits m_latestOfContact and the packed
        // log, but no longer m_contacts.
        m_contactByCustomer.insert(summary.customer_id, contact);
    }
    m_latestOfContact = std::move(m_grouping.latestOfContact);
    m_grouping = {};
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
    if (const auto found = m_contactByCustomer.constFind(customerId.trimmed()); found != m_contactByCustomer.constEnd())
        add(m_packed ? m_packed->messages(*found) : m_log.messagesUpTo(m_latestOfContact[*found]));
    add(storedMessages);
    // The sort is stable, so at equal times the answer's messages stay ahead of the stored ones,
    // which were added after them.
    std::stable_sort(messages.begin(), messages.end(), [](const Json &a, const Json &b) {
        return ConversationMessage::createdAtMs(a) < ConversationMessage::createdAtMs(b);
    });
    Json sorted = Json::array();
    for (Json &message : messages)
        sorted.push_back(std::move(message));
    return sorted;
}

std::function<ConversationBook::Packed()> ConversationBook::packing() const
{
    // Captures copies and not the book itself; the log's QByteArray shares its data, so copying it
    // does not duplicate the messages.
    return [answer = m_answer, log = m_log, lastOfEach = m_latestOfContact] {
        return Packed { answer, PackedMessageLog(log, lastOfEach) };
    };
}

bool ConversationBook::usePacked(Packed packed)
{
    // A second packed log is refused too, since the first has already replaced the log.
    if (packed.answer != m_answer || m_packed)
        return false;
    m_packed = std::move(packed.log);
    m_log = {};
    m_latestOfContact = {};
    return true;
}
