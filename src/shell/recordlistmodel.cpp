/*
 * Serves a long list to QML in batches, making a row only when it is first to be shown. A shown
 * row leads through m_entries to an entry number, and for records through m_positions to a place
 * in the shared arrays; m_shown holds the rows already made, for the leading part of m_entries.
 * Filters swap m_entries, while m_listed keeps what they hide. Changes to the rows run with
 * m_changing set, so that a view asking for more from within a notification is turned away.
 */
#include "recordlistmodel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

RecordListModel::RecordListModel(std::vector<Role> roles, int batchSize, QObject *parent)
    : RecordListModel(
        std::move(roles),
        batchSize,
        [](const Record &record) { return record; },
        parent)
{
}

RecordListModel::RecordListModel(std::vector<ErasedRole> roles,
    int batchSize,
    std::function<std::any(const Record &)> rowOf,
    QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
    , m_batchSize(std::max(1, batchSize))
    , m_rowOf(std::move(rowOf))
{
}

void RecordListModel::setRecords(std::vector<Record> records)
{
    setRecords(std::make_shared<const CompactRecords>(Record(std::move(records))));
}

void RecordListModel::setRecords(SharedRecords array)
{
    // A null array gives no rows, so it is never read. The size is taken before the pointer is
    // moved away.
    std::vector<std::size_t> rows(array ? array->size() : 0);
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    replaceRecords({ std::move(array) }, std::move(rows));
}

void RecordListModel::setRecords(std::vector<SharedRecords> arrays, std::vector<std::size_t> rows)
{
    // The rows are not checked here: each must lie within the arrays. With arrays of 3 and 2
    // records, row 3 is the first record of the second.
    replaceRecords(std::move(arrays), std::move(rows));
}

void RecordListModel::reset() { replace({}, {}, 0, {}); }

// The entries and any filter stay as they are; only the shown part shrinks back to one batch.
void RecordListModel::rewind()
{
    beginReset();
    endReset();
}

void RecordListModel::replaceRecords(std::vector<SharedRecords> arrays, std::vector<std::size_t> positions)
{
    // Counted before the move empties positions. The lambda reads the members when a row is made,
    // by which time replace() has filled them.
    const std::size_t count = positions.size();
    replace(std::move(arrays), std::move(positions), count, [this](std::size_t entry) {
        return m_rowOf ? m_rowOf(CompactRecords::at(m_arrays, m_positions[entry])) : std::any();
    });
}

void RecordListModel::replace(std::vector<SharedRecords> arrays,
    std::vector<std::size_t> positions,
    std::size_t count,
    MakeRow makeRow)
{
    beginReset();
    m_arrays = std::move(arrays);
    m_positions = std::move(positions);
    m_makeRow = std::move(makeRow);
    m_listed.resize(count);
    std::iota(m_listed.begin(), m_listed.end(), std::size_t(0));
    m_entries = m_listed;
    m_filtered = false;
    // Rows left here would be taken by endReset() for the new list's first ones.
    m_shown.clear();
    endReset();
}

std::vector<std::any> RecordListModel::rowsUpTo(std::size_t count) const
{
    std::vector<std::any> rows;
    // The inner min keeps the unsigned subtraction from wrapping: with 20 shown, a count of 40
    // reserves 20 and a count of 10 reserves 0. The count must not exceed m_entries.
    rows.reserve(count - std::min(count, m_shown.size()));
    for (std::size_t row = m_shown.size(); row < count; ++row)
        rows.push_back(m_makeRow(m_entries[row]));
    return rows;
}

void RecordListModel::beginReset()
{
    // A view that asks for more while a change is still being announced gets nothing more: a
    // change inside another would break what the view was told.
    m_changing = true;
    beginResetModel();
}

void RecordListModel::endReset()
{
    // The rows of the first batch stay made; the others are let go until they are shown again.
    const std::size_t first = std::min(m_entries.size(), static_cast<std::size_t>(m_batchSize));
    if (m_shown.size() > first)
        m_shown.resize(first);
    std::vector<std::any> made = rowsUpTo(first);
    std::move(made.begin(), made.end(), std::back_inserter(m_shown));
    endResetModel();
    // Cleared before countChanged(), so a listener may load the next batch right away.
    m_changing = false;
    emit countChanged();
}

bool RecordListModel::load_next_batch()
{
    if (m_changing || !hasMore())
        return false;
    // With 45 entries and batches of 20, the shown count goes 20, 40, 45. The rows are made before
    // the insertion is announced, so an exception from makeRow leaves the model untouched.
    const std::size_t next = std::min(m_entries.size(), m_shown.size() + static_cast<std::size_t>(m_batchSize));
    std::vector<std::any> made = rowsUpTo(next);
    m_changing = true;
    beginInsertRows({}, static_cast<int>(m_shown.size()), static_cast<int>(next) - 1);
    std::move(made.begin(), made.end(), std::back_inserter(m_shown));
    endInsertRows();
    m_changing = false;
    emit countChanged();
    return true;
}

void RecordListModel::showOnly(const std::vector<std::size_t> &entries)
{
    // Remembered only on entering the filtered state; a second filter would otherwise store the
    // first one's row count.
    if (!m_filtered)
        m_shownUnfiltered = m_shown.size();
    m_filtered = true;
    std::vector<std::size_t> matching;
    // Both inputs must be ascending. If entry 2 was removed, listed 0, 1, 3 and matches 1, 2, 3
    // leave 1 and 3.
    std::set_intersection(m_listed.begin(),
        m_listed.end(),
        entries.begin(),
        entries.end(),
        std::back_inserter(matching));
    showEntries(std::move(matching), m_batchSize);
}

void RecordListModel::showEveryEntry()
{
    if (!m_filtered)
        return;
    m_filtered = false;
    showEntries(m_listed, std::max(m_shownUnfiltered, static_cast<std::size_t>(m_batchSize)));
}

// The shown rows that lead both lists stay as they are, delegates and all: a search typed a
// letter further mostly keeps its first matches.
void RecordListModel::showEntries(std::vector<std::size_t> entries, std::size_t shownAtLeast)
{
    // Example: with entries 0, 2, 5 shown and 0, 2, 7, 9 wanted, two rows are kept, 5 is removed,
    // and 7 and 9 are inserted.
    const std::size_t wanted = std::min(entries.size(), shownAtLeast);
    std::size_t kept = 0;
    while (kept < m_shown.size() && kept < wanted && m_entries[kept] == entries[kept])
        ++kept;
    m_changing = true;
    if (kept < m_shown.size()) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(m_shown.size()) - 1);
        m_shown.resize(kept);
        endRemoveRows();
    }
    // Must follow the comparison and the removal, which concern the old entries, and precede
    // rowsUpTo(), which reads the new ones.
    m_entries = std::move(entries);
    if (wanted > kept) {
        std::vector<std::any> made = rowsUpTo(wanted);
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(wanted) - 1);
        std::move(made.begin(), made.end(), std::back_inserter(m_shown));
        endInsertRows();
    }
    m_changing = false;
    emit countChanged();
}

