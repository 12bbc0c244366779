#include "listsearch.h"

#include "freedmemory.h"
#include "labeltext.h"
#include "recordlistmodel.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// An index whose texts take this much was made of a big list: reading every record back, its
// card and its folded texts, as the list was set and its page built, freed several times the
// index's size, which the app would otherwise go on holding (8 MiB for ten thousand products).
constexpr std::size_t LARGE_INDEX_BYTES = std::size_t(1) << 20;
// Reading this many records back, even for their groups alone, frees enough to be worth giving back.
constexpr std::size_t LARGE_LIST_ROWS = 1000;

// Runs the job on the thread pool and hands its result to landed, on the watcher's thread, unless
// the watcher returned is dropped first.
template <typename Result, typename Job, typename Landed>
std::unique_ptr<QFutureWatcher<Result>> watched(Job job, QObject *context, Landed landed)
{
    auto watcher = std::make_unique<QFutureWatcher<Result>>();
    QObject::connect(watcher.get(),
        &QFutureWatcherBase::finished,
        context,
        [future = watcher.get(), landed = std::move(landed)] { landed(future->future().takeResult()); });
    watcher->setFuture(QtConcurrent::run(std::move(job)));
    return watcher;
}

} // namespace

ListSearch::ListSearch(RecordListModel *list, int groups, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_groups(std::max(1, groups))
    , m_groupCounts(m_groups, 0)
{
}

ListSearch::~ListSearch() = default;

void ListSearch::index(MakeIndex makeIndex)
{
    forgetRows();
    startIndex(std::move(makeIndex));
    apply();
}

void ListSearch::indexWhenSearched(MakeIndex makeIndex, MakeGroups makeGroups)
{
    forgetRows();
    m_waitingIndex = std::move(makeIndex);
    m_grouping = watched<std::shared_ptr<const Groups>>(
        [make = std::move(makeGroups)] {
            auto groups = std::make_shared<const Groups>(make());
            if (groups->size() >= LARGE_LIST_ROWS)
                FreedMemory::giveBack();
            return groups;
        },
        this,
        [this](std::shared_ptr<const Groups> groups) {
            m_rowGroups = std::move(groups);
            apply();
        });
    if (searching())
        prepare();
    apply();
}

void ListSearch::prepare()
{
    if (m_waitingIndex)
        startIndex(std::exchange(m_waitingIndex, {}));
}

void ListSearch::forgetRows()
{
    m_index.reset();
    m_rowGroups.reset();
    m_waitingIndex = {};
    m_making.reset();
    m_grouping.reset();
    m_groupCounts.fill(0);
}

void ListSearch::startIndex(MakeIndex makeIndex)
{
    m_making = watched<std::shared_ptr<const SearchIndex>>(
        [make = std::move(makeIndex)] {
            auto made = std::make_shared<SearchIndex>(make());
            made->shrinkToFit();
            // Given back here, off the interface's thread, which opens the list meanwhile.
            if (made->textBytes() >= LARGE_INDEX_BYTES)
                FreedMemory::giveBack();
            return std::shared_ptr<const SearchIndex>(std::move(made));
        },
        this,
        [this](std::shared_ptr<const SearchIndex> index) {
            m_index = std::move(index);
            apply();
        });
}

void ListSearch::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_words = SearchIndex::wordsOf(text);
    if (searching())
        prepare();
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
    std::vector<std::size_t> shown = matches().value_or(std::vector<std::size_t>());
    countGroups(shown);
    if (narrowed) {
        if (m_group != ALL_GROUPS)
            std::erase_if(shown, [this](std::size_t entry) { return groupOf(entry) != m_group; });
        if (!wasFiltered)
            emit aboutToFilter();
        m_list->showOnly(shown);
    } else {
        m_list->showEveryEntry();
    }
    emit resultsChanged();
    if (narrowed || wasFiltered)
        emit rowsFiltered();
    if (!narrowed && wasFiltered)
        emit unfiltered();
}

std::optional<std::vector<std::size_t>> ListSearch::matches() const
{
    if (m_index)
        return m_index->matching(m_text);
    if (searching() || !m_rowGroups)
        return std::nullopt;
    std::vector<std::size_t> every(m_rowGroups->size());
    std::iota(every.begin(), every.end(), std::size_t(0));
    return every;
}

int ListSearch::groupOf(std::size_t entry) const
{
    return m_rowGroups ? int((*m_rowGroups)[entry]) : m_index->groupOf(entry);
}

void ListSearch::countGroups(const std::vector<std::size_t> &matches)
{
    m_groupCounts.fill(0);
    for (const std::size_t entry : matches) {
        const int group = groupOf(entry);
        if (group >= 0 && group < m_groups)
            ++m_groupCounts[group];
    }
}
