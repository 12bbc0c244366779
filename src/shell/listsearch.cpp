#include "listsearch.h"

#include "freedmemory.h"
#include "labeltext.h"
#include "recordlistmodel.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

// An index whose texts take this much was made of a big list: reading every record back, its
// card and its folded texts, as the list was set and its page built, freed several times the
// index's size, which the app would otherwise go on holding (8 MiB for ten thousand products).
constexpr std::size_t LARGE_INDEX_BYTES = std::size_t(1) << 20;

} // namespace

ListSearch::ListSearch(RecordListModel *list, int groups, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_groups(std::max(1, groups))
    , m_groupCounts(m_groups, 0)
{
    connect(&m_making, &QFutureWatcherBase::finished, this, &ListSearch::onIndexMade);
}

ListSearch::~ListSearch() = default;

void ListSearch::index(MakeIndex makeIndex)
{
    m_index.reset();
    m_groupCounts.fill(0);
    // A newer list replaces the future watched: an index still being made for an older one lands unseen.
    m_making.setFuture(QtConcurrent::run([make = std::move(makeIndex)] {
        auto made = std::make_shared<SearchIndex>(make());
        made->shrinkToFit();
        // Given back here, off the interface's thread, which opens the list meanwhile.
        if (made->textBytes() >= LARGE_INDEX_BYTES)
            FreedMemory::giveBack();
        return std::shared_ptr<const SearchIndex>(std::move(made));
    }));
    apply();
}

void ListSearch::onIndexMade()
{
    m_index = m_making.future().takeResult();
    apply();
}

void ListSearch::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_words = SearchIndex::wordsOf(text);
    emit textChanged();
    apply();
}

void ListSearch::setGroup(int group)
{
    const int chosen = group >= 0 && group < m_groups ? group : ALL_GROUPS;
    if (chosen == m_group)
        return;
    m_group = chosen;
    emit groupChanged();
    apply();
}

bool ListSearch::noResults() const { return ready() && filtering() && m_list->totalCount() == 0; }

QString ListSearch::noResultsText() const
{
    if (!searching())
        return QStringLiteral("لا نتائج");
    return QStringLiteral("لا نتائج لـ «%1»").arg(LabelText::forLabel(m_text.trimmed()));
}

void ListSearch::apply()
{
    const bool narrowed = filtering();
    const bool wasFiltered = m_list->filtered();
    std::vector<std::size_t> matches;
    if (m_index) {
        matches = m_index->matching(m_text);
        countGroups(matches);
    }
    if (narrowed) {
        if (m_index && m_group != ALL_GROUPS)
            std::erase_if(matches, [this](std::size_t entry) { return m_index->groupOf(entry) != m_group; });
        if (!wasFiltered)
            emit aboutToFilter();
        m_list->showOnly(matches);
    } else {
        m_list->showEveryEntry();
    }
    emit resultsChanged();
    if (narrowed || wasFiltered)
        emit rowsFiltered();
    if (!narrowed && wasFiltered)
        emit unfiltered();
}

void ListSearch::countGroups(const std::vector<std::size_t> &matches)
{
    m_groupCounts.fill(0);
    for (const std::size_t entry : matches) {
        const int group = m_index->groupOf(entry);
        if (group >= 0 && group < m_groups)
            ++m_groupCounts[group];
    }
}
