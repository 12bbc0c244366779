#pragma once

#include <QString>
#include <optional>

// Texts of the conversation viewer built from what customers, the merchant and the AI employee wrote.
// Their words are data: whatever they typed shows as typed, and only the formatting marks below
// become markup.
namespace ConversationText {

// Used when the device gives no time-zone offset (the store's own zone, UTC+3).
constexpr int DEFAULT_OFFSET_MINUTES = 180;

// Qt rich text (escaped input, then <b>, <i>, <s>, shaded code runs, "• " bullets and <br> line breaks); no links.
QString format_markdown(const QString &text);
// "hh:mm صباحًا|مساءً" on the 12-hour clock, moved by the offset in minutes east of UTC
// (DEFAULT_OFFSET_MINUTES when the device gives none); a text that is no ISO 8601 time is returned as it is.
QString format_timestamp(const QString &isoTime, std::optional<int> offsetMinutes);
// One line for a contact row: line breaks become blanks, runs of blanks one, ends stripped.
QString previewLine(const QString &text);
// "العميل رقم %d", numbered from 1 in the sorted contacts list.
QString contactTitle(int position);
// "👥 إجمالي العملاء: %d", or "—" before the first answer.
QString customerCountLine(std::optional<int> count);

} // namespace ConversationText
