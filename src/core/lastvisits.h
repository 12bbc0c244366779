#pragma once

#include "datafolder.h"

#include <optional>

// last_visits.cfg, in the signed-in merchant's folder: when the merchant last opened the orders and complaints
// log and the conversation viewer, in Unix seconds. What came in after a visit is new until the next one, so
// the file follows the merchant: another merchant on the same device has a file of their own, and a merchant
// without a folder keeps no visits (nothing is ever new for them).
namespace LastVisits {

enum class Place { OrdersLog, Conversations };

// The last visit to a place; none when the merchant never opened it on this device or the file does not read.
std::optional<qint64> lastVisit(const std::optional<DataFolder> &folder, Place place);

// Records a visit, keeping the other place's; the file is written whole, later (AtomicFile::writeLater), as the
// place opens. Nothing without a folder.
void recordVisit(const std::optional<DataFolder> &folder, Place place, qint64 unixSeconds);

} // namespace LastVisits
