#pragma once

#include "deploymentsettings.h"

#include <QStringList>
#include <QUrl>

// Which addresses the app hands to the phone to open: https addresses, and those under the
// build's own bases (the click-to-chat and store-market addresses) whatever their scheme.
// Anything else (javascript:, file:, intent:, data:, a bare path, http from outside) is refused.
namespace AddressPolicy {

bool mayOpen(const QUrl &address, const QStringList &trustedBases);
// The bases of a build whose addresses are opened as they are.
QStringList trustedBases(const DeploymentSettings &settings);

} // namespace AddressPolicy
