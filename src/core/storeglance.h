#pragma once

#include "customerrecord.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The store at a glance: what came in today, what is left of the balance and the package, and
// whether the merchant should recharge before the AI employee stops answering.
namespace StoreGlance {

using Json = nlohmann::ordered_json;

// At or below this many conversations left, the balance runs low.
inline constexpr int LOW_CHATS = 20;
// A package that ends within this many days is about to end.
inline constexpr int ENDING_DAYS = 3;

struct Figures {
    int ordersToday = 0;
    int complaintsToday = 0;
    int chatsLeft = 0;
    // Whole days to the package's end, counted up (0 once it ended); nothing for an expiry the
    // app cannot read.
    std::optional<int> daysLeft;
    bool chatsLow = false;
    bool packageEnding = false;

    bool operator==(const Figures &) const = default;
};

// The records' dates are the cache's, read once when its answer landed; `now` is the merchant's present time.
Figures figures(const CustomerRecord::RecordDates &orders,
    const CustomerRecord::RecordDates &complaints,
    int chatsLeft,
    const QString &packageExpiry,
    const QDateTime &now);

// The records among `records` whose date falls on `today`. A record's date is the time the backend
// wrote, in the store's own time, so its calendar day is compared as written.
int countOn(const CustomerRecord::RecordDates &records, const QDate &today);

} // namespace StoreGlance
