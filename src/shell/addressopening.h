#pragma once

#include <QString>
#include <QUrl>

class Platform;
class StatusLine;

// Opening an address for the merchant. When the phone cannot (no browser or WhatsApp to take it,
// or an address the app refuses), the screen's status line says so: a press that does nothing
// leaves the merchant pressing again.
namespace AddressOpening {

inline constexpr int NOT_OPENED_SHOWN_MS = 4000;

QString notOpenedText();

// True when the phone took the address.
bool open(Platform *platform, const QUrl &address, StatusLine &report);

} // namespace AddressOpening
