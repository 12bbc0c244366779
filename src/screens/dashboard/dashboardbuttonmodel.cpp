/*
 * Holds an ordered list of buttons for QML and changes them by id. setButtons replaces the whole
 * list with a model reset, while update and setBadge touch matching rows and emit dataChanged for
 * those alone. Calls that change nothing emit nothing, so they can be repeated after each data
 * load.
 */
#include "dashboardbuttonmodel.h"

int DashboardButtonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_buttons.size());
}

QVariant DashboardButtonModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Button &button = m_buttons.at(static_cast<size_t>(index.row()));
    switch (role) {
    case ButtonIdRole:
        return button.id;
    case LabelRole:
    case Qt::DisplayRole:
        return button.label;
    case LookRole:
        return button.look;
    case BadgeRole:
        return button.badge;
    case ReaderNameRole:
        // A screen reader hears the badge with the label it sits on.
        return button.badge.isEmpty() ? button.label : button.label + QStringLiteral("، جديد: ") + button.badge;
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardButtonModel::roleNames() const
{
    return { { ButtonIdRole, "buttonId" },
        { LabelRole, "label" },
        { LookRole, "look" },
        { BadgeRole, "badge" },
        { ReaderNameRole, "readerName" } };
}

// The reset makes views drop their delegates, and badges set earlier are lost unless the new
// buttons carry them.
void DashboardButtonModel::setButtons(std::vector<Button> buttons)
{
    beginResetModel();
    m_buttons = std::move(buttons);
    endResetModel();
}

void DashboardButtonModel::update(const QString &id, const QString &label, Look look)
{
    for (size_t row = 0; row < m_buttons.size(); ++row) {
        Button &button = m_buttons[row];
        // An unknown id matches no row, so the call has no effect. The loop does not stop at a
        // match: rows sharing an id would all be updated.
        if (button.id != id || (button.label == label && button.look == look))
            continue;
        button.label = label;
        button.look = look;
        const QModelIndex changed = index(static_cast<int>(row));
        // ReaderNameRole is derived from the label, so it has to be announced along with it.
        emit dataChanged(changed, changed, { LabelRole, LookRole, ReaderNameRole });
    }
}

void DashboardButtonModel::setBadge(const QString &id, const QString &badge)
{
    for (size_t row = 0; row < m_buttons.size(); ++row) {
        Button &button = m_buttons[row];
        // An empty badge is a valid value and removes the one shown before.
        if (button.id != id || button.badge == badge)
            continue;
        button.badge = badge;
        const QModelIndex changed = index(static_cast<int>(row));
        // The spoken name includes the badge: label "Orders" with badge "3" is read with the 3 at
        // its end, so both roles change together.
        emit dataChanged(changed, changed, { BadgeRole, ReaderNameRole });
    }
}
