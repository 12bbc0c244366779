#include "inifile.h"

namespace {

std::optional<QString> unquote(QStringView quoted)
{
    QString out;
    out.reserve(quoted.size());
    for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
        const QChar c = quoted[i];
        if (c == u'\\') {
            if (++i >= quoted.size() - 1)
                return std::nullopt;
            const QChar escaped = quoted[i];
            if (escaped == u'n')
                out += u'\n';
            else
                out += escaped;
        } else if (c == u'"') {
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QVariant> parseValue(QStringView raw)
{
    if (raw.size() >= 2 && raw.startsWith(u'"') && raw.endsWith(u'"')) {
        auto text = unquote(raw);
        if (!text)
            return std::nullopt;
        return QVariant(*text);
    }
    if (raw == u"true")
        return QVariant(true);
    if (raw == u"false")
        return QVariant(false);
    bool ok = false;
    if (const qint64 whole = raw.toLongLong(&ok); ok)
        return QVariant(whole);
    if (const double real = raw.toDouble(&ok); ok)
        return QVariant(real);
    return std::nullopt;
}

QString quote(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    out += u'"';
    return out;
}

QString formatValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return quote(value.toString());
    }
}

} // namespace

std::optional<IniFile> IniFile::parse(const QByteArray &bytes)
{
    IniFile file;
    Entries *current = nullptr;
    const QString content = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const QString name = line.size() > 1 && line.endsWith(u']')
                ? line.sliced(1, line.size() - 2).trimmed().toString()
                : QString();
            // A blank name could not be written back, so the file would not read as it was written.
            if (name.isEmpty())
                return std::nullopt;
            current = &file.sectionEntries(name);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals <= 0)
            return std::nullopt;
        auto value = parseValue(line.sliced(equals + 1).trimmed());
        if (!value)
            return std::nullopt;
        const QStringView raw = line.sliced(equals + 1).trimmed();
        current->push_back({ line.first(equals).trimmed().toString(),
            std::move(*value),
            raw.startsWith(u'"') ? QString() : raw.toString() });
    }
    return file;
}

const IniFile::Entry *IniFile::find(const QString &section, const QString &key) const
{
    for (const auto &[name, entries] : m_sections) {
        if (name != section)
            continue;
        for (const Entry &entry : entries) {
            if (entry.key == key)
                return &entry;
        }
    }
    return nullptr;
}

QVariant IniFile::value(const QString &section, const QString &key) const
{
    const Entry *entry = find(section, key);
    return entry ? entry->value : QVariant();
}

QString IniFile::text(const QString &section, const QString &key, const QString &fallback) const
{
    const Entry *entry = find(section, key);
    if (!entry)
        return fallback;
    return entry->value.typeId() == QMetaType::QString ? entry->value.toString() : entry->written;
}

bool IniFile::flag(const QString &section, const QString &key, bool fallback) const
{
    const QVariant found = value(section, key);
    return found.typeId() == QMetaType::Bool ? found.toBool() : fallback;
}

qint64 IniFile::number(const QString &section, const QString &key, qint64 fallback) const
{
    const QVariant found = value(section, key);
    bool ok = false;
    const qint64 number = found.toLongLong(&ok);
    return ok && found.typeId() != QMetaType::Bool ? number : fallback;
}

IniFile::Entries &IniFile::sectionEntries(const QString &section)
{
    for (auto &[name, entries] : m_sections) {
        if (name == section)
            return entries;
    }
    return m_sections.emplace_back(section, Entries {}).second;
}

void IniFile::setValue(const QString &section, const QString &key, const QVariant &value)
{
    Entries &entries = sectionEntries(section);
    const QString written = value.typeId() == QMetaType::QString ? QString() : formatValue(value);
    for (Entry &entry : entries) {
        if (entry.key == key) {
            entry.value = value;
            entry.written = written;
            return;
        }
    }
    entries.push_back({ key, value, written });
}

QByteArray IniFile::toBytes() const
{
    QString out;
    for (const auto &[name, entries] : m_sections) {
        if (!out.isEmpty())
            out += u'\n';
        out += u'[' + name + QStringLiteral("]\n\n");
        for (const Entry &entry : entries)
            out += entry.key + u'=' + formatValue(entry.value) + u'\n';
    }
    return out.toUtf8();
}
