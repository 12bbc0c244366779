#include "conversationmessage.h"

#include "jsonread.h"
#include "utcdatetime.h"

#include <string_view>

namespace ConversationMessage {

namespace {
    const Json *firstPresent(const Json &message, std::initializer_list<const char *> keys)
    {
        for (const char *key : keys) {
            if (const Json *value = presentField(message, key))
                return value;
        }
        return nullptr;
    }

    // A number shows as it was written (the backend sends customer ids, and at times texts, as numbers).
    QString shown(const Json *value) { return value ? JsonRead::valueText(*value) : QString(); }

    // The number of the digits at [from, from + count), or -1 when one is not a digit.
    int digitsAt(std::string_view text, std::size_t from, std::size_t count)
    {
        int number = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            number = number * 10 + (text[i] - '0');
        }
        return number;
    }

    // "YYYY-MM-DDTHH:MM:SS", then ".mmm" or not, then "Z" or not: the form the backend writes,
    // read as its digits, since reading a big store's hundred thousand times through QDateTime
    // costs as much as parsing their answer. Nothing for any other text, which QDateTime reads.
    std::optional<qint64> backendFormMs(std::string_view text)
    {
        constexpr std::size_t SECONDS_END = 19;
        constexpr std::size_t MILLISECONDS_END = 23;
        if (text.size() < SECONDS_END || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
            || text[16] != ':')
            return std::nullopt;
        std::size_t end = SECONDS_END;
        int milliseconds = 0;
        if (text.size() >= MILLISECONDS_END && text[SECONDS_END] == '.') {
            milliseconds = digitsAt(text, SECONDS_END + 1, 3);
            end = MILLISECONDS_END;
        }
        if (end < text.size() && text[end] == 'Z')
            ++end;
        const int year = digitsAt(text, 0, 4);
        if (end != text.size() || milliseconds < 0 || year < 1)
            return std::nullopt;
        const auto seconds = UtcDateTime::toUnixSeconds(year,
            digitsAt(text, 5, 2),
            digitsAt(text, 8, 2),
            digitsAt(text, 11, 2),
            digitsAt(text, 14, 2),
            digitsAt(text, 17, 2));
        if (!seconds)
            return std::nullopt;
        return *seconds * 1000 + milliseconds;
    }
}

const Json *presentField(const Json &message, const char *key)
{
    const Json *value = JsonRead::member(message, key);
    return value && (value->is_string() || value->is_number()) ? value : nullptr;
}

const Json *textField(const Json &message) { return firstPresent(message, { "text", "message", "massge" }); }

const Json *previewField(const Json &message) { return firstPresent(message, { "text", "massge" }); }

QString customerId(const Json &message) { return shown(presentField(message, "customer_id")).trimmed(); }

QString text(const Json &message) { return shown(textField(message)); }

QString previewText(const Json &message) { return shown(previewField(message)); }

QString imageUrl(const Json &message) { return shown(presentField(message, "image_url")); }

QString createdAt(const Json &message) { return shown(presentField(message, "created_at")); }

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
    if (const Json *value = JsonRead::member(message, "created_at"); value && value->is_string()) {
        if (const auto ms = backendFormMs(value->get_ref<const std::string &>()))
            return *ms;
    }
    const QDateTime time = readUtcTime(createdAt(message));
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

bool hasContent(const Json &message) { return !text(message).isEmpty() || !imageUrl(message).isEmpty(); }

} // namespace ConversationMessage
