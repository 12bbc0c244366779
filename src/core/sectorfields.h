#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

// The inputs of the add-product form for a merchant's sector, and the details text that packs their values.
// Field ids are the record keys the backend keeps as the product's columns and the products list reads back.
namespace SectorFields {

enum class FieldKind { SingleLine, MultiLine, Dropdown };

struct Field {
    QString id;
    FieldKind kind = FieldKind::SingleLine;
    // The placeholder of a text input, the label line above a dropdown.
    QString placeholder;
    // A dropdown's options in order; the first is selected when the field is built.
    QStringList options;
    // The details key its value is sent under; empty when the value is not sent on its own.
    QString sentAs;
};

// A details value made of other fields' values, in the order given, joined by the separator.
struct JoinedValue {
    QString key;
    QStringList fieldIds;
    QString separator;
};

struct FieldSet {
    QString namePlaceholder;
    QString pricePlaceholder;
    // Details keys of the fixed name and price fields; empty for a sector outside the six, which sends neither.
    QString nameKey;
    QString priceKey;
    bool hasPicture = true;
    // True for the phones sector: its first field is the product type dropdown, which rebuilds the rest.
    bool hasProductTypeSwitch = false;
    // The sector fields in the order they are built (the type dropdown included for phones).
    QList<Field> fields;
    QList<JoinedValue> joinedValues;

    const Field *field(const QString &id) const;
    // Field ids of the text inputs, in order, as they join the focus chain after name and price.
    QStringList textFieldIds() const;
};

inline constexpr const char *PHONE_PRODUCT_TYPE = "phone_product_type";
inline constexpr int PHONE_TYPE_SMARTPHONE = 0;
inline constexpr int PHONE_TYPE_ACCESSORY = 1;
inline constexpr double TEXTAREA_MAX_EXTRA_LINES = 5.0;

const QStringList &sectorKeys();
// Field ids that are always multi-line.
const QStringList &textareaFields();

// The form of a sector; phoneType picks the phones sector's product type (0 smartphone, 1 accessory) and is
// ignored elsewhere. A sector outside the six gets empty placeholders and no sector field.
FieldSet fieldSet(const QString &sector, int phoneType = PHONE_TYPE_SMARTPHONE);

// Every key of the sector's form with the value typed or chosen: values maps a field id to a text input's text
// as typed or a dropdown's selected option text; a field missing from it counts as empty (a dropdown as its
// first option).
nlohmann::json
detailsMap(const FieldSet &set, const QString &name, const QString &price, const QHash<QString, QString> &values);

// The details map as compact JSON with keys ascending, every value a string and non-ASCII written as UTF-8.
QByteArray
detailsText(const FieldSet &set, const QString &name, const QString &price, const QHash<QString, QString> &values);

} // namespace SectorFields
