/*
 * Describes each sector's product form as data and packs the entered values by that same
 * description. fieldSet picks the builder for a sector, and detailsMap later walks the resulting
 * set, so a field added to a builder reaches the details by itself if its sentAs is filled. Pass
 * detailsMap the set the values were entered for: ids in values that the set does not mention are
 * left out.
 */
#include "sectorfields.h"

#include "jsonread.h"

namespace SectorFields {

namespace {

    const QStringList currencies = { QStringLiteral("ر.س"), QStringLiteral("ر.ي"), QStringLiteral("$") };

    // The id decides the kind, by its presence in textareaFields, and doubles as the key the value
    // is sent under. A new id is single-line until it is listed there.
    Field textInput(const QString &id, const QString &placeholder)
    {
        const FieldKind kind = textareaFields().contains(id) ? FieldKind::MultiLine : FieldKind::SingleLine;
        return { id, kind, placeholder, {}, id };
    }

    // Unlike a text input, a dropdown names its details key separately; an empty sentAs keeps its
    // value from being sent by itself.
    Field dropdown(const QString &id, const QString &label, const QStringList &options, const QString &sentAs)
    {
        return { id, FieldKind::Dropdown, label, options, sentAs };
    }

    // textareaFields holds the same literal, and that match is what makes this field multi-line.
    // Change both together.
    const QString specialOffer = QStringLiteral("special offer_detiles");

    FieldSet honey()
    {
        FieldSet set;
        set.namePlaceholder = QStringLiteral("🍯 اسم منتج العسل (مثال: عسل سدر)...");
        set.pricePlaceholder = QStringLiteral("💰 سعر الكيلو (ر.س)...");
        set.nameKey = QStringLiteral("product_name");
        // Honey has its own price key, where furniture and housewares use "price".
        set.priceKey = QStringLiteral("price per kg");
        set.fields = {
            textInput(QStringLiteral("description"), QStringLiteral("📝 وصف منتج العسل (الجودة، المنشأ)...")),
            textInput(specialOffer, QStringLiteral("🎁 العرض الترويجي الخاص إن وجد...")),
        };
        return set;
    }

    FieldSet cars()
    {
        FieldSet set;
        set.namePlaceholder = QStringLiteral("🚗 اسم وموديل السيارة...");
        set.pricePlaceholder = QStringLiteral("💰 السعر...");
        set.nameKey = QStringLiteral("brand_model");
        set.priceKey = QStringLiteral("price");
        // The list order is the order of the form. Currency is a dropdown, so it is sent even when
        // the merchant leaves it alone, as the first of the currencies.
        set.fields = {
            textInput(QStringLiteral("year"), QStringLiteral("📅 سنة الصنع (مثال: 2024)...")),
            textInput(QStringLiteral("mileage"),
                QStringLiteral("🛣️ الممشى الحالي (مثال: 20000km)...")),
            dropdown(QStringLiteral("currency"),
                QStringLiteral("💵 اختر عملة البيع:"),
                currencies,
                QStringLiteral("currency")),
            textInput(QStringLiteral("description"), QStringLiteral("📝 وصف السيارة وتفاصيل الفحص...")),
        };
        return set;
    }

    FieldSet networks()
    {
        FieldSet set;
        set.namePlaceholder = QStringLiteral("📶 اسم كرت الشحن / الباقة...");
        set.pricePlaceholder = QStringLiteral("💰 سعر الكرت الحالي...");
        set.nameKey = QStringLiteral("card_name");
        set.priceKey = QStringLiteral("card_praice");
        // The one form that turns the picture off; the others keep the default of true.
        set.hasPicture = false;
        // The backend's own text has two spaces after the first word.
        set.fields = { textInput(QStringLiteral("card_description"), QStringLiteral("📝 وصف  الكرت...")) };
        return set;
    }

