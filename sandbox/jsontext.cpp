/*
 * Turns JSON text into values and back, and reads single fields whatever scalar type the client
 * used. Parsing reports failure through an empty optional, not an exception. The typed readers do
 * the same for a missing or unusable field, whereas text() gives an empty string.
 */
#include "jsontext.h"

#include <cmath>

using nlohmann::ordered_json;

std::string JsonText::dump(const ordered_json &value)
{
    // Compact output on one line; non-ASCII text stays as UTF-8 rather than escapes, and invalid
    // bytes become the replacement character.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// A document nested deeper than the bound is refused: the parser's callback drops the deep part before it is built
// (building and copying one recurses once per level and would overflow the stack) and the refusal is noted.
std::optional<ordered_json> JsonText::parse(const QByteArray &text)
{
    bool tooDeep = false;
    const ordered_json::parser_callback_t bounded
        = [&tooDeep](int depth, ordered_json::parse_event_t event, ordered_json &) {
              const bool opens = event == ordered_json::parse_event_t::object_start
                  || event == ordered_json::parse_event_t::array_start;
              // The outermost container opens at depth 0, so 128 nested levels pass and the 129th,
              // opening at depth 128, is refused.
              if (opens && depth >= maxNestingDepth)
                  tooDeep = true;
              return !tooDeep;
          };
    // The last argument turns exceptions off: a syntax error comes back as a discarded value.
    ordered_json value = ordered_json::parse(text.constBegin(), text.constEnd(), bounded, false);
    // The flag is checked too, because dropping only the deep part can leave an outer document
    // that looks valid.
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<ordered_json> JsonText::parseObject(const QByteArray &text)
{
    auto value = parse(text);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

QString JsonText::text(const ordered_json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key))
        return {};
    const ordered_json &value = object.at(key);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Tested before is_number(), which accepts integers as well: the double overload keeps six
    // significant digits and would turn 771234567 into 7.71235e+08.
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return QString::number(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return {};
}

std::optional<double> JsonText::number(const ordered_json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key))
        return std::nullopt;
    const ordered_json &value = object.at(key);
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(parsed))
            return parsed;
    }
    return std::nullopt;
}

std::optional<qint64> JsonText::wholeNumber(const ordered_json &object, const char *key)
{
    const auto value = number(object, key);
    // Both 3.0 and "3" pass as 3, while 3.5 gives no value.
    if (!value || *value != std::trunc(*value))
        return std::nullopt;
    return static_cast<qint64>(*value);
}

std::optional<bool> JsonText::flag(const ordered_json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key))
        return std::nullopt;
    const ordered_json &value = object.at(key);
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    // Other words, "yes" for instance, give no value, so the caller decides what an unclear flag
    // means.
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>()).trimmed().toLower();
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
    }
    return std::nullopt;
}
