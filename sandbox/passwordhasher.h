#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Salted PBKDF2-SHA256 digests for passwords and security answers; the clear text is never stored. A digest costs
// a few hundred milliseconds on purpose, so requests have them worked out on a worker thread (`digestAll`).
class PasswordHasher {
public:
    static constexpr int iterations = 100000;

    // A secret to hash with its salt, and the digest once worked out.
    struct Work {
        QString secret;
        QByteArray salt;
        QByteArray digest;
    };

    static QByteArray newSalt();
    static QByteArray digest(const QString &secret, const QByteArray &salt);
    static QList<Work> digestAll(QList<Work> work);
    // The same, each digest on a thread of its own, for callers that wait for them.
    static QList<Work> digestAllAtOnce(QList<Work> work);
    // An account's password and security answer, each with a new salt, worked out at once.
    static QList<Work> accountDigests(const QString &password, const QString &securityAnswer);
    // Constant time, so the answer's timing tells nothing about how close a guess was.
    static bool sameDigest(const QByteArray &actual, const QByteArray &expected);
    static bool matches(const QString &secret, const QByteArray &salt, const QByteArray &expected);
};