    FieldSet furniture()
    {
        FieldSet set;
        set.namePlaceholder = QStringLiteral("🛋️ اسم قطعة الأثاث...");
        set.pricePlaceholder = QStringLiteral("💰 السعر...");
        set.nameKey = QStringLiteral("product_name");
        set.priceKey = QStringLiteral("price");
        // available_colors is missing from textareaFields, so it is a single line between two
        // multi-line inputs.
        set.fields = {
            textInput(QStringLiteral("description"), QStringLiteral("📝 وصف الأثاث ومقاساته...")),
            textInput(QStringLiteral("available_colors"), QStringLiteral("🎨 الألوان المتاحة...")),
            textInput(specialOffer, QStringLiteral("📉 العرض المتاح إن وجد...")),
        };
        return set;
    }

    FieldSet housewares()
    {
        FieldSet set;
        set.namePlaceholder = QStringLiteral("🍳 اسم الأداة المنزلية (مثال: طقم أواني فاخر)...");
        set.pricePlaceholder = QStringLiteral("💰 السعر الحالي (ر.ي)...");
        set.nameKey = QStringLiteral("product_name");
        set.priceKey = QStringLiteral("price");
        set.fields = {
            textInput(QStringLiteral("description"),
                QStringLiteral("📝 وصف الأداة المنزلية (المواد، السعة، المزايا)...")),
            textInput(specialOffer, QStringLiteral("🎁 العرض الترويجي الخاص إن وجد...")),
        };
        return set;
    }

    // Builds one of two forms that share their keys, the type dropdown and the currency.
    // PHONE_TYPE_ACCESSORY gives the short form; any other number gives the smartphone one.
    FieldSet phones(int phoneType)
    {
        FieldSet set;
        set.pricePlaceholder = QStringLiteral("💰 سعر الجهاز...");
        set.nameKey = QStringLiteral("phone_model");
        set.priceKey = QStringLiteral("price");
        set.hasProductTypeSwitch = true;
        // The empty last argument keeps the product type out of the details: it shapes the form
        // and is not sent. It has to stay first, ahead of the fields that depend on it.
        set.fields = { dropdown(QString::fromLatin1(PHONE_PRODUCT_TYPE),
            QStringLiteral("🏷️ نوع المنتج:"),
            { QStringLiteral("📱 هاتف ذكي"), QStringLiteral("🎧 ملحق") },
            {}) };
        const Field currency = dropdown(QStringLiteral("currency"),
            QStringLiteral("💵 عملة البيع:"),
            currencies,
            QStringLiteral("currency"));
        // Returns before joinedValues is filled, so an accessory's details have no "condition"
        // key.
        if (phoneType == PHONE_TYPE_ACCESSORY) {
            set.namePlaceholder = QStringLiteral("🎧 اسم الملحق...");
            set.fields << currency << textInput(QStringLiteral("description"), QStringLiteral("📝 وصف الملحق..."));
            return set;
        }
        set.namePlaceholder = QStringLiteral("📱 اسم الهاتف الذكي...");
        // Grade and status have no details key of their own; they are sent through the joined
        // value below.
        set.fields << currency
                   << textInput(QStringLiteral("storage"), QStringLiteral("💾 سعة التخزين (مثال: 256 جيجا)..."))
                   << textInput(QStringLiteral("ram"),
                          QStringLiteral("🧠 ذاكرة الرام (مثال: 8 جيجا)..."))
                   << dropdown(QStringLiteral("phone_grade"),
                          QStringLiteral("✨ تقييم النظافة:"),
                          { QStringLiteral("ممتاز"), QStringLiteral("جيد جداً"), QStringLiteral("جيد") },
                          {})
                   << dropdown(QStringLiteral("phone_status"),
                          QStringLiteral("🏷️ حالة الاستخدام:"),
                          { QStringLiteral("جديد"), QStringLiteral("مستخدم") },
                          {})
                   << textInput(QStringLiteral("description"),
                          QStringLiteral("📝 وصف الهاتف اي معلومات اضافية ان وجدت..."));
        // Status comes before grade here, though the form shows them the other way round. With
        // both dropdowns untouched, "condition" is "جديد - ممتاز". The ids must match the
        // dropdowns above, as an unknown id would add an empty part.
        set.joinedValues = { { QStringLiteral("condition"),
            { QStringLiteral("phone_status"), QStringLiteral("phone_grade") },
            QStringLiteral(" - ") } };
        return set;
    }

