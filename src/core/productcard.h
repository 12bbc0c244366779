#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

// What the products list shows for one product record of the backend. The record's data lies under "fields"
// when that is an object, else at its top level; keys are matched without regard to case and a null value
// counts as absent.
class ProductCard {
public:
    using Json = nlohmann::ordered_json;

    QString title;
    QString price;
    // "" when the card has no details line.
    QString details;
    // "" when the card has no picture.
    QString imageUrl;
    // The id the delete request is sent with; a card without one offers no delete.
    std::optional<qint64> productId;
    // The product as the assistant is told about it: "product_id", "product_name", "price", "description",
    // "image_url", in that order.
    Json assistantProduct;

    // No card for an empty record, nor for one whose "fields" is empty.
    static std::optional<ProductCard> fromRecord(const Json &record);

    // Record keys that feed the details line, with their labels, in the order the backend names them.
    static const QList<QPair<QString, QString>> FIELD_TRANSLATIONS;
    // A networks merchant's cards have no picture and no assistant action.
    static bool isNetworksSector(const QString &sector);

    // The lookups the card is made of; lowered is the record's data with lower-cased keys and no null values.
    static Json lowerCasedData(const Json &record);
    static QString titleOf(const Json &lowered);
    static QString priceOf(const Json &lowered);
    static QString imageUrlOf(const Json &lowered);
    // Walks the data's keys in their stored order, so the line follows the backend's column order.
    static QString detailsLineOf(const Json &data);
    // The top-level "id", else "ID", whichever first holds a whole number (also one sent as text).
    static std::optional<qint64> productIdOf(const Json &record);
};
