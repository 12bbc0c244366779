#pragma once

#include "httprequest.h"
#include "httpresponder.h"

#include <QObject>
#include <QTimer>

#include <functional>

class HttpResponse;
class QTcpSocket;

// One client connection speaking HTTP/1.1 with keep-alive. Requests are handled one at a time: a pipelined request
// waits in the buffer until the one before it is answered, so a held answer (delay, no answer) never mixes replies.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpRequest &, const HttpResponder &)>;

    // How long a connection may sit without a request (idle) and take to deliver one (headers and
    // body), so idle or trickling clients cannot hold the server's connections for ever.
    struct Limits {
        int idleMs = 20000;
        int requestMs = 10000;
    };

    HttpConnection(QTcpSocket *socket, Handler handler, Limits limits, QObject *parent = nullptr);

    void respond(quint64 sequence, const HttpResponse &response);

private:
    enum class Parse { Incomplete, Complete, Failed };

    void processBuffer();
    Parse takeRequest(HttpRequest &request);
    void reject(int status, const QByteArray &message);
    void writeResponse(const HttpResponse &response);

    void onBytes();
    void waitForNextRequest();

    QTcpSocket *m_socket;
    Handler m_handler;
    Limits m_limits;
    QTimer m_deadline;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_closeAfterAnswer = false;
    bool m_continueSent = false;
    quint64 m_sequence = 0;
};
