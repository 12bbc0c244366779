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

std::optional<QString> DataFolder::perIdFilePath(const QString &prefix, const QString &id, const QString &suffix) const
{
    static const QRegularExpression plainId(
        QRegularExpression::anchoredPattern(QStringLiteral("(?!\\.)[A-Za-z0-9@.+_-]{1,128}")));
    if (!plainId.match(id).hasMatch())
        return std::nullopt;
    return QDir(m_root).filePath(prefix + id + suffix);
}
