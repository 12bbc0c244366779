/*
 * Turns order and complaint dates, the chat balance and the package expiry into one set of
 * figures, without reading a clock: the caller's `now` sets both the day counted and the days
 * left.
 */
#include "storeglance.h"

#include "packageexpiry.h"

namespace {

constexpr qint64 DAY_SECONDS = 86400;

std::optional<int> daysUntil(const QString &packageExpiry, const QDateTime &now)
{
    const qint64 expiry = PackageExpiry::parse_expiry_to_unix(packageExpiry);
    if (expiry == -1)
        return std::nullopt;
    const qint64 left = expiry - now.toSecsSinceEpoch();
    if (left <= 0)
        return 0;
    // Rounds up, so a started day counts whole: 86401 seconds left give (86401 + 86399) / 86400 =
    // 2, and 1 second gives 1.
    return int((left + DAY_SECONDS - 1) / DAY_SECONDS);
}

} // namespace

namespace StoreGlance {

int countOn(const CustomerRecord::RecordDates &records, const QDate &today)
{
    int count = 0;
    for (std::size_t record = 0; record < records.size(); ++record) {
        const qint64 seconds = records.timestamp(record);
        // A timestamp of 0 or less belongs to no day.
        if (seconds > 0 && QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date() == today)
            ++count;
    }
    return count;
}

Figures figures(const CustomerRecord::RecordDates &orders,
    const CustomerRecord::RecordDates &complaints,
    int chatsLeft,
    const QString &packageExpiry,
    const QDateTime &now)
{
    Figures result;
    const QDate today = now.date();
    result.ordersToday = countOn(orders, today);
    result.complaintsToday = countOn(complaints, today);
    result.chatsLeft = chatsLeft;
    result.daysLeft = daysUntil(packageExpiry, now);
    result.chatsLow = chatsLeft <= LOW_CHATS;
    // An unreadable expiry leaves daysLeft empty and raises no warning, while an ended package, at
    // 0 days, does.
    result.packageEnding = result.daysLeft && *result.daysLeft <= ENDING_DAYS;
    return result;
}

} // namespace StoreGlance
