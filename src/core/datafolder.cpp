#include "datafolder.h"

#include "atomicfile.h"
#include "corelogging.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

DataFolder::DataFolder(QString root)
    : m_root(std::move(root))
{
}

DataFolder::DataFolder(QString root, QString sharedRoot)
    : m_root(std::move(root))
    , m_sharedRoot(std::move(sharedRoot))
{
}

namespace {

bool wasSharedByOlderVersions(const QString &fileName)
{
    return fileName == QLatin1String(DataFolder::CHAT_HISTORY_FILE)
        || fileName == QLatin1String(DataFolder::DAILY_CHAT_LIMITS_FILE)
        || fileName == QLatin1String(DataFolder::RECHARGE_LOCK_FILE)
        || (fileName.startsWith(QLatin1String(DataFolder::CUSTOMER_HISTORY_PREFIX))
            && fileName.endsWith(QLatin1String(DataFolder::CUSTOMER_HISTORY_SUFFIX)));
}

} // namespace

DataFolder DataFolder::standard()
{
    return DataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::optional<DataFolder> DataFolder::merchantFolder(const QString &phone) const
{
    if (!isPlainName(phone))
        return std::nullopt;
    return DataFolder(QDir(m_root).filePath(QString::fromLatin1(MERCHANTS_FOLDER) + u'/' + phone), m_root);
}

// Every path of a merchant's folder passes here, for reading and for writing alike, so an older shared
// file is adopted before its first use whichever owner comes first.
QString DataFolder::pathOf(const QString &fileName) const
{
    QString own = QDir(m_root).filePath(fileName);
    if (m_sharedRoot.isEmpty() || !wasSharedByOlderVersions(fileName) || AtomicFile::exists(own))
        return own;
    const QString shared = QDir(m_sharedRoot).filePath(fileName);
    if (!AtomicFile::exists(shared))
        return own;
    // What is moved is the file as last written.
    AtomicFile::waitForWrites();
    if (!(QDir().mkpath(m_root) && QFile::rename(shared, own)))
        qCWarning(lcCore) << "could not move the older shared" << fileName << "into the merchant's folder";
    return own;
}

QString DataFolder::filePath(const char *name) const { return pathOf(QString::fromLatin1(name)); }

bool DataFolder::exists(const char *name) const { return AtomicFile::exists(filePath(name)); }

bool DataFolder::remove(const char *name) const { return AtomicFile::remove(filePath(name)); }

bool DataFolder::isPlainName(const QString &name)
{
    static const QRegularExpression plainName(
        QRegularExpression::anchoredPattern(QStringLiteral("(?!\\.)[A-Za-z0-9@.+_-]{1,128}")));
    return plainName.match(name).hasMatch();
}

std::optional<QString> DataFolder::perIdFilePath(const QString &prefix, const QString &id, const QString &suffix) const
{
    if (!isPlainName(id))
        return std::nullopt;
    return pathOf(prefix + id + suffix);
}
