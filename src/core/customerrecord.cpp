#include "customerrecord.h"

#include "jsonread.h"
#include "textnumber.h"
#include "utcdatetime.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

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

    // Turns day-month-year into year-month-day; a date that starts with its year, or of another form, stays.
    QString yearFirst(const QString &date)
    {
        const QStringList parts = date.split(u'-');
        if (parts.size() == 3 && parts.at(2).size() == 4)
            return parts.at(2) + u'-' + parts.at(1) + u'-' + parts.at(0);
        return date;
    }

    QString fullTime(QString time)
    {
        time.truncate(8);
        if (time.size() == 5)
            return time + QStringLiteral(":00");
        if (time.size() < 5)
            return QStringLiteral("00:00:00");
        return time;
    }

    std::optional<std::array<int, 3>> threeNumbers(const QString &text, QChar separator)
    {
        const QStringList parts = text.split(separator);
        if (parts.size() != 3)
            return std::nullopt;
        std::array<int, 3> numbers {};
        for (int i = 0; i < 3; ++i) {
            const auto number = TextNumber::unsignedWhole(parts.at(i));
            if (!number)
                return std::nullopt;
            numbers[i] = *number;
        }
        return numbers;
    }

    struct SortKey {
        qint64 timestamp;
        // UTF-8 orders as the code points do.
        QByteArray date;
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
    if (!data->is_object())
        return EMPTY_OBJECT;
    Json normalized = Json::object();
    for (const auto &[key, value] : data->items()) {
        const std::string name = JsonRead::toStdString(JsonRead::toQString(key).trimmed().toLower());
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
    card.type = lookupOr(data, { "ticket_type", "type", "category" }, "طلب");
    card.date = lookupOr(data, { "date", "التاريخ" }, "غير محدد");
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
    card.isComplaint = isComplaint(card.type);
    return card;
}

QString _get_raw_date(const Json &record) { return dateOf(normalizedData(record)); }

qint64 _parse_to_timestamp(const QString &date)
{
    QString text = date.trimmed();
    if (text.isEmpty())
        return 0;
    if (const auto whole = TextNumber::signedWhole(text))
        return *whole;
    text.replace(u'/', u'-');

    QString day = text;
    QString time = QStringLiteral("00:00:00");
    if (const qsizetype t = text.indexOf(u'T'); t >= 0) {
        day = text.left(t);
        time = text.mid(t + 1);
    } else if (const qsizetype space = text.indexOf(u' '); space >= 0) {
        day = text.left(space);
        const qsizetype next = text.indexOf(u' ', space + 1);
        time = next < 0 ? text.mid(space + 1) : text.mid(space + 1, next - space - 1);
    }

    const auto ymd = threeNumbers(yearFirst(day), u'-');
    const auto hms = threeNumbers(fullTime(time), u':');
    if (!ymd || !hms)
        return 0;
    return UtcDateTime::toUnixSeconds((*ymd)[0], (*ymd)[1], (*ymd)[2], (*hms)[0], (*hms)[1], (*hms)[2]).value_or(0);
}

std::vector<const Json *> _sort_items_descending(const Json &complaints, const Json &orders)
{
    std::vector<const Json *> items;
    for (const Json *list : { &complaints, &orders }) {
        if (!list->is_array())
            continue;
        for (const Json &item : *list)
            items.push_back(&item);
    }
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString date = _get_raw_date(*items[i]);
        keys.push_back({ _parse_to_timestamp(date), date.toUtf8(), i });
    }
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey &a, const SortKey &b) {
        if (a.timestamp != b.timestamp)
            return a.timestamp > b.timestamp;
        return a.date > b.date;
    });
    std::vector<const Json *> sorted;
    sorted.reserve(keys.size());
    for (const SortKey &key : keys)
        sorted.push_back(items[key.index]);
    return sorted;
}

} // namespace CustomerRecord
