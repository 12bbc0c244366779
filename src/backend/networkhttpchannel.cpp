#include "networkhttpchannel.h"

#include "failuremessages.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

NetworkHttpChannel::NetworkHttpChannel(QNetworkAccessManager *network, QObject *parent)
    : HttpChannel(parent)
    , m_network(network)
{
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, [this] {
        if (m_reply) {
            m_timedOut = true;
            m_reply->abort();
        }
    });
}

NetworkHttpChannel::~NetworkHttpChannel()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

int NetworkHttpChannel::transportOutcomeFor(QNetworkReply::NetworkError error)
{
    using FailureMessages::TransportOutcome;
    switch (error) {
    case QNetworkReply::NoError:
        return TransportOutcome::Success;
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
    case QNetworkReply::UnknownNetworkError:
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

bool NetworkHttpChannel::start(QNetworkReply *reply)
{
    if (!reply)
        return false;
    m_reply = reply;
    m_timedOut = false;
    connect(reply, &QNetworkReply::finished, this, &NetworkHttpChannel::finish);
    if (m_timeLimitMs > 0)
        m_timeLimit.start(m_timeLimitMs);
    return true;
}

void NetworkHttpChannel::finish()
{
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    m_timeLimit.stop();
    if (!reply)
        return;
    reply->deleteLater();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    int result = FailureMessages::TransportOutcome::Success;
    if (m_timedOut)
        result = FailureMessages::TransportOutcome::Timeout;
    else if (!statusAttribute.isValid())
        result = transportOutcomeFor(reply->error());
    const int status = statusAttribute.toInt();
    const QByteArray body = result == FailureMessages::TransportOutcome::Success ? reply->readAll() : QByteArray();
    Headers headers;
    for (const auto &pair : reply->rawHeaderPairs())
        headers.append({ pair.first, pair.second });
    emit completed(result, status, headers, body);
}
