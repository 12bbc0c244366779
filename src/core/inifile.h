#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// The small INI form shared by the app's state files: "[section]" headers, "key=value" lines,
// texts in double quotes with \" and \\ escaped, flags as true/false, numbers bare.
// Sections and keys keep the order in which they were written.
class IniFile {
public:
    static std::optional<IniFile> parse(const QByteArray &bytes);

    // A text, a bool, a whole number or a real; an invalid QVariant when the key is absent.
    QVariant value(const QString &section, const QString &key) const;
    // The text as written: a quoted value unquoted, a bare one verbatim (a phone keeps its leading
    // zero, a long id every digit).
    QString text(const QString &section, const QString &key, const QString &fallback = {}) const;
    bool flag(const QString &section, const QString &key, bool fallback) const;
    qint64 number(const QString &section, const QString &key, qint64 fallback) const;

    void setValue(const QString &section, const QString &key, const QVariant &value);

    QByteArray toBytes() const;

private:
    struct Entry {
        QString key;
        QVariant value;
        // The bare text of an unquoted value; a quoted value is its own text.
        QString written;
    };
    using Entries = std::vector<Entry>;

    const Entry *find(const QString &section, const QString &key) const;
    std::vector<std::pair<QString, Entries>> m_sections;

    Entries &sectionEntries(const QString &section);
};
