#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One row of the products list: what its card shows, read from the product's record once, when
// the row's batch is shown, and read by every role of the row after that.
struct ProductRow {
    // False for a record that makes no card: its row draws nothing.
    bool isCard = false;
    QString title;
    QString price;
    QString details;
    QString imageUrl;
    // The id the delete request is sent with, read also from a record that makes no card.
    std::optional<qint64> productId;

    static ProductRow of(const nlohmann::ordered_json &record);
};
