#pragma once

#include "httpchannel.h"

// A channel that keeps what was sent and answers when the test says so.
class FakeHttpChannel : public HttpChannel {
    Q_OBJECT
public:
    struct Sent {
        QUrl url;
        QByteArray contentType;
        QByteArray body;
    };
    using HttpChannel::HttpChannel;

    QList<Sent> sent;
    int timeLimitMs = 0;

    bool isBusy() const override { return m_busy; }
    bool get(const QUrl &url) override { return record({ url, {}, {} }); }
    bool post(const QUrl &url, const QByteArray &contentType, const QByteArray &body) override
    {
        return record({ url, contentType, body });
    }
    void setTimeLimitMs(int ms) override { timeLimitMs = ms; }

    void respond(int result, int status, const QByteArray &body)
    {
        m_busy = false;
        emit completed(result, status, {}, body);
    }

private:
    bool m_busy = false;

    bool record(const Sent &request)
    {
        if (m_busy)
            return false;
        m_busy = true;
        sent.append(request);
        return true;
    }
};
