#include "countrymodel.h"

CountryModel::CountryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_countries {
        { QStringLiteral("اليمن"), QStringLiteral("🇾🇪"), QStringLiteral("967") },
        { QStringLiteral("السعودية"), QStringLiteral("🇸🇦"), QStringLiteral("966") },
        { QStringLiteral("فلسطين"), QStringLiteral("🇵🇸"), QStringLiteral("970") },
        { QStringLiteral("الجزائر"), QStringLiteral("🇩🇿"), QStringLiteral("213") },
        { QStringLiteral("الإمارات"), QStringLiteral("🇦🇪"), QStringLiteral("971") },
        { QStringLiteral("قطر"), QStringLiteral("🇶🇦"), QStringLiteral("974") },
        { QStringLiteral("الكويت"), QStringLiteral("🇰🇼"), QStringLiteral("965") },
        { QStringLiteral("عمان"), QStringLiteral("🇴🇲"), QStringLiteral("968") },
        { QStringLiteral("البحرين"), QStringLiteral("🇧🇭"), QStringLiteral("973") },
        { QStringLiteral("العراق"), QStringLiteral("🇮🇶"), QStringLiteral("964") },
        { QStringLiteral("مصر"), QStringLiteral("🇪🇬"), QStringLiteral("20") },
        { QStringLiteral("المغرب"), QStringLiteral("🇲🇦"), QStringLiteral("212") },
        { QStringLiteral("تونس"), QStringLiteral("🇹🇳"), QStringLiteral("216") },
        { QStringLiteral("ليبيا"), QStringLiteral("🇱🇾"), QStringLiteral("218") },
        { QStringLiteral("السودان"), QStringLiteral("🇸🇩"), QStringLiteral("249") },
        { QStringLiteral("سوريا"), QStringLiteral("🇸🇾"), QStringLiteral("963") },
        { QStringLiteral("الأردن"), QStringLiteral("🇯🇴"), QStringLiteral("962") },
        { QStringLiteral("لبنان"), QStringLiteral("🇱🇧"), QStringLiteral("961") },
        { QStringLiteral("موريتانيا"), QStringLiteral("🇲🇷"), QStringLiteral("222") },
        { QStringLiteral("الصومال"), QStringLiteral("🇸🇴"), QStringLiteral("252") },
        { QStringLiteral("جيبوتي"), QStringLiteral("🇩🇯"), QStringLiteral("253") },
    }
{
}

int CountryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_countries.size());
}

QVariant CountryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Country &country = m_countries[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return labelAt(index.row());
    case CodeRole:
        return country.code;
    case NameRole:
        return country.name;
    case FlagRole:
        return country.flag;
    default:
        return {};
    }
}

QHash<int, QByteArray> CountryModel::roleNames() const
{
    return {
        { LabelRole, "label" },
        { CodeRole, "code" },
        { NameRole, "name" },
        { FlagRole, "flag" },
    };
}

QString CountryModel::codeAt(int row) const
{
    return isValidRow(row) ? m_countries[static_cast<size_t>(row)].code : QString();
}

QString CountryModel::labelAt(int row) const
{
    if (!isValidRow(row))
        return {};
    const Country &country = m_countries[static_cast<size_t>(row)];
    return country.flag + QStringLiteral(" +") + country.code;
}
