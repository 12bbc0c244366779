#pragma once

#include "compactmessagelog.h"

#include <QHash>
#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

// The last "get_chat" answer's messages grouped by customer, with one summary per customer
// for the contacts list, newest conversation first. The messages come in one at a time, as
// the answer is read, and are kept compact; a customer's are read back as the merchant opens them.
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
    QHash<QString, Record> m_latestByCustomer;
    std::vector<ContactSummary> m_contacts;
    Grouping m_grouping;
};
