#include "httpserver.h"

#include <QTcpSocket>

HttpServer::HttpServer(HttpConnection::Handler handler, HttpConnection::Limits limits, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_limits(limits)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            if (m_open >= maxConnections) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            ++m_open;
            auto *connection = new HttpConnection(socket, m_handler, m_limits, this);
            connect(connection, &QObject::destroyed, this, [this] { --m_open; });
        }
    });
}

bool HttpServer::listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

quint16 HttpServer::port() const { return m_server.serverPort(); }

QString HttpServer::errorString() const { return m_server.errorString(); }
