#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The complaints and orders the AI employee collected, as the backend's sheets hold them: column names in
// Arabic and English, misspelt, in any case and with stray spaces, values as texts or numbers. Everything
// here reads records through non-throwing lookups and takes their texts as plain text.
namespace CustomerRecord {

using Json = nlohmann::ordered_json;

// What one record card shows. Texts are trimmed; absent items carry their defaults.
struct Card {
    QString type;
    QString date;
    QString customerName;
    // No phone row when absent.
    std::optional<QString> customerPhone;
    QString address;
    QString summary;
    // No card or device row when absent.
    std::optional<QString> cardOrDeviceNumber;
    bool isComplaint = false;
    // Unix seconds of the date, 0 when it does not read.
    qint64 timestamp = 0;
};

// The record's data ("fields" when it is an object, else "attributes" when it is an object, else the record
// itself) with every key lower-cased and trimmed. Where two keys become one, the first in the record wins.
Json normalizedData(const Json &record);

// The first of the keys whose value is not null and whose text, trimmed, is not empty and not one of
// passedOver, as that trimmed text; nothing when no key qualifies. Keys are matched exactly.
std::optional<QString>
lookup(const Json &data, std::initializer_list<const char *> keys, std::initializer_list<const char *> passedOver = {});

// A value as the card shows it: a text as it is, a whole number (even one stored with a zero fraction) as
// its digits, anything else as its JSON text.
QString textOf(const Json &value);

// The complaint test on the type text, case-sensitive: "شكوى" or "complaint" anywhere in it.
bool isComplaint(const QString &type);

Card card(const Json &record);
// Whether a record is a complaint, read from its type alone.
bool isComplaintRecord(const Json &record);

// The date text of a record, "" when it has none.
QString _get_raw_date(const Json &record);
// Unix seconds of a date text read as UTC, 0 when the text gives none; whole numbers saturate.
qint64 _parse_to_timestamp(const QString &date);
// The two together, read in place without copying the record: what the sort and the new marks count on.
qint64 timestampOfRecord(const Json &record);

// The dates of a list of records, each read once, for the log's sort: it sorts every time the
// log opens, and reading ten thousand dates costs many times the sort itself. Read from the parsed
// records as the answer lands; their texts are kept here, one after another.
class RecordDates {
public:
    RecordDates() = default;
    // The dates of an array's records (none of anything else).
    explicit RecordDates(const Json &records);

    std::size_t size() const { return m_timestamps.size(); }
    qint64 timestamp(std::size_t record) const { return m_timestamps[record]; }
    // The date's text, trimmed, in UTF-8, which orders as the code points do.
    std::string_view text(std::size_t record) const;

private:
    std::vector<qint64> m_timestamps;
    std::string m_texts;
    // Where each record's text ends in m_texts.
    std::vector<std::size_t> m_textEnds;
};

// Complaints followed by orders, then newest first, as one list (all_items) of the records' positions in the two
// lists taken one after another: a stable sort on the timestamp, larger first, then on the date text, greater
// first in character-code order. A date that does not parse counts as 0.
std::vector<std::size_t> _sort_items_descending(const RecordDates &complaints, const RecordDates &orders);
// The same of parsed lists, as the records where they are.
std::vector<const Json *> _sort_items_descending(const Json &complaints, const Json &orders);

} // namespace CustomerRecord
