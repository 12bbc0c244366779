#pragma once

#include "compactrecords.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <vector>

// A list of backend records (products, complaints and orders, conversations, contacts) as the
// list screens show them: the owning controller gives the records and a table of roles, and the
// rows are appended a batch at a time as the merchant scrolls, so a long catalogue never builds
// every delegate at once. Records are kept compact and read back when their batch is shown, into
// the row their roles read (the record itself in a list without typed rows); the rows not yet
// shown cost nothing. Records the data cache holds are shared with it rather than copied: a list
// of ten thousand is not kept twice.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY countChanged)
public:
    using Record = nlohmann::ordered_json;
    // An array of records kept alive, unchanged, for as long as a list shows it.
    using SharedRecords = CompactRecords::Shared;
    // A role of a list whose rows are of type Row: its name and how it reads a row.
    template <typename Row> struct RoleOf {
        QByteArray name;
        std::function<QVariant(const Row &)> value;
    };
    // A role of a list whose records are its rows, read from the record itself.
    using Role = RoleOf<Record>;

    RecordListModel(std::vector<Role> roles, int batchSize, QObject *parent = nullptr);
    // Typed rows: rowOf makes the row of a record given by setRecords; a list filled by setRows
    // needs none.
    template <typename Row>
    RecordListModel(std::vector<RoleOf<Row>> roles,
        int batchSize,
        std::type_identity_t<std::function<Row(const Record &)>> rowOf = {},
        QObject *parent = nullptr)
        : RecordListModel(erased(std::move(roles)), batchSize, erased(std::move(rowOf)), parent)
    {
    }

    // Replaces the list: the first batch is shown at once, the rest waits for the scrolling.
    void setRecords(std::vector<Record> records);
    // The same with the records of shared arrays: every record of one array in its order, or
    // the given rows, each a record's position in the arrays taken one after another.
    void setRecords(SharedRecords array);
    void setRecords(std::vector<SharedRecords> arrays, std::vector<std::size_t> rows);
    // Replaces the list with count rows that are not records: makeRow(i) makes the i-th, once,
    // when its batch is shown, and keeps alive whatever it reads from for as long as the list.
    template <typename MakeRow> void setRows(std::size_t count, MakeRow makeRow)
    {
        replace({}, {}, count, [make = std::move(makeRow)](std::size_t entry) -> std::any { return make(entry); });
    }
    // Empties the list.
    void reset();
    // Shows the first batch again, as a fresh list would.
    void rewind();
    // Shows the next batch; false when every record is shown already.
    Q_INVOKABLE bool load_next_batch();
    // Shows only those of the given entries (positions in the list as it was set, ascending)
    // that are still in it: a search's matches. Showing every entry again brings back as many
    // rows as were shown before the first of such filters.
    void showOnly(const std::vector<std::size_t> &entries);
    void showEveryEntry();
    bool filtered() const { return m_filtered; }
    // Takes one shown row out of the list (a record the backend no longer has); the rows
    // after it move up and the batches go on from where they were.
    bool removeRecord(int row);

    int batchSize() const { return m_batchSize; }
    int totalCount() const { return static_cast<int>(m_entries.size()); }
    bool hasMore() const { return m_shown.size() < m_entries.size(); }
    // The record behind a shown row, read back whole; nothing also in a list filled by setRows.
    std::optional<Record> recordAt(int row) const;
    // The typed row behind a shown row, or null.
    template <typename Row> const Row *rowAt(int row) const
    {
        return shown(row) ? std::any_cast<Row>(&m_shown[static_cast<std::size_t>(row)]) : nullptr;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void countChanged();

private:
    struct ErasedRole {
        QByteArray name;
        std::function<QVariant(const std::any &)> value;
    };
    using MakeRow = std::function<std::any(std::size_t)>;

    std::vector<ErasedRole> m_roles;
    int m_batchSize;
    std::function<std::any(const Record &)> m_rowOf;
    std::vector<SharedRecords> m_arrays;
    // The position in the arrays of each of the list's rows, by the index makeRow takes.
    std::vector<std::size_t> m_positions;
    MakeRow m_makeRow;
    // The list's rows, by the index makeRow takes, and the rows made for those shown.
    std::vector<std::size_t> m_entries;
    // Every entry still in the list, whatever a filter shows of it, and the rows shown before the filter.
    std::vector<std::size_t> m_listed;
    bool m_filtered = false;
    std::size_t m_shownUnfiltered = 0;
    std::vector<std::any> m_shown;
    bool m_changing = false;

    RecordListModel(std::vector<ErasedRole> roles,
        int batchSize,
        std::function<std::any(const Record &)> rowOf,
        QObject *parent);
    template <typename Row> static std::vector<ErasedRole> erased(std::vector<RoleOf<Row>> roles)
    {
        std::vector<ErasedRole> erasedRoles;
        erasedRoles.reserve(roles.size());
        for (RoleOf<Row> &role : roles) {
            erasedRoles.push_back({ std::move(role.name), [value = std::move(role.value)](const std::any &row) {
                                       const Row *typed = std::any_cast<Row>(&row);
                                       return typed ? value(*typed) : QVariant();
                                   } });
        }
        return erasedRoles;
    }
    template <typename Row>
    static std::function<std::any(const Record &)> erased(std::function<Row(const Record &)> rowOf)
    {
        if (!rowOf)
            return {};
        return [make = std::move(rowOf)](const Record &record) -> std::any { return make(record); };
    }

    bool shown(int row) const { return row >= 0 && static_cast<std::size_t>(row) < m_shown.size(); }
    void
    replace(std::vector<SharedRecords> arrays, std::vector<std::size_t> positions, std::size_t count, MakeRow makeRow);
    void replaceRecords(std::vector<SharedRecords> arrays, std::vector<std::size_t> positions);
    // The rows from the shown ones up to the given count, made.
    std::vector<std::any> rowsUpTo(std::size_t count) const;
    // A reset that shows the first batch of the rows.
    void beginReset();
    void endReset();
    // Shows other entries, at least the given number of rows of them.
    void showEntries(std::vector<std::size_t> entries, std::size_t shownAtLeast);
};
