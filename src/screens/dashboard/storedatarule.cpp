/*
 * Judges the store data from the sector and the profile JSON, and picks the matching Arabic
 * warning by the same sector test.
 */
#include "storedatarule.h"

#include "jsonread.h"

namespace StoreDataRule {

bool isNetworks(const QString &sector) { return sector == u"networks"; }

bool isComplete(const QString &sector, const nlohmann::ordered_json &profile)
{
    // A profile that is null or not a JSON object counts as incomplete.
    if (!profile.is_object())
        return false;
    // A phone of spaces alone trims to empty and counts as missing.
    if (isNetworks(sector))
        return !JsonRead::text(profile, "management_phone", {}).trimmed().isEmpty();
    return JsonRead::flag(profile, "is_updated", false);
}

QString warningFor(const QString &sector)
{
    // clang-format off
    if (isNetworks(sector))
        return QStringLiteral("⚠️ يرجى تحديث بيانات متجرك وإضافة (رقم الإدارة) لضمان عمل موظف الشبكات!");
    return QStringLiteral("⚠️ يرجى تحديث بيانات متجرك الاساسية أولاً لضمان أفضل أداء لموظفك الذكي!");
    // clang-format on
}

} // namespace StoreDataRule
