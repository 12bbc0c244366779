/*
 * Answers HTTP requests on the loopback address with what was set for their path. Each connection
 * gathers bytes until a whole request is there, looks up its answer, sends the headers and then
 * the body piece by piece on a timer, and closes. It all runs on the event loop of the thread that
 * owns the server, so that loop has to keep running while a client waits.
 */
#include "cannedhttpserver.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

CannedHttpServer::CannedHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

// Port 0 lets the system pick a free one, so base is of use only after this has succeeded.
bool CannedHttpServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString CannedHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void CannedHttpServer::serve(QTcpSocket *socket)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        *buffer += socket->readAll();
        const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer->left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // A request can arrive in several reads, so nothing is answered until the headers, the
        // four bytes of the blank line and the announced body are all there.
        if (buffer->size() < headerEnd + 4 + length)
            return;
        const QByteArray path = head.split(' ').value(1);
        buffer->clear();
        ++m_seen;
        // A path nothing was set for gets the default answer: status 200 with an empty body.
        const Answer answer = m_answers.value(QString::fromLatin1(path));
        if (answer.never)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\nContent-Type: application/json\r\n"
            + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
        // Rounded up so that no bytes are left over: 10 bytes in 3 pieces go out as 4, 4 and 2.
        const qsizetype piece = (answer.body.size() + answer.pieces - 1) / std::max(1, answer.pieces);
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        const auto sendPiece = [socket, timer, sent, answer, piece] {
            socket->write(answer.body.mid(*sent, piece));
            *sent += piece;
            if (*sent >= answer.body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        };
        connect(timer, &QTimer::timeout, socket, sendPiece);
        sendPiece();
        if (socket->state() == QAbstractSocket::ConnectedState && *sent < answer.body.size())
            timer->start(answer.pieceIntervalMs);
    });
}
