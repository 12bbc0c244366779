#pragma once

#include <QString>

// A customer's WhatsApp number as the records and conversations hold it (a local number, an
// international one with "+" or "00", the bare digits, or a WhatsApp id "967...@s.whatsapp.net"),
// put in the international form that click-to-chat addresses take: digits alone, country code first.
namespace CustomerWhatsApp {

// The international number, or "" when the text holds no number a chat can be opened with (a
// placeholder text, a group's id, too few or too many digits, a local number without the merchant's
// country code). `countryCode` is the merchant's, with or without "+" or "00".
QString internationalNumber(const QString &text, const QString &countryCode);

} // namespace CustomerWhatsApp
