#include "newsincevisit.h"

#include "refreshage.h"

#include <algorithm>

namespace NewSinceVisit {

bool isNew(qint64 unixSeconds, std::optional<qint64> lastVisit)
{
    return lastVisit && unixSeconds > 0 && unixSeconds > *lastVisit;
}

int countNewRecords(const CustomerRecord::RecordDates &complaints,
    const CustomerRecord::RecordDates &orders,
    std::optional<qint64> lastVisit)
{
    int count = 0;
    for (const CustomerRecord::RecordDates *dates : { &complaints, &orders }) {
        for (std::size_t record = 0; record < dates->size(); ++record)
            count += isNew(dates->timestamp(record), lastVisit) ? 1 : 0;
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
