#include "merchantdatacache.h"

#include "jsonread.h"

namespace {

// The kept entries of an answer's array, moved out of it.
MerchantDataCache::Json takenRecords(MerchantDataCache::Json &answer, const char *key)
{
    MerchantDataCache::Json kept = MerchantDataCache::Json::array();
    const MerchantDataCache::Json *entries = JsonRead::member(answer, key);
    if (!entries || !entries->is_array())
        return kept;
    for (MerchantDataCache::Json &entry : answer[key]) {
        if (MerchantDataCache::isKeptRecord(entry))
            kept.push_back(std::move(entry));
    }
    return kept;
}

} // namespace

bool MerchantDataCache::isKeptRecord(const Json &entry)
{
    if (!entry.is_object() || entry.empty())
        return false;
    const Json *fields = JsonRead::member(entry, "fields");
    const Json &data = fields ? *fields : entry;
    return data.is_object() && !data.empty();
}

MerchantDataCache::Json MerchantDataCache::filterRecords(const Json *entries)
{
    Json kept = Json::array();
    if (!entries || !entries->is_array())
        return kept;
    for (const Json &entry : *entries) {
        if (isKeptRecord(entry))
            kept.push_back(entry);
    }
    return kept;
}

MerchantDataCache::Records MerchantDataCache::noRecords() { return std::make_shared<const CompactRecords>(); }

std::shared_ptr<const CustomerRecord::RecordDates> MerchantDataCache::noDates()
{
    return std::make_shared<const CustomerRecord::RecordDates>();
}

void MerchantDataCache::applyAnswer(Json answer)
{
    Json complaints = takenRecords(answer, "complaints");
    Json orders = takenRecords(answer, "orders");
    // The dates are read while the records are parsed.
    cache_complaint_dates = std::make_shared<const CustomerRecord::RecordDates>(complaints);
    cache_order_dates = std::make_shared<const CustomerRecord::RecordDates>(orders);
    // Kept compact, each record let go as it is written: ten thousand parsed records take about
    // four times their text, their compact form less than the text.
    cache_products = std::make_shared<const CompactRecords>(takenRecords(answer, "products"));
    cache_complaints = std::make_shared<const CompactRecords>(std::move(complaints));
    cache_orders = std::make_shared<const CompactRecords>(std::move(orders));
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
