#include "demodata.h"

#include "democonversations.h"
#include "demoimage.h"
#include "filestore.h"
#include "jsontext.h"
#include "newmerchant.h"
#include "passwordhasher.h"
#include "randomtoken.h"
#include "sandboxstore.h"

#include <QDateTime>
#include <QHash>

#include <iterator>

using nlohmann::ordered_json;

QString
DemoData::storeDemoFile(SandboxStore &store, const QString &collection, const QString &phone, const QByteArray &bytes)
{
    StoredFile file;
    file.collectionName = collection;
    file.collectionId = FileStore::collectionId(collection);
    file.recordId = RandomToken::lowerAlphanumeric(15);
    file.merchantPhone = phone;
    file.field = FileStore::fileField(collection);
    const bool png = bytes.startsWith("\x89PNG");
    file.fileName = (collection == "stores" ? "store_logo_" : "product_image_") + RandomToken::lowerAlphanumeric(10)
        + (png ? ".png" : ".jpg");
    file.data = bytes;
    file.created = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd hh:mm:ss.zzzZ");
    store.addFile(file);
    return "{files}/api/files/" + file.collectionId + "/" + file.recordId + "/" + file.fileName;
}

qint64 DemoData::addDemoMerchant(SandboxStore &store, NewMerchant &merchant)
{
    // Worked out once a run: the tests reset the data before each case, and hashing the same published
    // demo passwords again would be most of the reset's time.
    static QHash<QString, QList<PasswordHasher::Work>> digests;
    const QString secrets = merchant.password + QChar(u'\n') + merchant.securityAnswer;
    auto known = digests.constFind(secrets);
    if (known == digests.constEnd())
        known = digests.insert(secrets, PasswordHasher::accountDigests(merchant.password, merchant.securityAnswer));
    merchant.hashed = *known;
    return store.addMerchant(merchant);
}

