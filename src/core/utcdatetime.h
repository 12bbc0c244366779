#pragma once

#include <QtGlobal>
#include <optional>

// Calendar dates and times read as UTC, converted to Unix seconds without the range limits or the
// time-zone lookups of QDateTime, so any year the readers can produce converts without overflow.
namespace UtcDateTime {

// Nothing when the month, the day (in that month of that year), the hour, the minute or the second
// is out of its range.
std::optional<qint64> toUnixSeconds(int year, int month, int day, int hour, int minute, int second);

} // namespace UtcDateTime
