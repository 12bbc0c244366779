/*
 * Turns one backend product record into the texts shown on its card and the JSON given to the
 * assistant. fromRecord() rejects empty records, then builds a copy of the data with lower-cased
 * keys and without nulls, from which title, price and picture are looked up. The details line
 * walks the data itself instead, and the ids come from the record's top level. The assistant's
 * product is filled last because it reuses the finished texts.
 */
#include "productcard.h"

#include "jsonread.h"
#include "productlisttexts.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

const std::initializer_list<const char *> titleKeys = { "product_name", "brand_model", "phone_model", "card_name" };
const std::initializer_list<const char *> priceKeys = { "price per kg", "card_praice", "price" };
// Price texts that already name their unit are shown as the merchant wrote them.
const QString unitsInPrice[] = { QStringLiteral("ريال"), QStringLiteral("ر.س"), QStringLiteral("كرتون") };

// nlohmann's empty() is false for every text, the empty one too.
bool isEmptyText(const Json &value) { return value.is_string() && value.get_ref<const std::string &>().empty(); }

// For nlohmann, null, [] and {} are empty, while numbers and booleans never are.
bool isEmptyValue(const Json &value) { return value.empty() || isEmptyText(value); }

// The order of keys decides, not the order in the record: with both "card_name" and "product_name"
// present, the title is the latter.
const Json *firstPresent(const Json &lowered, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        if (const Json *value = JsonRead::member(lowered, key))
            return value;
    }
    return nullptr;
}

std::optional<qint64> wholeNumberIn(const Json &value)
{
    // Unsigned values go first because is_number_integer() is true for them too, and reading one
    // above the qint64 maximum as signed would give a wrong id.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max())
            ? std::optional<qint64>(static_cast<qint64>(value.get<std::uint64_t>()))
            : std::nullopt;
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // Below 2^53 every whole double converts exactly.
        const double number = value.get<double>();
        // 12.0 gives 12, while 12.5 gives nothing.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9007199254740992.0)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.is_string()) {
        bool ok = false;
        // " 42 " gives 42; "42a" leaves ok false and falls through to no number.
        const qint64 number = JsonRead::toQString(value.get_ref<const std::string &>()).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

QString imageFromArrayText(const QString &text)
{
    // Text such as ["a.png"] or [{"url": "a.png"}] gives a.png. Only the first element counts, and
    // text that doesn't parse gives no picture.
    const auto parsed = JsonRead::parse(text.toUtf8());
    if (!parsed || !parsed->is_array() || parsed->empty())
        return {};
    const Json &first = parsed->front();
    if (first.is_string())
        return JsonRead::valueText(first);
    if (const Json *url = JsonRead::member(first, "url"); url && !url->is_null())
        return JsonRead::valueText(*url);
    return {};
}

// Keeps the id as the backend sent it, text or number, unlike productIdOf(), which needs a whole
// number.
Json topLevelId(const Json &record)
{
    for (const char *key : { "id", "ID" }) {
        if (const Json *id = JsonRead::member(record, key); id && !id->is_null())
            return *id;
    }
    return "غير متوفر";
}

} // namespace

const QList<QPair<QString, QString>> ProductCard::FIELD_TRANSLATIONS = {
    { QStringLiteral("description"), QStringLiteral("الوصف") },
    { QStringLiteral("card_description"), QStringLiteral("وصف الكرت") },
    { QStringLiteral("year"), QStringLiteral("سنة الصنع") },
    { QStringLiteral("mileage"), QStringLiteral("الممشى") },
    { QStringLiteral("available_colors"), QStringLiteral("الألوان المتاحة") },
    { QStringLiteral("condition"), QStringLiteral("حالة الجهاز") },
    { QStringLiteral("special offer_detiles"), QStringLiteral("العرض الخاص") },
};

bool ProductCard::isNetworksSector(const QString &sector)
{
    return sector == u"networks" || sector == QStringLiteral("شبكات");
}

