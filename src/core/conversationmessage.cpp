#include "conversationmessage.h"

#include "jsonread.h"

namespace ConversationMessage {

namespace {
    // A text that is present as a string, or a number shown as it was written (the backend sends customer
    // ids, and at times texts, as numbers); other kinds count as absent.
    std::optional<QString> present(const Json &message, const char *key)
    {
        const Json *value = JsonRead::member(message, key);
        if (!value || !(value->is_string() || value->is_number()))
            return std::nullopt;
        return JsonRead::valueText(*value);
    }

    QString firstPresent(const Json &message, std::initializer_list<const char *> keys)
    {
        for (const char *key : keys) {
            if (auto value = present(message, key))
                return *value;
        }
        return {};
    }
}

QString customerId(const Json &message) { return present(message, "customer_id").value_or(QString()).trimmed(); }

QString text(const Json &message) { return firstPresent(message, { "text", "message", "massge" }); }

QString previewText(const Json &message) { return firstPresent(message, { "text", "massge" }); }

QString imageUrl(const Json &message) { return present(message, "image_url").value_or(QString()); }

QString createdAt(const Json &message) { return present(message, "created_at").value_or(QString()); }

Sender sender(const Json &message)
{
    if (JsonRead::flag(message, "is_merchant", false))
        return Sender::Merchant;
    if (JsonRead::flag(message, "from_ai", false))
        return Sender::Ai;
    return Sender::Customer;
}

QDateTime readUtcTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (time.isValid() && time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time;
}

qint64 createdAtMs(const Json &message)
{
    const QDateTime time = readUtcTime(createdAt(message));
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

bool hasContent(const Json &message) { return !text(message).isEmpty() || !imageUrl(message).isEmpty(); }

} // namespace ConversationMessage
