/*
 * Runs QTest checks on the logic behind a product catalogue, with no window open. JSON records
 * pass through JsonRead and ProductCard and become card texts and ids, SectorFields decides which
 * fields a sector has and writes them as JSON, and the rest covers description length and height,
 * typed prices, the next step on saving and the delete dialog. Most checks are pairs: a slot
 * ending in _data fills a table, and the slot of the same name runs once per row. Cells are
 * streamed in the order of the addColumn calls, so columns and rows must change together.
 */
#include "addproductform.h"
#include "jsonread.h"
#include "multilinetext.h"
#include "productcard.h"
#include "productlisttexts.h"
#include "sectorfields.h"

#include <QTest>

#include <limits>

using Json = nlohmann::ordered_json;
using SaveStep = AddProductForm::SaveStep;

// Test tables keep their cells in QVariant, so both enums are declared to Qt's type system before
// a column can hold them. The macro specialises a Qt template and therefore has to stand outside
// any namespace.
Q_DECLARE_METATYPE(SaveStep)
Q_DECLARE_METATYPE(ProductListTexts::DeleteDialogState)

namespace {
// The result of parse is dereferenced with no check, so this helper is for literals that are valid
// JSON. Json is the ordered kind, which keeps keys as written; several expected texts below depend
// on that.
Json parsed(const char *text) { return *JsonRead::parse(QByteArray(text)); }
}

