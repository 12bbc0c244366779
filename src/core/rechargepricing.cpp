/*
 * Computes recharge prices from the merchant's selection and balance and formats them as the price
 * line. There are two paths: packageQuote() prints the package's own price text and adds what
 * packageSettlement() finds for the remaining chats, while topUpQuote() checks the count and
 * formats the figures of topUpPrice(). Each path has its own prices per chat, so their settlements
 * can differ for the same sizes. The expiry functions stand apart: they read a date text and
 * compare it with the given time.
 */
#include "rechargepricing.h"

#include "textnumber.h"
#include "utcdatetime.h"

namespace RechargePricing {

namespace {
    const QString HYPHEN_RULE = QString(38, u'-');

    QString riyals(qint64 amount) { return QString::number(amount); }
    QString perChat(double amount) { return QString::number(amount, 'f', 1); }

    QString discountedTotalText(const TopUpPrice &price)
    {
        // The percent sign after 10 is followed by a space, so arg() doesn't take it for a place
        // marker.
        return QStringLiteral(
            "السعر الإجمالي: %1 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: %2 ريال | سعر المحادثة: %3 ريال]")
            .arg(riyals(price.total), riyals(price.base), riyals(price.pricePerChat));
    }

    QString settlementText(const TopUpPrice &price, int remainingChats)
    {
        QString text = QStringLiteral("تكلفة المحادثات الجديدة: %1 ريال ").arg(riyals(price.newChatsCost));
        if (price.discounted)
            text += QStringLiteral("🎉(شامل الخصم)");
        text += u'\n';
        // A difference of 0 also takes the refund branch. The settlement there is 0 or negative
        // and prints its own minus sign, unlike a package downgrade, whose amount is positive and
        // whose text supplies the sign.
        if (price.differencePerChat > 0)
            text += QStringLiteral("🔄 رسوم ترقية رصيدك السابق (%1 محادثة × %2 ريال): =%3 ريال")
                        .arg(riyals(remainingChats), riyals(price.differencePerChat), riyals(price.settlement));
        else
            text += QStringLiteral("📉 رصيد مسترجع لتخفيض رصيدك السابق (%1 محادثة): %2 ريال (خصم)")
                        .arg(riyals(remainingChats), riyals(price.settlement));
        text += u'\n';
        return text + QStringLiteral("💰 إجمالي المبلغ المطلوب تحويله: %1 ريال").arg(riyals(price.total));
    }

    // The package quote's settlement: a rule, the remaining chats, the amount per chat and in all, and a note.
    QString settlementLines(const QString &heading,
        const QString &amounts,
        const QString &note,
        const PackageSettlement &settlement,
        const QString &remainingChats)
    {
        return HYPHEN_RULE + u'\n' + heading.arg(remainingChats) + u'\n'
            + amounts.arg(perChat(settlement.differencePerChat), riyals(settlement.amount)) + u'\n' + note;
    }

