#include "httpserver.h"

#include "bodybudget.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Descriptors left to the rest of the sandbox: the database and its journal, the files it serves, its workers.
constexpr int descriptorHeadroom = 16;
// Two of the largest bodies at once: enough for the app's uploads, and a bound on what half-sent bodies hold.
constexpr qsizetype bodyBudgetBytes = 2 * HttpConnection::maxBodyBytes;
// When nothing could be freed after running out of descriptors, how long before the listener tries again.
constexpr int acceptRetryMs = 100;
constexpr int acceptBurst = 32;
}

HttpServer::HttpServer(HttpConnection::Handler handler, HttpConnection::Limits limits, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_bodies(std::make_shared<BodyBudget>(bodyBudgetBytes))
{
}

bool HttpServer::listen(quint16 port)
{
    m_capacity = std::clamp(m_descriptors.freeDescriptors() - descriptorHeadroom, 1, maxConnections);
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Connections are taken off the listening socket here rather than by QTcpServer, which, out of descriptors,
    // tries again at once for as long as a connection waits: a core spent and nobody answered.
    m_server.pauseAccepting();
    m_waiting = std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
    connect(m_waiting.get(), &QSocketNotifier::activated, this, &HttpServer::acceptWaiting);
    return true;
}

quint16 HttpServer::port() const { return m_server.serverPort(); }

QString HttpServer::errorString() const { return m_server.errorString(); }

void HttpServer::acceptWaiting()
{
    // A burst at most per wake, so a flood of connections does not keep the event loop from those already in.
    for (int accepted = 0; accepted < acceptBurst; ++accepted) {
        const int descriptor = ::accept(int(m_server.socketDescriptor()), nullptr, nullptr);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            const bool outOfDescriptors = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            if (outOfDescriptors && !makeRoomForADescriptor()) {
                m_waiting->setEnabled(false);
                QTimer::singleShot(acceptRetryMs, m_waiting.get(), [this] { m_waiting->setEnabled(true); });
            }
            return;
        }
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        auto *socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        admit(socket);
    }
}

// Out of descriptors all the same (a lowered limit, another program's share, the database's files): closes the
// connection that waited longest, or with none to close drops the waiting connection, so the listener neither
// stalls with it queued nor wakes for it again and again.
bool HttpServer::makeRoomForADescriptor()
{
    if (HttpConnection *room = leastUseful(nullptr)) {
        drop(room);
        return true;
    }
    return m_descriptors.shedOneConnection(m_server.socketDescriptor());
}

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
