#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Whether the merchant has given the store data the AI employee needs. A networks store needs
// only its management phone; every other store needs the profile the backend marked updated.
namespace StoreDataRule {

bool isNetworks(const QString &sector);
bool isComplete(const QString &sector, const nlohmann::ordered_json &profile);
// What the merchant is asked to fill in before the employee can start.
QString warningFor(const QString &sector);

} // namespace StoreDataRule