    // Expiry parts are read like the chat count; they come from splitting at "-" and ":", so they hold no sign.
    int partOf(const QStringList &parts, int index) { return TextNumber::digitsOf(parts.at(index)); }
}

bool isNetworksSector(const QString &sector)
{
    return sector == QLatin1String("networks") || sector == QStringLiteral("شبكات");
}

const QList<RechargePackage> &packagesFor(bool networks)
{
    // Only dbLimit enters a calculation; priceText is shown as it stands, so a new price has to be
    // written into the text itself.
    static const QList<RechargePackage> general {
        { QStringLiteral("🌱 باقة Kavora الأساسية 1 (100 عميل | 60 منتج)"),
            QStringLiteral("السعر: 5.000 ريال يمني شهريا"),
            60 },
        { QStringLiteral("🌿 باقة Kavora الأساسية 2 (200 عميل | 60 منتج)"),
            QStringLiteral("السعر: 10.000ريال يمني شهريا"),
            60 },
        { QStringLiteral("🍃 باقة Kavora الاساسية 3 (300 عميل | 60 منتج)"),
            QStringLiteral("السعر: 13.500 ريال يمني شهريا"),
            60 },
        { QStringLiteral("🚀 باقة Kavora المتقدمة  (150 عميل | 120 منتج)"),
            QStringLiteral("السعر: 10.000 ريال يمني شهريا"),
            120 },
        { QStringLiteral("💎 باقة Kavora الاحترافية (250 عميل | 190 منتج)"),
            QStringLiteral("السعر: 19.0000 ريال يمني شهريا"),
            190 },
    };
    static const QList<RechargePackage> forNetworks {
        { QStringLiteral("🌐 باقة الشبكات المخصصة 1 (100 عميل شهريا )"), QStringLiteral("السعر: 3.800 ريال"), 20 },
        { QStringLiteral("🌐 باقة الشبكات المخصصة 2 (150 عميل شهريا )"), QStringLiteral("السعر: 5.500 ريال"), 20 },
        { QStringLiteral("🌐 باقة الشبكات المخصصة 3 (250 عميل شهريا )"), QStringLiteral("السعر: 9.000 ريال"), 20 },
    };
    return networks ? forNetworks : general;
}

const QList<DatabaseSize> &databaseSizes()
{
    static const QList<DatabaseSize> sizes {
        { QStringLiteral("📦 حجم قاعدة البيانات:  50 منتج"), 50 },
        { QStringLiteral("📦 حجم قاعدة البيانات: 100 منتج"), 100 },
        { QStringLiteral("📦 حجم قاعدة البيانات: 155 منتج"), 155 },
    };
    return sizes;
}

// Used for both sides of a package settlement. The bounds differ from the top-up table: a limit of
// 120 costs 65 here and 100 there.
double _get_chat_price_for_plan(int dbLimit)
{
    if (dbLimit <= 60)
        return 50.0;
    if (dbLimit <= 120)
        return 65.0;
    return 75.0;
}

qint64 _get_price_by_db_limit(int dbLimit)
{
    if (dbLimit <= 60)
        return 55;
    if (dbLimit <= 100)
        return 80;
    return 100;
}

int chatCountFromText(const QString &text) { return TextNumber::digitsOf(text); }

PackageSettlement packageSettlement(const RechargePackage &package, const MerchantBalance &balance)
{
    // This goes first: an expired package or a balance without chats must not show a carry-over
    // line.
    if (balance.networks || balance.packageExpired || balance.remainingChats <= 0)
        return {};
    const int oldLimit = balance.maxProductsAllowed;
    // An old limit of 0 or less can't be priced, so the chats carry over as they do when the limit
    // stays the same.
    if (oldLimit <= 0 || oldLimit == package.dbLimit)
        return { PackageSettlement::Kind::CarryOver, 0, 0 };
    const double oldPrice = _get_chat_price_for_plan(oldLimit);
    const double newPrice = _get_chat_price_for_plan(package.dbLimit);
    // Different limits can share a price: 50 and 60 both cost 50, so no settlement is shown.
    if (newPrice == oldPrice)
        return {};
    const bool upgrade = newPrice > oldPrice;
    const double difference = upgrade ? newPrice - oldPrice : oldPrice - newPrice;
    // From limit 60 to 120 with 10 chats left, the difference is 65 - 50 = 15 per chat, 150 in
    // all. From 190 to 60 the amount is 25 × 10 = 250, and only the kind tells that it's a
    // discount.
    return { upgrade ? PackageSettlement::Kind::Upgrade : PackageSettlement::Kind::Downgrade,
        difference,
        static_cast<qint64>(difference * balance.remainingChats) };
}

TopUpPrice topUpPrice(int chatCount, int databaseSize, const MerchantBalance &balance)
{
    TopUpPrice price;
    price.pricePerChat = balance.networks ? NETWORKS_CHAT_PRICE : _get_price_by_db_limit(databaseSize);
    price.base = static_cast<qint64>(qMax(chatCount, 0)) * price.pricePerChat;
    // 100 chats of size 100 cost 8000, or 7200 after the discount; 101 chats at 55 give 5555 and
    // then 4999.
    price.discounted = chatCount >= DISCOUNT_FROM_CHATS;
    // base - base * 0.1, truncated toward zero as the texts print it, without a rounding error of the tenth.
    price.newChatsCost = price.discounted ? price.base * 9 / 10 : price.base;
    price.total = price.newChatsCost;
    const int oldLimit = balance.maxProductsAllowed;
    price.settles = !balance.networks && balance.remainingChats > 0 && oldLimit > 0 && oldLimit != databaseSize;
    if (price.settles) {
        // With 10 chats left from limit 60, moving to size 100 adds (80 - 55) × 10 = 250. The
        // discount isn't applied to this amount.
        price.differencePerChat = _get_price_by_db_limit(databaseSize) - _get_price_by_db_limit(oldLimit);
        price.settlement = price.differencePerChat * balance.remainingChats;
        // A refund can exceed the cost: 5 new chats at 55 are 275, and 20 old ones from limit 100
        // give back 25 × 20 = 500, so the total is 0 rather than -225.
        price.total = qMax<qint64>(price.newChatsCost + price.settlement, 0);
    }
    return price;
}

PriceLine packageQuote(const RechargePackage &package, const MerchantBalance &balance)
{
    if (balance.networks)
        return { package.priceText };
    QString text = package.priceText + u'\n';
    const PackageSettlement settlement = packageSettlement(package, balance);
    const QString remaining = riyals(balance.remainingChats);
    switch (settlement.kind) {
    case PackageSettlement::Kind::None:
        break;
    case PackageSettlement::Kind::CarryOver:
        text += QStringLiteral("ℹ️ رصيد محادثاتك السابق (%1 محادثة) سينتقل معك.")
                    .arg(remaining);
        break;
    case PackageSettlement::Kind::Upgrade:
        text += settlementLines(QStringLiteral("🔄 رسوم ترقية رصيد محادثاتك المتبقي (%1 محادثة):"),
            QStringLiteral("   (فارق الترقية: %1 ريال للمحادثة) = %2 ريال إضافي"),
            QStringLiteral("💰 (يرجى إضافة هذا الفارق لمبلغ الباقة الشهري عند التحويل)"),
            settlement,
            remaining);
        break;
    case PackageSettlement::Kind::Downgrade:
        text += settlementLines(QStringLiteral("🎁 خصم التخفيض لرصيد محادثاتك المتبقي (%1 محادثة):"),
            QStringLiteral("   (الفارق لصالحك: %1 ريال للمحادثة) = -%2 ريال خصم"),
            QStringLiteral("✨ (يرجى خصم هذا المبلغ من سعر الباقة الجديد عند التحويل)"),
            settlement,
            remaining);
        break;
    }
    return { text };
}

PriceLine topUpQuote(int chatCount, int databaseSize, const MerchantBalance &balance)
{
    const int count = qMax(chatCount, 0);
    // Zero and negative counts get the prompt before the minimum check, which would otherwise warn
    // about them.
    if (count == 0)
        return { QStringLiteral("الرجاء كتابة عدد المحادثات لشحن الرصيد") };
    if (count < MIN_TOPUP_CHATS)
        return { QStringLiteral("⚠️ الحد الأدنى لشحن الرصيد هو 5 محادثات"),
            PriceLineTone::MinimumWarning };
    const TopUpPrice price = topUpPrice(count, databaseSize, balance);
    // Tested before the discount, because settlementText() mentions the discount itself and the
    // plain discount text has no place for a settlement.
    if (price.settles)
        return { settlementText(price, balance.remainingChats) };
    if (price.discounted)
        return { discountedTotalText(price) };
    const QString withoutDiscount = balance.networks
        ? QStringLiteral("السعر الإجمالي: %1 ريال \n(سعر المحادثة الواحدة المعتمد لك: %2 ريال)")
        : QStringLiteral("السعر الإجمالي: %1 ريال \n(سعر المحادثة الواحدة: %2 ريال)");
    return { withoutDiscount.arg(riyals(price.total), riyals(price.pricePerChat)) };
}

qint64 _parse_custom_date(const QString &expiry)
{
    // Double spaces are reduced first; otherwise the split would put an empty piece between date
    // and time.
    const QStringList pieces = expiry.trimmed().replace(QLatin1String("  "), QLatin1String(" ")).split(u' ');
    if (pieces.size() < 3)
        return 0;
    const QStringList date = pieces.at(0).split(u'-');
    const QStringList time = pieces.at(1).split(u':');
    if (date.size() < 3 || time.size() < 2)
        return 0;
    const QString marker = pieces.at(2).toUpper();
    int hour = partOf(time, 0);
    // 11:30 PM gives 23:30, 12:30 PM stays 12:30 and 12:30 AM gives 0:30. With another marker the
    // hour stays as read.
    if (marker == QLatin1String("PM") && hour < 12)
        hour += 12;
    else if (marker == QLatin1String("AM") && hour == 12)
        hour = 0;
    return UtcDateTime::toUnixSeconds(partOf(date, 0), partOf(date, 1), partOf(date, 2), hour, partOf(time, 1), 0)
        .value_or(0);
}

bool _is_package_expired(const QString &expiry, qint64 nowUnixSeconds)
{
    if (expiry.trimmed().isEmpty())
        return false;
    const qint64 expiresAt = _parse_custom_date(expiry);
    // 0 stands for an unreadable date, and without this test it would count as long expired. The
    // expiry second itself is already expired.
    return expiresAt != 0 && nowUnixSeconds >= expiresAt;
}

} // namespace RechargePricing
