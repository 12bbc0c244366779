/*
 * Checks an address against AddressPolicy and the stored bases before openAllowedUrl gets it; a
 * refusal logs the scheme alone.
 */
#include "platform.h"

#include "addresspolicy.h"
#include "platformlogging.h"

bool Platform::openUrl(const QUrl &url)
{
    if (!AddressPolicy::mayOpen(url, m_trustedAddressBases)) {
        qCWarning(lcPlatform) << "refused to open an address of scheme" << url.scheme();
        return false;
    }
    return openAllowedUrl(url);
}

void Platform::setTrustedAddressBases(const QStringList &bases) { m_trustedAddressBases = bases; }
