#pragma once

#include "descriptorreserve.h"
#include "httpconnection.h"

#include <QList>
#include <QSocketNotifier>
#include <QTcpServer>

#include <memory>

class BodyBudget;

// A small HTTP/1.1 server on the event loop. Qt HTTP Server 6.4 keeps a raw socket pointer and a reference to the
// request inside a responder, so an answer held for later (a delay, a fault that never answers) crashes once the
// client gives up; owning the connections here keeps late answers safe.
class HttpServer : public QObject {
    Q_OBJECT
public:
    // At most this many connections, fewer when the process may open fewer descriptors, so a flood cannot starve
    // the event loop nor take the descriptors the database needs.
    static constexpr int maxConnections = 128;

    HttpServer(HttpConnection::Handler handler, HttpConnection::Limits limits, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

private:
    void acceptWaiting();
    bool makeRoomForADescriptor();
    void admit(QTcpSocket *socket);
    HttpConnection *leastUseful(const QHostAddress *peer) const;
    void drop(HttpConnection *connection);

    QTcpServer m_server;
    std::unique_ptr<QSocketNotifier> m_waiting;
    HttpConnection::Handler m_handler;
    HttpConnection::Limits m_limits;
    std::shared_ptr<BodyBudget> m_bodies;
    DescriptorReserve m_descriptors;
    QList<HttpConnection *> m_connections;
    int m_capacity = maxConnections;
};
