#pragma once

#include "httpchannel.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;

class NetworkHttpChannel : public HttpChannel {
    Q_OBJECT
public:
    explicit NetworkHttpChannel(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~NetworkHttpChannel() override;

    bool isBusy() const override { return !m_reply.isNull(); }
    bool get(const QUrl &url) override;
    bool post(const QUrl &url, const QByteArray &contentType, const QByteArray &body) override;
    void setTimeLimitMs(int ms) override { m_timeLimitMs = ms; }

    static int transportOutcomeFor(QNetworkReply::NetworkError error);

private:
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeLimit;
    int m_timeLimitMs = 0;
    bool m_timedOut = false;

    bool start(QNetworkReply *reply);
    void finish();
};
