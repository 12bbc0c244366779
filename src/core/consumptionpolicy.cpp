/*
 * Builds the texts of the consumption policy, with two worked examples whose prices are computed
 * on each call. Each example sets up a made-up balance, has RechargePricing settle it and puts the
 * results into an Arabic sentence. sections() joins both to the paragraph about changing the
 * database size, while its other paragraphs are fixed text.
 */
#include "consumptionpolicy.h"

#include "rechargepricing.h"

namespace ConsumptionPolicy {

namespace {
    // A merchant with 40 chats left on the 60-product tier who takes the advanced package.
    QString packageExample()
    {
        using namespace RechargePricing;
        // The package is picked by its place in the list, while the sentence below calls it the
        // advanced one by name: if the list is reordered, this index has to follow.
        const RechargePackage &advanced = packagesFor(false).at(3);
        const MerchantBalance balance { 40, 60, false, false };
        const PackageSettlement settlement = packageSettlement(advanced, balance);
        // %1 stands twice in the sentence, so the 40 remaining chats are passed once and fill both
        // places. The difference and the amount come from the same settlement.
        return QStringLiteral("مثال الباقة: لديك %1 محادثة متبقية على حجم %2 منتج (%3 ريال للمحادثة)، واخترت الباقة "
                              "المتقدمة بحجم %4 منتج (%5 ريال للمحادثة): فارق الترقية %6 ريال × %1 محادثة = %7 ريال "
                              "تضيفها إلى مبلغ الباقة الشهري عند التحويل.")
            .arg(QString::number(balance.remainingChats),
                QString::number(balance.maxProductsAllowed),
                QString::number(_get_chat_price_for_plan(balance.maxProductsAllowed)),
                QString::number(advanced.dbLimit),
                QString::number(_get_chat_price_for_plan(advanced.dbLimit)),
                QString::number(settlement.differencePerChat),
                QString::number(settlement.amount));
    }

    // A merchant with 10 chats left on the 60-product tier who tops up 20 chats of the 100-product size.
    QString topUpExample()
    {
        using namespace RechargePricing;
        // The sentence speaks of an upgrade fee on the chats left, so the numbers must keep
        // describing a move up: 10 chats left at 60 products, 20 new ones at 100.
        const MerchantBalance balance { 10, 60, false, false };
        const int chats = 20;
        const int size = 100;
        const TopUpPrice price = topUpPrice(chats, size, balance);
        // The nine values of the first arg call fill %1 to %9, and the lone arg after it takes the
        // lowest marker still left, %10. A further value added to the text has to keep this order.
        return QStringLiteral("مثال الشحن: لديك %1 محادثات متبقية على حجم %2 منتج (%3 ريال للمحادثة)، وطلبت %4 محادثة "
                              "بحجم %5 منتج (%6 ريال للمحادثة): تكلفة المحادثات الجديدة %7 ريال، ورسوم ترقية رصيدك "
                              "السابق %1 × %8 = %9 ريال، فيكون إجمالي التحويل %10 ريال.")
            .arg(QString::number(balance.remainingChats),
                QString::number(balance.maxProductsAllowed),
                QString::number(_get_price_by_db_limit(balance.maxProductsAllowed)),
                QString::number(chats),
                QString::number(size),
                QString::number(price.pricePerChat),
                QString::number(price.newChatsCost),
                QString::number(price.differencePerChat),
                QString::number(price.settlement))
            .arg(QString::number(price.total));
    }
}

QList<Section> sections()
{
    // The month, the 10 days and the 60 messages a day are typed into the texts, so a change of
    // those rules must be made here by hand; only the prices in the examples follow the pricing
    // code.
    return {
        { QStringLiteral("🔹 احتساب المحادثة في الباقة الشهرية"),
            QStringLiteral("تُحتسب المحادثة الواحدة لكل عميل فريد يراسل متجرك، ولا يُحتسب العميل نفسه مرة أخرى إلا بعد "
                           "مرور شهر كامل على أول محادثة له أو عند انتهاء الباقة، مهما تكررت رسائله خلال ذلك.") },
        { QStringLiteral("🔹 احتساب المحادثة في شحن الرصيد"),
            QStringLiteral("تُخصم محادثة واحدة من رصيدك لكل عميل فريد، ولا يُحتسب العميل نفسه مرة أخرى إلا بعد مرور "
                           "10 أيام كاملة على أول محادثة له.") },
        { QStringLiteral("🔹 سقف الأمان اليومي للرسائل"),
            QStringLiteral("حمايةً لرصيدك يرد الموظف الذكي على 60 رسالة كحد أقصى في اليوم لكل عميل. عند بلوغ هذا "
                           "السقف يتم إشعار العميل وإشعارك، وعليك إكمال طلب ذلك العميل يدوياً.") },
        { QStringLiteral("🔹 تغيير حجم قاعدة البيانات وتسوية الرصيد المتبقي"),
            QStringLiteral("لكل حجم من قاعدة البيانات سعر للمحادثة، فإذا انتقلت إلى حجم بسعر مختلف يُسوّى الفارق على "
                           "المحادثات المتبقية في رصيدك: تدفع الفارق عند الترقية، ويُخصم لك عند التخفيض.")
                + u'\n' + packageExample() + u'\n' + topUpExample() },
    };
}

} // namespace ConsumptionPolicy
