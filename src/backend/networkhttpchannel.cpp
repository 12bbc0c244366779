#include "networkhttpchannel.h"

#include "failuremessages.h"
#include "systemclock.h"
#include "timer.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <algorithm>
#include <limits>

using FailureMessages::TransportOutcome;

NetworkHttpChannel::NetworkHttpChannel(QNetworkAccessManager *network, QObject *parent, Clock *clock)
    : HttpChannel(parent)
    , m_network(network)
    , m_clock(clock ? clock : new SystemClock(this))
    , m_timeLimit(new Timer(m_clock, nullptr, this))
    , m_noProgressLimit(new Timer(m_clock, nullptr, this))
{
    connect(m_timeLimit, &Timer::timeout, this, [this] { endWith(TransportOutcome::Timeout); });
    connect(m_noProgressLimit, &Timer::timeout, this, [this] { endWith(TransportOutcome::Timeout); });
}

NetworkHttpChannel::~NetworkHttpChannel() { abort(); }

int NetworkHttpChannel::transportOutcomeFor(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return TransportOutcome::Success;
    // What an offline phone reports: the merchant should read "cannot connect".
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ConnectionRefusedError:
        return TransportOutcome::CannotConnect;
    case QNetworkReply::HostNotFoundError:
        return TransportOutcome::CannotResolve;
    case QNetworkReply::TimeoutError:
        return TransportOutcome::Timeout;
    case QNetworkReply::RemoteHostClosedError:
        return TransportOutcome::NoResponse;
    case QNetworkReply::SslHandshakeFailedError:
        return TransportOutcome::TlsHandshakeError;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return TransportOutcome::RedirectLimitReached;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return TransportOutcome::ConnectionError;
    default:
        return TransportOutcome::RequestFailed;
    }
}

bool NetworkHttpChannel::get(const QUrl &url)
{
    if (isBusy() || !url.isValid())
        return false;
    return start(m_network->get(QNetworkRequest(url)));
}

bool NetworkHttpChannel::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body)
{
    if (isBusy() || !url.isValid())
        return false;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return start(m_network->post(request, body));
}

void NetworkHttpChannel::abort()
{
    m_timeLimit->stop();
    m_noProgressLimit->stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply.clear();
        release(reply);
    }
}

void NetworkHttpChannel::release(QNetworkReply *reply)
{
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

bool NetworkHttpChannel::start(QNetworkReply *reply)
{
    if (!reply)
        return false;
    m_reply = reply;
    m_abortedWith = TransportOutcome::Success;
    m_startedMs = m_clock->elapsedMs();
    connect(reply, &QNetworkReply::finished, this, &NetworkHttpChannel::finish);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) { onUploadProgress(sent); });
    connect(reply, &QNetworkReply::downloadProgress, this, &NetworkHttpChannel::onDownloadProgress);
    if (m_timeLimitMs > 0)
        m_timeLimit->start(m_timeLimitMs);
    restartNoProgressLimit();
    return true;
}

void NetworkHttpChannel::restartNoProgressLimit(qint64 allowanceMs)
{
    if (m_noProgressLimitMs <= 0 || !m_reply)
        return;
    m_noProgressLimit->start(int(std::min<qint64>(m_noProgressLimitMs + allowanceMs, std::numeric_limits<int>::max())));
}

// Upload progress counts the bytes handed to the socket, not the bytes the server took: a small
// body is handed over at once, and a large one runs ahead of the uplink by whatever the socket's
// buffers hold, draining with no progress to see. So the bytes handed over are given the time they
// need at the slowest uplink we serve, counted from the start, on top of the plain limit: an upload
// that moves at least that fast never ends, one that stalls ends once both have passed.
void NetworkHttpChannel::onUploadProgress(qint64 sent)
{
    const qint64 drainedByMs = m_startedMs + sent * 1000 / MIN_UPLINK_BYTES_PER_SECOND;
    restartNoProgressLimit(std::max<qint64>(0, drainedByMs - m_clock->elapsedMs()));
}

void NetworkHttpChannel::onDownloadProgress(qint64 received, qint64 total)
{
    if (received > m_bodyLimitBytes || total > m_bodyLimitBytes) {
        endWith(TransportOutcome::BodySizeLimitExceeded);
        return;
    }
    restartNoProgressLimit();
}

// Ends the request in flight with a failure of our own making; `finish` then reports it.
void NetworkHttpChannel::endWith(int outcome)
{
    if (!m_reply || m_abortedWith != TransportOutcome::Success)
        return;
    m_abortedWith = outcome;
    m_reply->abort();
}

void NetworkHttpChannel::finish()
{
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    m_timeLimit->stop();
    m_noProgressLimit->stop();
    if (!reply)
        return;
    reply->deleteLater();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    int result = m_abortedWith;
    if (result == TransportOutcome::Success && !statusAttribute.isValid())
        result = transportOutcomeFor(reply->error());
    const int status = result == TransportOutcome::Success ? statusAttribute.toInt() : 0;
    const QByteArray body = result == TransportOutcome::Success ? reply->readAll() : QByteArray();
    Headers headers;
    for (const auto &pair : reply->rawHeaderPairs())
        headers.append({ pair.first, pair.second });
    emit completed(result, status, headers, body);
}
