#include "datafolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

DataFolder::DataFolder(QString root)
    : m_root(std::move(root))
{
}

DataFolder DataFolder::standard()
{
    return DataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DataFolder::filePath(const char *name) const { return QDir(m_root).filePath(QString::fromLatin1(name)); }

bool DataFolder::exists(const char *name) const { return QFile::exists(filePath(name)); }

bool DataFolder::remove(const char *name) const { return QFile::remove(filePath(name)); }

std::optional<QString> DataFolder::perIdFilePath(const QString &prefix, const QString &id, const QString &suffix) const
{
    const bool unsafe = id.isEmpty() || id == u".." || id.contains(u'/') || id.contains(u'\\') || id.contains(QChar(0))
        || id.startsWith(u'.');
    if (unsafe)
        return std::nullopt;
    return QDir(m_root).filePath(prefix + id + suffix);
}
