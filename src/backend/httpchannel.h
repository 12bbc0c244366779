#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

// One HTTP request at a time. Completion carries the transport outcome (numbered as in
// FailureMessages::TransportOutcome), the HTTP status, the headers and the body.
class HttpChannel : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using QObject::QObject;

    virtual bool isBusy() const = 0;
    // False when the request cannot even be started (the channel is busy or the address is unusable).
    virtual bool get(const QUrl &url) = 0;
    virtual bool post(const QUrl &url, const QByteArray &contentType, const QByteArray &body) = 0;
    // Drops the request in flight: no completion follows and the channel is free at once.
    virtual void abort() = 0;
    // Milliseconds a whole request may take before it ends as a time-out; 0 sets no limit.
    virtual void setTimeLimitMs(int ms) = 0;
    // Milliseconds a request may go without a byte moving either way before it ends as a time-out;
    // 0 sets no limit. For transfers whose length depends on the uplink, not on the server. The bytes of
    // the body already on their way are also given the time they need to drain at a slow uplink.
    virtual void setNoProgressLimitMs(int ms) = 0;
    // An answer body larger than this ends the request as "body size limit exceeded".
    virtual void setBodyLimitBytes(qint64 bytes) = 0;

signals:
    void completed(int result, int status, const HttpChannel::Headers &headers, const QByteArray &body);
};
