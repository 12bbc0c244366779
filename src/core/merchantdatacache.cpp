#include "merchantdatacache.h"

#include "jsonread.h"

MerchantDataCache::Json MerchantDataCache::filterRecords(const Json *entries)
{
    Json kept = Json::array();
    if (!entries || !entries->is_array())
        return kept;
    for (const Json &entry : *entries) {
        if (!entry.is_object() || entry.empty())
            continue;
        const Json *fields = JsonRead::member(entry, "fields");
        const Json &data = fields ? *fields : entry;
        if (data.is_object() && !data.empty())
            kept.push_back(entry);
    }
    return kept;
}

MerchantDataCache::Records MerchantDataCache::noRecords() { return std::make_shared<const Json>(Json::array()); }

void MerchantDataCache::applyAnswer(const Json &answer)
{
    cache_products = std::make_shared<const Json>(filterRecords(JsonRead::member(answer, "products")));
    cache_complaints = std::make_shared<const Json>(filterRecords(JsonRead::member(answer, "complaints")));
    cache_orders = std::make_shared<const Json>(filterRecords(JsonRead::member(answer, "orders")));
    cache_employee_status = JsonRead::flag(answer, "employee_status", false);
    cache_business_name = JsonRead::text(answer, "business_name", QStringLiteral(" Kavora"));
    cache_package_expiry = JsonRead::text(answer, "package_expiry", QStringLiteral("غير محدد"));
    cache_remaining_chats = JsonRead::wholeNumber(answer, "remaining_chats", 0);
    cache_total_chats_all_time = JsonRead::wholeNumber(answer, "total_chats_all_time", 0);
    cache_total_products = JsonRead::wholeNumber(answer, "total_products", static_cast<int>(cache_products->size()));
    cache_max_products_allowed = JsonRead::wholeNumber(answer, "max_products_allowed", 0);
    is_cache_valid = true;
}

void MerchantDataCache::clear() { *this = MerchantDataCache {}; }