namespace {
ordered_json smartphone(const char *model,
    ordered_json price,
    const char *currency,
    const char *storage,
    const char *ram,
    const char *condition,
    const char *description)
{
    return { { "phone_model", model },
        { "price", std::move(price) },
        { "currency", currency },
        { "storage", storage },
        { "ram", ram },
        { "condition", condition },
        { "description", description } };
}

ordered_json accessory(const char *model, ordered_json price, const char *currency, const char *description)
{
    return { { "phone_model", model },
        { "price", std::move(price) },
        { "currency", currency },
        { "description", description } };
}

// Customer records as the bot's sheets really hold them: Arabic and English column names, misspelt columns, a
// phone column holding a placeholder, numbers stored as numbers, and every date form the app has to sort.
void seedComplaints(SandboxStore &store, qint64 merchantId)
{
    const ordered_json complaints = ordered_json::array({
        { { "fields",
            { { "ticket_type", "شكوى" },
                { "date", "2026-12-25" },
                { "اسم العميل", "محمد صالح" },
                { "رقم هاتف العميل", "967771234567" },
                { "عنوان العميل", "صنعاء - شارع حدة" },
                { "تفاصيل الطلب+والمحادثة",
                    "العميل يشتكي من تأخر توصيل جالكسي S24 ألترا ثلاثة أيام عن الموعد المتفق عليه." } } } },
        { { "type", "شكوى جودة" },
            { "date", "25/12/2026 10:00" },
            { "customer_name", "سارة أحمد" },
            { "customer_phone", 967733445566 },
            { "customer_address", "عدن - المنصورة" },
            { "issue_details", "الشاحن المستلم لا يشحن بسرعة 65 واط كما في الوصف، تطلب الاستبدال." },
            { "card_or_device_number", "SN-ANK65-88213" } },
        { { "attributes",
            { { "Category", "Complaint" },
                { "Date", "2026-12-24T23:59:59Z" },
                { " Customer_Name ", "Khaled Omar" },
                { "phone", "الرقم المرسل" },
                { "mobile", "966501234567" },
                { "address", "جدة - حي الصفا" },
                { "chat_summary", "The customer says the screen protector was missing from the box." } } } },
        { { "fields",
            { { "ticket_type", "شكوى" },
                { "التاريخ", 1797783600 },
                { "الاسم", "عبدالله ناصر" },
                { "رقم الواتس الرسل منه", "967770998877" },
                { "العنوان", "تعز - شارع جمال" },
                { "details", "يقول العميل إن البطارية في الآيفون المستعمل تنفد قبل نهاية اليوم." },
                { "رقم الجهاز", "IMEI 356789104563218" } } } },
        { { "type", "شكوى" },
            { "date", "12/21/2026" },
            { "name", "نوال مهدي" },
            { "رقم_وتس المحادثة", "967736665544" },
            { "location", "ذمار" },
            { "chat_details", "لم يرد أحد على اتصالها بخصوص الضمان." } },
        { { "fields",
            { { "Ticket_Type ", "شكوى تأخير" },
                { "Date", "2026-12-27 20:10" },
                { "اسم العميل", "عبدالرحمن الحكيمي" },
                { "رقم هاتف العميل", "الرقم المرسل" },
                { "رقم الواتس الرسل منه", "967712340987" },
                { "عنوان العميل", "صنعاء - حي الأصبحي، جوار جامع الرحمن، العمارة الثالثة بعد محطة الوقود" },
                { "تفاصيل الطلب+والمحادثة",
                    "العميل طلب شاشة بديلة لهاتف سامسونج A54 قبل أسبوع ودفع العربون عبر محفظة جيب، وأُبلغ أن "
                    "القطعة ستصل خلال ثلاثة أيام. لم تصل القطعة حتى الآن ولم يتواصل معه أحد من المتجر، ويقول إنه "
                    "راسل الرقم مرتين دون رد. يطلب تحديد موعد واضح للتركيب أو إرجاع العربون كاملاً، ويذكر أنه "
                    "سيترك تقييماً سلبياً إن لم تُحل المشكلة قبل نهاية الأسبوع. المساعد اعتذر له ووعده بأن صاحب "
                    "المتجر سيتصل به اليوم." },
                { "رقم الكرت أو الجهاز", "IMEI 352094118876540" } } } },
        { { "attributes",
            { { "category", "شكوى" },
                { "date", "أمس" },
                { "customer_name", "ليلى عمر" },
                { "customer_phone", "" },
                { "mobile", "  967771230045  " },
                { "address", "" },
                { "chat_summary", "تقول إن الهاتف المستلم لونه مختلف عن الصورة في الكتالوج." } } } },
    });
    for (const auto &record : complaints)
        store.addCustomerRecord(merchantId, "complaint", record);
}

void seedOrderHistory(SandboxStore &store, qint64 merchantId);

void seedOrders(SandboxStore &store, qint64 merchantId)
{
    const ordered_json orders = ordered_json::array({
        { { "fields",
            { { "ticket_type", "طلب شراء" },
                { "date", "2026-12-28T14:30:00.000Z" },
                { "اسم العميل", "فاطمة علي" },
                { "رقم هاتف العميل", "967771112223" },
                { "عنوان العميل", "صنعاء - شارع الأصبحي" },
                { "تفاصيل الطلب+والمحادثة",
                    "طلبت آيفون 15 برو ماكس 512 جيجا، الدفع عند الاستلام، التوصيل مساءً." } } } },
        { { "type", "طلب" },
            { "date", "2026/12/29 18:45" },
            { "customer_name", "يوسف حسن" },
            { "customer_phone", "967734567890" },
            { "customer_address", "إب - شارع تعز" },
            { "chat_summary", "طلب سماعة إيربودز برو الجيل الثاني مع التوصيل إلى المنزل." } },
        { { "fields",
            { { "type", "order" },
                { "date", "1798369500" },
                { "client_name", "Ali Mansour" },
                { "phone-watsap", "967711223344" },
                { "location", "الحديدة - شارع صنعاء" },
                { "chat_details", "Two Anker 65W chargers, pick-up from the shop." } } } },
        { { "fields",
            { { "ticket_type", "طلب شراء" },
                { "date", "" },
                { "cuetomer_name", "هدى سعيد" },
                { "رقم_وتس المحادثة", "967700112233" },
                { "العنوان", "المكلا" },
                { "description", "حجز شاومي ريدمي نوت 13 حتى يوم السبت." } } } },
        { { "type", "طلب" },
            { "date", "30/12/2026" },
            { "customer_name", "مازن عبده" },
            { "customer_phone", "الرقم الذي يراسل منه العميل" },
            { "mobile", 967775554433 },
            { "address", "صنعاء - بيت بوس" },
            { "details", "يريد استبدال هاتفه القديم بجالكسي A55 ودفع الفرق." },
            { "رقم الكرت أو الجهاز", "IMEI 359876543210987" } },
        { { "fields",
            { { "ticket_type", "طلب شراء" },
                { "date", "2026-12-30 09:15:00" },
                { "customer_name", "ريم خالد" },
                { "customer_phone", "967778889990" },
                { "customer_address", "صنعاء - حي السبعين" },
                { "chat_summary", "جراب حماية شفاف عدد 3 لآيفون 15." } } } },
    });
    for (const auto &record : orders)
        store.addCustomerRecord(merchantId, "order", record);
    seedOrderHistory(store, merchantId);
}

// A month of older orders, enough for the log to load in several batches, in every layout and date form the bot's
// sheets have used over time.
void seedOrderHistory(SandboxStore &store, qint64 merchantId)
{
    struct Customer {
        const char *name;
        const char *phone;
        const char *address;
    };
    static const Customer customers[] = {
        { "سامي الشرعبي", "967771002001", "صنعاء - شارع هائل" },
        { "منى القدسي", "967733002002", "تعز - الحوبان" },
        { "Omar Basha", "967711002003", "عدن - كريتر" },
        { "أروى ناجي", "967700002004", "صنعاء - مذبح" },
        { "طارق العمري", "967777002005", "إب - المشنة" },
        { "هبة الصبري", "967734002006", "الحديدة - الكورنيش" },
    };
    static const char *const items[] = {
        "سامسونج جالكسي S24 ألترا 256 جيجا، الدفع عند الاستلام.",
        "شاحن أنكر 65 واط وكيبل تايب سي إضافي.",
        "آيفون 15 برو ماكس مستعمل، يريد معاينته في المحل أولاً.",
        "سماعة إيربودز برو، تغليف هدية.",
        "جراب حماية شفاف عدد 2 وواقي شاشة زجاجي.",
        "شاومي ريدمي نوت 13 بالتقسيط على ثلاثة أشهر إن أمكن.",
    };
    const QDateTime first(QDate(2026, 11, 1), QTime(9, 30), Qt::UTC);
    for (int i = 0; i < 18; ++i) {
        const Customer &customer = customers[i % std::size(customers)];
        const QDateTime when = first.addSecs(i * (36 * 3600 + 1700));
        ordered_json data = { { i % 3 == 0 ? "ticket_type" : "type", i % 4 == 0 ? "طلب شراء" : "طلب" } };
        switch (i % 5) {
        case 0:
            data["date"] = when.toString("yyyy-MM-ddThh:mm:ss.zzzZ").toStdString();
            break;
        case 1:
            data["date"] = when.toString("dd/MM/yyyy hh:mm").toStdString();
            break;
        case 2:
            data["التاريخ"] = when.toSecsSinceEpoch();
            break;
        case 3:
            data["date"] = when.toString("yyyy/MM/dd").toStdString();
            break;
        default:
            data["date"] = std::to_string(when.toSecsSinceEpoch());
            break;
        }
        data[i % 2 == 0 ? "اسم العميل" : "customer_name"] = customer.name;
        if (i % 6 == 5)
            data["رقم هاتف العميل"] = "الرقم الذي يراسل منه العميل";
        data[i % 2 == 0 ? "رقم_وتس المحادثة" : "customer_phone"] = customer.phone;
        data[i % 2 == 0 ? "عنوان العميل" : "address"] = customer.address;
        data[i % 2 == 0 ? "تفاصيل الطلب+والمحادثة" : "chat_summary"] = items[i % std::size(items)];
        ordered_json record;
        if (i % 3 == 0)
            record = { { "fields", data } };
        else if (i % 3 == 1)
            record = { { "attributes", data } };
        else
            record = data;
        record["id"] = 5000 + i;
        store.addCustomerRecord(merchantId, "order", record);
    }
}

// A showroom's customer log is short: a complaint about a test drive and two reservations.
void seedShowroomRecords(SandboxStore &store, qint64 merchantId)
{
    store.addCustomerRecord(merchantId,
        "complaint",
        { { "fields",
            { { "ticket_type", "شكوى" },
                { "date", "2026-12-20T11:00:00Z" },
                { "اسم العميل", "وليد باعباد" },
                { "رقم هاتف العميل", "967736001122" },
                { "عنوان العميل", "عدن - الشيخ عثمان" },
                { "تفاصيل الطلب+والمحادثة", "حضر لتجربة القيادة في الموعد ولم يجد السيارة جاهزة." } } } });
    store.addCustomerRecord(merchantId,
        "order",
        { { "type", "حجز سيارة" },
            { "date", "22/12/2026 16:30" },
            { "customer_name", "ماجد الكثيري" },
            { "customer_phone", 967771998877 },
            { "customer_address", "المكلا - فوة" },
            { "chat_summary", "يريد حجز تويوتا كامري 2021 بعربون 500 دولار حتى نهاية الشهر." },
            { "رقم الكرت أو الجهاز", "VIN 4T1BF1FK5MU123456" } });
    store.addCustomerRecord(merchantId,
        "order",
        { { "attributes",
            { { "Type", "طلب تمويل" },
                { "Date", "2026-12-23" },
                { "Name", "Nasser Saleh" },
                { "Phone", "الرقم المرسل" },
                { "Location", "عدن - خور مكسر" },
                { "Details", "Asks for the Tucson 2019 on instalments over 12 months." } } } });
}
}

