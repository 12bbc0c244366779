#pragma once

#include "httpchannel.h"

#include <QNetworkReply>
#include <QPointer>

class Clock;
class QNetworkAccessManager;
class Timer;

class NetworkHttpChannel : public HttpChannel {
    Q_OBJECT
public:
    // Above a catalogue of ten thousand products with their details, far below what a phone can hold.
    static constexpr qint64 DEFAULT_BODY_LIMIT_BYTES = 64LL * 1024 * 1024;

    // The slowest uplink a body is given time to drain at once it has been handed to the socket
    // (8 kbit/s, below a poor 2G uplink's): see onUploadProgress.
    static constexpr qint64 MIN_UPLINK_BYTES_PER_SECOND = 1024;

    // The time limits run on `clock`, or on the system's time without one.
    explicit NetworkHttpChannel(QNetworkAccessManager *network, QObject *parent = nullptr, Clock *clock = nullptr);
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
    Clock *m_clock;
    Timer *m_timeLimit;
    Timer *m_noProgressLimit;
    int m_timeLimitMs = 0;
    int m_noProgressLimitMs = 0;
    qint64 m_bodyLimitBytes = DEFAULT_BODY_LIMIT_BYTES;
    int m_abortedWith = 0;
    qint64 m_startedMs = 0;

    bool start(QNetworkReply *reply);
    void endWith(int outcome);
    void restartNoProgressLimit(qint64 allowanceMs = 0);
    void onUploadProgress(qint64 sent);
    void onDownloadProgress(qint64 received, qint64 total);
    void finish();
    void release(QNetworkReply *reply);
};
