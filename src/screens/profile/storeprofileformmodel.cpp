/*
 * Presents the profile form as a flat list whose rows come from a sector's layout and whose values
 * are looked up by control name in one entries struct. Whether a row is shown or editable is
 * worked out on each request and not stored, so a change that can touch other rows announces the
 * whole list. Writers report whether a value really changed, which lets the caller tell an edit
 * from an echo.
 */
#include "storeprofileformmodel.h"

using StoreProfileLayout::WALLETS_LIST;

namespace {

// Building a control name from an empty wallet id leaves only the part in front of the id.
// walletIndex cuts that part off, so the id has to come last in the names.
const QString WALLET_CHECK_PREFIX = StoreProfileLayout::walletCheckId({});
const QString WALLET_FIELD_PREFIX = StoreProfileLayout::walletFieldId({});

// The wallet a control belongs to, by its name; -1 for any other control.
int walletIndex(const QString &itemId, const QString &prefix)
{
    if (!itemId.startsWith(prefix))
        return -1;
    // With the prefix "p_", the name "p_x" leaves "x" to be looked up.
    const QString walletId = itemId.mid(prefix.size());
    for (std::size_t i = 0; i < WALLETS_LIST().size(); ++i) {
        if (WALLETS_LIST()[i].id == walletId)
            return static_cast<int>(i);
    }
    // A name with the right prefix but an unknown wallet also ends here and is treated like any
    // other control.
    return -1;
}

} // namespace

StoreProfileFormModel::StoreProfileFormModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void StoreProfileFormModel::setLayout(StoreProfileLayout::SectorClass sectorClass)
{
    // The number of rows can change, so the swap has to happen between the two reset calls. The
    // entries aren't touched and keep their values under the new layout.
    beginResetModel();
    m_items = StoreProfileLayout::formFor(sectorClass);
    endResetModel();
}

void StoreProfileFormModel::setEntries(const StoreProfileEntries &entries)
{
    m_entries = entries;
    // The rows stay the same and only their contents differ, so a data change is enough and views
    // needn't rebuild.
    refreshAll();
}

void StoreProfileFormModel::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    // The lock decides whether a row is editable, so the change reaches beyond a single row.
    refreshAll();
}

int StoreProfileFormModel::rowOf(const QString &itemId) const
{
    for (std::size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row].id == itemId)
            return static_cast<int>(row);
    }
    return -1;
}

bool StoreProfileFormModel::setText(int row, const QString &text)
{
    // The range is tested before the cast, because a negative row would turn into a huge index.
    // isEditable turns away locked and hidden fields; a check box passes it but has no text, so
    // the null test below stops it.
    if (row < 0 || row >= rowCount() || !isEditable(m_items[static_cast<std::size_t>(row)]))
        return false;
    QString *value = textOf(m_items[static_cast<std::size_t>(row)].id);
    // Equal text ends here without a signal, so a field that writes back the value it was just
    // given can't start a loop.
    if (!value || *value == text)
        return false;
    *value = text;
    const QModelIndex changed = index(row);
    // No other row depends on a text, so one row and one role are enough.
    emit dataChanged(changed, changed, { ValueRole });
    return true;
}

bool StoreProfileFormModel::setChecked(int row, bool checked)
{
    // Rows without a check box pass this test and are stopped by the null from checkOf.
    if (m_locked || row < 0 || row >= rowCount())
        return false;
    bool *value = checkOf(m_items[static_cast<std::size_t>(row)].id);
    if (!value || *value == checked)
        return false;
    *value = checked;
    // The fields the box shows follow it.
    refreshAll();
    return true;
}

int StoreProfileFormModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant StoreProfileFormModel::data(const QModelIndex &index, int role) const
{
    // Lets through only existing top-level rows of this model, which is what makes the unchecked
    // access to m_items below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const StoreProfileLayout::Item &item = m_items[row];
    switch (role) {
    case ItemIdRole:
        return item.id;
    case ControlRole:
        return static_cast<int>(item.control);
    case LabelRole:
        return item.text;
    case DigitsRole:
        return item.keyboard == StoreProfileLayout::Keyboard::Digits;
    case ShownRole:
        return isShown(item);
    case EditableRole:
        return isEditable(item);
    case CheckedRole: {
        const bool *checked = checkOf(item.id);
        // A control without a check box reads as unchecked, as one without text reads as empty
        // under ValueRole.
        return checked && *checked;
    }
    case ValueRole: {
        const QString *text = textOf(item.id);
        return text ? *text : QString();
    }
    case SectionStartRole:
        // Sections A, A, B give false, false, true; the first row never starts a section. The row
        // before counts even while it is hidden.
        return row > 0 && m_items[row - 1].section != item.section;
    default:
        return {};
    }
}

