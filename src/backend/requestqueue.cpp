#include "requestqueue.h"

#include "backendlogging.h"
#include "failuremessages.h"
#include "httpchannel.h"
#include "jsonread.h"

#include <QTimer>

namespace {
constexpr QByteArrayView JSON_CONTENT_TYPE = "application/json";
}

RequestQueue::RequestQueue(HttpChannel *channel, QUrl address, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_address(std::move(address))
{
    connect(m_channel,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            onCompleted(result, status, body);
        });
}

void RequestQueue::post(Request request, Place place)
{
    if (place == Place::Front)
        m_queue.push_front(std::move(request));
    else
        m_queue.push_back(std::move(request));
    sendNext();
}

void RequestQueue::sendNext()
{
    if (m_inFlight || m_handling || m_queue.empty())
        return;
    m_inFlight = std::move(m_queue.front());
    m_queue.pop_front();
    const quint64 sent = ++m_sent;
    qCInfo(lcBackend) << "POST" << m_address.host() + m_address.path() << "route" << m_inFlight->route.c_str();
    if (!m_channel->post(m_address, JSON_CONTENT_TYPE.toByteArray(), JsonRead::dump(m_inFlight->payload))) {
        QTimer::singleShot(0, this, [this, sent] {
            if (m_inFlight && m_sent == sent)
                onCompleted(FailureMessages::RequestFailed, 0, {});
        });
    }
}

void RequestQueue::onCompleted(int result, int status, const QByteArray &body)
{
    if (!m_inFlight || m_handling)
        return;
    Request finished = std::move(*m_inFlight);
    m_inFlight.reset();
    m_handling = true;
    if (m_onAnswer)
        m_onAnswer(finished, result, status, body);
    if (finished.after)
        finished.after(true);
    m_handling = false;
    sendNext();
}

std::vector<RequestQueue::Request> RequestQueue::cancelAll()
{
    std::vector<Request> dropped;
    if (m_inFlight) {
        m_channel->abort();
        dropped.push_back(std::move(*m_inFlight));
        m_inFlight.reset();
    }
    for (Request &request : m_queue)
        dropped.push_back(std::move(request));
    m_queue.clear();
    return dropped;
}
