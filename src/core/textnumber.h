#pragma once

#include <QString>
#include <optional>

// Whole numbers typed by the merchant or stored as text by the backend. Every reading saturates at the
// bounds of its type instead of overflowing, so no text can wrap a count or a timestamp around.
namespace TextNumber {

// The chat count's reading: up to the first ".", the ASCII digits in order form one number and every
// other character is passed over; a "-" before the first digit makes it negative. No digit gives 0.
int digitsOf(const QString &text);

// Digits with an optional leading "+" or "-" and nothing else; anything else gives nothing.
// The Latin-1 forms read a text in place (a record's ASCII bytes) without converting it.
std::optional<qint64> signedWhole(QStringView text);
std::optional<qint64> signedWhole(QLatin1String text);

// ASCII digits only, at least one; anything else gives nothing.
std::optional<int> unsignedWhole(QStringView text);
std::optional<int> unsignedWhole(QLatin1String text);

} // namespace TextNumber
