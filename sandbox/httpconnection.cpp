#include "httpconnection.h"

#include "bodybudget.h"
#include "httpresponse.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

namespace {
constexpr qsizetype maxHeadBytes = 64 * 1024;
constexpr qsizetype maxHeaderLineBytes = 8 * 1024;
// Header lines besides the request line.
constexpr int maxHeaderLines = 100;
// What the socket reads ahead of the parser. While a request is answered the client's further bytes wait in the
// operating system, which stops the client sending.
constexpr qsizetype readAheadBytes = 64 * 1024;
// A Content-Length of more digits than this is beyond any body accepted, and beyond what a number holds.
constexpr qsizetype maxLengthDigits = 18;

qint64 nowMs() { return QDeadlineTimer::current().deadline(); }

bool isDecimal(const QByteArray &text)
{
    return !text.isEmpty() && text.size() <= maxLengthDigits
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}

HttpConnection::HttpConnection(QTcpSocket *socket,
    Handler handler,
    Limits limits,
    std::shared_ptr<BodyBudget> bodies,
    QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peer(socket->peerAddress())
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_bodies(std::move(bodies))
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(readAheadBytes);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_busy)
            m_socket->abort();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    waitForNextRequest();
}

HttpConnection::~HttpConnection() { releaseBody(); }

void HttpConnection::close()
{
    m_socket->abort();
    deleteLater();
}

void HttpConnection::onBytes()
{
    // Reads no more than the request in progress needs: the head up to its limit, then the body it announced.
    while (!m_busy && !m_closeAfterAnswer && m_socket->state() == QAbstractSocket::ConnectedState) {
        const QByteArray bytes = m_socket->read(std::min<qint64>(wantedBytes(), m_socket->bytesAvailable()));
        if (m_buffer.isEmpty() && !bytes.isEmpty()) {
            m_deadline.start(m_limits.requestMs);
            m_waitingSinceMs = nowMs();
        }
        m_buffer += bytes;
        const Parse head = m_headComplete ? Parse::Complete : takeHead();
        if (head == Parse::Failed)
            return;
        if (head == Parse::Complete && m_buffer.size() - m_bodyStart >= m_bodyLength) {
            HttpRequest request;
            takeRequest(request);
            m_busy = true;
            m_deadline.stop();
            m_handler(request, HttpResponder(this, ++m_sequence));
            return;
        }
        if (bytes.isEmpty())
            return;
    }
}

qsizetype HttpConnection::wantedBytes() const
{
    if (!m_headComplete)
        return maxHeadBytes + 1 - m_buffer.size();
    return std::max<qsizetype>(0, m_bodyStart + m_bodyLength - m_buffer.size());
}

void HttpConnection::waitForNextRequest()
{
    m_waitingSinceMs = nowMs();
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
    releaseBody();
    writeResponse(response);
    if (m_closeAfterAnswer) {
        m_socket->disconnectFromHost();
        return;
    }
    waitForNextRequest();
    // Queued, so a handler that answers at once does not re-enter the parser. Bytes left in the socket while
    // busy are read now.
    QMetaObject::invokeMethod(this, &HttpConnection::onBytes, Qt::QueuedConnection);
}

// Walks the head as it arrives, each byte once, so a bare line feed, an overlong line or too many lines are refused
// when they come, in a head that trickles in as in one that came whole.
HttpConnection::Parse HttpConnection::scanHead()
{
    for (qsizetype lf = m_buffer.indexOf('\n', m_scanned); lf >= 0; lf = m_buffer.indexOf('\n', m_scanned)) {
        m_scanned = lf + 1;
        if (lf == 0 || m_buffer[lf - 1] != '\r') {
            reject(400, "a line of the request head ends in a bare line feed");
            return Parse::Failed;
        }
        const qsizetype lineBytes = lf - 1 - m_lineStart;
        m_lineStart = lf + 1;
        if (lineBytes == 0) {
            m_bodyStart = lf + 1;
            return Parse::Complete;
        }
        if (lineBytes > maxHeaderLineBytes) {
            reject(431, "a request header line is too long");
            return Parse::Failed;
        }
        if (++m_lines > maxHeaderLines + 1) {
            reject(431, "too many request header lines");
            return Parse::Failed;
        }
    }
    m_scanned = m_buffer.size();
    if (m_buffer.size() - m_lineStart > maxHeaderLineBytes + 1 || m_buffer.size() > maxHeadBytes) {
        reject(431, "request headers too large");
        return Parse::Failed;
    }
    return Parse::Incomplete;
}

