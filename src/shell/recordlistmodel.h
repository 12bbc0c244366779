#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

// A list of backend records (products, complaints and orders, conversations, contacts) as the
// list screens show them: the owning controller gives the records and a table of roles, each a
// name and a function of the record, and the rows are appended a batch at a time as the merchant
// scrolls, so a long catalogue never builds every delegate at once. Records the data cache holds
// are shared with it rather than copied: a list of ten thousand is not kept twice.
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
    using SharedRecords = std::shared_ptr<const Record>;
    struct Role {
        QByteArray name;
        std::function<QVariant(const Record &)> value;
    };

    RecordListModel(std::vector<Role> roles, int batchSize, QObject *parent = nullptr);

    // Replaces the list: the first batch is shown at once, the rest waits for the scrolling.
    void setRecords(std::vector<Record> records);
    // The same with the records of shared arrays: every record of one array in its order, or
    // the given rows, each a record of one of the arrays.
    void setRecords(SharedRecords array);
    void setRecords(std::vector<SharedRecords> arrays, std::vector<const Record *> rows);
    // Empties the list.
    void reset();
    // Shows the first batch again, as a fresh list would.
    void rewind();
    // Shows the next batch; false when every record is shown already.
    Q_INVOKABLE bool load_next_batch();
    // Takes one shown row out of the list (a record the backend no longer has); the rows
    // after it move up and the batches go on from where they were.
    bool removeRecord(int row);

    int batchSize() const { return m_batchSize; }
    int totalCount() const { return static_cast<int>(m_rows.size()); }
    bool hasMore() const { return m_shown < m_rows.size(); }
    // The record behind a shown row, or null.
    const Record *recordAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void countChanged();

private:
    std::vector<Role> m_roles;
    int m_batchSize;
    // What keeps the records alive: the shared arrays, or the list's own records.
    std::vector<std::shared_ptr<const void>> m_owners;
    std::vector<const Record *> m_rows;
    size_t m_shown = 0;
    bool m_changing = false;

    void replace(std::vector<std::shared_ptr<const void>> owners, std::vector<const Record *> rows);
    // A reset that shows the first batch of the rows.
    void beginReset();
    void endReset();
};