void DemoData::reset(SandboxStore &store)
{
    store.beginTransaction();
    store.recreateSchema();
    seedPhoneShop(store);
    seedNetwork(store);
    seedCarShowroom(store);
    DemoConversations::seed(store);
    seedHoneyShop(store);
    seedFurnitureShop(store);
    store.commit();
}

void DemoData::seedPhoneShop(SandboxStore &store)
{
    const QString phone = "777123456";
    NewMerchant shop;
    shop.phone = phone;
    shop.countryCode = "967";
    shop.ownerName = "أحمد علي";
    shop.businessName = "متجر النور للهواتف";
    shop.sector = "phones";
    shop.password = "demo1234";
    shop.questionIndex = 4;
    shop.securityAnswer = "مدرسة الثورة";
    shop.sessionId = "demo-session-0001";
    shop.isFirst = false;
    shop.linked = true;
    shop.employeeStatus = true;
    shop.remainingChats = 340;
    shop.totalChatsAllTime = 1000;
    shop.maxProductsAllowed = 50;
    shop.packageExpiry = "2027-03-31";
    shop.logoUrl = storeDemoFile(store, "stores", phone, DemoImage::png(QColor("#1e40af"), QColor("#38bdf8")));
    shop.profile = {
        { "business_name", "متجر النور للهواتف" },
        { "business_phone", "01-445566" },
        { "whatsapp_linked", "967777123456" },
        { "management_phone", "967777123450" },
        { "address", "صنعاء - شارع الزبيري، جوار بنك الكريمي" },
        { "working_hours", "من 9 ص الى 10 م، الجمعة من 4 م الى 10 م" },
        { "financial_info",
            R"({"bank_transfer":{"account_number":"3012345678","receiver_name":"أحمد علي"},"electronic_wallets":{"floosak":"733445566","jeeb":"777123456"}})" },
        { "has_delivery", true },
        { "delivery_coverage", "داخل صنعاء خلال 24 ساعة، وباقي المحافظات عبر شركات النقل" },
        { "additional_info", "نقبل الاستبدال خلال 3 أيام إذا كان الجهاز بحالته الأصلية." },
        { "warranty_info", "ضمان سنة على الأجهزة الجديدة وثلاثة أشهر على المستعمل" },
        { "country_code", "967" },
    };
    const qint64 id = addDemoMerchant(store, shop);

    const auto picture = [&](const char *from, const char *to) {
        return storeDemoFile(store, "products_images", phone, DemoImage::png(QColor(from), QColor(to)));
    };
    store.addProduct(id,
        "phones",
        "fields",
        smartphone("سامسونج جالكسي S24 ألترا",
            "4200",
            "ر.س",
            "256 جيجا",
            "12 جيجا",
            "جديد - ممتاز",
            "نسخة الشرق الأوسط، ضمان سنة من الوكيل، مع الشاحن الأصلي."),
        std::nullopt,
        picture("#111827", "#6b7280"));
    store.addProduct(id,
        "phones",
        "flat",
        smartphone("آيفون 15 برو ماكس",
            5100,
            "ر.س",
            "512 جيجا",
            "8 جيجا",
            "مستخدم - ممتاز",
            "بطارية 92٪، بدون خدوش، مع الكرتون الأصلي."),
        std::nullopt,
        picture("#78716c", "#e7e5e4"));
    store.addProduct(id,
        "phones",
        "fields",
        smartphone("شاومي ريدمي نوت 13",
            "85000",
            "ر.ي",
            "128 جيجا",
            "6 جيجا",
            "جديد - ممتاز",
            "شاشة أموليد 120 هرتز وبطارية 5000 ملي أمبير."),
        std::nullopt,
        QString(R"([{"url":"%1"}])").arg(picture("#065f46", "#34d399")));
    store.addProduct(id,
        "phones",
        "flat_upper_id",
        smartphone("هواوي نوفا 11",
            "1450 ر.س",
            "ر.س",
            "256 جيجا",
            "8 جيجا",
            "مستخدم - جيد جداً",
            "يعمل بخدمات جوجل، خدش بسيط في الإطار."),
        std::nullopt,
        {});
    store.addProduct(id,
        "phones",
        "fields",
        accessory("سماعة إيربودز برو الجيل الثاني", "650", "ر.س", "أصلية مع علبة الشحن اللاسلكي."),
        std::nullopt,
        storeDemoFile(store, "products_images", phone, DemoImage::jpeg(QColor("#f8fafc"), QColor("#94a3b8"))));
    store.addProduct(id,
        "phones",
        "fields",
        accessory("شاحن أنكر سريع 65 واط", "35", "$", "ثلاثة منافذ، يشحن اللابتوب والهاتف معاً."),
        std::nullopt,
        QString(R"(["%1"])").arg(picture("#1d4ed8", "#93c5fd")));
    store.addProduct(id,
        "phones",
        "flat",
        accessory("جراب حماية شفاف لآيفون 15", "", "ر.س", "السعر حسب الكمية، تواصل معنا."),
        std::nullopt,
        {});
    ordered_json offer = smartphone("سامسونج جالكسي A55",
        "1299",
        "ر.س",
        "128 جيجا",
        "8 جيجا",
        "جديد - ممتاز",
        "مقاوم للماء، كاميرا 50 ميجا.");
    offer["special offer_detiles"] = "خصم 10٪ عند الدفع عبر المحفظة الإلكترونية";
    store.addProduct(id,
        "phones",
        "fields",
        offer,
        QString::fromStdString(JsonText::dump(offer)),
        picture("#7c3aed", "#c4b5fd"));

    seedComplaints(store, id);
    seedOrders(store, id);
}

