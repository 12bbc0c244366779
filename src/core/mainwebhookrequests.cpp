#include "mainwebhookrequests.h"

#include "jsonread.h"

#include <initializer_list>

using JsonRead::toStdString;

namespace MainWebhookRequests {

namespace {

    // A session value under the name a route gives it: the same phone is "user_phone" in the
    // store-data routes and "phone" in the linking ones, the sector "user_sector" in one route.
    struct SessionField {
        const char *name;
        QString MerchantSession::*value;
    };

    constexpr SessionField SESSION_ID { "session_id", &MerchantSession::session_id };
    constexpr SessionField USER_PHONE { "user_phone", &MerchantSession::phone };
    constexpr SessionField SECTOR { "sector", &MerchantSession::sector };
    constexpr SessionField USER_SECTOR { "user_sector", &MerchantSession::sector };
    constexpr SessionField PHONE { "phone", &MerchantSession::phone };
    constexpr SessionField COUNTRY_CODE { "country_code", &MerchantSession::country_code };

    // The envelope and, after it, the session's fields in the order given.
    Json request(const char *route, const Sender &sender, std::initializer_list<SessionField> fields = {})
    {
        Json body = Json::object();
        body["route"] = route;
        body["secret_token"] = toStdString(sender.secretToken);
        for (const SessionField &field : fields)
            body[field.name] = toStdString(sender.session.*field.value);
        return body;
    }

    // Most store-data routes open with the same three.
    Json storeRequest(const char *route, const Sender &sender)
    {
        return request(route, sender, { SESSION_ID, USER_PHONE, SECTOR });
    }

} // namespace

Json login(const Sender &sender, const QString &phone, const QString &password, const QString &countryCode)
{
    Json body = request("login", sender);
    body["phone"] = toStdString(phone);
    body["password"] = toStdString(password);
    body["country_code"] = toStdString(countryCode);
    return body;
}

Json registration(const Sender &sender, const Registration &registration)
{
    Json body = request("register", sender);
    body["owner_name"] = toStdString(registration.owner_name);
    body["business_name"] = toStdString(registration.business_name);
    body["sector"] = toStdString(registration.sector);
    body["phone"] = toStdString(registration.phone);
    body["password"] = toStdString(registration.password);
    body["question_index"] = registration.question_index;
    body["security_answer"] = toStdString(registration.security_answer);
    body["country_code"] = toStdString(registration.country_code);
    return body;
}

Json requestOtp(const Sender &sender, const QString &countryCode, const QString &phoneNumber)
{
    Json body = request("request-otp", sender);
    body["country_code"] = toStdString(countryCode);
    body["phone_number"] = toStdString(phoneNumber);
    return body;
}

Json requestOtpToLogin(const Sender &sender,
    const QString &countryCode,
    const QString &phoneNumber,
    const QString &password)
{
    Json body = request("request-otp-login", sender);
    body["country_code"] = toStdString(countryCode);
    body["phone_number"] = toStdString(phoneNumber);
    body["password"] = toStdString(password);
    return body;
}

Json verifyOtp(const Sender &sender, const QString &countryCode, const QString &phoneNumber, const QString &otpCode)
{
    Json body = request("verify-otp", sender);
    body["country_code"] = toStdString(countryCode);
    body["phone_number"] = toStdString(phoneNumber);
    body["otp_code"] = toStdString(otpCode);
    return body;
}

Json addInstantiate(const Sender &sender)
{
    return request("add-instantiate", sender, { PHONE, SESSION_ID, SECTOR, COUNTRY_CODE });
}

Json refreshQr(const Sender &sender) { return request("refresh-qr", sender, { PHONE, SESSION_ID }); }

Json checkAuth(const Sender &sender) { return request("check-auth", sender, { PHONE, SESSION_ID }); }

Json productsGet(const Sender &sender, const QString &sector)
{
    Sender forSector = sender;
    forSector.session.sector = sector;
    return storeRequest("products-get", forSector);
}

Json productAdd(const Sender &sender, const Product &product)
{
    Json body = storeRequest("product-add", sender);
    body["product_name"] = toStdString(product.product_name);
    body["price"] = product.price;
    body["details"] = toStdString(product.details);
    body["image_url"] = toStdString(product.image_url);
    return body;
}

Json productDelete(const Sender &sender, qint64 productId)
{
    Json body = request("product-delete", sender, { SESSION_ID, SECTOR });
    body["product_id"] = productId;
    return body;
}

Json profilePayload(const ProfileUpdate &update, const QString &countryCode)
{
    Json profile = Json::object();
    profile["business_name"] = toStdString(update.business_name);
    profile["business_phone"] = toStdString(update.business_phone);
    profile["whatsapp_linked"] = toStdString(update.whatsapp_linked);
    profile["management_phone"] = toStdString(update.management_phone);
    profile["address"] = toStdString(update.address);
    profile["working_hours"] = toStdString(update.working_hours);
    profile["financial_info"] = toStdString(update.financial_info);
    profile["has_delivery"] = update.has_delivery;
    profile["delivery_coverage"] = toStdString(update.delivery_coverage);
    profile["additional_info"] = toStdString(update.additional_info);
    profile["warranty_info"] = toStdString(update.warranty_info);
    profile["country_code"] = toStdString(countryCode);
    return profile;
}

Json merchantProfileUpdate(const Sender &sender, const Json &profilePayload)
{
    Json body = storeRequest("merchant-profile-update", sender);
    body.update(profilePayload);
    return body;
}

Json rechargeRequest(const Sender &sender, const RechargeRequest::Fields &fields, const RechargeFigures &figures)
{
    Json body = storeRequest("recharge-request", sender);
    body["request_type"] = toStdString(fields.type);
    body["package_name"] = toStdString(fields.packageName);
    body["chat_count"] = fields.chatCount;
    body["transaction_id"] = toStdString(fields.transactionId);
    body["network_name"] = toStdString(fields.networkName);
    body["max_products_allowed"] = fields.dbLimit;
    body["now_data_count"] = figures.max_products_allowed;
    body["remaining_chats"] = figures.remaining_chats;
    return body;
}

Json employeeToggle(const Sender &sender, bool active)
{
    Json body = request("employee-toggle", sender, { USER_SECTOR, SESSION_ID, USER_PHONE });
    body["employee_status"] = active;
    return body;
}

Json logoUpdate(const Sender &sender, const QString &logoUrl)
{
    Json body = storeRequest("logo-update", sender);
    body["logo_url"] = toStdString(logoUrl);
    return body;
}

Json logout(const Sender &sender) { return storeRequest("logout", sender); }

} // namespace MainWebhookRequests
