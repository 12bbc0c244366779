#include "httpconnection.h"

#include "httpresponse.h"

#include <QTcpSocket>
#include <QUrl>

namespace {
constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 32 * 1024 * 1024;
// One whole request and a little of the next: pipelined bytes beyond this are not buffered.
constexpr qsizetype maxBufferedBytes = maxHeaderBytes + maxBodyBytes + 64 * 1024;
}

HttpConnection::HttpConnection(QTcpSocket *socket, Handler handler, Limits limits, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
    , m_limits(limits)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(maxBufferedBytes);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_busy)
            m_socket->abort();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    waitForNextRequest();
}

void HttpConnection::onBytes()
{
    const bool startsARequest = m_buffer.isEmpty();
    m_buffer += m_socket->read(maxBufferedBytes - m_buffer.size());
    if (m_buffer.size() >= maxBufferedBytes && !m_busy) {
        reject(413, "too many bytes buffered");
        return;
    }
    // A held answer (a delay, no answer) leaves the next request waiting in the buffer; the read
    // buffer's cap then stops reading from the client until it is answered.
    if (startsARequest && !m_buffer.isEmpty() && !m_busy)
        m_deadline.start(m_limits.requestMs);
    processBuffer();
}

void HttpConnection::waitForNextRequest()
{
    if (m_buffer.isEmpty())
        m_deadline.start(m_limits.idleMs);
    else
        m_deadline.start(m_limits.requestMs);
}

void HttpConnection::respond(quint64 sequence, const HttpResponse &response)
{
    if (!m_busy || sequence != m_sequence)
        return;
    m_busy = false;
    writeResponse(response);
    if (m_closeAfterAnswer) {
        m_socket->disconnectFromHost();
        return;
    }
    waitForNextRequest();
    // Queued, so a handler that answers at once does not re-enter the parser. Bytes the read
    // buffer's cap held back while busy are read now.
    QMetaObject::invokeMethod(this, &HttpConnection::onBytes, Qt::QueuedConnection);
}

void HttpConnection::processBuffer()
{
    if (m_busy || m_closeAfterAnswer || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    HttpRequest request;
    if (takeRequest(request) != Parse::Complete)
        return;
    m_busy = true;
    m_deadline.stop();
    m_continueSent = false;
    m_handler(request, HttpResponder(this, ++m_sequence));
}

HttpConnection::Parse HttpConnection::takeRequest(HttpRequest &request)
{
    const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_buffer.size() > maxHeaderBytes) {
            reject(431, "request headers too large");
            return Parse::Failed;
        }
        return Parse::Incomplete;
    }

    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        reject(400, "malformed request line");
        return Parse::Failed;
    }
    request.method = requestLine[0].toUpper();
    const QUrl target = QUrl::fromEncoded("http://sandbox" + requestLine[1]);
    request.path = target.path();
    request.query = QUrlQuery(target);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }

    if (request.header("transfer-encoding").toLower().contains("chunked")) {
        reject(411, "chunked request bodies are not accepted; send Content-Length");
        return Parse::Failed;
    }
    bool lengthOk = true;
    const QByteArray lengthHeader = request.header("content-length");
    const qsizetype bodyLength = lengthHeader.isEmpty() ? 0 : lengthHeader.toLongLong(&lengthOk);
    if (!lengthOk || bodyLength < 0) {
        reject(400, "invalid Content-Length");
        return Parse::Failed;
    }
    if (bodyLength > maxBodyBytes) {
        reject(413, "request body too large");
        return Parse::Failed;
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (m_buffer.size() - bodyStart < bodyLength) {
        if (!m_continueSent && request.header("expect").toLower() == "100-continue") {
            m_continueSent = true;
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return Parse::Incomplete;
    }
    request.body = m_buffer.mid(bodyStart, bodyLength);
    m_buffer.remove(0, bodyStart + bodyLength);

    const QByteArray connection = request.header("connection").toLower();
    const bool http10 = requestLine[2] == "HTTP/1.0";
    m_closeAfterAnswer = connection.contains("close") || (http10 && !connection.contains("keep-alive"));
    return Parse::Complete;
}

void HttpConnection::reject(int status, const QByteArray &message)
{
    m_closeAfterAnswer = true;
    writeResponse(HttpResponse::text(message, status));
    m_socket->disconnectFromHost();
}

void HttpConnection::writeResponse(const HttpResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += m_closeAfterAnswer ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    m_socket->write(head);
    m_socket->write(response.body);
}
