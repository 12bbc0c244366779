#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class HttpChannel;

// The main webhook's one channel and the requests waiting for it. One request is out at a time;
// the next goes out once the answer to the one before has been handled, so a handler may post a
// follow-up (the reload after a product change) that goes first.
class RequestQueue : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    struct Request {
        std::string route;
        Json payload;
        // What the answer's handler needs and the answer does not carry (the logo address a
        // "logo-update" announces), so overlapping requests never share a slot.
        QString context;
        // Runs once the request is over: after its answer (whatever it was) with true, or with
        // false when it was dropped unanswered.
        std::function<void(bool answered)> after;
    };
    enum class Place { Back, Front };
    // Hands over the request with the channel's completion; runs while no other request can go out.
    using AnswerHandler = std::function<void(const Request &, int result, int status, const QByteArray &body)>;

    RequestQueue(HttpChannel *channel, QUrl address, QObject *parent = nullptr);

    void setAnswerHandler(AnswerHandler handler) { m_onAnswer = std::move(handler); }
    void post(Request request, Place place = Place::Back);
    // Drops the request in flight (no answer to it will be handled) and every queued one, and
    // hands them back, oldest first, so their waits can be ended.
    std::vector<Request> cancelAll();

    bool isIdle() const { return !m_inFlight && m_queue.empty(); }
    std::size_t queuedCount() const { return m_queue.size(); }

private:
    HttpChannel *m_channel;
    QUrl m_address;
    AnswerHandler m_onAnswer;
    std::deque<Request> m_queue;
    std::optional<Request> m_inFlight;
    // Counts sends, so a failure deferred for one request never ends a later one.
    quint64 m_sent = 0;
    bool m_handling = false;

    void sendNext();
    void onCompleted(int result, int status, const QByteArray &body);
};
