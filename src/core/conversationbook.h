#pragma once

#include <QHash>
#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The last "get_chat" answer's messages grouped by customer, with one summary per customer
// for the contacts list, newest conversation first.
class ConversationBook {
public:
    using Json = nlohmann::ordered_json;

    struct ContactSummary {
        QString customer_id;
        QString last_text;
        QString last_created_at;
        qint64 lastCreatedAtMs = 0;
    };

    // Replaces everything with the messages of one answer; entries that are not objects or name
    // no customer are left out.
    // Taken by value, so a caller done with the messages moves them in rather than copying them.
    void apply(Json messages);

    // Sorted by the last message's time, newest first.
    const std::vector<ContactSummary> &contacts() const { return m_contacts; }
    // The customer's messages from the answer plus the given ones (the customer's stored file),
    // oldest first; a time that does not read counts as the oldest.
    Json conversation(const QString &customerId, const Json &storedMessages = Json::array()) const;

private:
    // Each customer's messages as one array in CBOR: as compact as JSON text, and written and read
    // back several times as fast, since its texts are copied as they are rather than escaped.
    QHash<QString, std::string> m_messagesByCustomer;
    std::vector<ContactSummary> m_contacts;
};
