#pragma once

#include "merchant.h"
#include "newmerchant.h"
#include "otpcode.h"
#include "storedfile.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

class QSqlQuery;

// The sandbox's whole state in one SQLite file: accounts, catalogue, customer records, codes sent and files.
class SandboxStore {
public:
    SandboxStore();
    ~SandboxStore();
    SandboxStore(const SandboxStore &) = delete;
    SandboxStore &operator=(const SandboxStore &) = delete;

    bool open(const QString &path, QString &error);
    // Whether the database holds merchants in the form this sandbox writes; a database kept from an older
    // sandbox (other columns, cheaper password digests) is seeded anew instead.
    bool holdsCurrentData();
    void recreateSchema();
    bool beginTransaction();
    bool commit();
    // Whether a row was written since the demo data was last seeded, so a reset that would change nothing can be
    // skipped; a database kept from an earlier run counts as changed.
    bool changedSinceSeeding();
    void markSeeded();

    std::optional<Merchant> merchantByPhone(const QString &phone, const QString &countryCode);
    std::optional<Merchant> merchantByPhone(const QString &phone);
    std::optional<Merchant> merchantBySession(const QString &sessionId);
    qint64 addMerchant(const NewMerchant &merchant);
    // A merchant may be signed in on several devices; each sign-in is a session of its own.
    void addSession(qint64 merchantId, const QString &sessionId);
    void removeSession(const QString &sessionId);
    void setIsFirst(qint64 merchantId, bool isFirst);
    void setLinkState(qint64 merchantId, bool linked, std::optional<qint64> qrIssuedAtMs);
    void setEmployeeStatus(qint64 merchantId, bool active);
    void setLogoUrl(qint64 merchantId, const QString &logoUrl);
    void setProfile(qint64 merchantId, const nlohmann::ordered_json &profile, const QString &businessName);

    // The backend keeps a catalogue per sector, each product with the columns its sector's form sends.
    qint64 addProduct(qint64 merchantId,
        const QString &sector,
        const QString &layout,
        const nlohmann::ordered_json &columns,
        const std::optional<QString> &details,
        const QString &imageUrl);
    bool deleteProduct(qint64 merchantId, const QString &sector, qint64 productId);
    // Counts every sector: the allowance is the merchant's, not a catalogue's.
    qint64 productCount(qint64 merchantId);
    nlohmann::ordered_json products(qint64 merchantId, const QString &sector, const QString &filesBaseUrl);

    void addCustomerRecord(qint64 merchantId, const QString &kind, const nlohmann::ordered_json &record);
    nlohmann::ordered_json customerRecords(qint64 merchantId, const QString &kind);

    qint64 addOtp(const OtpCode &code);
    std::optional<OtpCode> latestOtp(const QString &phone, const QString &countryCode, const QString &purpose = {});
    int otpCountSince(const QString &phone, const QString &countryCode, qint64 sinceMs);
    void countOtpAttempt(qint64 otpId);
    void markOtpUsed(qint64 otpId);
    std::vector<OtpCode> outbox();

    void addRechargeRequest(qint64 merchantId, const nlohmann::ordered_json &request);
    // Whether any merchant already sent a recharge request with this payment reference (compared trimmed).
    bool hasRechargeTransaction(const QString &transactionId);
    void addPushToken(const QString &storeId, const QString &token);

    void addFile(const StoredFile &file);
    std::optional<StoredFile> file(const QString &collectionId, const QString &recordId, const QString &fileName);

    // For the stores of single endpoints that keep tables of their own in the same database.
    QSqlQuery run(const QString &sql, const QVariantList &values = {});

private:
    std::optional<Merchant> merchantWhere(const QString &condition, const QVariantList &values);
    qint64 rowsWritten();

    QString m_connectionName;
    std::optional<qint64> m_rowsWrittenWhenSeeded;
};
