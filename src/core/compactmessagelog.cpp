#include "compactmessagelog.h"

#include "conversationmessage.h"
#include "jsonread.h"

#include <string>
#include <vector>

namespace {

using Json = CompactMessageLog::Json;

enum Flag : char {
    FROM_AI = 1,
    IS_MERCHANT = 2,
    // The preview reads another field than the text (a message with "message" but no "text").
    OWN_PREVIEW = 4,
};

// Seven bits a byte, lowest first; the high bit says another byte follows.
void appendNumber(QByteArray &bytes, quint64 number)
{
    constexpr quint64 SEVEN_BITS = 0x7f;
    while (number > SEVEN_BITS) {
        bytes.append(static_cast<char>((number & SEVEN_BITS) | 0x80));
        number >>= 7;
    }
    bytes.append(static_cast<char>(number));
}

// A field as ConversationMessage shows it, in UTF-8: a text's own bytes, a number as it was written.
void appendField(QByteArray &bytes, const Json *value)
{
    if (value && value->is_string()) {
        const auto &text = value->get_ref<const std::string &>();
        appendNumber(bytes, text.size());
        bytes.append(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    const QByteArray shown = value ? JsonRead::valueText(*value).toUtf8() : QByteArray();
    appendNumber(bytes, static_cast<quint64>(shown.size()));
    bytes.append(shown);
}

// Reads one record from its start.
class RecordReader {
public:
    RecordReader(const QByteArray &bytes, qsizetype at)
        : m_bytes(bytes)
        , m_at(at)
    {
    }

    quint64 number()
    {
        quint64 number = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(m_bytes[m_at++]);
            number |= static_cast<quint64>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return number;
        }
    }
    char flags() { return m_bytes[m_at++]; }
    QByteArrayView field()
    {
        const auto length = static_cast<qsizetype>(number());
        const QByteArrayView field(m_bytes.constData() + m_at, length);
        m_at += length;
        return field;
    }
    void skipField() { field(); }

private:
    const QByteArray &m_bytes;
    qsizetype m_at;
};

std::string utf8(QByteArrayView field) { return { field.data(), static_cast<std::size_t>(field.size()) }; }

} // namespace

CompactMessageLog::Record CompactMessageLog::append(const Json &message, std::optional<Record> previous)
{
    const Record record = m_bytes.size();
    appendNumber(m_bytes, previous ? static_cast<quint64>(record - *previous) : 0);
    const Json *text = ConversationMessage::textField(message);
    const Json *preview = ConversationMessage::previewField(message);
    char flags = 0;
    if (JsonRead::flag(message, "from_ai", false))
        flags |= FROM_AI;
    if (JsonRead::flag(message, "is_merchant", false))
        flags |= IS_MERCHANT;
    if (preview != text)
        flags |= OWN_PREVIEW;
    m_bytes.append(flags);
    appendField(m_bytes, ConversationMessage::presentField(message, "created_at"));
    appendField(m_bytes, text);
    appendField(m_bytes, ConversationMessage::presentField(message, "image_url"));
    if (flags & OWN_PREVIEW)
        appendField(m_bytes, preview);
    return record;
}

Json CompactMessageLog::messagesUpTo(Record last) const
{
    std::vector<Record> records { last };
    for (;;) {
        const quint64 back = RecordReader(m_bytes, records.back()).number();
        if (back == 0)
            break;
        records.push_back(records.back() - static_cast<Record>(back));
    }
    Json messages = Json::array();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        RecordReader reader(m_bytes, *record);
        reader.number();
        const char flags = reader.flags();
        Json message = Json::object();
        message["created_at"] = utf8(reader.field());
        message["text"] = utf8(reader.field());
        message["image_url"] = utf8(reader.field());
        message["from_ai"] = (flags & FROM_AI) != 0;
        message["is_merchant"] = (flags & IS_MERCHANT) != 0;
        messages.push_back(std::move(message));
    }
    return messages;
}

QString CompactMessageLog::previewText(Record record) const
{
    RecordReader reader(m_bytes, record);
    reader.number();
    const char flags = reader.flags();
    reader.skipField();
    const QByteArrayView text = reader.field();
    if (!(flags & OWN_PREVIEW))
        return QString::fromUtf8(text);
    reader.skipField();
    return QString::fromUtf8(reader.field());
}

QString CompactMessageLog::createdAt(Record record) const
{
    RecordReader reader(m_bytes, record);
    reader.number();
    reader.flags();
    return QString::fromUtf8(reader.field());
}
