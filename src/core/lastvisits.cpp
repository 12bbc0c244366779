#include "lastvisits.h"

#include "atomicfile.h"
#include "inifile.h"

namespace LastVisits {

namespace {

    const QString SECTION = QStringLiteral("visits");

    QString keyOf(Place place)
    {
        return place == Place::OrdersLog ? QStringLiteral("orders_log") : QStringLiteral("conversations");
    }

    std::optional<IniFile> readFile(const DataFolder &folder)
    {
        const auto bytes = AtomicFile::read(folder.filePath(DataFolder::LAST_VISITS_FILE));
        return bytes ? IniFile::parse(*bytes) : std::nullopt;
    }

} // namespace

std::optional<qint64> lastVisit(const std::optional<DataFolder> &folder, Place place)
{
    if (!folder)
        return std::nullopt;
    const auto ini = readFile(*folder);
    if (!ini)
        return std::nullopt;
    const qint64 seconds = ini->number(SECTION, keyOf(place), -1);
    return seconds >= 0 ? std::optional(seconds) : std::nullopt;
}

void recordVisit(const std::optional<DataFolder> &folder, Place place, qint64 unixSeconds)
{
    if (!folder)
        return;
    IniFile ini = readFile(*folder).value_or(IniFile());
    ini.setValue(SECTION, keyOf(place), qMax<qint64>(unixSeconds, 0));
    AtomicFile::writeLater(folder->filePath(DataFolder::LAST_VISITS_FILE), ini.toBytes());
}

} // namespace LastVisits
