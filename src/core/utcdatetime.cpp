/*
 * Turns a UTC calendar date and time into Unix seconds by integer arithmetic alone. toUnixSeconds
 * checks the fields first, because the day count does no checking of its own.
 */
#include "utcdatetime.h"

namespace UtcDateTime {

namespace {
    bool isLeapYear(qint64 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

    int daysInMonth(qint64 year, int month)
    {
        static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
        return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
    }

    // Days from 1970-01-01 in the proleptic Gregorian calendar, counted in 400-year eras.
    qint64 daysFromCivil(qint64 year, int month, int day)
    {
        // The year is made to start in March, so the leap day falls last: 2024-02-29 becomes day
        // 365 of year 2023 and ends as day 19782.
        year -= month <= 2 ? 1 : 0;
        // Integer division truncates towards zero, hence the -399: year -1 lands in era -1 as its
        // year 399.
        const qint64 era = (year >= 0 ? year : year - 399) / 400;
        const qint64 yearOfEra = year - era * 400;
        const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - 719468;
    }
}

std::optional<qint64> toUnixSeconds(int year, int month, int day, int hour, int minute, int second)
{
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace UtcDateTime
