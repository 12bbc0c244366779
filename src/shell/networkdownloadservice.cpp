/*
 * Starts HTTP downloads and turns each network reply into a DownloadReply with a size cap and an
 * optional time limit. get() checks the address, builds the request and hands the reply to a
 * NetworkDownload, which collects the body as it arrives. Headers, data, the end of the reply and
 * the timer each can finish the download; m_reply becomes null at that point, and the handlers of
 * the reply's signals return early on it.
 */
#include "networkdownloadservice.h"

#include "shelllogging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

// Follows one network reply for a DownloadReply: the size cap on the announced length and on
// what arrived, the time limit, and the end reported once.
class NetworkDownload : public DownloadReply {
public:
    NetworkDownload(QNetworkReply *reply, const DownloadService::Request &request, QObject *parent)
        : DownloadReply(parent)
        , m_reply(reply)
        , m_maxBytes(request.maxBytes)
        , m_statusOnly(request.statusOnly)
    {
        reply->setParent(this);
        connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkDownload::onHeaders);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkDownload::onData);
        connect(reply, &QNetworkReply::finished, this, &NetworkDownload::onFinished);
        if (request.timeLimitMs > 0) {
            auto *limit = new QTimer(this);
            limit->setSingleShot(true);
            connect(limit, &QTimer::timeout, this, [this] { stop(Outcome::TimedOut); });
            limit->start(request.timeLimitMs);
        }
    }

    ~NetworkDownload() override
    {
        if (m_reply) {
            // Disconnected first, because abort() emits finished() at once and would call into an
            // object being destroyed.
            m_reply->disconnect(this);
            m_reply->abort();
        }
    }

private:
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    bool m_statusOnly;
    QByteArray m_body;

    int status() const { return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0; }

    void onHeaders()
    {
        // Zero means no HTTP status is known yet, so there is nothing to judge.
        const int code = status();
        if (code == 0)
            return;
        if (m_statusOnly) {
            const int known = code;
            stopReply();
            complete(Outcome::Success, known, {});
            return;
        }
        // The announced length only allows an early stop; a reply without one is still capped in
        // onData(). With a cap of 1000, a length of 1000 passes and 1001 stops.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            stop(Outcome::TooLarge);
    }

    void onData()
    {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_maxBytes)
            stop(Outcome::TooLarge);
    }

    void onFinished()
    {
        if (!m_reply)
            return;
        // Takes what is still unread. This may pass the cap and finish the download as TooLarge,
        // hence the second check of m_reply.
        onData();
        if (!m_reply)
            return;
        // An error page still counts as an answer: a 404 ends as Success with code 404 and its
        // body, while a refused connection has no status and ends as Failed.
        const bool failed = m_reply->error() != QNetworkReply::NoError && status() == 0;
        const int code = status();
        stopReply();
        complete(failed ? Outcome::Failed : Outcome::Success, code, failed ? QByteArray() : m_body);
    }

    void stop(Outcome outcome)
    {
        // Read before stopReply(), after which status() can only give 0.
        const int code = status();
        stopReply();
        complete(outcome, code, {});
    }

    void stopReply()
    {
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        // Cleared and disconnected before abort(), whose finished() would otherwise re-enter
        // onFinished(). The reply may be the one emitting the current signal, so it is deleted
        // later rather than here.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
};

} // namespace

NetworkDownloadService::NetworkDownloadService(QNetworkAccessManager *network, QObject *parent)
    : DownloadService(parent)
    , m_network(network)
{
}

DownloadReply *NetworkDownloadService::get(const Request &request)
{
    // Callers must be ready for null, which means nothing was started.
    if (!isFetchable(request.url)) {
        qCWarning(lcShell) << "a download from an address that is not http or https was refused";
        return nullptr;
    }
    QNetworkRequest networkRequest(request.url);
    // A redirect may not leave https for http, nor any scheme but the two.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(USER_AGENT));
    if (!request.accept.isEmpty())
        networkRequest.setRawHeader("Accept", request.accept);
    return new NetworkDownload(m_network->get(networkRequest), request, this);
}