    // An entry in values wins even when it is an empty string. Without one, a dropdown falls back
    // to its first option, the one the form shows selected, and a text input or an unknown id
    // gives an empty string.
    QString valueOf(const FieldSet &set, const QHash<QString, QString> &values, const QString &id)
    {
        const auto typed = values.constFind(id);
        if (typed != values.constEnd())
            return *typed;
        const Field *field = set.field(id);
        return field && field->kind == FieldKind::Dropdown && !field->options.isEmpty() ? field->options.first()
                                                                                        : QString();
    }

} // namespace

// The pointer leads into this set's own list, so it must not outlive the set or a change to its
// fields. Null when no field has the id.
const Field *FieldSet::field(const QString &id) const
{
    for (const Field &candidate : fields) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

QStringList FieldSet::textFieldIds() const
{
    QStringList ids;
    for (const Field &candidate : fields) {
        // Takes everything but dropdowns, so both single-line and multi-line inputs count. For
        // cars this gives year, mileage and description.
        if (candidate.kind != FieldKind::Dropdown)
            ids << candidate.id;
    }
    return ids;
}

// Each key here needs its branch in fieldSet; one without a branch would get the empty form.
const QStringList &sectorKeys()
{
    static const QStringList keys = { QStringLiteral("honey"),
        QStringLiteral("cars"),
        QStringLiteral("networks"),
        QStringLiteral("furniture"),
        QStringLiteral("phones"),
        QStringLiteral("housewares") };
    return keys;
}

const QStringList &textareaFields()
{
    static const QStringList ids = { QStringLiteral("description"),
        QStringLiteral("card_description"),
        QStringLiteral("special offer_detiles") };
    return ids;
}

// The match is exact, case included: "Cars" falls through to the empty form.
FieldSet fieldSet(const QString &sector, int phoneType)
{
    if (sector == u"honey")
        return honey();
    if (sector == u"cars")
        return cars();
    if (sector == u"networks")
        return networks();
    if (sector == u"furniture")
        return furniture();
    if (sector == u"phones")
        return phones(phoneType);
    if (sector == u"housewares")
        return housewares();
    // A default set has no keys, fields or joined values, so detailsMap makes an empty object of
    // it. hasPicture remains true.
    return {};
}

nlohmann::json
detailsMap(const FieldSet &set, const QString &name, const QString &price, const QHash<QString, QString> &values)
{
    // Made an object from the start, so a set without keys is written as {} and not as null.
    nlohmann::json map = nlohmann::json::object();
    // Writing a key twice keeps the later value, so keys within one form have to differ.
    const auto put = [&map](const QString &key, const QString &value) {
        map[JsonRead::toStdString(key)] = JsonRead::toStdString(value);
    };
    if (!set.nameKey.isEmpty())
        put(set.nameKey, name);
    if (!set.priceKey.isEmpty())
        put(set.priceKey, price);
    // Fields nobody filled in are sent as well. A car named "X" at "5000" with only the year
    // "2024" typed still gets empty "mileage" and "description" values and the first currency.
    for (const Field &field : set.fields) {
        if (!field.sentAs.isEmpty())
            put(field.sentAs, valueOf(set, values, field.id));
    }
    // Reads the parts by field id, not by details key, so it can use fields that are not sent on
    // their own.
    for (const JoinedValue &joined : set.joinedValues) {
        QStringList parts;
        for (const QString &id : joined.fieldIds)
            parts << valueOf(set, values, id);
        // The separator stays even beside an empty part: an empty first part and "b" give " - b".
        put(joined.key, parts.join(joined.separator));
    }
    return map;
}

QByteArray
detailsText(const FieldSet &set, const QString &name, const QString &price, const QHash<QString, QString> &values)
{
    return JsonRead::dump(detailsMap(set, name, price, values));
}

} // namespace SectorFields