void DemoData::seedNetwork(SandboxStore &store)
{
    NewMerchant network;
    network.phone = "777000111";
    network.countryCode = "967";
    network.ownerName = "سالم محمد";
    network.businessName = "شبكة السحاب";
    network.sector = "networks";
    network.password = "demo1234";
    network.questionIndex = 2;
    network.securityAnswer = "سلتة";
    network.sessionId = "demo-session-0002";
    network.isFirst = true;
    network.linked = false;
    network.employeeStatus = false;
    network.remainingChats = 0;
    network.totalChatsAllTime = 200;
    network.maxProductsAllowed = 20;
    network.packageExpiry = "2027-01-15";
    network.profile = {
        { "business_name", "شبكة السحاب" },
        { "business_phone", "" },
        { "whatsapp_linked", "967777000111" },
        { "management_phone", "" },
        { "address", "" },
        { "working_hours", "" },
        { "financial_info", "{}" },
        { "has_delivery", false },
        { "delivery_coverage", "لا يوجد توصيل" },
        { "additional_info", "" },
        { "warranty_info", "" },
        { "country_code", "967" },
    };
    addDemoMerchant(store, network);
}

void DemoData::seedCarShowroom(SandboxStore &store)
{
    const QString phone = "777000222";
    NewMerchant showroom;
    showroom.phone = phone;
    showroom.countryCode = "967";
    showroom.ownerName = "خالد سعيد";
    showroom.businessName = "معرض الأمانة للسيارات";
    showroom.sector = "cars";
    showroom.password = "demo1234";
    showroom.questionIndex = 1;
    showroom.securityAnswer = "عدن";
    showroom.sessionId = "demo-session-0003";
    showroom.isFirst = true;
    showroom.linked = false;
    showroom.employeeStatus = false;
    showroom.remainingChats = 150;
    showroom.totalChatsAllTime = 150;
    showroom.maxProductsAllowed = 10;
    showroom.packageExpiry = "2027-02-28";
    showroom.profile = {
        { "business_name", "معرض الأمانة للسيارات" },
        { "business_phone", "02-234567" },
        { "whatsapp_linked", "967777000222" },
        { "management_phone", "967777000220" },
        { "address", "عدن - المنصورة، الخط الرئيسي" },
        { "working_hours", "من 8 ص الى 8 م" },
        { "financial_info", "{}" },
        { "has_delivery", false },
        { "delivery_coverage", "" },
        { "additional_info", "" },
        { "warranty_info", "فحص شامل قبل البيع" },
        { "country_code", "967" },
    };
    const qint64 id = addDemoMerchant(store, showroom);
    const auto car = [](const char *model,
                         ordered_json price,
                         const char *currency,
                         ordered_json year,
                         ordered_json mileage,
                         const char *text) {
        return ordered_json { { "brand_model", model },
            { "currency", currency },
            { "description", text },
            { "mileage", std::move(mileage) },
            { "price", std::move(price) },
            { "year", std::move(year) } };
    };
    const auto picture = [&](const char *from, const char *to) {
        return storeDemoFile(store, "products_images", phone, DemoImage::png(QColor(from), QColor(to)));
    };
    store.addProduct(id,
        "cars",
        "fields",
        car("تويوتا كامري 2021", "18500", "$", "2021", "64000km", "فحص وكالة، بدون حوادث، صيانة دورية."),
        std::nullopt,
        picture("#b91c1c", "#fca5a5"));
    store.addProduct(id,
        "cars",
        "flat",
        car("هيونداي توسان 2019", "15200", "$", "2019", "91000km", "محرك ممتاز، تكييف بارد، إطارات جديدة."),
        std::nullopt,
        {});
    // Entered straight into the sheet: numbers kept as numbers, one of them a real.
    store.addProduct(id,
        "cars",
        "fields",
        car("نيسان باترول 2022", 245000.0, "ر.س", 2022, 38000, "فل كامل، سقف، كاميرا 360، ضمان الوكيل ساري."),
        std::nullopt,
        QString(R"([{"url":"%1"}])").arg(picture("#f5f5f4", "#57534e")));
    store.addProduct(id,
        "cars",
        "flat_upper_id",
        { { "Brand_Model", "كيا سبورتاج 2020" },
            { "Price", "78000 ر.س" },
            { "Currency", "ر.س" },
            { "Year", "2020" },
            { "Mileage", "" },
            { "Description", "لون أبيض لؤلؤي، فحص دوري كامل." } },
        std::nullopt,
        {});
    store.addProduct(id,
        "cars",
        "fields",
        car("هوندا أكورد 2018", "", "ر.ي", "2018", "120000km", "السعر عند المعاينة."),
        std::nullopt,
        picture("#1e3a8a", "#bfdbfe"));
    seedShowroomRecords(store, id);
}

