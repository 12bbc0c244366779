/*
 * Keeps one row per sector field, with its definition, typed text and selected option, and serves
 * them to the page through roles. The controller replaces rows when the sector or phone type
 * changes and writes input through the setters, which announce real changes only. On saving,
 * values() gathers the rows into a map by field id. Bad row numbers are ignored or answered with
 * an empty value.
 */
#include "sectorfieldmodel.h"

#include <algorithm>

using SectorFields::FieldKind;

namespace {

SectorFieldModel::Kind kindOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::MultiLine:
        return SectorFieldModel::Kind::MultiLine;
    case FieldKind::Dropdown:
        return SectorFieldModel::Kind::Dropdown;
    case FieldKind::SingleLine:
        break;
    }
    return SectorFieldModel::Kind::SingleLine;
}

} // namespace

int SectorFieldModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which would be one of its rows, has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SectorFieldModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid and out-of-range indexes, which keeps the at() call below within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case FieldIdRole:
        return row.field.id;
    case KindRole:
        return static_cast<int>(kindOf(row.field.kind));
    case PlaceholderRole:
        return row.field.placeholder;
    case OptionsRole:
        return row.field.options;
    case TextRole:
        return row.text;
    case OptionIndexRole:
        return row.optionIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> SectorFieldModel::roleNames() const
{
    return {
        { FieldIdRole, "fieldId" },
        { KindRole, "kind" },
        { PlaceholderRole, "placeholder" },
        { OptionsRole, "options" },
        { TextRole, "fieldText" },
        { OptionIndexRole, "optionIndex" },
    };
}

void SectorFieldModel::replaceFrom(int firstRow, const QList<SectorFields::Field> &fields)
{
    // A start past the end becomes an append: with 3 rows, 5 turns into 3.
    firstRow = std::clamp(firstRow, 0, static_cast<int>(m_rows.size()));
    if (firstRow < m_rows.size()) {
        // Both announced ranges include their last row. With 4 rows, firstRow 1 and two new
        // fields, rows 1 to 3 are removed and rows 1 to 2 inserted. Empty ranges are skipped, as
        // Qt does not accept a last row before the first.
        beginRemoveRows({}, firstRow, static_cast<int>(m_rows.size()) - 1);
        m_rows.remove(firstRow, m_rows.size() - firstRow);
        endRemoveRows();
    }
    if (fields.isEmpty())
        return;
    beginInsertRows({}, firstRow, firstRow + static_cast<int>(fields.size()) - 1);
    // Appending puts the fields at firstRow, because nothing is left behind that row by now.
    for (const SectorFields::Field &field : fields)
        m_rows.append({ field, {}, 0 });
    endInsertRows();
}

void SectorFieldModel::setText(int row, const QString &text)
{
    // Unchanged text sends no dataChanged, so the page's own edit is not echoed back to it
    // endlessly.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).text == text)
        return;
    m_rows[row].text = text;
    emit dataChanged(index(row), index(row), { TextRole });
}

void SectorFieldModel::setOptionIndex(int row, int optionIndex)
{
    // A field without options refuses every index, as its option count is 0.
    if (row < 0 || row >= m_rows.size() || optionIndex < 0 || optionIndex >= m_rows.at(row).field.options.size()
        || m_rows.at(row).optionIndex == optionIndex)
        return;
    m_rows[row].optionIndex = optionIndex;
    emit dataChanged(index(row), index(row), { OptionIndexRole });
}

int SectorFieldModel::rowOf(const QString &fieldId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).field.id == fieldId)
            return row;
    }
    return -1;
}

const SectorFields::Field *SectorFieldModel::fieldAt(int row) const
{
    // The pointer leads into m_rows and must not be kept across a change of the rows.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row).field : nullptr;
}

QString SectorFieldModel::textAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).text : QString();
}

int SectorFieldModel::optionIndexAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).optionIndex : 0;
}

QHash<QString, QString> SectorFieldModel::values() const
{
    QHash<QString, QString> values;
    for (const Row &row : m_rows) {
        // A dropdown gives its option's text, not the index, and an empty string if it has no
        // options. If two rows shared an id, the later one would win.
        if (row.field.kind == FieldKind::Dropdown)
            values.insert(row.field.id, row.field.options.value(row.optionIndex));
        else
            values.insert(row.field.id, row.text);
    }
    return values;
}
