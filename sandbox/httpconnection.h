#pragma once

#include "httprequest.h"
#include "httpresponder.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class BodyBudget;
class HttpResponse;
class QTcpSocket;

// One client connection speaking HTTP/1.1 with keep-alive. Requests are handled one at a time: a pipelined request
// waits in the socket until the one before it is answered, so a held answer (delay, no answer) never mixes replies.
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

    static constexpr qsizetype maxBodyBytes = 32 * 1024 * 1024;

    HttpConnection(QTcpSocket *socket,
        Handler handler,
        Limits limits,
        std::shared_ptr<BodyBudget> bodies,
        QObject *parent = nullptr);
    ~HttpConnection() override;

    void respond(quint64 sequence, const HttpResponse &response);
    // Closes the connection at once, to make room for another.
    void close();

    QHostAddress peer() const { return m_peer; }
    // A request in hand is being answered (or held by a fault): closing it would lose the answer.
    bool isAnswering() const { return m_busy; }
    // Some of a request has come, not all of it.
    bool isReceiving() const { return !m_buffer.isEmpty(); }
    // Since when it has been idle, or receiving its current request (milliseconds of a monotonic clock).
    qint64 waitingSinceMs() const { return m_waitingSinceMs; }

private:
    enum class Parse { Incomplete, Complete, Failed };

    void onBytes();
    qsizetype wantedBytes() const;
    Parse scanHead();
    Parse takeHead();
    void takeRequest(HttpRequest &request);
    void reject(int status, const QByteArray &message);
    void writeResponse(const HttpResponse &response);
    void releaseBody();
    void waitForNextRequest();

    QTcpSocket *m_socket;
    QHostAddress m_peer;
    Handler m_handler;
    Limits m_limits;
    std::shared_ptr<BodyBudget> m_bodies;
    QTimer m_deadline;
    qint64 m_waitingSinceMs = 0;
    QByteArray m_buffer;
    // The head as it arrives: how far it was scanned, where its current line starts, how many lines it has.
    qsizetype m_scanned = 0;
    qsizetype m_lineStart = 0;
    int m_lines = 0;
    // Once the head is complete: the request it announced, where its body starts and how long the body is.
    bool m_headComplete = false;
    HttpRequest m_request;
    qsizetype m_bodyStart = 0;
    qsizetype m_bodyLength = 0;
    qsizetype m_reservedBytes = 0;
    bool m_closeRequested = false;
    bool m_busy = false;
    bool m_closeAfterAnswer = false;
    quint64 m_sequence = 0;
};
