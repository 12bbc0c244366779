#pragma once

#include <QString>

// Checks made on the device before a one-time code is asked for or verified.
namespace PhoneChecks {

// Digits 0-9, optionally after a single "+" or "-", 7 to 15 characters with the sign.
bool isValidPhoneNumber(const QString &phone);
// "+" followed by a text valid by the same digits rule, or such a text alone.
bool isValidCountryCode(const QString &countryCode);

} // namespace PhoneChecks
