/*
 * Turns loosely shaped records into display cards and into a newest-first order. A card is looked
 * up in a normalized copy of the record's data, while the timestamps come from readDate, which
 * walks the record without that copy. The two paths have to agree on which key wins and how its
 * text is trimmed, because card takes its date text from one and its timestamp from the other.
 * RecordDates keeps the dates of one list, and the sort works on two of them, giving positions
 * that the Json overload turns back into records.
 */
#include "customerrecord.h"

#include "jsonread.h"
#include "textnumber.h"
#include "utcdatetime.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace CustomerRecord {

namespace {
    const Json EMPTY_OBJECT = Json::object();

    // Texts that stand in a phone column in place of a number.
    constexpr std::initializer_list<const char *> PHONE_PLACEHOLDERS
        = { "الرقم المرسل", "الرقم الذي يراسل منه العميل" };

    QString lookupOr(const Json &data, std::initializer_list<const char *> keys, const char *fallback)
    {
        return lookup(data, keys).value_or(QString::fromUtf8(fallback));
    }

    QString dateOf(const Json &data) { return lookup(data, { "date", "التاريخ" }).value_or(QString()); }

    QString typeOf(const Json &data) { return lookupOr(data, { "ticket_type", "type", "category" }, "طلب"); }

    // The elements of a QLatin1String and of a QStringView both convert to QChar, so one separator
    // test serves either text type.
    char16_t unitOf(QChar c) { return c.unicode(); }

    // The whole numbers between the separators, when there are exactly as many as asked for.
    template <std::size_t count, typename Text, typename IsSeparator>
    std::optional<std::array<int, count>> numbersOf(Text text, IsSeparator isSeparator)
    {
        std::array<int, count> numbers {};
        qsizetype start = 0;
        for (std::size_t i = 0; i < count; ++i) {
            qsizetype end = start;
            while (end < text.size() && !isSeparator(unitOf(text[end])))
                ++end;
            // The last part has to reach the end of the text and no earlier part may. With three
            // parts asked for, "2024-05" fails at its second and "2024-05-01-7" at its third.
            const bool last = i + 1 == count;
            if (last != (end == text.size()))
                return std::nullopt;
            const auto number = TextNumber::unsignedWhole(text.mid(start, end - start));
            if (!number)
                return std::nullopt;
            numbers[i] = *number;
            start = end + 1;
        }
        return numbers;
    }

    // Year, month and day of a date part, "/" read as "-": day-month-year when its last part has four
    // characters, else year-month-day.
    template <typename Text> std::optional<std::array<int, 3>> yearMonthDayOf(Text day)
    {
        auto numbers = numbersOf<3>(day, [](char16_t c) { return c == u'-' || c == u'/'; });
        const qsizetype lastSeparator = std::max(day.lastIndexOf(QLatin1Char('-')), day.lastIndexOf(QLatin1Char('/')));
        // In "01/05/2024" the last separator is at index 5 and 10 - 5 - 1 = 4, so { 1, 5, 2024 }
        // becomes { 2024, 5, 1 }. "2024-05-01" has two characters after it and keeps its order.
        if (numbers && day.size() - lastSeparator - 1 == 4)
            std::swap((*numbers)[0], (*numbers)[2]);
        return numbers;
    }

    // Hours, minutes and seconds of a time part cut to eight characters: five of them are hours and
    // minutes, fewer count as midnight.
    template <typename Text> std::optional<std::array<int, 3>> hoursMinutesSecondsOf(Text time)
    {
        // The cut drops what follows the seconds, so "10:20:30.500Z" is read as "10:20:30".
        time = time.left(8);
        const auto isColon = [](char16_t c) { return c == u':'; };
        if (time.size() < 5)
            return std::array<int, 3> {};
        if (time.size() > 5)
            return numbersOf<3>(time, isColon);
        const auto hoursMinutes = numbersOf<2>(time, isColon);
        if (!hoursMinutes)
            return std::nullopt;
        return std::array<int, 3> { (*hoursMinutes)[0], (*hoursMinutes)[1], 0 };
    }

