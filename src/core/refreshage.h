#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The line under a list that says when its data was last brought in from the backend, relative to now and in
// the app's Arabic: "آخر تحديث: الآن", "آخر تحديث: منذ ٥ دقائق", "آخر تحديث: منذ ساعتين".
namespace RefreshAge {

// Empty while nothing was brought in yet. A moment ahead of now (the clock was set back) reads as now.
QString line(const std::optional<QDateTime> &broughtIn, const QDateTime &now);

// How long, in milliseconds, the line stays true: until the next minute (or hour, or day) changes it.
qint64 msUntilChange(const QDateTime &broughtIn, const QDateTime &now);

// Latin digits written as Arabic-Indic ones.
QString arabicDigits(const QString &text);

} // namespace RefreshAge
