/*
 * Gathers what the assistant needs to know about the merchant and writes it as the JSON to post.
 * fromMerchant copies the values out of ApiManager into plain fields, and body reads nothing but
 * those fields, so later changes in ApiManager do not reach a request already made.
 */
#include "assistantrequest.h"

#include "apimanager.h"
#include "chatcontext.h"
#include "jsonread.h"

AssistantRequest
AssistantRequest::fromMerchant(ApiManager &api, const QString &message, int context, const Json &extraData)
{
    AssistantRequest request;
    request.message = message.trimmed();
    request.context_id = context;
    request.session_id = api.session_id();
    request.phone_number = api.user_phone();
    request.user_sector = api.user_sector();
    request.country_code = api.user_country_code();
    request.is_first_time = api.is_first();
    request.max_products = api.cache_max_products_allowed();
    request.business_name = api.cache_business_name();
    request.profile = api.load_merchant_profile_cache();
    // Only whether there are products is sent, not the products themselves.
    request.has_cached_products = !api.cache_products()->empty();
    request.package_expiry = api.cache_package_expiry();
    request.remaining_chats = api.cache_remaining_chats();
    request.employee_active = api.cache_employee_status();
    request.total_all_time_chats = api.cache_total_chats_all_time();
    request.current_total_products = api.cache_total_products();
    request.extra_data = extraData;
    return request;
}

AssistantRequest::Json AssistantRequest::body() const
{
    // Stands in for the address, working hours and delivery coverage when the profile has none to
    // give.
    const QString unknown = QStringLiteral("غير محدد");
    const auto text = [](const QString &value) { return JsonRead::toStdString(value); };
    // An ordered object writes its keys in the order they are first assigned, so the order of the
    // lines below is the order in the posted body.
    Json body = Json::object();
    // Trimmed here too, for a request whose fields were filled without fromMerchant.
    body["message"] = text(message.trimmed());
    body["context_id"] = context_id;
    body["session_id"] = text(session_id);
    body["phone_number"] = text(phone_number);
    body["user_sector"] = text(user_sector);
    body["country_code"] = text(country_code);
    body["is_first_time"] = is_first_time;
    body["MAX_PRODUCT"] = max_products;
    body["NAME"] = text(business_name);
    body["is_ubdate"] = JsonRead::flag(profile, "is_updated", false);
    body["adress"] = text(JsonRead::text(profile, "address", unknown));
    body["working_hours"] = text(JsonRead::text(profile, "working_hours", unknown));
    body["delivery_coverage"] = text(JsonRead::text(profile, "delivery_coverage", unknown));
    body["has_cached_products"] = has_cached_products;
    body["package_expiry"] = text(package_expiry);
    body["remaining_chats"] = remaining_chats;
    body["employee_active"] = employee_active;
    body["total_all_time_chats"] = total_all_time_chats;
    body["current_total_products"] = current_total_products;
    // In other contexts the key is left out altogether, not sent as null or as an empty object.
    if (ChatContext::carriesTargetProduct(context_id))
        body["target_product"] = extra_data;
    return body;
}
