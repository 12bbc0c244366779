#pragma once

#include "compactrecords.h"
#include "customerrecord.h"

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

// The merchant's store as the last successful "products-get" answer described it.
// Records are kept whole and in the backend's key order.
class MerchantDataCache {
public:
    using Json = nlohmann::ordered_json;
    // An array of records kept compact, shared with the lists that show it.
    using Records = CompactRecords::Shared;

    Records cache_products = noRecords();
    Records cache_complaints = noRecords();
    Records cache_orders = noRecords();
    // Their dates, read once as the answer lands, for the log that sorts them every time it opens.
    std::shared_ptr<const CustomerRecord::RecordDates> cache_complaint_dates = noDates();
    std::shared_ptr<const CustomerRecord::RecordDates> cache_order_dates = noDates();
    bool cache_employee_status = false;
    QString cache_business_name;
    QString cache_package_expiry;
    int cache_remaining_chats = 0;
    int cache_total_chats_all_time = 0;
    int cache_total_products = 0;
    int cache_max_products_allowed = 0;
    bool is_cache_valid = false;

    // Takes a successful answer's arrays and figures. The logo address and the profile are
    // read by their owners from the same answer. The records are moved out of the answer, not
    // copied: a caller done with it moves it in.
    void applyAnswer(Json answer);
    void clear();

    // Keeps an entry only when it and its data are non-empty objects.
    static Json filterRecords(const Json *entries);
    static Records noRecords();
    static bool isKeptRecord(const Json &entry);
    static std::shared_ptr<const CustomerRecord::RecordDates> noDates();
};
