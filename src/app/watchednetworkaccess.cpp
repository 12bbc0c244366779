/*
 * Sends each request as the base class does, then shows its reply to the watcher, if set.
 */
#include "watchednetworkaccess.h"

QNetworkReply *WatchedNetworkAccess::createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body)
{
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, body);
    if (m_watcher)
        m_watcher(reply);
    return reply;
}
