#include "bigcatalogue.h"

#include "sandboxlog.h"
#include "sandboxstore.h"

#include <algorithm>

using nlohmann::ordered_json;

void BigCatalogue::fillProducts(SandboxStore &store, int products)
{
    const auto shop = store.merchantByPhone("777123456");
    if (!shop)
        return;
    const qint64 present = store.productCount(shop->id);
    store.beginTransaction();
    for (qint64 number = present + 1; number <= products; ++number) {
        const ordered_json columns = { { "phone_model", QString("هاتف تجريبي رقم %1").arg(number).toStdString() },
            { "price", std::to_string(500 + number % 4500) },
            { "currency", "ر.س" },
            { "storage", number % 2 ? "128 جيجا" : "256 جيجا" },
            { "ram", "8 جيجا" },
            { "condition", number % 3 ? "جديد - ممتاز" : "مستخدم - جيد جداً" },
            { "description", "منتج من الكتالوج الكبير لقياس أداء القوائم." } };
        store.addProduct(shop->id, "phones", number % 2 ? "fields" : "flat", columns, std::nullopt, {});
    }
    store.commit();
    qCInfo(lcSandbox) << "the demo phone shop holds" << std::max<qint64>(present, products) << "products";
}
