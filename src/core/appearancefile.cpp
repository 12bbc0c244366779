/*
 * Maps the theme choice to its stored name and back, and keeps it as one key of an INI file.
 * Reading and writing go through AtomicFile.
 */
#include "appearancefile.h"

#include "atomicfile.h"
#include "inifile.h"

namespace AppearanceFile {

namespace {
    const QString SECTION = QStringLiteral("appearance");
    const QString KEY = QStringLiteral("theme");
}

QString name(Choice choice)
{
    switch (choice) {
    case Choice::Light:
        return QStringLiteral("light");
    case Choice::Dark:
        return QStringLiteral("dark");
    case Choice::System:
        // Leaves the switch for the shared return, which also names a value outside the enum
        // "system".
        break;
    }
    return QStringLiteral("system");
}

std::optional<Choice> fromName(const QString &name)
{
    // Searching through name() keeps both directions on one spelling; the match is exact, so
    // "Dark" gives nothing.
    for (const Choice choice : { Choice::System, Choice::Light, Choice::Dark }) {
        if (AppearanceFile::name(choice) == name)
            return choice;
    }
    return std::nullopt;
}

Choice load(const DataFolder &folder)
{
    const auto bytes = AtomicFile::read(folder.filePath(DataFolder::APPEARANCE_FILE));
    const auto ini = bytes ? IniFile::parse(*bytes) : std::nullopt;
    if (!ini)
        return Choice::System;
    return fromName(ini->text(SECTION, KEY)).value_or(Choice::System);
}

bool save(const DataFolder &folder, Choice choice)
{
    // Starts empty, so saving replaces the whole file.
    IniFile ini;
    ini.setValue(SECTION, KEY, name(choice));
    return AtomicFile::write(folder.filePath(DataFolder::APPEARANCE_FILE), ini.toBytes());
}

bool isDark(Choice choice, bool systemNight)
{
    return choice == Choice::Dark || (choice == Choice::System && systemNight);
}

} // namespace AppearanceFile