HttpConnection::Parse HttpConnection::takeHead()
{
    const Parse scanned = scanHead();
    if (scanned != Parse::Complete)
        return scanned;
    if (m_bodyStart > maxHeadBytes) {
        reject(431, "request headers too large");
        return Parse::Failed;
    }
    // Every line ended in CRLF (the scan refused any other), so a split at the line feed leaves a carriage return.
    QList<QByteArray> lines = m_buffer.left(m_bodyStart - 4).split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);

    const QList<QByteArray> requestLine = lines.first().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        reject(400, "malformed request line");
        return Parse::Failed;
    }
    m_request = HttpRequest();
    m_request.method = requestLine[0].toUpper();
    const QUrl target = QUrl::fromEncoded("http://sandbox" + requestLine[1]);
    m_request.path = target.path();
    m_request.query = QUrlQuery(target);
    bool hasLength = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // HTTP/1.1 refuses folded lines and space before the colon: read either way, they hide or forge headers.
        const QByteArray name = line.left(colon).toLower();
        if (colon <= 0 || name.contains(' ') || name.contains('\t')) {
            reject(400, "malformed header line");
            return Parse::Failed;
        }
        if (name == "content-length") {
            if (hasLength) {
                reject(400, "more than one Content-Length");
                return Parse::Failed;
            }
            hasLength = true;
        }
        m_request.headers.insert(name, line.mid(colon + 1).trimmed());
    }

    if (m_request.header("transfer-encoding").toLower().contains("chunked")) {
        reject(411, "chunked request bodies are not accepted; send Content-Length");
        return Parse::Failed;
    }
    const QByteArray lengthHeader = m_request.header("content-length");
    if (hasLength && !isDecimal(lengthHeader)) {
        reject(400, "invalid Content-Length");
        return Parse::Failed;
    }
    m_bodyLength = hasLength ? lengthHeader.toLongLong() : 0;
    if (m_bodyLength > maxBodyBytes) {
        reject(413, "request body too large");
        return Parse::Failed;
    }
    if (!m_bodies->reserve(m_bodyLength)) {
        reject(503, "too many request bodies are arriving at once; try again shortly");
        return Parse::Failed;
    }
    m_reservedBytes = m_bodyLength;
    m_buffer.reserve(m_bodyStart + m_bodyLength);
    m_headComplete = true;
    if (m_buffer.size() - m_bodyStart < m_bodyLength && m_request.header("expect").toLower() == "100-continue")
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");

    const QByteArray connection = m_request.header("connection").toLower();
    const bool http10 = requestLine[2] == "HTTP/1.0";
    m_closeRequested = connection.contains("close") || (http10 && !connection.contains("keep-alive"));
    return Parse::Complete;
}

void HttpConnection::takeRequest(HttpRequest &request)
{
    // The body is cut out of the buffer in place, so a large one is never held twice.
    QByteArray following = m_buffer.mid(m_bodyStart + m_bodyLength);
    request = std::move(m_request);
    request.body = std::move(m_buffer);
    request.body.remove(0, m_bodyStart);
    request.body.truncate(m_bodyLength);
    m_buffer = std::move(following);
    m_request = HttpRequest();
    m_headComplete = false;
    m_scanned = 0;
    m_lineStart = 0;
    m_lines = 0;
    m_closeAfterAnswer = m_closeRequested;
}

void HttpConnection::releaseBody()
{
    m_bodies->release(m_reservedBytes);
    m_reservedBytes = 0;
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
