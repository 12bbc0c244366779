#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// A merchant account as the backend keeps it.
class Merchant {
public:
    qint64 id = 0;
    QString phone;
    QString countryCode;
    QString ownerName;
    QString businessName;
    QString sector;
    QByteArray passwordSalt;
    QByteArray passwordDigest;
    // The session the merchant was found by, when found by one.
    QString sessionId;
    bool isFirst = true;
    bool linked = false;
    std::optional<qint64> qrIssuedAtMs;
    bool employeeStatus = false;
    qint64 remainingChats = 0;
    qint64 totalChatsAllTime = 0;
    qint64 maxProductsAllowed = 0;
    QString packageExpiry;
    QString logoUrl;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
};
