/*
 * Lets a test hold downloads open: get() queues an unfinished reply, and respond() completes the
 * queued replies in the order they were asked for.
 */
#pragma once

#include "downloadservice.h"

#include <QList>
#include <QPointer>

// Keeps every request and answers when the test says so.
class FakeDownloadService : public DownloadService {
    Q_OBJECT
public:
    using DownloadService::DownloadService;

    QList<Request> requests;

    DownloadReply *get(const Request &request) override
    {
        // A refused address gives null and is kept neither in requests nor among the waiting
        // replies.
        if (!isFetchable(request.url))
            return nullptr;
        requests.append(request);
        auto *reply = new DownloadReply(this);
        m_pending.append(reply);
        return reply;
    }

    int pending() const
    {
        int count = 0;
        for (const auto &reply : m_pending)
            count += reply ? 1 : 0;
        return count;
    }

    // Answers the oldest request still waiting; false when none waits.
    bool respond(DownloadReply::Outcome outcome, int status, const QByteArray &body = {})
    {
        while (!m_pending.isEmpty()) {
            QPointer<DownloadReply> reply = m_pending.takeFirst();
            if (reply) {
                reply->complete(outcome, status, body);
                return true;
            }
        }
        return false;
    }

private:
    // A QPointer turns null when its reply is deleted, so dead entries stay here until respond()
    // passes over them; pending() leaves them out.
    QList<QPointer<DownloadReply>> m_pending;
};
