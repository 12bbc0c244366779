#pragma once

#include "httpchannel.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;

class NetworkHttpChannel : public HttpChannel {
    Q_OBJECT
public:
    // Above a catalogue of ten thousand products with their details, far below what a phone can hold.
    static constexpr qint64 DEFAULT_BODY_LIMIT_BYTES = 64LL * 1024 * 1024;

    explicit NetworkHttpChannel(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~NetworkHttpChannel() override;

    bool isBusy() const override { return !m_reply.isNull(); }
    bool get(const QUrl &url) override;
    bool post(const QUrl &url, const QByteArray &contentType, const QByteArray &body) override;
    void abort() override;
    void setTimeLimitMs(int ms) override { m_timeLimitMs = ms; }
    void setNoProgressLimitMs(int ms) override { m_noProgressLimitMs = ms; }
    void setBodyLimitBytes(qint64 bytes) override { m_bodyLimitBytes = bytes; }

    static int transportOutcomeFor(QNetworkReply::NetworkError error);

private:
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeLimit;
    QTimer m_noProgressLimit;
    int m_timeLimitMs = 0;
    int m_noProgressLimitMs = 0;
    qint64 m_bodyLimitBytes = DEFAULT_BODY_LIMIT_BYTES;
    int m_abortedWith = 0;

    bool start(QNetworkReply *reply);
    void endWith(int outcome);
    void onProgress();
    void onDownloadProgress(qint64 received, qint64 total);
    void finish();
    void release(QNetworkReply *reply);
};
