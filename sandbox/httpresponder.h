#pragma once

#include <QPointer>

class HttpConnection;
class HttpResponse;

// The right to answer one request. It may be kept and used later (delays, faults); answering after the client
// went away, or answering twice, does nothing.
class HttpResponder {
public:
    HttpResponder(HttpConnection *connection, quint64 sequence);

    void send(const HttpResponse &response) const;

private:
    QPointer<HttpConnection> m_connection;
    quint64 m_sequence;
};
