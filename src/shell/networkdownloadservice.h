#pragma once

#include "downloadservice.h"

class QNetworkAccessManager;

// Downloads over the app's one network access manager.
class NetworkDownloadService : public DownloadService {
    Q_OBJECT
public:
    explicit NetworkDownloadService(QNetworkAccessManager *network, QObject *parent = nullptr);

    DownloadReply *get(const Request &request) override;

private:
    QNetworkAccessManager *m_network;
};
