#pragma once

#include "storeprofileentries.h"
#include "storeprofilelayout.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The store profile form as rows: the controls the merchant's sector shows, in column order,
// each with what the merchant entered. The entries are the one copy of the values; a row only
// says where a value is drawn and whether it can be edited now.
class StoreProfileFormModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the store profile controller")
public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        ControlRole,
        LabelRole,
        DigitsRole,
        ShownRole,
        EditableRole,
        CheckedRole,
        ValueRole,
        SectionStartRole,
    };
    enum Control {
        TextField = static_cast<int>(StoreProfileLayout::Control::TextField),
        CheckBox = static_cast<int>(StoreProfileLayout::Control::CheckBox),
        Hint = static_cast<int>(StoreProfileLayout::Control::Hint),
        SubmitButton = static_cast<int>(StoreProfileLayout::Control::SubmitButton),
        StatusLine = static_cast<int>(StoreProfileLayout::Control::StatusLine),
    };
    Q_ENUM(Control)

    explicit StoreProfileFormModel(QObject *parent = nullptr);

    void setLayout(StoreProfileLayout::SectorClass sectorClass);
    void setEntries(const StoreProfileEntries &entries);
    const StoreProfileEntries &entries() const { return m_entries; }
    void setLocked(bool locked);

    // A row by its control's name; -1 when the form has no such control.
    int rowOf(const QString &itemId) const;
    bool setText(int row, const QString &text);
    bool setChecked(int row, bool checked);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<StoreProfileLayout::Item> m_items;
    StoreProfileEntries m_entries;
    bool m_locked = false;

    QString *textOf(const QString &itemId);
    const QString *textOf(const QString &itemId) const;
    bool *checkOf(const QString &itemId);
    const bool *checkOf(const QString &itemId) const;
    bool isShown(const StoreProfileLayout::Item &item) const;
    bool isEditable(const StoreProfileLayout::Item &item) const;
    void refreshAll();
};
