#pragma once

#include <QString>

// The package expiry as the backend sends it ("2025-03-01", "01-03-2025", with an optional
// "HH:MM[:SS]" and an AM/PM mark), read as UTC. It has its own rules: the recharge screen reads
// dates differently.
namespace PackageExpiry {

// Unix seconds, or -1 for a form it does not know (and for a date outside the calendar).
qint64 parse_expiry_to_unix(const QString &text);

} // namespace PackageExpiry
