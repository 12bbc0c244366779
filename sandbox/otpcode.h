#pragma once

#include <QString>

// A one-time code "sent" over WhatsApp; the sandbox's outbox lists them.
class OtpCode {
public:
    qint64 id = 0;
    QString phone;
    QString countryCode;
    QString code;
    QString purpose;
    QString route;
    qint64 sentAtMs = 0;
    qint64 expiresAtMs = 0;
    int attempts = 0;
    bool used = false;
};
