/*
 * Packs messages into one byte array and rebuilds them on request. A record is a varint link, a
 * flags byte, the time, the text, the image address and sometimes a preview. The link is the
 * distance back to the previous record of the same chain, so a chain is read from its last record
 * backwards and then reversed. byCustomer() copies chains out without their links, in the form
 * messagesIn() reads. Writer and readers must agree on the order of the fields, since nothing in a
 * record names them.
 */
#include "compactmessagelog.h"

#include "conversationmessage.h"
#include "jsonread.h"
#include "varint.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = CompactMessageLog::Json;

// Each flag is a bit of its own, and all of them together fit the record's one flags byte.
enum Flag : char {
    FROM_AI = 1,
    IS_MERCHANT = 2,
    // The preview reads another field than the text (a message with "message" but no "text").
    OWN_PREVIEW = 4,
    // The time is in the backend's form (TIME_FORM), kept as its digits two to a byte, a third of
    // its text; with its milliseconds or not, with its "Z" or not.
    PACKED_TIME = 8,
    TIME_MILLISECONDS = 16,
    TIME_ZONE = 32,
};

// Each 0 stands for a digit.
constexpr std::string_view TIME_FORM = "0000-00-00T00:00:00.000";
// The length of the form up to its seconds, before the point and milliseconds.
constexpr std::size_t TIME_SECONDS_END = 19;

// The flags of a time in the backend's form; nothing for any other text.
std::optional<char> packedTimeFlags(std::string_view time)
{
    // For example, "2024-05-06T07:08:09.123Z" gives 8 + 32 + 16 = 56.
    char flags = PACKED_TIME;
    if (!time.empty() && time.back() == 'Z') {
        flags |= TIME_ZONE;
        time.remove_suffix(1);
    }
    if (time.size() == TIME_FORM.size())
        flags |= TIME_MILLISECONDS;
    else if (time.size() != TIME_SECONDS_END)
        return std::nullopt;
    // Only the pattern is checked, not the calendar: a month of 99 is packed too, and comes back
    // unchanged.
    for (std::size_t i = 0; i < time.size(); ++i) {
        if (TIME_FORM[i] == '0' ? (time[i] < '0' || time[i] > '9') : time[i] != TIME_FORM[i])
            return std::nullopt;
    }
    return flags;
}

std::string_view timeForm(char flags)
{
    return TIME_FORM.substr(0, flags & TIME_MILLISECONDS ? TIME_FORM.size() : TIME_SECONDS_END);
}

// The time must already have passed packedTimeFlags() with these flags. "2024" becomes the bytes
// 0x20 0x24; the 14 digits up to the seconds take 7 bytes, the 17 with milliseconds take 9.
void appendPackedTime(QByteArray &bytes, std::string_view time, char flags)
{
    const std::string_view form = timeForm(flags);
    int pending = -1;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] != '0')
            continue;
        const int digit = time[i] - '0';
        if (pending < 0) {
            pending = digit;
        } else {
            bytes.append(static_cast<char>(pending << 4 | digit));
            pending = -1;
        }
    }
    // Milliseconds make the digit count odd, so the last digit fills the high half of a byte
    // alone.
    if (pending >= 0)
        bytes.append(static_cast<char>(pending << 4));
}