std::optional<ProductCard> ProductCard::fromRecord(const Json &record)
{
    if (!record.is_object() || record.empty())
        return std::nullopt;
    // Checked apart from record.empty(), since a record with an id and an empty "fields" isn't
    // empty itself.
    if (const Json *fields = JsonRead::member(record, "fields"); fields && isEmptyValue(*fields))
        return std::nullopt;
    const Json lowered = lowerCasedData(record);
    ProductCard card;
    card.title = titleOf(lowered);
    card.price = priceOf(lowered);
    card.details = detailsLineOf(JsonRead::recordData(record));
    card.imageUrl = imageUrlOf(lowered);
    card.productId = productIdOf(record);
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys.
    card.assistantProduct = Json::object();
    card.assistantProduct["product_id"] = topLevelId(record);
    card.assistantProduct["product_name"] = JsonRead::toStdString(card.title);
    card.assistantProduct["price"] = JsonRead::toStdString(card.price);
    card.assistantProduct["description"] = JsonRead::toStdString(card.details);
    card.assistantProduct["image_url"] = JsonRead::toStdString(card.imageUrl);
    return card;
}

// Two keys that differ only in case keep the first non-null one.
ProductCard::Json ProductCard::lowerCasedData(const Json &record)
{
    Json lowered = Json::object();
    const Json &data = JsonRead::recordData(record);
    if (!data.is_object())
        return lowered;
    for (auto it = data.begin(); it != data.end(); ++it) {
        // Skipping nulls before the duplicate check lets {"Price": null, "price": 5} keep 5.
        if (it.value().is_null())
            continue;
        const std::string key = JsonRead::toStdString(JsonRead::toQString(it.key()).toLower());
        if (!lowered.contains(key))
            lowered[key] = it.value();
    }
    return lowered;
}

QString ProductCard::titleOf(const Json &lowered)
{
    const Json *title = firstPresent(lowered, titleKeys);
    return title ? JsonRead::valueText(*title) : ProductListTexts::untitledProduct();
}

QString ProductCard::priceOf(const Json &lowered)
{
    const Json *found = firstPresent(lowered, priceKeys);
    QString price = found ? JsonRead::valueText(*found) : QString();
    if (price.isEmpty())
        return QStringLiteral("السعر غير محدد");
    // A price of "500" with currency "USD" becomes "500 USD", while a text containing one of the
    // units returns before the currency is read.
    for (const QString &unit : unitsInPrice) {
        if (price.contains(unit))
            return price;
    }
    const QString currency = JsonRead::shownText(lowered, "currency", {});
    return currency.isEmpty() ? price : price + u' ' + currency;
}

QString ProductCard::imageUrlOf(const Json &lowered)
{
    QString text = JsonRead::shownText(lowered, "image_url", {}).trimmed();
    if (text.startsWith(u'[') && text.endsWith(u']'))
        return imageFromArrayText(text);
    return text;
}

QString ProductCard::detailsLineOf(const Json &data)
{
    if (!data.is_object())
        return {};
    QStringList pieces;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.value().is_null() || isEmptyText(it.value()))
            continue;
        const QString key = JsonRead::toQString(it.key()).toLower();
        // Labels are matched on the lower-cased key, so "Year" and "YEAR" would both add a piece.
        // Keys without a label are left out.
        for (const auto &[field, label] : FIELD_TRANSLATIONS) {
            if (field == key)
                pieces << label + QStringLiteral(": ") + JsonRead::valueText(it.value());
        }
    }
    return pieces.join(QStringLiteral(" | "));
}

std::optional<qint64> ProductCard::productIdOf(const Json &record)
{
    for (const char *key : { "id", "ID" }) {
        if (const Json *id = JsonRead::member(record, key)) {
            // An "id" that holds no whole number doesn't end the search; "ID" is still tried.
            if (const auto number = wholeNumberIn(*id))
                return number;
        }
    }
    return std::nullopt;
}