    // One reading for texts and for a record's ASCII bytes read in place.
    template <typename Text> qint64 timestampOf(Text text)
    {
        text = text.trimmed();
        if (text.isEmpty())
            return 0;
        // A text that is one whole number is taken as the timestamp itself, so this comes before
        // any splitting into date and time.
        if (const auto whole = TextNumber::signedWhole(text))
            return *whole;
        Text day = text;
        Text time;
        if (const qsizetype t = text.indexOf(QLatin1Char('T')); t >= 0) {
            day = text.left(t);
            time = text.mid(t + 1);
        } else if (const qsizetype space = text.indexOf(QLatin1Char(' ')); space >= 0) {
            day = text.left(space);
            // The time is the word between the first and the second space: "2024-05-01 10:20 UTC"
            // gives "10:20". With no space after it, the rest of the text is the time.
            const qsizetype next = text.indexOf(QLatin1Char(' '), space + 1);
            time = next < 0 ? text.mid(space + 1) : text.mid(space + 1, next - space - 1);
        }
        const auto ymd = yearMonthDayOf(day);
        const auto hms = hoursMinutesSecondsOf(time);
        if (!ymd || !hms)
            return 0;
        return UtcDateTime::toUnixSeconds((*ymd)[0], (*ymd)[1], (*ymd)[2], (*hms)[0], (*hms)[1], (*hms)[2]).value_or(0);
    }

    // The sort reads each record's date in place, without the copy normalizedData makes: a key or a
    // text in ASCII is compared and parsed as its bytes, anything else as _get_raw_date reads it.
    bool isAscii(std::string_view text)
    {
        // Where char is signed, bytes from 0x80 up are negative and would pass the comparison
        // without the cast.
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

    // Strips the same ASCII blanks as QString::trimmed, so a date read in place equals the one
    // read through a QString. The result is a view into the argument's bytes.
    std::string_view asciiTrimmed(std::string_view text)
    {
        const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // Folds the case of text alone, so name has to be lower case already.
    bool containsIgnoringAsciiCase(std::string_view text, std::string_view name)
    {
        return std::search(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        }) != text.end();
    }

    // Whether a key, trimmed and lower-cased, is the lower-case name. Outside ASCII only the Kelvin sign
    // and the capital dotted I lower-case into ASCII letters, which the date's names do not hold, so a key
    // without the name's bytes is not it.
    bool keyIs(const std::string &key, std::string_view name)
    {
        if (isAscii(key)) {
            const std::string_view trimmed = asciiTrimmed(key);
            return trimmed.size() == name.size() && containsIgnoringAsciiCase(trimmed, name);
        }
        // The byte search is a cheap filter that spares most keys the conversion to QString. The
        // full comparison still decides, since a key may hold more than the name.
        return containsIgnoringAsciiCase(key, name)
            && JsonRead::toQString(key).trimmed().toLower()
            == QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }

    // The value of the first key that normalizedData would keep under the name.
    const Json *valueNamed(const Json &data, std::string_view name)
    {
        // The keys of an ordered_json come in the record's own order, so the first match here is
        // the one normalizedData keeps.
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (keyIs(it.key(), name))
                return &it.value();
        }
        return nullptr;
    }

    // Has to choose the same object as normalizedData, or a card's date text and timestamp could
    // come from different places. The reference points into record.
    const Json &dataOf(const Json &record)
    {
        if (const Json *fields = JsonRead::member(record, "fields"); fields && fields->is_object())
            return *fields;
        if (const Json *attributes = JsonRead::member(record, "attributes"); attributes && attributes->is_object())
            return *attributes;
        return record;
    }

