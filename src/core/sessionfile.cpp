/*
 * Keeps the merchant's session in an ini file in the data folder. Loading and saving name the same
 * section and the same five keys, so a new session member has to be added to both or it is lost
 * between runs.
 */
#include "sessionfile.h"

#include "atomicfile.h"
#include "inifile.h"

namespace SessionFile {

static const QString SECTION = QStringLiteral("auth");

std::optional<MerchantSession> load(const DataFolder &folder)
{
    const auto bytes = AtomicFile::read(folder.filePath(DataFolder::SESSION_FILE));
    // An unreadable file and one that does not parse both end as no session.
    if (!bytes)
        return std::nullopt;
    const auto ini = IniFile::parse(*bytes);
    if (!ini)
        return std::nullopt;
    MerchantSession session;
    session.phone = ini->text(SECTION, QStringLiteral("phone"));
    session.session_id = ini->text(SECTION, QStringLiteral("session_id"));
    session.sector = ini->text(SECTION, QStringLiteral("sector"));
    session.is_first = ini->flag(SECTION, QStringLiteral("is_first"), true);
    session.country_code = ini->text(SECTION, QStringLiteral("country_code"));
    return session;
}

bool save(const DataFolder &folder, const MerchantSession &session)
{
    // Starts empty and not from the stored file, so a key not set below is not among the bytes
    // written.
    IniFile ini;
    ini.setValue(SECTION, QStringLiteral("phone"), session.phone);
    ini.setValue(SECTION, QStringLiteral("session_id"), session.session_id);
    ini.setValue(SECTION, QStringLiteral("sector"), session.sector);
    ini.setValue(SECTION, QStringLiteral("is_first"), session.is_first);
    ini.setValue(SECTION, QStringLiteral("country_code"), session.country_code);
    return AtomicFile::write(folder.filePath(DataFolder::SESSION_FILE), ini.toBytes());
}

} // namespace SessionFile
