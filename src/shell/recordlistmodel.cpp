#include "recordlistmodel.h"

#include <algorithm>

RecordListModel::RecordListModel(std::vector<Role> roles, int batchSize, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
    , m_batchSize(std::max(1, batchSize))
{
}

void RecordListModel::setRecords(std::vector<Record> records)
{
    auto owned = std::make_shared<const std::vector<Record>>(std::move(records));
    std::vector<const Record *> rows;
    rows.reserve(owned->size());
    for (const Record &record : *owned)
        rows.push_back(&record);
    replace({ std::move(owned) }, std::move(rows));
}

void RecordListModel::setRecords(SharedRecords array)
{
    std::vector<const Record *> rows;
    if (array && array->is_array()) {
        rows.reserve(array->size());
        for (const Record &record : *array)
            rows.push_back(&record);
    }
    replace({ std::move(array) }, std::move(rows));
}

void RecordListModel::setRecords(std::vector<SharedRecords> arrays, std::vector<const Record *> rows)
{
    replace({ arrays.begin(), arrays.end() }, std::move(rows));
}

void RecordListModel::reset() { replace({}, {}); }

void RecordListModel::rewind()
{
    beginReset();
    endReset();
}

void RecordListModel::replace(std::vector<std::shared_ptr<const void>> owners, std::vector<const Record *> rows)
{
    beginReset();
    m_owners = std::move(owners);
    m_rows = std::move(rows);
    endReset();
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
    m_shown = std::min(m_rows.size(), static_cast<size_t>(m_batchSize));
    endResetModel();
    m_changing = false;
    emit countChanged();
}

bool RecordListModel::load_next_batch()
{
    if (m_changing || !hasMore())
        return false;
    const size_t next = std::min(m_rows.size(), m_shown + static_cast<size_t>(m_batchSize));
    m_changing = true;
    beginInsertRows({}, static_cast<int>(m_shown), static_cast<int>(next) - 1);
    m_shown = next;
    endInsertRows();
    m_changing = false;
    emit countChanged();
    return true;
}

bool RecordListModel::removeRecord(int row)
{
    if (m_changing || row < 0 || static_cast<size_t>(row) >= m_shown)
        return false;
    m_changing = true;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    --m_shown;
    endRemoveRows();
    m_changing = false;
    emit countChanged();
    return true;
}

const RecordListModel::Record *RecordListModel::recordAt(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_shown)
        return nullptr;
    return m_rows[static_cast<size_t>(row)];
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown);
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int column = role - Qt::UserRole - 1;
    if (column < 0 || static_cast<size_t>(column) >= m_roles.size())
        return {};
    return m_roles[static_cast<size_t>(column)].value(*m_rows[static_cast<size_t>(index.row())]);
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
