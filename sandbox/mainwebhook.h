#pragma once

#include "httpresponse.h"
#include "merchant.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

class SandboxStore;

// The main webhook: one POST endpoint whose "route" field names the operation. Answers carry exactly the fields
// the app reads; failures carry an Arabic text a merchant can act on.
class MainWebhook {
public:
    MainWebhook(SandboxStore &store, QString secretToken, int linkDelayMs);

    static bool knowsRoute(const QString &route);
    void setFilesBaseUrl(const QString &baseUrl);
    HttpResponse handle(const nlohmann::ordered_json &request);

private:
    using Json = nlohmann::ordered_json;
    using Handler = Json (MainWebhook::*)(const Json &);

    static const std::map<QString, Handler> &routeTable();

    Json login(const Json &request);
    Json registerMerchant(const Json &request);
    Json requestOtp(const Json &request);
    Json requestOtpLogin(const Json &request);
    Json verifyOtp(const Json &request);
    Json addInstantiate(const Json &request);
    Json refreshQr(const Json &request);
    Json checkAuth(const Json &request);
    Json productsGet(const Json &request);
    Json productAdd(const Json &request);
    Json productDelete(const Json &request);
    Json merchantProfileUpdate(const Json &request);
    Json rechargeRequest(const Json &request);
    Json employeeToggle(const Json &request);
    Json logoUpdate(const Json &request);
    Json logout(const Json &request);

    std::optional<Merchant> authorize(const Json &request, const char *phoneKey) const;
    bool isConnected(const Merchant &merchant);
    Json issueLinkCode(const Merchant &merchant, bool asDataUrl);
    Json sendOtp(const QString &phone, const QString &countryCode, const QString &purpose, const QString &route);
    QString withFilesBase(const QString &address) const;
    QString withoutFilesBase(const QString &address) const;

    static Json failure(const QString &error);
    static Json otpFailure(const QString &message);
    static Json sessionFailure();
    static QString countryCode(const Json &request, const char *key);
    static QString catalogueSector(const Json &request, const Merchant &merchant);
    static bool isValidPhone(const QString &phone);

    SandboxStore &m_store;
    QString m_secretToken;
    int m_linkDelayMs;
    QString m_filesBaseUrl;
};
