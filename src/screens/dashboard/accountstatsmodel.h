#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>

// The four account rows of the profile drawer: chat balance, chats recharged, product allowance
// and package expiry. Each shows "—" until the first successful load.
class AccountStatsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
public:
    enum Role { IconRole = Qt::UserRole + 1, TitleRole, ValueRole };

    explicit AccountStatsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setFigures(int remainingChats, int totalChatsAllTime, int maxProductsAllowed, const QString &packageExpiry);
    QString valueAt(int row) const;

private:
    struct Row {
        QString icon;
        QString title;
        QString value;
    };
    std::array<Row, 4> m_rows;
};
