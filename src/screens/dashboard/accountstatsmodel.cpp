/*
 * Serves a fixed table of four rows, each an icon, a title and a value, to a QML list. The
 * constructor sets icons and titles once, and setFigures is the sole writer of values afterwards.
 * Because rows are neither added nor removed, a change is announced with dataChanged and the view
 * keeps its delegates.
 */
#include "accountstatsmodel.h"

#include <utility>

namespace {

const QString NOT_LOADED = QStringLiteral("—");

} // namespace

AccountStatsModel::AccountStatsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_rows { {
          { QStringLiteral("💬"), QStringLiteral("المحادثات المتبقية"), NOT_LOADED },
          { QStringLiteral("📊"), QStringLiteral("إجمالي المشحون كلياً"), NOT_LOADED },
          { QStringLiteral("📦"), QStringLiteral("الحد الأقصى للمنتجات"), NOT_LOADED },
          { QStringLiteral("📅"), QStringLiteral("انتهاء الباقة"), NOT_LOADED },
      } }
{
}

int AccountStatsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent reports zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AccountStatsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(static_cast<size_t>(index.row()));
    switch (role) {
    case IconRole:
        return row.icon;
    case TitleRole:
    case Qt::DisplayRole:
        return row.title;
    case ValueRole:
        return row.value;
    default:
        return {};
    }
}

QHash<int, QByteArray> AccountStatsModel::roleNames() const
{
    return { { IconRole, "icon" }, { TitleRole, "title" }, { ValueRole, "value" } };
}

void AccountStatsModel::setFigures(int remainingChats,
    int totalChatsAllTime,
    int maxProductsAllowed,
    const QString &packageExpiry)
{
    // The order must match the rows built in the constructor, since values are paired with rows by
    // position alone.
    const QString values[] = { QString::number(remainingChats),
        QString::number(totalChatsAllTime),
        QString::number(maxProductsAllowed) + QStringLiteral(" منتج"),
        packageExpiry };
    bool changed = false;
    // std::exchange stores the new text and returns the old one for the comparison. It stands left
    // of "|| changed" so that it still runs for later rows once one has changed; the other way
    // round, short-circuiting would leave them stale.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        changed = std::exchange(m_rows[row].value, values[row]) != values[row] || changed;
    if (changed)
        emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), { ValueRole });
}

QString AccountStatsModel::valueAt(int row) const
{
    // A row outside 0 to 3 yields an empty string instead of reaching at(), which would throw.
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows.at(static_cast<size_t>(row)).value : QString();
}
