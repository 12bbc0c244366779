#include "notificationmanager.h"

NotificationManager::NotificationManager(ApiManager *api,
    Platform *platform,
    QNetworkAccessManager *network,
    QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_platform(platform)
    , m_network(network)
{
}
