#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Reading request fields leniently, as a backend fed by several clients must: a number may come as text and the
// other way round. Dumping never throws on bad UTF-8.
class JsonText {
public:
    static constexpr int maxNestingDepth = 128;

    static std::string dump(const nlohmann::ordered_json &value);
    static std::optional<nlohmann::ordered_json> parse(const QByteArray &text);
    static std::optional<nlohmann::ordered_json> parseObject(const QByteArray &text);

    static QString text(const nlohmann::ordered_json &object, const char *key);
    static std::optional<double> number(const nlohmann::ordered_json &object, const char *key);
    static std::optional<qint64> wholeNumber(const nlohmann::ordered_json &object, const char *key);
    static std::optional<bool> flag(const nlohmann::ordered_json &object, const char *key);
};
