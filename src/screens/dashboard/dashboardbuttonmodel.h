#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The dashboard's navigation buttons of one place (the grid or the quick actions), in order.
// A button is known by its id; its label and look can change while the screen lives.
class DashboardButtonModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
public:
    enum Look { Tile, Filled, Outlined };
    Q_ENUM(Look)
    enum Role { ButtonIdRole = Qt::UserRole + 1, LabelRole, LookRole, BadgeRole, ReaderNameRole };

    struct Button {
        QString id;
        QString label;
        Look look = Tile;
        // The count of what is new behind the button, as shown; empty for none.
        QString badge = {};
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setButtons(std::vector<Button> buttons);
    void update(const QString &id, const QString &label, Look look);
    void setBadge(const QString &id, const QString &badge);
    const std::vector<Button> &buttons() const { return m_buttons; }

private:
    std::vector<Button> m_buttons;
};
