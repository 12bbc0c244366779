#include "screenregistry.h"

#include <algorithm>
#include <utility>

ScreenRegistry::ScreenRegistry(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
}

bool ScreenRegistry::contains(const QString &id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&id](const Entry &entry) { return entry.id == id; });
}

QUrl ScreenRegistry::pageFor(const QString &id) const
{
    for (const Entry &entry : m_entries) {
        if (entry.id == id)
            return entry.page;
    }
    return {};
}

QStringList ScreenRegistry::ids() const
{
    QStringList ids;
    for (const Entry &entry : m_entries)
        ids.append(entry.id);
    return ids;
}
