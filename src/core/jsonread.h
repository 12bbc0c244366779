#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Reading backend answers and stored records: every field has a default for when it
// is absent or of another kind, and nothing here throws on any input.
namespace JsonRead {

using Json = nlohmann::ordered_json;

// Deeper nesting than this is refused before a document is built: building and copying such a
// document recurses once per level and would overflow the stack.
constexpr int MAX_NESTING_DEPTH = 128;

std::optional<Json> parseObject(const QByteArray &bytes);
std::optional<Json> parse(const QByteArray &bytes);
// True when no array or object, counted outside strings, opens deeper than `limit`.
bool nestsAtMost(const QByteArray &bytes, int limit);

// Compact UTF-8 text; a string that is not valid UTF-8 is repaired rather than thrown on.
QByteArray dump(const Json &value);
QByteArray dump(const nlohmann::json &value);
QString dumpText(const Json &value);

// A value as a merchant reads it: a text as it is; a whole number without a fraction part, any other number
// in its shortest exact form; flags, arrays and objects as their JSON text; null as "".
QString valueText(const Json &value);
// A field as it is shown to the merchant (valueText): for the records, products and messages whose
// fields the backend may send as numbers; null and absence give the default.
QString shownText(const Json &object, const char *key, const QString &fallback);
// A text field; a value of any other kind counts as absent and gives the default.
QString text(const Json &object, const char *key, const QString &fallback);
// The text of a field that holds one, nothing otherwise.
std::optional<QString> textIfAny(const Json &object, const char *key);
// A flag field: only a JSON boolean counts.
bool flag(const Json &object, const char *key, bool fallback);
// A whole number: any fraction is cut toward zero, a number sent as text is read as that number,
// and a value beyond the range of int saturates.
int wholeNumber(const Json &object, const char *key, int fallback);
double real(const Json &object, const char *key, double fallback);
const Json *member(const Json &object, const char *key);

// A record's data sits under "fields" when that is an object, else at the record's top level.
const Json &recordData(const Json &record);

QString toQString(const std::string &utf8);
std::string toStdString(const QString &text);

} // namespace JsonRead
