#pragma once

#include "httpresponse.h"
#include "merchant.h"
#include "passwordhasher.h"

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
    // One-time codes one phone may be sent within the window.
    void setCodeLimit(int codes) { m_codeLimit = codes; }
    // The secrets a request has checked or stored, with their salts, so their digests can be worked out off the
    // event loop and handed to `handle`. Empty for requests without a secret.
    QList<PasswordHasher::Work> passwordWork(const nlohmann::ordered_json &request) const;
    HttpResponse handle(const nlohmann::ordered_json &request, const QList<PasswordHasher::Work> &hashed = {});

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

    bool passwordMatches(const QString &password, const Merchant &merchant) const;

    SandboxStore &m_store;
    // The digests of the request being handled.
    QList<PasswordHasher::Work> m_hashed;
    QString m_secretToken;
    int m_linkDelayMs;
    int m_codeLimit = 5;
    QString m_filesBaseUrl;
};
