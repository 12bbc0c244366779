/*
 * Derives and compares salted PBKDF2 digests. Batches travel as `Work` lists, each digest landing
 * beside its own secret and salt, so list order is kept.
 */
#include "passwordhasher.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>

namespace {
constexpr int digestLength = 32;
}

QByteArray PasswordHasher::newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    // `fillRange` writes whole 32-bit words, here 16 / 4 = 4; a length that is no multiple of 4
    // would leave its tail uninitialized.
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

QList<PasswordHasher::Work> PasswordHasher::digestAll(QList<Work> work)
{
    for (Work &item : work)
        item.digest = digest(item.secret, item.salt);
    return work;
}

QList<PasswordHasher::Work> PasswordHasher::digestAllAtOnce(QList<Work> work)
{
    // Edits the items in place and returns once the last one is done.
    QtConcurrent::blockingMap(work, [](Work &item) { item.digest = digest(item.secret, item.salt); });
    return work;
}

QList<PasswordHasher::Work> PasswordHasher::accountDigests(const QString &password, const QString &securityAnswer)
{
    // Password first, answer second. The answer is trimmed, so a later check has to trim too.
    return digestAllAtOnce({ { password, newSalt(), {} }, { securityAnswer.trimmed(), newSalt(), {} } });
}

bool PasswordHasher::sameDigest(const QByteArray &actual, const QByteArray &expected)
{
    // An empty expected digest matches nothing, not even an empty actual one.
    if (actual.size() != expected.size() || expected.isEmpty())
        return false;
    // Constant time, so the answer's timing tells nothing about how close a guess was.
    int difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= actual[i] ^ expected[i];
    return difference == 0;
}

bool PasswordHasher::matches(const QString &secret, const QByteArray &salt, const QByteArray &expected)
{
    return sameDigest(digest(secret, salt), expected);
}
