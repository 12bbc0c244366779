#include "httpserver.h"

#include "bodybudget.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {
// Descriptors left to the rest of the sandbox: the database and its journal, the files it serves, its workers.
constexpr int descriptorHeadroom = 16;
// Two of the largest bodies at once: enough for the app's uploads, and a bound on what half-sent bodies hold.
constexpr qsizetype bodyBudgetBytes = 2 * HttpConnection::maxBodyBytes;
// When nothing could be freed after running out of descriptors, how long before the listener tries again.
constexpr int acceptRetryMs = 100;
}

HttpServer::HttpServer(HttpConnection::Handler handler, HttpConnection::Limits limits, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_bodies(std::make_shared<BodyBudget>(bodyBudgetBytes))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            admit(socket);
    });
    connect(&m_server, &QTcpServer::acceptError, this, &HttpServer::onAcceptError);
}

bool HttpServer::listen(quint16 port)
{
    m_capacity = std::clamp(m_descriptors.freeDescriptors() - descriptorHeadroom, 1, maxConnections);
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const { return m_server.serverPort(); }

QString HttpServer::errorString() const { return m_server.errorString(); }

// A full table makes room by closing the connection that has waited longest without a request in hand, so idle or
// trickling clients cannot lock a real one out however often they reconnect. One peer may hold half the table; at
// its share it makes room among its own connections, so another peer always finds room without a fight.
void HttpServer::admit(QTcpSocket *socket)
{
    const QHostAddress peer = socket->peerAddress();
    const auto fromPeer = std::count_if(m_connections.cbegin(), m_connections.cend(), [&peer](auto *connection) {
        return connection->peer() == peer;
    });
    const bool peerAtShare = fromPeer >= std::max(1, m_capacity / 2);
    if (peerAtShare || m_connections.size() >= m_capacity) {
        HttpConnection *room = leastUseful(peerAtShare ? &peer : nullptr);
        if (!room) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        drop(room);
    }
    auto *connection = new HttpConnection(socket, m_handler, m_limits, m_bodies, this);
    m_connections.append(connection);
    connect(connection, &QObject::destroyed, this, [this, connection] { m_connections.removeOne(connection); });
}

// Out of descriptors all the same (another program's share, the database's files): close the connection that waited
// longest, or with none to close take the waiting connection off the queue, so the listener neither stalls with it
// queued nor wakes for it again and again.
void HttpServer::onAcceptError()
{
    bool freed = false;
    if (HttpConnection *room = leastUseful(nullptr)) {
        drop(room);
        freed = true;
    } else {
        freed = m_descriptors.shedOneConnection(m_server.socketDescriptor());
    }
    QTimer::singleShot(freed ? 0 : acceptRetryMs, &m_server, [this] { m_server.resumeAccepting(); });
}

// Idle connections go before those receiving a request, and of each the one waiting longest; a connection whose
// request is being answered is never closed for room.
HttpConnection *HttpServer::leastUseful(const QHostAddress *peer) const
{
    HttpConnection *least = nullptr;
    for (HttpConnection *connection : m_connections) {
        if (connection->isAnswering() || (peer && connection->peer() != *peer))
            continue;
        const auto rank = [](const HttpConnection *c) { return std::tuple(c->isReceiving(), c->waitingSinceMs()); };
        if (!least || rank(connection) < rank(least))
            least = connection;
    }
    return least;
}

void HttpServer::drop(HttpConnection *connection)
{
    m_connections.removeOne(connection);
    connection->close();
}
