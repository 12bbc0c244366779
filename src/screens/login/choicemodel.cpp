#include "choicemodel.h"

ChoiceModel::ChoiceModel(std::vector<Choice> choices, QObject *parent)
    : QAbstractListModel(parent)
    , m_choices(std::move(choices))
{
}

std::vector<ChoiceModel::Choice> ChoiceModel::sectors()
{
    return {
        { QStringLiteral("🛒 اختر نوع النشاط التجاري..."), {} },
        { QStringLiteral("🚗 معرض سيارات"), QStringLiteral("cars") },
        { QStringLiteral("🍯 متجر عسل ومنتجات طبيعية"), QStringLiteral("honey") },
        { QStringLiteral("📱 متجر بيع هواتف ذكية"), QStringLiteral("phones") },
        { QStringLiteral("⚡ شبكة إنترنت"), QStringLiteral("networks") },
        { QStringLiteral("🛋️ مفروشات وأثاث"), QStringLiteral("furniture") },
        { QStringLiteral("🍳 أدوات منزلية"), QStringLiteral("housewares") },
    };
}

std::vector<ChoiceModel::Choice> ChoiceModel::securityQuestions()
{
    return {
        { QStringLiteral("🔒 اختر سؤال التحقق والأمان..."), {} },
        { QStringLiteral("🏘️ ما اسم والد جدتك من جهة أبوك؟"), {} },
        { QStringLiteral("🍛 ما هي وجبتك المفضلة في الطفولة؟"), {} },
        { QStringLiteral("🏙️ في أي مدينة وُلِد والدك؟"), {} },
        { QStringLiteral("🏫 ما هو اسم أول مدرسة درست فيها؟"), {} },
    };
}

int ChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
}

QVariant ChoiceModel::data(const QModelIndex &index, int role) const
{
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
    return isChoice(row) ? m_choices[static_cast<size_t>(row)].key : QString();
}
