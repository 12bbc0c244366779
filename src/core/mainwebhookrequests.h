#pragma once

#include "merchantsession.h"
#include "rechargerequest.h"

#include <QString>
#include <nlohmann/json.hpp>

// The bodies the app posts to the main webhook, a builder per route. Every body opens with "route"
// and "secret_token"; a route of the signed-in merchant then carries the session's fields under the
// names and in the places the backend reads them there, and the route's own fields follow.
namespace MainWebhookRequests {

using Json = nlohmann::ordered_json;

// Who sends: the deployment's token and the signed-in merchant.
struct Sender {
    QString secretToken;
    MerchantSession session;
};

struct Registration {
    QString owner_name;
    QString business_name;
    QString sector;
    QString phone;
    QString password;
    int question_index = 0;
    QString security_answer;
    QString country_code;
};

struct Product {
    QString product_name;
    double price = 0.0;
    QString details;
    // Empty for a product without a picture.
    QString image_url;
};

// What a save of the store profile hands the client: the eleven values the backend keeps and the
// form's own state, kept beside them in the profile cache and never sent.
struct ProfileUpdate {
    QString business_name;
    QString business_phone;
    QString whatsapp_linked;
    QString management_phone;
    QString address;
    QString working_hours;
    QString financial_info;
    bool has_delivery = false;
    QString delivery_coverage;
    QString additional_info;
    QString warranty_info;
    Json ui_state;
};

// The cached figures a recharge request reports beside what the merchant asks for.
struct RechargeFigures {
    int max_products_allowed = 0;
    int remaining_chats = 0;
};

Json login(const Sender &sender, const QString &phone, const QString &password, const QString &countryCode);
Json registration(const Sender &sender, const Registration &registration);
Json requestOtp(const Sender &sender, const QString &countryCode, const QString &phoneNumber);
Json requestOtpToLogin(const Sender &sender,
    const QString &countryCode,
    const QString &phoneNumber,
    const QString &password);
Json verifyOtp(const Sender &sender, const QString &countryCode, const QString &phoneNumber, const QString &otpCode);

Json addInstantiate(const Sender &sender);
Json refreshQr(const Sender &sender);
Json checkAuth(const Sender &sender);

// The store's data for `sector`, which the reloads take from the session.
Json productsGet(const Sender &sender, const QString &sector);
Json productAdd(const Sender &sender, const Product &product);
Json productDelete(const Sender &sender, qint64 productId);
// The profile as the backend keeps it and the profile cache holds it until the answer: the eleven
// values and the merchant's country code.
Json profilePayload(const ProfileUpdate &update, const QString &countryCode);
Json merchantProfileUpdate(const Sender &sender, const Json &profilePayload);
Json rechargeRequest(const Sender &sender, const RechargeRequest::Fields &fields, const RechargeFigures &figures);
Json employeeToggle(const Sender &sender, bool active);
Json logoUpdate(const Sender &sender, const QString &logoUrl);
Json logout(const Sender &sender);

} // namespace MainWebhookRequests
