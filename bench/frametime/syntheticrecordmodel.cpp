/*
 * Computes each cell from its row number when a view asks for it and stores only the row count, so
 * a longer list takes no more memory here.
 */
#include "syntheticrecordmodel.h"

SyntheticRecordModel::SyntheticRecordModel(int rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
{
}

// The list is flat: a valid parent is itself a row, and rows have no children.
int SyntheticRecordModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant SyntheticRecordModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case Title:
        return QStringLiteral("سامسونج جالكسي S24 ألترا رقم %1").arg(row + 1);
    case Price:
        // Prices repeat every 4000 rows: row 4001 gives 1000 + 1 = 1001.
        return QStringLiteral("%1 ر.س").arg(1000 + row % 4000);
    case Details:
        return QStringLiteral("التخزين: 256 جيجا | الرام: 12 جيجا | الحالة: جديد - ممتاز | نسخة الشرق الأوسط مع "
                              "الشاحن الأصلي وضمان سنة من الوكيل");
    case Date:
        // The day stays within 01 to 28, so row 28 wraps to 01.
        return QStringLiteral("2026-12-%1").arg(1 + row % 28, 2, 10, QLatin1Char('0'));
    default:
        return {};
    }
}

QHash<int, QByteArray> SyntheticRecordModel::roleNames() const
{
    return { { Title, "title" }, { Price, "price" }, { Details, "details" }, { Date, "date" } };
}
