#include "passwordhasher.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
// Enough to be honest about hashing while keeping a reset of the seeded merchants quick.
constexpr int iterations = 4096;
constexpr int digestLength = 32;
}

QByteArray PasswordHasher::newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return salt;
}

QByteArray PasswordHasher::digest(const QString &secret, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
        secret.toUtf8(),
        salt,
        iterations,
        digestLength);
}

bool PasswordHasher::matches(const QString &secret, const QByteArray &salt, const QByteArray &expected)
{
    const QByteArray actual = digest(secret, salt);
    if (actual.size() != expected.size() || expected.isEmpty())
        return false;
    // Constant time, so the answer's timing tells nothing about how close a guess was.
    int difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= actual[i] ^ expected[i];
    return difference == 0;
}
