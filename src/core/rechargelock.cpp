/*
 * Keeps a lockout across restarts as one unlock time in the merchant's folder: lock() writes it,
 * and isLocked() compares it with the caller's time and deletes the file once it no longer locks.
 */
#include "rechargelock.h"

#include "atomicfile.h"
#include "corelogging.h"

#include <QtEndian>

namespace RechargeLock {

namespace {
    constexpr qsizetype UNLOCK_TIME_BYTES = 8;
}

bool lock(const std::optional<DataFolder> &folder, qint64 nowUnixSeconds)
{
    if (!folder)
        return false;
    QByteArray bytes(UNLOCK_TIME_BYTES, Qt::Uninitialized);
    // A negative time counts as 0, since the unsigned cast would turn it into a huge one.
    qToLittleEndian<quint64>(static_cast<quint64>(qMax<qint64>(nowUnixSeconds, 0) + LOCKOUT_SECONDS), bytes.data());
    return AtomicFile::write(folder->filePath(DataFolder::RECHARGE_LOCK_FILE), bytes);
}

bool isLocked(const std::optional<DataFolder> &folder, qint64 nowUnixSeconds)
{
    if (!folder || !folder->exists(DataFolder::RECHARGE_LOCK_FILE))
        return false;
    const auto bytes = AtomicFile::read(folder->filePath(DataFolder::RECHARGE_LOCK_FILE));
    if (bytes && bytes->size() >= UNLOCK_TIME_BYTES) {
        const auto unlockAt = qFromLittleEndian<quint64>(bytes->constData());
        // Locked at 1000, the unlock time is 8200: 8199 is still locked, 8200 isn't.
        if (static_cast<quint64>(qMax<qint64>(nowUnixSeconds, 0)) < unlockAt)
            return true;
    } else {
        qCWarning(lcCore) << "ignoring an unreadable recharge lock";
    }
    folder->remove(DataFolder::RECHARGE_LOCK_FILE);
    return false;
}

} // namespace RechargeLock
