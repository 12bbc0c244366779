#pragma once

#include "customerrecord.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// What came in since the merchant's last visit to a place: the orders and complaints by their dates, the
// customers by their last message's time. With no visit recorded (a merchant who never opened the place on
// this device) nothing is new, so a first visit is never greeted with the whole history as news.
namespace NewSinceVisit {

using Json = nlohmann::ordered_json;

// A moment in Unix seconds is new when it reads (0 and below stand for a date that does not) and lies after the
// last visit.
bool isNew(qint64 unixSeconds, std::optional<qint64> lastVisit);

// The new records among the complaints and the orders, by their dates as the log reads them (read once, when
// the answer landed); a record whose date does not read is never new.
int countNewRecords(const CustomerRecord::RecordDates &complaints,
    const CustomerRecord::RecordDates &orders,
    std::optional<qint64> lastVisit);

// The new moments among the given ones (each customer's last message).
int countNew(const std::vector<qint64> &unixSeconds, std::optional<qint64> lastVisit);

// A count as a badge shows it, in Arabic-Indic digits and at most "٩٩+"; empty for none.
QString badgeText(int count);

} // namespace NewSinceVisit
