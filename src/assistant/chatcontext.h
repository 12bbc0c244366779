#pragma once

#include "assistantentry.h"

#include <QStringList>
#include <nlohmann/json.hpp>

// Where the assistant was opened from (the contexts screens name through AssistantEntry); sent
// as "context_id" and stored with each message.
namespace ChatContext {

using enum AssistantEntry::Context;

// The quick suggestions a context opens with; none for a value outside the enumeration.
QStringList chips(int context, bool isFirst);
// The product conversations send their product as "target_product".
bool carriesTargetProduct(int context);
// In ADD_PRODUCT the assistant needs the product's name and price before a message goes out.
bool lacksProductDetails(int context, const nlohmann::ordered_json &extraData);

inline const QString MISSING_PRODUCT_DETAILS_TOAST
    = QStringLiteral("يرجى إدخال اسم وسعر المنتج ليتمكن Movari-AI من مساعدتك بدقة،.");

} // namespace ChatContext
