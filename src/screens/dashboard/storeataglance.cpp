/*
 * Turns the store's figures into tiles and warning lines for display, building both on request
 * from the last figures set.
 */
#include "storeataglance.h"

#include <QVariantMap>

namespace {

QVariantMap tile(const QString &value, const QString &label)
{
    return { { QStringLiteral("value"), value },
        { QStringLiteral("label"), label },
        { QStringLiteral("spoken"), label + QStringLiteral(": ") + value } };
}

// One and two days have their own Arabic words without a numeral; from three on the number is
// written out, so 3 fills the %1.
QString packageWarning(int daysLeft)
{
    if (daysLeft <= 0)
        return QStringLiteral("⛔ انتهت باقتك، ولن يرد المساعد الذكي على عملائك حتى تجددها.");
    // The warning comes within ENDING_DAYS, so these are all the counts it can name.
    const QString within = daysLeft == 1 ? QStringLiteral("يوم واحد")
        : daysLeft == 2                  ? QStringLiteral("يومين")
                                         : QStringLiteral("%1 أيام").arg(daysLeft);
    return QStringLiteral("⏰ تنتهي باقتك خلال %1، جدّدها ليبقى المساعد الذكي في خدمة عملائك.").arg(within);
}

QString chatsWarning(int chatsLeft)
{
    if (chatsLeft <= 0)
        return QStringLiteral("⛔ نفد رصيد المحادثات، ولن يرد المساعد الذكي على عملائك حتى تشحنه.");
    return QStringLiteral(
        "⚠️ رصيد المحادثات يوشك على النفاد، المتبقي منه: %1.")
        .arg(chatsLeft);
}

} // namespace

void StoreAtAGlance::setFigures(const StoreGlance::Figures &figures)
{
    // The same figures again leave the tiles as they are rather than build them anew.
    if (m_loaded && figures == m_figures)
        return;
    m_figures = figures;
    // Without this flag, first figures equal to the default ones would count as unchanged and the
    // tiles would stay empty.
    m_loaded = true;
    emit changed();
}

QVariantList StoreAtAGlance::tiles() const
{
    if (!m_loaded)
        return {};
    // An absent day count shows a dash, which keeps it apart from a real 0.
    const QString days = m_figures.daysLeft ? QString::number(*m_figures.daysLeft) : QStringLiteral("—");
    return {
        tile(QString::number(m_figures.ordersToday), QStringLiteral("🛒 طلبات اليوم")),
        tile(QString::number(m_figures.complaintsToday), QStringLiteral("📝 شكاوى اليوم")),
        tile(QString::number(m_figures.chatsLeft), QStringLiteral("💬 محادثات متبقية")),
        tile(days, QStringLiteral("📅 أيام الباقة")),
    };
}

// The chats line comes before the package line when both apply; with neither, the text is empty.
QString StoreAtAGlance::warningText() const
{
    QStringList lines;
    if (m_figures.chatsLow)
        lines << chatsWarning(m_figures.chatsLeft);
    // Needs figures that set packageEnding only along with a daysLeft value, as it is dereferenced
    // here without a check.
    if (m_figures.packageEnding)
        lines << packageWarning(*m_figures.daysLeft);
    return lines.join(u'\n');
}

QString StoreAtAGlance::rechargeLabel() { return QStringLiteral("💰 اشحن الآن"); }

QString StoreAtAGlance::rechargeName() { return QStringLiteral("اشحن رصيد المساعد الذكي الآن"); }
