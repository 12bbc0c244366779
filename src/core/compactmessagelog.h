#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// The messages of every customer of one "get_chat" answer, in one buffer and in the form the messages
// panel shows them: the sender, the time and the text and picture as read, without the field names
// and the customer id every message repeats, and a time in the backend's form as its digits. Each
// record points back to its customer's record before it, so a customer's messages are found
// without an index of their own.
class CompactMessageLog {
public:
    using Json = nlohmann::ordered_json;
    using Record = qsizetype;

    // The record of the message, after the customer's previous one if any.
    Record append(const Json &message, std::optional<Record> previous);
    // Lets go of the room the log kept to grow into.
    void squeeze() { m_bytes.squeeze(); }

    // The messages from the customer's first to the given one, in the answer's order, each with the
    // fields the panel reads: "text", "image_url", "created_at", "from_ai" and "is_merchant".
    Json messagesUpTo(Record last) const;
    // What the contacts list previews of the message (ConversationMessage::previewText).
    QString previewText(Record record) const;
    QString createdAt(Record record) const;

    // The messages of each customer, from the first to the given last one, written one customer after
    // another and without their links back: what PackedMessageLog compresses. ends gets where each
    // customer's messages end.
    QByteArray byCustomer(const std::vector<Record> &lastOfEach, std::vector<qsizetype> &ends) const;
    // The messages of a run of bytes that byCustomer wrote, each as messagesUpTo gives it.
    static Json messagesIn(QByteArrayView bytes);

private:
    // The customer's records from the first to the given one.
    std::vector<Record> recordsUpTo(Record last) const;

    QByteArray m_bytes;
};
