#pragma once

#include "datafolder.h"

#include <QString>
#include <optional>

// appearance_settings.cfg: the [appearance] section with theme ("system", "light" or "dark").
// The appearance belongs to the installation, not to a merchant: it lives at the top of the data
// folder, and whoever signs in on the device finds it as it was left.
namespace AppearanceFile {

enum class Choice { System, Light, Dark };

// The choice as the file and the app name it.
QString name(Choice choice);
std::optional<Choice> fromName(const QString &name);

// Following the system until the merchant chose: a missing or unreadable file, or a name the
// app does not know, reads as System.
Choice load(const DataFolder &folder);
bool save(const DataFolder &folder, Choice choice);

// Whether the app draws itself dark, given the system's night mode (false where the system has none).
bool isDark(Choice choice, bool systemNight);

} // namespace AppearanceFile
