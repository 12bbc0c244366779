#pragma once

#include "httpconnection.h"

#include <QTcpServer>

// A small HTTP/1.1 server on the event loop. Qt HTTP Server 6.4 keeps a raw socket pointer and a reference to the
// request inside a responder, so an answer held for later (a delay, a fault that never answers) crashes once the
// client gives up; owning the connections here keeps late answers safe.
class HttpServer : public QObject {
    Q_OBJECT
public:
    // Connections beyond this are closed as they arrive, so a flood cannot starve the event loop.
    static constexpr int maxConnections = 128;

    HttpServer(HttpConnection::Handler handler, HttpConnection::Limits limits, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

private:
    QTcpServer m_server;
    HttpConnection::Handler m_handler;
    HttpConnection::Limits m_limits;
    int m_open = 0;
};
