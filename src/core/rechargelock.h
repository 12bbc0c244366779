#pragma once

#include "datafolder.h"

// recharge_lock.dat: after an accepted recharge request the merchant sends no other one for two hours.
// The file holds the unlock time in Unix seconds as an unsigned 64-bit little-endian integer, and exists
// only while a lockout runs or until the next test finds it expired. It belongs to the merchant who sent the
// request and lives in that merchant's folder; without a folder there is none.
namespace RechargeLock {

inline constexpr qint64 LOCKOUT_SECONDS = qint64 { 2 } * 60 * 60;

// Starts the lockout: the unlock time is now + LOCKOUT_SECONDS. False without a folder or when the file could
// not be written.
bool lock(const std::optional<DataFolder> &folder, qint64 nowUnixSeconds);

// The test made when the recharge screen starts (_check_lockout_timer): true while the unlock time lies ahead.
// An expired lock, and a file that cannot be read or is shorter than 8 bytes, count as no lockout and are deleted.
bool isLocked(const std::optional<DataFolder> &folder, qint64 nowUnixSeconds);

} // namespace RechargeLock
