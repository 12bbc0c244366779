#include "merchantdatacache.h"

#include "jsonread.h"

namespace {

// A parsed object or array holds room for up to twice its members, which the parser grew it by;
// kept for as long as the store's records are, ten thousand products would keep a quarter more
// than they hold.
void shrinkToFit(MerchantDataCache::Json &value)
{
    if (value.is_object())
        value.get_ref<MerchantDataCache::Json::object_t &>().shrink_to_fit();
    else if (value.is_array())
        value.get_ref<MerchantDataCache::Json::array_t &>().shrink_to_fit();
    else
        return;
    for (MerchantDataCache::Json &member : value)
        shrinkToFit(member);
}

// The kept entries of an answer's array, moved out of it.
MerchantDataCache::Records takenRecords(MerchantDataCache::Json &answer, const char *key)
{
    auto kept = std::make_shared<MerchantDataCache::Json>(MerchantDataCache::Json::array());
    const MerchantDataCache::Json *entries = JsonRead::member(answer, key);
    if (!entries || !entries->is_array())
        return kept;
    for (MerchantDataCache::Json &entry : answer[key]) {
        if (MerchantDataCache::isKeptRecord(entry))
            kept->push_back(std::move(entry));
    }
    shrinkToFit(*kept);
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

MerchantDataCache::Records MerchantDataCache::noRecords() { return std::make_shared<const Json>(Json::array()); }

std::shared_ptr<const CustomerRecord::RecordDates> MerchantDataCache::noDates()
{
    return std::make_shared<const CustomerRecord::RecordDates>();
}

void MerchantDataCache::applyAnswer(Json answer)
{
    cache_products = takenRecords(answer, "products");
    cache_complaints = takenRecords(answer, "complaints");
    cache_orders = takenRecords(answer, "orders");
    cache_complaint_dates = std::make_shared<const CustomerRecord::RecordDates>(cache_complaints);
    cache_order_dates = std::make_shared<const CustomerRecord::RecordDates>(cache_orders);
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
