#include "jsonread.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace JsonRead {

bool nestsAtMost(const QByteArray &bytes, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Json> parse(const QByteArray &bytes)
{
    if (!nestsAtMost(bytes, MAX_NESTING_DEPTH))
        return std::nullopt;
    Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> parseObject(const QByteArray &bytes)
{
    auto value = parse(bytes);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

QByteArray dump(const Json &value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QByteArray dump(const nlohmann::json &value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString dumpText(const Json &value) { return QString::fromUtf8(dump(value)); }

const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

QString toQString(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toStdString(const QString &text) { return text.toStdString(); }

QString valueText(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return toQString(value.get_ref<const std::string &>());
    // Beyond 2^53 a double no longer holds every whole number, so its shortest form is the exact one.
    constexpr double exactWholeLimit = 9007199254740992.0;
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < exactWholeLimit)
            return QString::number(static_cast<qint64>(number));
    }
    return dumpText(value);
}

QString shownText(const Json &object, const char *key, const QString &fallback)
{
    const Json *value = member(object, key);
    if (!value || value->is_null())
        return fallback;
    return valueText(*value);
}

std::optional<QString> textIfAny(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (const auto *string = value->get_ptr<const Json::string_t *>())
        return toQString(*string);
    return std::nullopt;
}

QString text(const Json &object, const char *key, const QString &fallback)
{
    return textIfAny(object, key).value_or(fallback);
}

bool flag(const Json &object, const char *key, bool fallback)
{
    const Json *value = member(object, key);
    const auto *boolean = value ? value->get_ptr<const Json::boolean_t *>() : nullptr;
    return boolean ? *boolean : fallback;
}

static std::optional<double> numberOf(const Json &value)
{
    if (const auto *real = value.get_ptr<const Json::number_float_t *>())
        return *real;
    // Unsigned first: nlohmann hands out the signed slot for unsigned numbers too.
    if (const auto *whole = value.get_ptr<const Json::number_unsigned_t *>())
        return static_cast<double>(*whole);
    if (const auto *whole = value.get_ptr<const Json::number_integer_t *>())
        return static_cast<double>(*whole);
    if (const auto *string = value.get_ptr<const Json::string_t *>()) {
        bool ok = false;
        const double number = toQString(*string).trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

int wholeNumber(const Json &object, const char *key, int fallback)
{
    const Json *value = member(object, key);
    if (!value)
        return fallback;
    if (const auto *number = value->get_ptr<const Json::number_unsigned_t *>()) {
        return *number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                     : static_cast<int>(*number);
    }
    if (const auto *number = value->get_ptr<const Json::number_integer_t *>()) {
        return static_cast<int>(
            std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    const auto number = numberOf(*value);
    if (!number || std::isnan(*number))
        return fallback;
    const double cut = std::trunc(*number);
    if (cut >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (cut <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

double real(const Json &object, const char *key, double fallback)
{
    const Json *value = member(object, key);
    if (!value)
        return fallback;
    const auto number = numberOf(*value);
    return number && std::isfinite(*number) ? *number : fallback;
}

const Json &recordData(const Json &record)
{
    const Json *fields = member(record, "fields");
    return fields && fields->is_object() ? *fields : record;
}

} // namespace JsonRead