// QTest finds the tests through the private slots and does not count a slot ending in _data as a
// test of its own. Renaming one slot of a pair without the other leaves the test with no rows to
// fetch from.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a raw record followed by the four texts its card must show. Some records keep
    // their values under "fields" and others at the top level, and both must give the same kind of
    // card.
    void cards_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("image");

        // An empty text still counts as a value: the search for a price ends at "price per kg" and
        // shows the unspecified-price text, although "price" holds 90. The row with null values
        // shows the opposite case.
        QTest::newRow("honey: empty price per kg stops before a numeric price")
            << QByteArray(R"({"id":1,"fields":{"product_name":"عسل سدر","price per kg":"","price":90}})") << "عسل سدر"
            << "السعر غير محدد"
            << ""
            << "";
        QTest::newRow("currency after the price")
            << QByteArray(R"({"id":2,"phone_model":"شاحن","price":250,"currency":"$"})") << "شاحن"
            << "250 $"
            << ""
            << "";
        // The currency "$" is left out because the price text already names one; adding it would
        // give two currencies in one line.
        QTest::newRow("price naming ريال is shown alone")
            << QByteArray(R"({"id":3,"product_name":"طقم","price":"300 ريال","currency":"$"})") << "طقم"
            << "300 ريال"
            << ""
            << "";
        // The keys card_name and card_praice are spelt as the records spell them and must stay so.
        // The record has no id, which does not prevent a card.
        QTest::newRow("price naming ر.س or كرتون is shown alone")
            << QByteArray(R"({"fields":{"card_name":"باقة","card_praice":"5 كرتون","currency":"ر.ي"}})") << "باقة"
            << "5 كرتون"
            << ""
            << "";
        // An empty currency must not leave a trailing blank either: the price is "18500", not
        // "18500 ".
        QTest::newRow("empty currency adds nothing")
            << QByteArray(R"({"fields":{"brand_model":"كامري","price":"18500","currency":""}})") << "كامري"
            << "18500"
            << ""
            << "";
        QTest::newRow("no title and no price") << QByteArray(R"({"fields":{"description":"شيء"}})") << "منتج غير مسمى"
                                               << "السعر غير محدد"
                                               << "الوصف: شيء"
                                               << "";
        // The title follows the same rule as the price: product_name is present though empty, so
        // phone_model is not tried and the unnamed-product text is not used. That text is for
        // records where no title key has a value.
        QTest::newRow("empty title wins over a later key")
            << QByteArray(R"({"fields":{"product_name":"","phone_model":"آيفون","price":1}})") << ""
            << "1"
            << ""
            << "";
        // Null is passed over where an empty text is not: the title moves on to brand_model, the
        // price moves on from "price per kg" to "price", and the null description adds nothing to
        // the details.
        QTest::newRow("null counts as absent") << QByteArray(
            R"({"fields":{"product_name":null,"brand_model":"هيونداي","price per kg":null,"price":"15200","description":null}})")
                                               << "هيونداي"
                                               << "15200"
                                               << ""
                                               << "";
        // Keys match whatever their case, and the blanks around the picture address are removed
        // before it is used.
        QTest::newRow("capitalised keys are found") << QByteArray(
            "{\"ID\":7,\"Product_Name\":\"عسل سمر\",\"PRICE\":\"120\",\"Currency\":\"ر.ي\",\"Description\":\"جبلي\",\"IMAGE_URL\":\" http://h/a.png \"}")
                                                    << "عسل سمر"
                                                    << "120 ر.ي"
                                                    << "الوصف: جبلي"
                                                    << "http://h/a.png";
        // 15200.0 must read as 15200 before the currency is added, and 2019.0 as 2019, while
        // 91000.5 keeps its fraction. Detail parts are joined by a bar with a blank on each side.
        QTest::newRow("whole real numbers lose their fraction part, others keep it") << QByteArray(
            R"({"fields":{"brand_model":"توسان","price":15200.0,"currency":"$","year":2019.0,"mileage":91000.5}})")
                                                                                     << "توسان"
                                                                                     << "15200 $"
                                                                                     << "سنة الصنع: 2019 | الممشى: 91000.5"
                                                                                     << "";
        // The parts come out in the order of the record: offer, condition, card description.
        // Sorted keys would put card_description first. The empty description and the null year
        // are dropped, and ram does not appear although it holds 8.
        QTest::newRow("details line follows the stored key order and skips empty values")
            << QByteArray(
                   R"({"fields":{"phone_model":"A55","special offer_detiles":"خصم 10٪","ram":"8","condition":"جديد - ممتاز","description":"","card_description":"x","year":null}})")
            << "A55"
            << "السعر غير محدد"
            << "العرض الخاص: خصم 10٪ | حالة الجهاز: جديد - ممتاز | وصف الكرت: x"
            << "";
        // Here image_url is a text that itself contains JSON, so it has to be parsed a second
        // time. Only the url of the first object is taken.
        QTest::newRow("array of objects gives the first url") << QByteArray(
            "{\"fields\":{\"product_name\":\"a\",\"image_url\":\"[{\\\"url\\\":\\\"http://h/1.png\\\"},{\\\"url\\\":\\\"http://h/2.png\\\"}]\"}}")
                                                              << "a"
                                                              << "السعر غير محدد"
                                                              << ""
                                                              << "http://h/1.png";
        // Blanks surround the brackets inside the text, so the value must be recognised as an
        // array in spite of them.
        QTest::newRow("array of texts gives the first") << QByteArray(
            "{\"fields\":{\"product_name\":\"a\",\"image_url\":\" [\\\"http://h/1.jpg\\\",\\\"http://h/2.jpg\\\"] \"}}")
                                                        << "a"
                                                        << "السعر غير محدد"
                                                        << ""
                                                        << "http://h/1.jpg";
        QTest::newRow("an array sent as JSON rather than text")
            << QByteArray("{\"fields\":{\"product_name\":\"a\",\"image_url\":[{\"url\":\"http://h/3.png\"}]}}") << "a"
            << "السعر غير محدد"
            << ""
            << "http://h/3.png";
        QTest::newRow("empty array gives no picture")
            << QByteArray(R"({"fields":{"product_name":"a","image_url":"[]"}})") << "a"
            << "السعر غير محدد"
            << ""
            << "";
        // Text that starts like an array but is not valid JSON must not be used as an address as
        // it stands; the card simply has no picture.
        QTest::newRow("bracketed text that does not parse gives no picture")
            << QByteArray("{\"fields\":{\"product_name\":\"a\",\"image_url\":\"[http://h/1.png]\"}}") << "a"
            << "السعر غير محدد"
            << ""
            << "";
        // The first element decides alone. It is the number 5, so the usable address after it is
        // not looked at.
        QTest::newRow("first element of another kind gives no picture")
            << QByteArray("{\"fields\":{\"product_name\":\"a\",\"image_url\":\"[5,\\\"http://h/1.png\\\"]\"}}") << "a"
            << "السعر غير محدد"
            << ""
            << "";
    }

    void cards()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QString, price);
        QFETCH(QString, details);
        QFETCH(QString, image);
        const auto card = ProductCard::fromRecord(*JsonRead::parse(record));
        // QVERIFY leaves the slot when it fails, which keeps the comparisons below from
        // dereferencing an empty result.
        QVERIFY(card);
        QCOMPARE(card->title, title);
        QCOMPARE(card->price, price);
        QCOMPARE(card->details, details);
        QCOMPARE(card->imageUrl, image);
    }

    // A record needs something beyond an id to become a card. Empty, null or absent content gives
    // no card at all, unlike a record with a single unknown field, which gets one filled with
    // default texts.
    void recordsWithoutACard_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("empty record") << QByteArray("{}");
        QTest::newRow("empty fields object") << QByteArray(R"({"id":3,"fields":{}})");
        QTest::newRow("empty fields text") << QByteArray(R"({"id":3,"fields":""})");
        QTest::newRow("null fields") << QByteArray(R"({"id":3,"fields":null})");
        // The raw string includes the quotes, so this is valid JSON holding a text. The parse
        // succeeds and the refusal has to come from fromRecord.
        QTest::newRow("not an object") << QByteArray(R"("product")");
    }

    void recordsWithoutACard()
    {
        QFETCH(QByteArray, record);
        QVERIFY(!ProductCard::fromRecord(*JsonRead::parse(record)));
    }

    // The expected id -1 means that no id was found, since the slot below turns an empty result
    // into -1.
    void deleteIds_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qint64>("id");
        QTest::newRow("id") << QByteArray(R"({"id":12,"product_name":"a"})") << qint64(12);
        QTest::newRow("upper-case ID") << QByteArray(R"({"ID":13,"product_name":"a"})") << qint64(13);
        // The id inside fields, 99, must not win over the 14 beside it, as the outer one is the
        // record's own id.
        QTest::newRow("id beside fields, not inside") << QByteArray(R"({"id":14,"fields":{"id":99}})") << qint64(14);
        QTest::newRow("whole real") << QByteArray(R"({"id":15.0})") << qint64(15);
        QTest::newRow("number sent as text") << QByteArray(R"({"id":" 16 "})") << qint64(16);
        // An id that is not a number does not end the search: "rec_abc" is passed over and the
        // upper-case key gives 17. With no second key, as in the next row, the result is empty.
        QTest::newRow("text id falls to a numeric ID") << QByteArray(R"({"id":"rec_abc","ID":17})") << qint64(17);
        QTest::newRow("text id only") << QByteArray(R"({"id":"rec_abc","product_name":"a"})") << qint64(-1);
        // A fraction is refused rather than cut down to 1, which could be the id of another
        // product.
        QTest::newRow("fraction") << QByteArray(R"({"id":1.5,"product_name":"a"})") << qint64(-1);
        QTest::newRow("no id at all") << QByteArray(R"({"fields":{"product_name":"a"}})") << qint64(-1);
        // This is 2^64 - 1. It fits an unsigned 64-bit number but lies above the largest qint64,
        // 9223372036854775807.
        QTest::newRow("beyond 64 bits") << QByteArray(R"({"id":18446744073709551615})") << qint64(-1);
    }

    void deleteIds()
    {
        QFETCH(QByteArray, record);
        QFETCH(qint64, id);
        QCOMPARE(ProductCard::productIdOf(*JsonRead::parse(record)).value_or(-1), id);
    }

    // Comparing the dumped text rather than single values checks the order of the keys and the
    // kind of each value together: the id stays a number, the price already carries its currency,
    // the description is the card's details line and the picture is the address taken out of the
    // array text.
    void assistantProductHasFiveKeysInOrder()
    {
        const auto card = ProductCard::fromRecord(parsed(
            "{\"id\":21,\"fields\":{\"brand_model\":\"كامري\",\"price\":\"18500\",\"currency\":\"$\",\"year\":2021,\"image_url\":\"[\\\"http://h/c.png\\\"]\"}}"));
        QCOMPARE(JsonRead::dump(card->assistantProduct),
            QByteArray(
                "{\"product_id\":21,\"product_name\":\"كامري\",\"price\":\"18500 $\",\"description\":\"سنة الصنع: 2021\",\"image_url\":\"http://h/c.png\"}"));

        // The unknown key x is enough to make a card, so every part falls back to its default
        // text, and product_id becomes a text instead of a number.
        const auto anonymous = ProductCard::fromRecord(parsed(R"({"fields":{"x":"y"}})"));
        QCOMPARE(JsonRead::dump(anonymous->assistantProduct),
            QByteArray(
                R"({"product_id":"غير متوفر","product_name":"منتج غير مسمى","price":"السعر غير محدد","description":"","image_url":""})"));
        // The default text for the id is for the assistant's product only; the card's own
        // productId stays empty, so callers can tell that there is no id.
        QVERIFY(!anonymous->productId);
    }

    // A sector may arrive as its key or as its Arabic name, and both count. The comparison is
    // exact, so "Networks" with a capital letter does not.
    void networksSector_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<bool>("networks");
        QTest::newRow("key") << "networks" << true;
        QTest::newRow("arabic") << "شبكات" << true;
        QTest::newRow("phones") << "phones" << false;
        QTest::newRow("other case") << "Networks" << false;
    }

    void networksSector()
    {
        QFETCH(QString, sector);
        QFETCH(bool, networks);
        QCOMPARE(ProductCard::isNetworksSector(sector), networks);
    }

    // A real number with no fraction reads like an integer, so -3.0 gives -3, and other reals use
    // the shortest form that reads back the same: 0.1 stays 0.1.
    void valueTexts_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QByteArray("4200") << "4200";
        QTest::newRow("whole real") << QByteArray("1500.0") << "1500";
        QTest::newRow("negative whole real") << QByteArray("-3.0") << "-3";
        QTest::newRow("fraction") << QByteArray("49.5") << "49.5";
        QTest::newRow("shortest exact form") << QByteArray("0.1") << "0.1";
        // 1e20 is whole too, but a double no longer holds every whole number beyond 2^53, so it
        // keeps the exponent form instead of a row of digits.
        QTest::newRow("beyond exact whole numbers") << QByteArray("1e20") << "1e+20";
        QTest::newRow("text") << QByteArray(R"("12 ر.س")") << "12 ر.س";
        QTest::newRow("flag") << QByteArray("true") << "true";
        QTest::newRow("null") << QByteArray("null") << "";
    }

    void valueTexts()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(JsonRead::valueText(*JsonRead::parse(value)), text);
    }

    // The values column holds what was typed into the extra fields, by field id; name and price
    // are passed apart from them. Phone type 0 is the smartphone and 1 the accessory. In every
    // expected text the keys stand in alphabetical order, whatever order the form shows the fields
    // in.
    void detailsTexts_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<int>("phoneType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QVariantHash>("values");
        QTest::addColumn<QByteArray>("details");

        // Fields left untouched are still sent, as empty texts. The currency is the exception: it
        // is a dropdown, so its first option is sent.
        QTest::newRow("cars with only name and price")
            << "cars" << 0 << "كامري 2024"
            << "95000" << QVariantHash {}
            << QByteArray(
                   R"({"brand_model":"كامري 2024","currency":"ر.س","description":"","mileage":"","price":"95000","year":""})");
        // Neither the name nor the price is trimmed or turned into a number here, and the price
        // goes under "price per kg". The line break in the description must come out as an escape,
        // as JSON allows no raw one in a text.
        QTest::newRow("honey keeps the price as typed")
            << "honey" << 0 << " عسل سدر "
            << "12 ريال للكيلو" << QVariantHash { { "description", "جبلي\nأصلي" }, { "special offer_detiles", "" } }
            << QByteArray(
                   "{\"description\":\"جبلي\\nأصلي\",\"price per kg\":\"12 ريال للكيلو\",\"product_name\":\" عسل سدر \",\"special offer_detiles\":\"\"}");
        QTest::newRow("networks")
            << "networks" << 0 << "باقة 10 جيجا"
            << "1500" << QVariantHash { { "card_description", "صالح 30 يوماً" } }
            << QByteArray(R"({"card_description":"صالح 30 يوماً","card_name":"باقة 10 جيجا","card_praice":"1500"})");
        QTest::newRow("furniture")
            << "furniture" << 0 << "كنبة"
            << "700" << QVariantHash { { "available_colors", "رمادي" } }
            << QByteArray(
                   R"({"available_colors":"رمادي","description":"","price":"700","product_name":"كنبة","special offer_detiles":""})");
        QTest::newRow("housewares")
            << "housewares" << 0 << "طقم أواني"
            << "30000" << QVariantHash {}
            << QByteArray(
                   R"({"description":"","price":"30000","product_name":"طقم أواني","special offer_detiles":""})");
        // Two dropdowns become one key: phone_status, then " - ", then phone_grade, sent as
        // condition. The product type dropdown only steers the form and is not sent.
        QTest::newRow("smartphone joins usage status and grade")
            << "phones" << 0 << "جالكسي S24"
            << "4200"
            << QVariantHash { { "storage", "256 جيجا" },
                   { "ram", "12" },
                   { "phone_grade", "جيد جداً" },
                   { "phone_status", "مستخدم" },
                   { "currency", "$" },
                   { "phone_product_type", "📱 هاتف ذكي" } }
            << QByteArray(
                   R"({"condition":"مستخدم - جيد جداً","currency":"$","description":"","phone_model":"جالكسي S24","price":"4200","ram":"12","storage":"256 جيجا"})");
        // With nothing chosen, the dropdowns count as showing their first options, so condition
        // joins the first status and the first grade and the currency is the first in its list.
        QTest::newRow("smartphone dropdowns on their first options")
            << "phones" << 0 << "x"
            << "1" << QVariantHash {}
            << QByteArray(
                   R"({"condition":"جديد - ممتاز","currency":"ر.س","description":"","phone_model":"x","price":"1","ram":"","storage":""})");
        // A storage value typed before the switch to accessory may still be among the values. Only
        // fields of the current set are written, so it must not reach the text.
        QTest::newRow("accessory sends no storage, ram or condition")
            << "phones" << 1 << "سماعة"
            << "650" << QVariantHash { { "storage", "left over" } }
            << QByteArray(R"({"currency":"ر.س","description":"","phone_model":"سماعة","price":"650"})");
        // A sector without a field set gives an empty object: even the name and price are dropped,
        // because no key is known for them.
        QTest::newRow("a sector outside the six") << "bakery" << 0 << "كعك"
                                                  << "5" << QVariantHash {} << QByteArray("{}");
    }

    void detailsTexts()
    {
        QFETCH(QString, sector);
        QFETCH(int, phoneType);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QVariantHash, values);
        QFETCH(QByteArray, details);
        // The table carries a QVariantHash, which QVariant can hold without further declaration;
        // detailsText is given plain texts, so each value is converted first.
        QHash<QString, QString> typed;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            typed.insert(it.key(), it.value().toString());
        const auto set = SectorFields::fieldSet(sector, phoneType);
        QCOMPARE(SectorFields::detailsText(set, name, price, typed), details);
    }

    // U+D800 is half of a surrogate pair and has no valid UTF-8 form, and nlohmann's dump throws
    // on invalid UTF-8 by default. The saved text must still be produced, so the value has to be
    // repaired before or while it is written.
    void badUtf8InADetailsValueIsRepaired()
    {
        const auto set = SectorFields::fieldSet(QStringLiteral("networks"));
        QHash<QString, QString> typed { { QStringLiteral("card_description"), QString(QChar(0xD800)) } };
        QVERIFY(!SectorFields::detailsText(set, QStringLiteral("a"), QStringLiteral("1"), typed).isEmpty());
    }

    // For each sector the rows list the fields in form order, which of them take several lines,
    // and the chain in which focus moves. Dropdowns belong to the first list but not to the chain.
    void fieldSetsOfEverySector_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<int>("phoneType");
        QTest::addColumn<QString>("namePlaceholder");
        QTest::addColumn<QString>("pricePlaceholder");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("multiLine");
        QTest::addColumn<QStringList>("focusChain");

        QTest::newRow("honey") << "honey" << 0 << "🍯 اسم منتج العسل (مثال: عسل سدر)..."
                               << "💰 سعر الكيلو (ر.س)..." << true
                               << QStringList { "description", "special offer_detiles" }
                               << QStringList { "description", "special offer_detiles" }
                               << QStringList { "description", "special offer_detiles" };
        // Currency lies between mileage and description on the form, and the focus chain jumps
        // over it because it is a dropdown.
        QTest::newRow("cars") << "cars" << 0 << "🚗 اسم وموديل السيارة..."
                              << "💰 السعر..." << true << QStringList { "year", "mileage", "currency", "description" }
                              << QStringList { "description" } << QStringList { "year", "mileage", "description" };
        // This is the only sector without a picture, and saveSequence relies on the same idea when
        // it skips the picture reminder.
        QTest::newRow("networks") << "networks" << 0 << "📶 اسم كرت الشحن / الباقة..."
                                  << "💰 سعر الكرت الحالي..." << false << QStringList { "card_description" }
                                  << QStringList { "card_description" } << QStringList { "card_description" };
        QTest::newRow("furniture") << "furniture" << 0 << "🛋️ اسم قطعة الأثاث..."
                                   << "💰 السعر..." << true
                                   << QStringList { "description", "available_colors", "special offer_detiles" }
                                   << QStringList { "description", "special offer_detiles" }
                                   << QStringList { "description", "available_colors", "special offer_detiles" };
        QTest::newRow("housewares") << "housewares" << 0 << "🍳 اسم الأداة المنزلية (مثال: طقم أواني فاخر)..."
                                    << "💰 السعر الحالي (ر.ي)..." << true
                                    << QStringList { "description", "special offer_detiles" }
                                    << QStringList { "description", "special offer_detiles" }
                                    << QStringList { "description", "special offer_detiles" };
        // Seven fields, four of them dropdowns, leave three in the focus chain: storage, ram and
        // description.
        QTest::newRow("smartphone") << "phones" << 0 << "📱 اسم الهاتف الذكي..."
                                    << "💰 سعر الجهاز..." << true
                                    << QStringList { "phone_product_type",
                                           "currency",
                                           "storage",
                                           "ram",
                                           "phone_grade",
                                           "phone_status",
                                           "description" }
                                    << QStringList { "description" } << QStringList { "storage", "ram", "description" };
        QTest::newRow("accessory") << "phones" << 1 << "🎧 اسم الملحق..."
                                   << "💰 سعر الجهاز..." << true
                                   << QStringList { "phone_product_type", "currency", "description" }
                                   << QStringList { "description" } << QStringList { "description" };
        // isNetworksSector accepts this Arabic name, but fieldSet knows sectors by key only. The
        // caller gets an empty set whose picture flag is still true.
        QTest::newRow("outside the six") << "شبكات" << 0 << ""
                                         << "" << true << QStringList {} << QStringList {} << QStringList {};
    }

    void fieldSetsOfEverySector()
    {
        QFETCH(QString, sector);
        QFETCH(int, phoneType);
        QFETCH(QString, namePlaceholder);
        QFETCH(QString, pricePlaceholder);
        QFETCH(bool, picture);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, multiLine);
        QFETCH(QStringList, focusChain);
        const auto set = SectorFields::fieldSet(sector, phoneType);
        QCOMPARE(set.namePlaceholder, namePlaceholder);
        QCOMPARE(set.pricePlaceholder, pricePlaceholder);
        QCOMPARE(set.hasPicture, picture);
        QCOMPARE(set.hasProductTypeSwitch, sector == u"phones");
        QStringList ids;
        QStringList multi;
        for (const auto &field : set.fields) {
            ids << field.id;
            if (field.kind == SectorFields::FieldKind::MultiLine)
                multi << field.id;
            // A field has options exactly when it is a dropdown; a dropdown without options would
            // have no first one to send.
            QCOMPARE(field.kind == SectorFields::FieldKind::Dropdown, !field.options.isEmpty());
            QVERIFY(!field.placeholder.isEmpty());
        }
        QCOMPARE(ids, fields);
        QCOMPARE(multi, multiLine);
        QCOMPARE(set.textFieldIds(), focusChain);
    }

    // Switching between the two phone types changes the fields, but the dropdown that does the
    // switching must exist in both sets and stay first, or the user could not switch back from the
    // same place.
    void phoneTypeSwitchKeepsTheTypeDropdownFirst()
    {
        const auto smartphone = SectorFields::fieldSet(QStringLiteral("phones"), SectorFields::PHONE_TYPE_SMARTPHONE);
        const auto accessory = SectorFields::fieldSet(QStringLiteral("phones"), SectorFields::PHONE_TYPE_ACCESSORY);
        const auto *type = smartphone.field(QString::fromLatin1(SectorFields::PHONE_PRODUCT_TYPE));
        QVERIFY(type);
        QCOMPARE(type->placeholder, QStringLiteral("🏷️ نوع المنتج:"));
        QCOMPARE(type->options, (QStringList { QStringLiteral("📱 هاتف ذكي"), QStringLiteral("🎧 ملحق") }));
        QCOMPARE(accessory.fields.first().id, type->id);
        // The order of the options matters as much as their content, because the first one is sent
        // when nothing is chosen; the detailsTexts rows expect these same first values.
        QCOMPARE(smartphone.field(QStringLiteral("currency"))->options,
            (QStringList { QStringLiteral("ر.س"), QStringLiteral("ر.ي"), QStringLiteral("$") }));
        QCOMPARE(smartphone.field(QStringLiteral("phone_grade"))->options.first(), QStringLiteral("ممتاز"));
        QCOMPARE(smartphone.field(QStringLiteral("phone_status"))->options.first(), QStringLiteral("جديد"));
        QCOMPARE(smartphone.pricePlaceholder, accessory.pricePlaceholder);
        // Asking for a field that the set lacks gives a null pointer, so callers have to check
        // before using it.
        QVERIFY(!accessory.field(QStringLiteral("storage")));
    }

    void multiLineCap_data()
    {
        QTest::addColumn<QString>("text");
        // The cap counts characters, but QString counts UTF-16 units, and an emoji takes two of
        // those. This column is in units so that it can be handed to QString::left.
        QTest::addColumn<int>("keptUnits");
        QTest::addColumn<bool>("cut");
        QTest::newRow("at the cap") << QString(1000, u'ع') << 1000 << false;
        QTest::newRow("one over") << QString(1001, u'ع') << 1000 << true;
        QTest::newRow("pasted far over") << QString(5000, u'a') << 1000 << true;
        // 999 letters and then emoji: the thousandth character is a whole emoji.
        QTest::newRow("emoji counts as one character") << QString(999, u'a') + QStringLiteral("😀😀") << 1001 << true;
        // 998 letters and two emoji are exactly 1000 characters, so nothing is cut, although the
        // text has 1002 units. A cap on units would have split the second emoji.
        QTest::newRow("emoji within the cap") << QString(998, u'a') + QStringLiteral("😀😀") << 1002 << false;
    }

    void multiLineCap()
    {
        QFETCH(QString, text);
        QFETCH(int, keptUnits);
        QFETCH(bool, cut);
        const auto capped = MultiLineText::capped(text);
        QCOMPARE(capped.text, text.left(keptUnits));
        QCOMPARE(capped.cut, cut);
        // The warning spells out the number 1000, so a change of the cap has to change this text
        // as well.
        QCOMPARE(MultiLineText::capWarning(),
            QStringLiteral("⚠️ الحد الأقصى للوصف 1000 حرف — تم اقتصاص الزائد."));
    }

    // The first line takes the base height of 44 and each further one adds 20, up to six lines: 44
    // + 5 * 20 = 144. No text is as high as one line, and twelve lines stay at 144 instead of
    // growing to 264.
    void multiLineGrowth_data()
    {
        QTest::addColumn<int>("visualLines");
        QTest::addColumn<double>("height");
        QTest::newRow("one line") << 1 << 44.0;
        QTest::newRow("no text") << 0 << 44.0;
        QTest::newRow("three lines") << 3 << 44.0 + 2 * 20.0;
        // Three short lines and one that wraps twice: six visual lines, the largest height.
        QTest::newRow("six lines") << 6 << 44.0 + 5 * 20.0;
        QTest::newRow("beyond the largest") << 12 << 44.0 + 5 * 20.0;
    }

    void multiLineGrowth()
    {
        QFETCH(int, visualLines);
        QFETCH(double, height);
        QCOMPARE(MultiLineText::grownHeight(44.0, 20.0, visualLines), height);
        // A difference of half a unit counts as the same height and a whole unit as a new one,
        // whether the field grows or shrinks; the threshold lies between the two.
        QVERIFY(!MultiLineText::isNewHeight(height, height + 0.5));
        QVERIFY(MultiLineText::isNewHeight(height, height - 1.0));
    }

    // Only the number at the start of the text counts. Reading stops at the first sign that cannot
    // continue it, so "12abc" gives 12 and "1.2.3" gives 1.2, and a text that does not begin with
    // a number gives 0.
    void prices_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("price");
        QTest::newRow("digits") << "4200" << 4200.0;
        QTest::newRow("digits then letters") << "12abc" << 12.0;
        QTest::newRow("digits then a currency") << "1450 ر.س" << 1450.0;
        QTest::newRow("decimal") << "49.5 $" << 49.5;
        QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("leading white space") << "  75" << 75.0;
        QTest::newRow("no leading digits") << "سعر 12" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        // Arabic-Indic digits and the Arabic decimal separator must read like their Latin
        // counterparts, mixed with no other change to the rules.
        QTest::newRow("arabic-indic digits") << "١٢٥٠" << 1250.0;
        QTest::newRow("arabic decimal separator") << "٣٫٥" << 3.5;
        // 400 nines exceed what a double can hold, about 1.8e308. The result is the largest finite
        // value, not infinity.
        QTest::newRow("too large saturates") << QString(400, u'9') << std::numeric_limits<double>::max();
        // This is 10^-401, below the smallest double above zero, so it becomes 0 instead of being
        // taken for an error.
        QTest::newRow("too small reads as 0") << QStringLiteral("0.") + QString(400, u'0') + u'1' << 0.0;
        // Saturation must depend on the value and not on the number of digits: 401 digits here
        // still make 7.
        QTest::newRow("leading zeros do not saturate") << QString(400, u'0') + QStringLiteral("7") << 7.0;
    }

    void prices()
    {
        QFETCH(QString, typed);
        QFETCH(double, price);
        QCOMPARE(AddProductForm::parsePrice(typed), price);
    }

    // The checks run in a fixed order, and the first that applies decides: allowance, then name
    // and price, then picture, then the save itself. Each row breaks one rule while earlier ones
    // hold, except the first, which breaks several to show that the allowance comes before the
    // rest.
    void saveSequence_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("pictureRow");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<SaveStep>("step");
        QTest::newRow("allowance of 0 blocks even empty fields") << 0 << 0 << ""
                                                                 << "" << true << "" << SaveStep::LimitReachedPanel;
        QTest::newRow("allowance used up") << 10 << 10 << "a"
                                           << "1" << true << "/p.jpg" << SaveStep::LimitReachedPanel;
        QTest::newRow("beyond the allowance") << 12 << 10 << "a"
                                              << "1" << true << "" << SaveStep::LimitReachedPanel;
        QTest::newRow("blank name") << 1 << 10 << " \t "
                                    << "1" << true << "/p.jpg" << SaveStep::MissingRequiredFields;
        QTest::newRow("blank price") << 1 << 10 << "a"
                                     << "  " << false << "" << SaveStep::MissingRequiredFields;
        // The reminder appears only when the form has a picture row and no picture was picked. The
        // blanks around the name do not make it count as blank.
        QTest::newRow("no picture picked") << 1 << 10 << " a "
                                           << "1" << true << "" << SaveStep::ImageNudge;
        QTest::newRow("networks has no picture row") << 1 << 10 << "a"
                                                     << "1" << false << "" << SaveStep::FinalSave;
        // With 9 products out of 10 the tenth may still be saved; the limit applies from total
        // equal to allowed onwards.
        QTest::newRow("picture picked") << 9 << 10 << "a"
                                        << "1" << true << "/p.jpg" << SaveStep::FinalSave;
    }

    void saveSequence()
    {
        QFETCH(int, total);
        QFETCH(int, allowed);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(bool, pictureRow);
        QFETCH(QString, picture);
        QFETCH(SaveStep, step);
        // The braces fill the argument by position. Total and allowed are both numbers, so
        // swapping them would compile and quietly reverse the limit.
        QCOMPARE(AddProductForm::nextSaveStep({ total, allowed, name, price, pictureRow, picture }), step);
    }

    // The state alone does not settle the title. hasFailed remembers an earlier failure, so that
    // during a retry the dialog keeps the failure title while the button already shows the waiting
    // text.
    void deleteDialogStates_data()
    {
        QTest::addColumn<ProductListTexts::DeleteDialogState>("state");
        QTest::addColumn<bool>("hasFailed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("enabled");
        using State = ProductListTexts::DeleteDialogState;
        QTest::newRow("asking") << State::Confirming << false << "⚠️ تأكيد حذف منتج"
                                << "نعم، احذف" << true;
        QTest::newRow("waiting") << State::Deleting << false << "⚠️ تأكيد حذف منتج"
                                 << "⏳ جاري الحذف..." << false;
        QTest::newRow("failed") << State::Failed << true << "❌ فشل أمر الحذف"
                                << "إعادة المحاولة" << true;
        QTest::newRow("waiting on a retry") << State::Deleting << true << "❌ فشل أمر الحذف"
                                            << "⏳ جاري الحذف..." << false;
    }

    void deleteDialogStates()
    {
        QFETCH(ProductListTexts::DeleteDialogState, state);
        QFETCH(bool, hasFailed);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        QFETCH(bool, enabled);
        const auto texts = ProductListTexts::deleteDialog(state, hasFailed);
        QCOMPARE(texts.title, title);
        QCOMPARE(texts.confirmButton, confirm);
        QCOMPARE(texts.buttonsEnabled, enabled);
        // The cancel text is the same in every state; it is switched off together with the confirm
        // button while the deletion runs.
        QCOMPARE(texts.cancelButton, QStringLiteral("إلغاء الأمر"));
        QVERIFY(!texts.body.isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included at the end because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