void DemoData::seedHoneyShop(SandboxStore &store)
{
    const QString phone = "777000333";
    NewMerchant shop;
    shop.phone = phone;
    shop.countryCode = "967";
    shop.ownerName = "عبدالرحمن الحضرمي";
    shop.businessName = "مناحل وادي دوعن";
    shop.sector = "honey";
    shop.password = "demo1234";
    shop.questionIndex = 3;
    shop.securityAnswer = "دوعن";
    shop.sessionId = "demo-session-0004";
    shop.isFirst = false;
    shop.linked = true;
    shop.employeeStatus = true;
    shop.remainingChats = 120;
    shop.totalChatsAllTime = 300;
    shop.maxProductsAllowed = 15;
    shop.packageExpiry = "2027-05-31";
    shop.profile = {
        { "business_name", "مناحل وادي دوعن" },
        { "business_phone", "05-360111" },
        { "whatsapp_linked", "967777000333" },
        { "management_phone", "967777000330" },
        { "address", "المكلا - فوه، شارع الستين" },
        { "working_hours", "من 8 ص الى 11 م" },
        { "financial_info", "{}" },
        { "has_delivery", true },
        { "delivery_coverage", "جميع المحافظات عبر شركات النقل" },
        { "additional_info", "عسل مفحوص مخبرياً، ونقبل الإرجاع إذا ثبت الغش." },
        { "warranty_info", "ضمان أصالة العسل مدى الحياة" },
        { "country_code", "967" },
    };
    const qint64 id = addDemoMerchant(store, shop);
    const auto picture = [&](const char *from, const char *to) {
        return storeDemoFile(store, "products_images", phone, DemoImage::jpeg(QColor(from), QColor(to)));
    };
    const auto honey = [](const char *name, ordered_json price, const char *text, const char *offer) {
        return ordered_json { { "description", text },
            { "price per kg", std::move(price) },
            { "product_name", name },
            { "special offer_detiles", offer } };
    };
    store.addProduct(id,
        "honey",
        "fields",
        honey("عسل سدر دوعني ملكي", "45000", "من أشجار السدر في وادي دوعن، قطفة الشتاء.", "خصم 5٪ عند شراء 3 كيلو"),
        std::nullopt,
        picture("#92400e", "#fbbf24"));
    // An older row: its price sits in "price" while "price per kg" was left empty.
    ordered_json samr = honey("عسل سمر جبلي", "", "عسل داكن قوي النكهة من الجبال.", "");
    samr["price"] = 28000;
    store.addProduct(id, "honey", "flat", samr, std::nullopt, picture("#451a03", "#b45309"));
    store.addProduct(id,
        "honey",
        "flat_upper_id",
        { { "Product_Name", "عسل طلح" },
            { "Price Per KG", "60 ر.س" },
            { "Description", "عسل فاتح خفيف، مناسب للأطفال." },
            { "IMAGE_URL", picture("#fde68a", "#d97706").toStdString() } },
        std::nullopt,
        {});
    store.addProduct(id,
        "honey",
        "fields",
        honey("عسل مراعي بلدي", "18000 ريال", "متعدد الأزهار من مراعي حضرموت.", ""),
        std::nullopt,
        QString(R"(["%1","%2"])").arg(picture("#fef3c7", "#f59e0b"), picture("#fffbeb", "#fcd34d")));
    store.addProduct(id,
        "honey",
        "fields",
        honey("شمع العسل الطبيعي", 9000.0, "أقراص شمع طازجة مع العسل.", ""),
        std::nullopt,
        "[]");
}

