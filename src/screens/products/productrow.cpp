/*
 * Copies a record's id and, when the record makes a card, its texts and picture address; otherwise
 * those strings stay empty.
 */
#include "productrow.h"

#include "productcard.h"

ProductRow ProductRow::of(const nlohmann::ordered_json &record)
{
    ProductRow row;
    row.productId = ProductCard::productIdOf(record);
    if (const auto card = ProductCard::fromRecord(record)) {
        row.isCard = true;
        row.title = card->title;
        row.price = card->price;
        row.details = card->details;
        row.imageUrl = card->imageUrl;
    }
    return row;
}
