#pragma once

#include <QObject>

class ApiManager;
class Platform;
class QNetworkAccessManager;

// Registers the device's push token with the merchant-chat webhook once per session.
class NotificationManager : public QObject {
    Q_OBJECT
public:
    NotificationManager(ApiManager *api, Platform *platform, QNetworkAccessManager *network, QObject *parent = nullptr);

private:
    ApiManager *m_api;
    Platform *m_platform;
    QNetworkAccessManager *m_network;
};
