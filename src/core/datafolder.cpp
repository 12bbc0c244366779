#include "datafolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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
    return QDir(m_root).filePath(prefix + id + suffix);
}
