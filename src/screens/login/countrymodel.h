#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The countries a merchant's WhatsApp number can belong to. Each entry reads as its flag,
// a space, "+" and the calling code; the name is kept with the entry but not shown.
class CountryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the login screen's controller")
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        CodeRole,
        NameRole,
        FlagRole,
    };
    struct Country {
        QString name;
        QString flag;
        QString code;
    };

    explicit CountryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isValidRow(int row) const { return row >= 0 && row < static_cast<int>(m_countries.size()); }
    // The calling code without "+", as the sign-in requests carry it.
    QString codeAt(int row) const;
    QString labelAt(int row) const;

private:
    std::vector<Country> m_countries;
};
