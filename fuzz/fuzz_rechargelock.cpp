#include "atomicfile.h"
#include "fuzzenvironment.h"
#include "rechargelock.h"

#include <QtEndian>

// Any bytes as recharge_lock.dat: the screen is locked exactly while the unlock time the file
// holds lies ahead, and a file that does not lock is gone afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const DataFolder folder(FuzzEnvironment::get().folder());
    const QByteArray bytes = fuzzBytes(data, size);
    FUZZ_REQUIRE(AtomicFile::write(folder.filePath(DataFolder::RECHARGE_LOCK_FILE), bytes));
    const qint64 now = 1798000000;
    const bool locked = RechargeLock::isLocked(folder, now);
    if (bytes.size() >= 8) {
        const quint64 unlock = qFromLittleEndian<quint64>(bytes.constData());
        FUZZ_REQUIRE(locked == (unlock > quint64(now)));
    } else {
        FUZZ_REQUIRE(!locked);
    }
    FUZZ_REQUIRE(locked == folder.exists(DataFolder::RECHARGE_LOCK_FILE));
    folder.remove(DataFolder::RECHARGE_LOCK_FILE);
    return 0;
}
