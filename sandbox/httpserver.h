#pragma once

#include "httpconnection.h"

#include <QTcpServer>

// A small HTTP/1.1 server on the event loop. Qt HTTP Server 6.4 keeps a raw socket pointer and a reference to the
// request inside a responder, so an answer held for later (a delay, a fault that never answers) crashes once the
// client gives up; owning the connections here keeps late answers safe.
class HttpServer : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(HttpConnection::Handler handler, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

private:
    QTcpServer m_server;
    HttpConnection::Handler m_handler;
};
