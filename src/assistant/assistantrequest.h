#pragma once

#include <QString>
#include <nlohmann/json.hpp>

class ApiManager;

// The body posted to the assistant webhook. The backend reads its fields by name and in this
// order, misspellings ("adress", "is_ubdate") included.
struct AssistantRequest {
    using Json = nlohmann::ordered_json;

    QString message;
    int context_id = 0;
    QString session_id;
    QString phone_number;
    QString user_sector;
    QString country_code;
    bool is_first_time = false;
    int max_products = 0;
    QString business_name;
    // The merchant profile cache: "is_updated", "address", "working_hours", "delivery_coverage".
    Json profile = Json::object();
    bool has_cached_products = false;
    QString package_expiry;
    int remaining_chats = 0;
    bool employee_active = false;
    int total_all_time_chats = 0;
    int current_total_products = 0;
    // The extra data of open_chat, sent as "target_product" in the product contexts only.
    Json extra_data = Json::object();

    // A snapshot of the merchant's data at the moment of sending; `message` is stripped here.
    static AssistantRequest fromMerchant(ApiManager &api, const QString &message, int context, const Json &extraData);

    Json body() const;
};
