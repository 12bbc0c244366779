#pragma once

#include <QAbstractListModel>

// Rows of the record-list shape (a title, a price, a details line, a date) made up on demand,
// so the frame harness can fling a list of any size before the real lists exist to fill it.
class SyntheticRecordModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Title = Qt::UserRole + 1, Price, Details, Date };

    explicit SyntheticRecordModel(int rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    int m_rows;
};
