#pragma once

#include "sectorfields.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>

// The sector fields now on the add-product form, in the order they are built, with what the merchant typed or
// chose in each. The page draws one input per row; the controller reads the values back when it saves.
class SectorFieldModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the add-product form owns its fields")
public:
    enum Role {
        FieldIdRole = Qt::UserRole + 1,
        KindRole,
        PlaceholderRole,
        OptionsRole,
        TextRole,
        OptionIndexRole,
    };
    // How the page draws a row.
    enum class Kind { SingleLine, MultiLine, Dropdown };
    Q_ENUM(Kind)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows from `firstRow` on by empty inputs for `fields`, dropdowns on their first option. The rows
    // before it stay, so the phones type dropdown that asked for the change outlives it.
    void replaceFrom(int firstRow, const QList<SectorFields::Field> &fields);
    void setText(int row, const QString &text);
    void setOptionIndex(int row, int index);

    int rowOf(const QString &fieldId) const;
    const SectorFields::Field *fieldAt(int row) const;
    QString textAt(int row) const;
    int optionIndexAt(int row) const;
    // A text input's text as typed, a dropdown's selected option, by field id.
    QHash<QString, QString> values() const;

private:
    struct Row {
        SectorFields::Field field;
        QString text;
        int optionIndex = 0;
    };
    QList<Row> m_rows;
};
