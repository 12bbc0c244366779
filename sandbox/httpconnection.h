#pragma once

#include "httprequest.h"
#include "httpresponder.h"

#include <QObject>

#include <functional>

class HttpResponse;
class QTcpSocket;

// One client connection speaking HTTP/1.1 with keep-alive. Requests are handled one at a time: a pipelined request
// waits in the buffer until the one before it is answered, so a held answer (delay, no answer) never mixes replies.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpRequest &, const HttpResponder &)>;

    HttpConnection(QTcpSocket *socket, Handler handler, QObject *parent = nullptr);

    void respond(quint64 sequence, const HttpResponse &response);

private:
    enum class Parse { Incomplete, Complete, Failed };

    void processBuffer();
    Parse takeRequest(HttpRequest &request);
    void reject(int status, const QByteArray &message);
    void writeResponse(const HttpResponse &response);

    QTcpSocket *m_socket;
    Handler m_handler;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_closeAfterAnswer = false;
    bool m_continueSent = false;
    quint64 m_sequence = 0;
};
