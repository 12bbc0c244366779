#pragma once

#include "compactmessagelog.h"
#include "packedmessagelog.h"

#include <QHash>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The last "get_chat" answer's messages grouped by customer, with one summary per customer
// for the contacts list, newest conversation first. The messages come in one at a time, as
// the answer is read, and are kept compact; a customer's are read back as the merchant opens them.
// Once the contacts are shown, the messages are packed off the interface thread and read from
// their packed form from then on.
class ConversationBook {
public:
    using Json = nlohmann::ordered_json;

    struct ContactSummary {
        QString customer_id;
        QString last_text;
        QString last_created_at;
        qint64 lastCreatedAtMs = 0;
    };

    // One message of the answer, in the answer's order; one that is not an object or names no
    // customer is left out.
    void add(const Json &message);
    // Once the answer's last message is in: the contacts are summed up and sorted.
    void finish();

    // Sorted by the last message's time, newest first.
    const std::vector<ContactSummary> &contacts() const { return m_contacts; }
    // The customer's messages from the answer plus the given ones (the customer's stored file),
    // oldest first; a time that does not read counts as the oldest.
    Json conversation(const QString &customerId, const Json &storedMessages = Json::array()) const;

    // The book's messages packed, with the answer they were made from.
    struct Packed {
        quint64 answer = 0;
        PackedMessageLog log;
    };
    // What packs the messages, to be run off the interface thread once the book is finished: it holds
    // its own share of the log, so the book may be read or replaced meanwhile.
    std::function<Packed()> packing() const;
    // The messages are read from their packed form from now on and the log is let go; false, and
    // nothing changed, when they were packed from another answer than this book's.
    bool usePacked(Packed packed);
    bool isPacked() const { return m_packed.has_value(); }

private:
    using Record = CompactMessageLog::Record;

    // What the answer's messages are grouped by while it is read; let go once it is finished.
    struct Grouping {
        QHash<QString, std::size_t> contactById;
        // The messages of a customer spell its id alike, so most are found by that spelling without
        // their id being read into a text.
        std::unordered_map<std::string, std::size_t> contactBySpelling;
        // Each contact's newest message, whose texts its summary shows, and its latest in the answer.
        std::vector<Record> newestOfContact;
        std::vector<Record> latestOfContact;
    };
    // The message's contact, a new one for a customer not met before; nothing when it names no customer.
    std::optional<std::size_t> contactOf(const Json &message);

    CompactMessageLog m_log;
    // Which answer the book holds, so that messages packed from an earlier one are not taken for its own.
    quint64 m_answer = 0;
    // Each contact's latest message in the log, by the contact's place among the customers as they
    // first wrote; what a packed log's customers are numbered by.
    std::vector<Record> m_latestOfContact;
    QHash<QString, std::size_t> m_contactByCustomer;
    std::optional<PackedMessageLog> m_packed;
    std::vector<ContactSummary> m_contacts;
    Grouping m_grouping;
};