QHash<int, QByteArray> StoreProfileFormModel::roleNames() const
{
    return {
        { ItemIdRole, "itemId" },
        { ControlRole, "control" },
        { LabelRole, "label" },
        { DigitsRole, "digits" },
        { ShownRole, "shown" },
        { EditableRole, "editable" },
        { CheckedRole, "checked" },
        { ValueRole, "value" },
        { SectionStartRole, "sectionStart" },
    };
}

const QString *StoreProfileFormModel::textOf(const QString &itemId) const
{
    // Built once and shared. It holds member pointers and not addresses, so each call applies it
    // to its own m_entries.
    static const std::vector<std::pair<QString, QString StoreProfileEntries::*>> fields {
        { QStringLiteral("input_business_phone"), &StoreProfileEntries::business_phone },
        { QStringLiteral("input_whatsapp_linked"), &StoreProfileEntries::whatsapp_linked },
        { QStringLiteral("input_management_phone"), &StoreProfileEntries::management_phone },
        { QStringLiteral("input_address"), &StoreProfileEntries::address },
        { QStringLiteral("input_working_hours"), &StoreProfileEntries::working_hours },
        { QStringLiteral("input_additional_info"), &StoreProfileEntries::additional_info },
        { QStringLiteral("input_warranty_info"), &StoreProfileEntries::warranty_info },
        { QStringLiteral("input_bank_name"), &StoreProfileEntries::bank_name },
        { QStringLiteral("input_bank_number"), &StoreProfileEntries::bank_number },
        { QStringLiteral("input_delivery_coverage"), &StoreProfileEntries::delivery_coverage },
    };
    for (const auto &[id, member] : fields) {
        if (id == itemId)
            return &(m_entries.*member);
    }
    const int wallet = walletIndex(itemId, WALLET_FIELD_PREFIX);
    // The index comes from WALLETS_LIST, so the entries' wallets must keep that list's order and
    // be at least as long.
    return wallet < 0 ? nullptr : &m_entries.wallets[static_cast<std::size_t>(wallet)].text;
}

QString *StoreProfileFormModel::textOf(const QString &itemId)
{
    // as_const picks the const overload; without it this would call itself forever. Casting the
    // const away is allowed because this overload runs only on a non-const model.
    return const_cast<QString *>(std::as_const(*this).textOf(itemId));
}

const bool *StoreProfileFormModel::checkOf(const QString &itemId) const
{
    if (itemId == u"check_bank")
        return &m_entries.check_bank;
    if (itemId == u"check_delivery")
        return &m_entries.check_delivery;
    const int wallet = walletIndex(itemId, WALLET_CHECK_PREFIX);
    return wallet < 0 ? nullptr : &m_entries.wallets[static_cast<std::size_t>(wallet)].checked;
}

bool *StoreProfileFormModel::checkOf(const QString &itemId)
{
    return const_cast<bool *>(std::as_const(*this).checkOf(itemId));
}

bool StoreProfileFormModel::isShown(const StoreProfileLayout::Item &item) const
{
    if (item.shownWhileChecked.isEmpty())
        return true;
    // A condition that names no known check box hides the row.
    const bool *checked = checkOf(item.shownWhileChecked);
    return checked && *checked;
}

bool StoreProfileFormModel::isEditable(const StoreProfileLayout::Item &item) const
{
    if (m_locked)
        return false;
    // A check box stays editable without asking isShown, while hints, the button and the status
    // line fall through to false below.
    if (item.control == StoreProfileLayout::Control::CheckBox)
        return true;
    return item.control == StoreProfileLayout::Control::TextField && isShown(item);
}

void StoreProfileFormModel::refreshAll()
{
    // An empty list has no last row to name. Leaving out the roles tells views that any of them
    // may have changed.
    if (!m_items.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}