    // The record's date as dateOf reads it: its timestamp, with its text appended to texts. A text that is
    // not ASCII, or a value that is not a text, is read as a text.
    qint64 readDate(const Json &record, std::string &texts)
    {
        const Json &data = dataOf(record);
        if (!data.is_object())
            return 0;
        // Follows dateOf: the names in the same order, with a null or blank value under the first
        // letting the second be tried. When neither has a text, nothing is appended to texts.
        for (const std::string_view name : { std::string_view("date"), std::string_view("التاريخ") }) {
            const Json *value = valueNamed(data, name);
            if (!value || value->is_null())
                continue;
            if (value->is_string() && isAscii(value->get_ref<const std::string &>())) {
                const std::string_view text = asciiTrimmed(value->get_ref<const std::string &>());
                if (text.empty())
                    continue;
                // The text is kept even when it does not parse, so that records whose timestamp is
                // 0 can still be ordered by it.
                texts.append(text);
                return timestampOf(QLatin1String(text.data(), static_cast<qsizetype>(text.size())));
            }
            const QString text = textOf(*value).trimmed();
            if (text.isEmpty())
                continue;
            texts.append(text.toStdString());
            return timestampOf(QStringView(text));
        }
        return 0;
    }

    // The index counts through the complaints first and then on through the orders.
    struct SortKey {
        qint64 timestamp;
        std::size_t index;
    };
}

Json normalizedData(const Json &record)
{
    const Json *data = &record;
    if (const Json *fields = JsonRead::member(record, "fields"); fields && fields->is_object())
        data = fields;
    else if (const Json *attributes = JsonRead::member(record, "attributes"); attributes && attributes->is_object())
        data = attributes;
    // A record that is no object, such as a bare text or an array, gives an empty object, in which
    // each lookup finds nothing and the defaults apply.
    if (!data->is_object())
        return EMPTY_OBJECT;
    Json normalized = Json::object();
    for (const auto &[key, value] : data->items()) {
        const std::string name = JsonRead::toStdString(JsonRead::toQString(key).trimmed().toLower());
        // Assigning without this check would let a later key win: of "Date" and " date ", both
        // "date" here, the first one's value stays.
        if (!normalized.contains(name))
            normalized[name] = value;
    }
    return normalized;
}

QString textOf(const Json &value)
{
    if (value.is_string())
        return JsonRead::toQString(value.get_ref<const std::string &>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Makes 777123456.0 read "777123456". The bound keeps the cast within qint64, which ends
        // near 9.2e18; casting a larger double is undefined.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e18)
            return QString::number(static_cast<qint64>(number));
    }
    return JsonRead::dumpText(value);
}

std::optional<QString>
lookup(const Json &data, std::initializer_list<const char *> keys, std::initializer_list<const char *> passedOver)
{
    for (const char *key : keys) {
        const Json *value = JsonRead::member(data, key);
        if (!value || value->is_null())
            continue;
        const QString text = textOf(*value).trimmed();
        // A placeholder rules out its own key and the search goes on, so a real number under a
        // later phone key is still found.
        const bool placeholder = std::any_of(passedOver.begin(), passedOver.end(), [&text](const char *skip) {
            return text == QString::fromUtf8(skip);
        });
        if (!text.isEmpty() && !placeholder)
            return text;
    }
    return std::nullopt;
}

bool isComplaint(const QString &type)
{
    return type.contains(QStringLiteral("شكوى")) || type.contains(QLatin1String("complaint"));
}

Card card(const Json &record)
{
    const Json data = normalizedData(record);
    Card card;
    card.type = typeOf(data);
    card.date = lookupOr(data, { "date", "التاريخ" }, "غير محدد");
    // Read from the record itself, not from data, by the same path the sort uses. A card whose
    // date shows the default text has timestamp 0.
    card.timestamp = timestampOfRecord(record);
    card.customerName = lookupOr(data,
        { "اسم العميل", "customer_name", "cuetomer_name", "name", "client_name", "الاسم" },
        "عميل غير معروف");
    card.customerPhone = lookup(data,
        { "رقم هاتف العميل",
            "customer_phone",
            "phone",
            "mobile",
            "رقم الواتس الرسل منه",
            "رقم_وتس المحادثة",
            "phone-watsap" },
        PHONE_PLACEHOLDERS);
    card.address
        = lookupOr(data, { "عنوان العميل", "customer_address", "address", "location", "العنوان" }, "لم يحدد العنوان");
    card.summary = lookupOr(data,
        { "تفاصيل الطلب+والمحادثة", "issue_details", "chat_summary", "chat_details", "details", "description" },
        "لا توجد تفاصيل إضافية مسجلة.");
    card.cardOrDeviceNumber
        = lookup(data, { "card_or_device_number", "رقم الكرت أو الجهاز", "رقم الكرت", "رقم الجهاز" });
    // Depends on type being set above. A record that names no type has the default "طلب", which is
    // not a complaint.
    card.isComplaint = isComplaint(card.type);
    return card;
}

