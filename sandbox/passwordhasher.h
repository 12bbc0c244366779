#pragma once

#include <QByteArray>
#include <QString>

// Salted PBKDF2 digests for passwords and security answers; the clear text is never stored.
class PasswordHasher {
public:
    static QByteArray newSalt();
    static QByteArray digest(const QString &secret, const QByteArray &salt);
    static bool matches(const QString &secret, const QByteArray &salt, const QByteArray &expected);
};
