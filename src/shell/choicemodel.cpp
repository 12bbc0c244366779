/*
 * Serves a fixed, flat list of choices to QML. Row 0, the prompt, is shown like the others but
 * yields no key through keyAt.
 */
#include "choicemodel.h"

ChoiceModel::ChoiceModel(std::vector<Choice> choices, QObject *parent)
    : QAbstractListModel(parent)
    , m_choices(std::move(choices))
{
}

int ChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
}

QVariant ChoiceModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is within m_choices, so the cast to size_t cannot wrap a -1.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Choice &choice = m_choices[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return choice.label;
    case KeyRole:
        return choice.key;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceModel::roleNames() const
{
    return {
        { LabelRole, "label" },
        { KeyRole, "key" },
    };
}

QString ChoiceModel::keyAt(int row) const
{
    // With three entries, rows 1 and 2 give their keys; -1, 0 and 3 give an empty string.
    return isChoice(row) ? m_choices[static_cast<size_t>(row)].key : QString();
}
