/*
 * Decides whether an address may be opened, comparing normalized forms of the address and of each
 * base. Https passes once the general refusals are behind it; other schemes need a matching base.
 */
#include "addresspolicy.h"

#include <algorithm>

namespace AddressPolicy {

namespace {

    bool isUnder(const QUrl &url, const QUrl &base)
    {
        // An empty or hostless base matches nothing. An unwritten port is -1, so it equals only
        // another unwritten port.
        return base.isValid() && !base.host().isEmpty() && url.scheme() == base.scheme() && url.host() == base.host()
            && url.port() == base.port() && url.path().startsWith(base.path());
    }

} // namespace

bool mayOpen(const QUrl &address, const QStringList &trustedBases)
{
    // A parent reference must not climb out of a trusted base.
    const QUrl url = address.adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return std::ranges::any_of(trustedBases,
        [&url](const QString &base) { return isUnder(url, QUrl(base).adjusted(QUrl::NormalizePathSegments)); });
}

QStringList trustedBases(const DeploymentSettings &settings)
{
    return { settings.CLICK_TO_CHAT_BASE, settings.MARKET_LINK_BASE };
}

} // namespace AddressPolicy
