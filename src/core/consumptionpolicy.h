#pragma once

#include <QList>
#include <QString>

// The recharge screen's policy popup: how chats are counted and capped, and how a change of database tier
// settles the chats left in the balance. Its worked example is computed with the recharge prices, so the
// popup can never quote figures the price line would not.
namespace ConsumptionPolicy {

struct Section {
    QString heading;
    QString paragraph;
};

inline const QString TITLE = QStringLiteral("📋 سياسة الاستهلاك");
inline const QString CLOSE_BUTTON = QStringLiteral(" فهمت ذلك وإغلاق ❌ ");

// The four sections in order: the monthly package, the top-up, the daily cap, the change of tier.
QList<Section> sections();

} // namespace ConsumptionPolicy