bool isComplaintRecord(const Json &record) { return isComplaint(typeOf(normalizedData(record))); }

QString _get_raw_date(const Json &record) { return dateOf(normalizedData(record)); }

qint64 _parse_to_timestamp(const QString &date) { return timestampOf(QStringView(date)); }

qint64 timestampOfRecord(const Json &record)
{
    // readDate needs somewhere to append the date's text; here it is thrown away.
    std::string text;
    return readDate(record, text);
}

RecordDates::RecordDates(const Json &records)
{
    if (!records.is_array())
        return;
    m_timestamps.reserve(records.size());
    m_textEnds.reserve(records.size());
    for (const Json &record : records) {
        m_timestamps.push_back(readDate(record, m_texts));
        // Runs for each record, even one without a date, so that both vectors keep one entry per
        // record and share its index.
        m_textEnds.push_back(m_texts.size());
    }
    m_texts.shrink_to_fit();
}

// A text runs from the previous record's end to its own. With ends 10, 10 and 20, record 1 is
// empty and record 2 takes bytes 10 to 19. The record must be below size(), and the view is good
// while this object lives unchanged.
std::string_view RecordDates::text(std::size_t record) const
{
    const std::size_t begin = record == 0 ? 0 : m_textEnds[record - 1];
    return std::string_view(m_texts).substr(begin, m_textEnds[record] - begin);
}

std::vector<std::size_t> _sort_items_descending(const RecordDates &complaints, const RecordDates &orders)
{
    // Keys as small as the plain sort's; the texts are looked at only where two timestamps tie.
    const std::size_t complaintCount = complaints.size();
    std::vector<SortKey> keys;
    keys.reserve(complaintCount + orders.size());
    for (std::size_t i = 0; i < complaintCount; ++i)
        keys.push_back({ complaints.timestamp(i), i });
    // Orders continue the numbering: after three complaints, the first order has position 3.
    for (std::size_t i = 0; i < orders.size(); ++i)
        keys.push_back({ orders.timestamp(i), complaintCount + i });
    const auto textOf = [&](std::size_t index) {
        return index < complaintCount ? complaints.text(index) : orders.text(index - complaintCount);
    };
    // Both comparisons are strict, as a sort needs, so records equal in time and text count as
    // ties. The stable sort then leaves complaints before orders, and each list in its own order.
    std::stable_sort(keys.begin(), keys.end(), [&textOf](const SortKey &a, const SortKey &b) {
        if (a.timestamp != b.timestamp)
            return a.timestamp > b.timestamp;
        return textOf(a.index) > textOf(b.index);
    });
    std::vector<std::size_t> sorted;
    sorted.reserve(keys.size());
    for (const SortKey &key : keys)
        sorted.push_back(key.index);
    return sorted;
}

std::vector<const Json *> _sort_items_descending(const Json &complaints, const Json &orders)
{
    const RecordDates complaintDates(complaints);
    // Taken from the dates, not from the Json: complaints that are no array count 0 here, so each
    // position then falls to orders.
    const std::size_t complaintCount = complaintDates.size();
    std::vector<const Json *> sorted;
    // The pointers lead into the two arguments, which have to outlive the result unchanged.
    for (const std::size_t position : _sort_items_descending(complaintDates, RecordDates(orders)))
        sorted.push_back(position < complaintCount ? &complaints[position] : &orders[position - complaintCount]);
    return sorted;
}

} // namespace CustomerRecord
