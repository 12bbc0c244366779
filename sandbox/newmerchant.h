#pragma once

#include "passwordhasher.h"

#include <QString>

#include <nlohmann/json.hpp>

// What it takes to open an account: the registration form, or a seeded demo account with its figures.
class NewMerchant {
public:
    QString phone;
    QString countryCode;
    QString ownerName;
    QString businessName;
    QString sector;
    QString password;
    int questionIndex = 1;
    QString securityAnswer;
    // The digests of the password and the answer, in that order, when already worked out; the store hashes the
    // clear text otherwise.
    QList<PasswordHasher::Work> hashed;
    QString sessionId;
    bool isFirst = true;
    bool linked = false;
    bool employeeStatus = false;
    qint64 remainingChats = 0;
    qint64 totalChatsAllTime = 0;
    qint64 maxProductsAllowed = 0;
    QString packageExpiry;
    QString logoUrl;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
};