bool RecordListModel::removeRecord(int row)
{
    if (m_changing || !shown(row))
        return false;
    m_changing = true;
    beginRemoveRows({}, row, row);
    const auto entry = m_entries.begin() + row;
    // Removed from m_listed too, or the row would return when the filter is lifted. Entry numbers
    // are not renumbered, so m_positions stays valid for the rest.
    if (const auto listed = std::lower_bound(m_listed.begin(), m_listed.end(), *entry);
        listed != m_listed.end() && *listed == *entry)
        m_listed.erase(listed);
    m_entries.erase(entry);
    m_shown.erase(m_shown.begin() + row);
    endRemoveRows();
    m_changing = false;
    emit countChanged();
    return true;
}

std::optional<RecordListModel::Record> RecordListModel::recordAt(int row) const
{
    // Empty positions mean the rows came from setRows() and have no record behind them.
    if (!shown(row) || m_positions.empty())
        return std::nullopt;
    return CompactRecords::at(m_arrays, m_positions[m_entries[static_cast<std::size_t>(row)]]);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Must mirror roleNames(): Qt::UserRole + 1 is column 0, and built-in roles such as
    // DisplayRole come out negative and give nothing.
    const int column = role - Qt::UserRole - 1;
    if (column < 0 || static_cast<size_t>(column) >= m_roles.size())
        return {};
    return m_roles[static_cast<size_t>(column)].value(m_shown[static_cast<size_t>(index.row())]);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (size_t i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + static_cast<int>(i), m_roles[i].name);
    return names;
}

bool RecordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_changing && hasMore();
}

void RecordListModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        load_next_batch();
}
