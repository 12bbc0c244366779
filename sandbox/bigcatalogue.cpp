/*
 * Tops up the phone shop found under one fixed phone number with generated products, complaints or
 * conversations until a wanted size is reached. Each fill first counts what the shop holds, then
 * numbers new entries on from that count, so a second run with the same size adds nothing and a
 * smaller size removes nothing. Values are worked out from the running number, which makes formats
 * and layouts alternate predictably. Without that shop, a fill returns without writing.
 */
#include "bigcatalogue.h"

#include "conversationstore.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

#include <QDateTime>
#include <QSqlQuery>
#include <algorithm>

using nlohmann::ordered_json;

void BigCatalogue::fillProducts(SandboxStore &store, int products)
{
    const auto shop = store.merchantByPhone("777123456");
    if (!shop)
        return;
    const qint64 present = store.productCount(shop->id);
    store.beginTransaction();
    // With 12 products present and 20 asked for, this adds numbers 13 to 20. The count takes in
    // the shop's other products too, so the first generated number need not be 1.
    for (qint64 number = present + 1; number <= products; ++number) {
        // Prices run from 500 to 4999 and then repeat: number 1 costs 501, number 4500 costs 500.
        const ordered_json columns = { { "phone_model", QString("هاتف تجريبي رقم %1").arg(number).toStdString() },
            { "price", std::to_string(500 + number % 4500) },
            { "currency", "ر.س" },
            { "storage", number % 2 ? "128 جيجا" : "256 جيجا" },
            { "ram", "8 جيجا" },
            { "condition", number % 3 ? "جديد - ممتاز" : "مستخدم - جيد جداً" },
            { "description", "منتج من الكتالوج الكبير لقياس أداء القوائم." } };
        // Odd numbers use the "fields" layout and even ones "flat", so a large list mixes both.
        store.addProduct(shop->id, "phones", number % 2 ? "fields" : "flat", columns, std::nullopt, {});
    }
    store.commit();
    qCInfo(lcSandbox) << "the demo phone shop holds" << std::max<qint64>(present, products) << "products";
}

void BigCatalogue::fillComplaints(SandboxStore &store, int complaints)
{
    const auto shop = store.merchantByPhone("777123456");
    if (!shop)
        return;
    const qint64 present = qint64(store.customerRecords(shop->id, "complaint").size());
    store.beginTransaction();
    for (qint64 number = present + 1; number <= complaints; ++number) {
        // The date forms the log sorts, so the sort does real work.
        const QDateTime at = QDateTime::currentDateTimeUtc().addSecs(-number * 977);
        // Number 3 gets the day-first form, 1 the ISO form and 2 bare epoch seconds; each step of
        // the number goes 977 seconds further back.
        const std::string date = number % 3 == 0 ? at.toString("dd/MM/yyyy hh:mm").toStdString()
            : number % 3 == 1                    ? at.toString(Qt::ISODate).toStdString()
                                                 : std::to_string(at.toSecsSinceEpoch());
        const ordered_json data = { { "ticket_type", "شكوى" },
            { "date", date },
            { "اسم العميل", QString("عميل تجريبي رقم %1").arg(number).toStdString() },
            { "رقم هاتف العميل", std::to_string(967770000000 + number) },
            { "عنوان العميل", "صنعاء - شارع حدة" },
            { "تفاصيل الطلب+والمحادثة",
                "العميل يشتكي من تأخر التوصيل يومين عن الموعد المتفق عليه، ويطلب الاتصال به." } };
        // Odd records nest their data under "fields" while even ones hold it at the top level, so
        // readers meet both shapes.
        store.addCustomerRecord(shop->id, "complaint", number % 2 ? ordered_json { { "fields", data } } : data);
    }
    store.commit();
    qCInfo(lcSandbox) << "the demo phone shop holds" << std::max<qint64>(present, complaints) << "complaints";
}

void BigCatalogue::fillConversations(SandboxStore &store, int customers, int messagesEach)
{
    const auto shop = store.merchantByPhone("777123456");
    if (!shop || customers <= 0 || messagesEach <= 0)
        return;
    // The big customers' ids share a prefix no demo customer has.
    constexpr qint64 FIRST_CUSTOMER = 967790000000;
    // This prefix must keep matching FIRST_CUSTOMER. If only one of them changed, the count would
    // miss earlier customers and a second run would add messages to the same ids again.
    QSqlQuery counted = store.run("SELECT COUNT(DISTINCT customer_id) FROM chat_messages WHERE merchant_id = ? AND "
                                  "customer_id LIKE '96779%'",
        { shop->id });
    const qint64 present = counted.next() ? counted.value(0).toLongLong() : 0;
    ConversationStore conversations(store);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.beginTransaction();
    // Counting from zero, the customers present are also the next free offset: with 3 present, the
    // next id is 967790000003. Customers already there get no further messages, even when
    // messagesEach has grown.
    for (qint64 customer = present; customer < customers; ++customer) {
        const QString id = QString::number(FIRST_CUSTOMER + customer);
        // Customer 0 starts one hour ago and customer 1 two hours ago; messages within a
        // conversation are 30 seconds apart.
        const QDateTime start = now.addSecs(-(customer + 1) * 3600);
        for (int message = 0; message < messagesEach; ++message) {
            const bool fromCustomer = message % 2 == 0;
            conversations.addMessage(shop->id,
                { id,
                    fromCustomer ? QString("سؤال رقم %1: هل يتوفر الجهاز بلون آخر؟").arg(message + 1)
                                 : QString("نعم، **متوفر** باللونين الأسود والأزرق، والسعر %1$.").arg(200 + message),
                    "text",
                    {},
                    start.addSecs(message * 30).toString(Qt::ISODate),
                    !fromCustomer,
                    false });
        }
    }
    store.commit();
    qCInfo(lcSandbox) << "the demo phone shop holds" << std::max<qint64>(present, customers) << "extra customers of"
                      << messagesEach << "messages";
}