void DemoData::seedFurnitureShop(SandboxStore &store)
{
    const QString phone = "777000444";
    NewMerchant shop;
    shop.phone = phone;
    shop.countryCode = "967";
    shop.ownerName = "منى عبدالله";
    shop.businessName = "معرض الديار للأثاث";
    shop.sector = "furniture";
    shop.password = "demo1234";
    shop.questionIndex = 2;
    shop.securityAnswer = "بنت الصحن";
    shop.sessionId = "demo-session-0005";
    shop.isFirst = false;
    shop.linked = true;
    shop.employeeStatus = false;
    shop.remainingChats = 60;
    shop.totalChatsAllTime = 100;
    shop.maxProductsAllowed = 4;
    shop.packageExpiry = "2027-01-31";
    shop.profile = {
        { "business_name", "معرض الديار للأثاث" },
        { "business_phone", "01-612233" },
        { "whatsapp_linked", "967777000444" },
        { "management_phone", "967777000440" },
        { "address", "صنعاء - شارع الستين الشمالي" },
        { "working_hours", "من 9 ص الى 9 م" },
        { "financial_info", "{}" },
        { "has_delivery", true },
        { "delivery_coverage", "داخل صنعاء مجاناً مع التركيب" },
        { "additional_info", "" },
        { "warranty_info", "ضمان سنتين على الهيكل الخشبي" },
        { "country_code", "967" },
    };
    const qint64 id = addDemoMerchant(store, shop);
    const auto picture = [&](const char *from, const char *to) {
        return storeDemoFile(store, "products_images", phone, DemoImage::png(QColor(from), QColor(to)));
    };
    const auto piece
        = [](const char *name, ordered_json price, const char *text, const char *colors, const char *offer) {
              return ordered_json { { "available_colors", colors },
                  { "description", text },
                  { "price", std::move(price) },
                  { "product_name", name },
                  { "special offer_detiles", offer } };
          };
    store.addProduct(id,
        "furniture",
        "fields",
        piece("كنبة زاوية مودرن",
            "3200 ر.س",
            "خشب زان، قماش مقاوم للبقع، 3×2 متر.",
            "رمادي، بيج، كحلي",
            "التوصيل مجاناً"),
        std::nullopt,
        picture("#6b7280", "#e5e7eb"));
    store.addProduct(id,
        "furniture",
        "flat",
        piece("طاولة طعام 6 كراسي", 1850.0, "خشب ماهوجني، 180×90 سم.", "بني غامق", ""),
        std::nullopt,
        picture("#78350f", "#d6d3d1"));
    // Its allowance of 4 is reached, so the add form's limit panel can be seen.
    store.addProduct(id,
        "furniture",
        "flat_upper_id",
        { { "Product_Name", "غرفة نوم ماستر" },
            { "Price", "9800" },
            { "Available_Colors", "أبيض، جوزي" },
            { "Description", "سرير 180 سم، دولاب 6 أبواب، تسريحة." } },
        std::nullopt,
        {});
    store.addProduct(id,
        "furniture",
        "fields",
        piece("مكتبة حائط", "750", "رفوف قابلة للتعديل.", "", "خصم 15٪ لفترة محدودة"),
        std::nullopt,
        {});
}
