/*
 * Ends a download's reply once and checks an address's scheme and host.
 */
#include "downloadservice.h"

void DownloadReply::complete(Outcome outcome, int status, const QByteArray &body)
{
    if (m_completed)
        return;
    // Set before the signal, so a slot calling complete again reports nothing.
    m_completed = true;
    emit finished(outcome, status, body);
    deleteLater();
}

bool DownloadService::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