// A field as ConversationMessage shows it, in UTF-8: a text's own bytes, a number as it was written.
void appendField(QByteArray &bytes, const Json *value)
{
    // The length goes before the bytes, so a text may hold any character. A missing field is
    // stored with length 0 and reads back like an empty text.
    if (value && value->is_string()) {
        const auto &text = value->get_ref<const std::string &>();
        Varint::append(bytes, text.size());
        bytes.append(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    const QByteArray shown = value ? JsonRead::valueText(*value).toUtf8() : QByteArray();
    Varint::append(bytes, static_cast<quint64>(shown.size()));
    bytes.append(shown);
}

std::string utf8(QByteArrayView field) { return { field.data(), static_cast<std::size_t>(field.size()) }; }

// Reads records one after another from where it starts.
class RecordReader {
public:
    // Keeps only a view: the bytes must outlive the reader, and so must they outlive the views
    // that field() returns.
    RecordReader(QByteArrayView bytes, qsizetype at)
        : m_bytes(bytes)
        , m_at(at)
    {
    }

    qsizetype at() const { return m_at; }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint64 number()
    {
        const char *start = m_bytes.data() + m_at;
        const char *at = start;
        const std::uint64_t number = Varint::read(at);
        // Varint::read moves the pointer past the number, and the distance moved is added to the
        // position.
        m_at += at - start;
        return number;
    }
    char flags() { return m_bytes[m_at++]; }
    std::string time(char flags)
    {
        if (!(flags & PACKED_TIME)) {
            const QByteArrayView text = field();
            return { text.data(), static_cast<std::size_t>(text.size()) };
        }
        // Starts from the form and overwrites its zeros, so the separators need no storage. The
        // high half of a byte is read first, and the position moves on after the low half.
        std::string time(timeForm(flags));
        bool low = false;
        for (char &digit : time) {
            if (digit != '0')
                continue;
            const auto byte = static_cast<unsigned char>(m_bytes[m_at]);
            digit = static_cast<char>('0' + (low ? byte & 0xf : byte >> 4));
            if (low)
                ++m_at;
            low = !low;
        }
        // With 17 digits the last byte is only half used and still has to be passed.
        if (low)
            ++m_at;
        if (flags & TIME_ZONE)
            time += 'Z';
        return time;
    }
    QByteArrayView field()
    {
        const auto length = static_cast<qsizetype>(number());
        const QByteArrayView field = m_bytes.sliced(m_at, length);
        m_at += length;
        return field;
    }
    void skipField() { field(); }
    // Must pass over exactly what message() reads, or the next record would start at the wrong
    // byte. Half the digits, rounded up, is the size of a packed time.
    void skipMessage()
    {
        const char flags = this->flags();
        if (flags & PACKED_TIME) {
            const std::string_view form = timeForm(flags);
            m_at += (std::count(form.begin(), form.end(), '0') + 1) / 2;
        } else {
            skipField();
        }
        skipField();
        skipField();
        if (flags & OWN_PREVIEW)
            skipField();
    }
    // A message's own part of its record, from its flags on, read whole.
    Json message()
    {
        const char flags = this->flags();
        Json message = Json::object();
        message["created_at"] = time(flags);
        message["text"] = utf8(field());
        message["image_url"] = utf8(field());
        message["from_ai"] = (flags & FROM_AI) != 0;
        message["is_merchant"] = (flags & IS_MERCHANT) != 0;
        // The preview is not part of the rebuilt message, but it must be passed so that a
        // following record can be read.
        if (flags & OWN_PREVIEW)
            skipField();
        return message;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at;
};

} // namespace

// The previous record must be an earlier one of this log, the last of the same chain. The returned
// position is what the next append of that chain takes.
CompactMessageLog::Record CompactMessageLog::append(const Json &message, std::optional<Record> previous)
{
    const Record record = m_bytes.size();
    // A record at 1000 whose previous one is at 940 stores 60. No record is at distance 0 from
    // another, so 0 is free to mark the start of a chain.
    Varint::append(m_bytes, previous ? static_cast<quint64>(record - *previous) : 0);
    const Json *text = ConversationMessage::textField(message);
    const Json *preview = ConversationMessage::previewField(message);
    char flags = 0;
    if (JsonRead::flag(message, "from_ai", false))
        flags |= FROM_AI;
    if (JsonRead::flag(message, "is_merchant", false))
        flags |= IS_MERCHANT;
    // Compares the fields' addresses, not their texts: the same field, or none for both, needs no
    // second copy.
    if (preview != text)
        flags |= OWN_PREVIEW;
    const Json *time = ConversationMessage::presentField(message, "created_at");
    const std::string *timeText = time && time->is_string() ? &time->get_ref<const std::string &>() : nullptr;
    // A time that is not a string, or is in another form, is stored as an ordinary field.
    const std::optional<char> packed = timeText ? packedTimeFlags(*timeText) : std::nullopt;
    m_bytes.append(static_cast<char>(flags | packed.value_or(0)));
    if (packed)
        appendPackedTime(m_bytes, *timeText, *packed);
    else
        appendField(m_bytes, time);
    appendField(m_bytes, text);
    appendField(m_bytes, ConversationMessage::presentField(message, "image_url"));
    if (flags & OWN_PREVIEW)
        appendField(m_bytes, preview);
    return record;
}

std::vector<CompactMessageLog::Record> CompactMessageLog::recordsUpTo(Record last) const
{
    // The links lead from newest to oldest, so the list is gathered that way and turned round at
    // the end.
    std::vector<Record> records { last };
    for (;;) {
        const quint64 back = RecordReader(m_bytes, records.back()).number();
        if (back == 0)
            break;
        records.push_back(records.back() - static_cast<Record>(back));
    }
    std::reverse(records.begin(), records.end());
    return records;
}

Json CompactMessageLog::messagesUpTo(Record last) const
{
    Json messages = Json::array();
    for (const Record record : recordsUpTo(last)) {
        RecordReader reader(m_bytes, record);
        reader.number();
        messages.push_back(reader.message());
    }
    return messages;
}

QByteArray CompactMessageLog::byCustomer(const std::vector<Record> &lastOfEach, std::vector<qsizetype> &ends) const
{
    QByteArray bytes;
    // Enough when no record belongs to two chains, since the copies are shorter by their links.
    bytes.reserve(m_bytes.size());
    ends.clear();
    ends.reserve(lastOfEach.size());
    for (const Record last : lastOfEach) {
        for (const Record record : recordsUpTo(last)) {
            RecordReader reader(m_bytes, record);
            reader.number();
            // The copy starts after the link, whose distance would be wrong once the record has
            // moved.
            const qsizetype start = reader.at();
            reader.skipMessage();
            bytes.append(QByteArrayView(m_bytes).sliced(start, reader.at() - start));
        }
        // Each end is also the next chain's start: ends of 120 and 200 put the second chain at
        // bytes 120 to 199. An empty input gives no ends.
        ends.push_back(bytes.size());
    }
    return bytes;
}

// Takes bytes cut at the ends byCustomer() gives; records straight from the log still have links
// and would be misread.
Json CompactMessageLog::messagesIn(QByteArrayView bytes)
{
    Json messages = Json::array();
    for (RecordReader reader(bytes, 0); !reader.atEnd();)
        messages.push_back(reader.message());
    return messages;
}

QString CompactMessageLog::previewText(Record record) const
{
    RecordReader reader(m_bytes, record);
    reader.number();
    const char flags = reader.flags();
    // Read only to move past the time to the text.
    reader.time(flags);
    const QByteArrayView text = reader.field();
    if (!(flags & OWN_PREVIEW))
        return QString::fromUtf8(text);
    // Passes the image address, which lies between the text and the preview.
    reader.skipField();
    return QString::fromUtf8(reader.field());
}

QString CompactMessageLog::createdAt(Record record) const
{
    RecordReader reader(m_bytes, record);
    reader.number();
    return QString::fromStdString(reader.time(reader.flags()));
}
