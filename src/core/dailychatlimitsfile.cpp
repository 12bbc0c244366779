/*
 * Keeps the daily chat window in an ini file, with save and load sharing its section and keys. An
 * unreadable file loads as nothing, while an unusable single value is replaced.
 */
#include "dailychatlimitsfile.h"

#include "atomicfile.h"
#include "inifile.h"

#include <algorithm>
#include <cmath>

namespace DailyChatLimitsFile {

namespace {
    const QString section = QStringLiteral("limits");
}

std::optional<Window> load(const DataFolder &folder, double now)
{
    const auto bytes = AtomicFile::read(folder.filePath(DataFolder::DAILY_CHAT_LIMITS_FILE));
    if (!bytes)
        return std::nullopt;
    const auto ini = IniFile::parse(*bytes);
    if (!ini)
        return std::nullopt;
    Window window;
    // Clamped to 0 through 1073741824, so the cast to int cannot overflow.
    window.daily_count = static_cast<int>(std::clamp<qint64>(ini->number(section, "daily_count", 0), 0, 1 << 30));
    const QVariant start = ini->value(section, "last_reset_time");
    bool ok = false;
    // A bool would convert to 0 or 1 and pass as a time; skipping the conversion leaves ok false,
    // so now is used.
    const double seconds = start.typeId() == QMetaType::Bool ? 0 : start.toDouble(&ok);
    window.last_reset_time = ok && std::isfinite(seconds) ? seconds : now;
    return window;
}

void save(const DataFolder &folder, const Window &window)
{
    IniFile ini;
    ini.setValue(section, "daily_count", qint64(window.daily_count));
    ini.setValue(section, "last_reset_time", window.last_reset_time);
    AtomicFile::writeLater(folder.filePath(DataFolder::DAILY_CHAT_LIMITS_FILE), ini.toBytes());
}

} // namespace DailyChatLimitsFile
