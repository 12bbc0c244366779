/*
 * Answers what depends on the place the assistant was opened from: the chips to offer, whether the
 * product goes along with the request, and whether a message must wait for product details. The
 * context is a plain int, so a value with no case of its own is possible and gets no chips.
 */
#include "chatcontext.h"

#include "jsonread.h"

namespace ChatContext {

QStringList chips(int context, bool isFirst)
{
    switch (context) {
    case PRODUCT_DATABASE:
        return { QStringLiteral("اكتب منشور تسويقي لهذا المنتج"),
            QStringLiteral("اكتب منشور تسويقي للفيسبوك لهذا المنتج"),
            QStringLiteral("كيف اجعل هاذا المنتج الاكثر مبيعا في متجري") };
    case ADD_PRODUCT:
        return { QStringLiteral("اكتب وصف مناسب لهاذا المنتج من 5 كلمات") };
    case RECHARGE_BALANCE:
        return { QStringLiteral("كيف يتم احتساب الرصيد؟"),
            QStringLiteral("كم أسعار الباقات؟"),
            QStringLiteral("كيف يحسب سعر المحادثات القديمة عند الترقية؟") };
    case MAIN_DASHBOARD:
        // The only context where isFirst matters: a first-time merchant is offered introductory
        // questions instead of ones about usage and expiry.
        if (isFirst)
            return { QStringLiteral("كيف ممكن تساعدني؟"),
                QStringLiteral("كيف أقوم بربط واتساب؟"),
                QStringLiteral("يش اخر طلب وصلني؟"),
                QStringLiteral("ما هي أسعار الباقات لديكم؟") };
        return { QStringLiteral("ايش اخر طلب وصلني؟"),
            QStringLiteral("كم استهلكت محادثات؟"),
            QStringLiteral("متى تنتهي صلاحية الباقة ؟") };
    default:
        return {};
    }
}

bool carriesTargetProduct(int context) { return context == PRODUCT_DATABASE || context == ADD_PRODUCT; }

bool lacksProductDetails(int context, const nlohmann::ordered_json &extraData)
{
    if (context != ADD_PRODUCT)
        return false;
    // One missing detail is enough: a product with a name but no price still counts as lacking.
    return JsonRead::shownText(extraData, "product_name", {}).isEmpty()
        || JsonRead::shownText(extraData, "price", {}).isEmpty();
}

} // namespace ChatContext
