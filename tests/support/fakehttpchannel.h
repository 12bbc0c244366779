#pragma once

#include "failuremessages.h"
#include "httpchannel.h"
#include "timer.h"

#include <memory>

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
    int noProgressLimitMs = 0;
    qint64 bodyLimitBytes = 0;
    int aborted = 0;

    bool isBusy() const override { return m_busy; }
    bool get(const QUrl &url) override { return record({ url, {}, {} }); }
    bool post(const QUrl &url, const QByteArray &contentType, const QByteArray &body) override
    {
        return record({ url, contentType, body });
    }
    void setTimeLimitMs(int ms) override { timeLimitMs = ms; }
    void setNoProgressLimitMs(int ms) override { noProgressLimitMs = ms; }
    void setBodyLimitBytes(qint64 bytes) override { bodyLimitBytes = bytes; }
    void abort() override
    {
        if (m_busy)
            ++aborted;
        m_busy = false;
        if (m_timeLimit)
            m_timeLimit->stop();
    }

    // Answers the request in flight; a dropped (aborted) request gets no answer, as on the network.
    void respond(int result, int status, const QByteArray &body)
    {
        if (!m_busy)
            return;
        m_busy = false;
        if (m_timeLimit)
            m_timeLimit->stop();
        emit completed(result, status, {}, body);
    }

    // From now on a request left unanswered ends as a time-out once `clock` has moved by the
    // channel's time limit, as the network channel ends one on its own timer.
    void keepTimeLimitOn(Clock *clock)
    {
        m_timeLimit = std::make_unique<Timer>(clock, nullptr);
        connect(m_timeLimit.get(), &Timer::timeout, this, [this] { respond(FailureMessages::Timeout, 0, {}); });
    }

private:
    bool m_busy = false;
    std::unique_ptr<Timer> m_timeLimit;

    bool record(const Sent &request)
    {
        if (m_busy)
            return false;
        m_busy = true;
        sent.append(request);
        if (m_timeLimit && timeLimitMs > 0)
            m_timeLimit->start(timeLimitMs);
        return true;
    }
};
