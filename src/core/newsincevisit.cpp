#include "newsincevisit.h"

#include "customerrecord.h"
#include "refreshage.h"

#include <algorithm>

namespace NewSinceVisit {

bool isNew(qint64 unixSeconds, std::optional<qint64> lastVisit)
{
    return lastVisit && unixSeconds > 0 && unixSeconds > *lastVisit;
}

bool isNewRecord(const Json &record, std::optional<qint64> lastVisit)
{
    if (!lastVisit)
        return false;
    return isNew(CustomerRecord::timestampOfRecord(record), lastVisit);
}

int countNewRecords(const Json &complaints, const Json &orders, std::optional<qint64> lastVisit)
{
    if (!lastVisit)
        return 0;
    int count = 0;
    for (const Json *records : { &complaints, &orders }) {
        if (!records->is_array())
            continue;
        for (const Json &record : *records)
            count += isNewRecord(record, lastVisit) ? 1 : 0;
    }
    return count;
}

int countNew(const std::vector<qint64> &unixSeconds, std::optional<qint64> lastVisit)
{
    return static_cast<int>(
        std::count_if(unixSeconds.begin(), unixSeconds.end(), [&](qint64 moment) { return isNew(moment, lastVisit); }));
}

QString badgeText(int count)
{
    constexpr int MOST_SHOWN = 99;
    if (count <= 0)
        return {};
    if (count > MOST_SHOWN)
        return RefreshAge::arabicDigits(QString::number(MOST_SHOWN)) + u'+';
    return RefreshAge::arabicDigits(QString::number(count));
}

} // namespace NewSinceVisit
