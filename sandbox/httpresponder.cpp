/*
 * Forwards an answer to its connection with the request's sequence number, or drops it once the
 * connection object is gone.
 */
#include "httpresponder.h"

#include "httpconnection.h"

HttpResponder::HttpResponder(HttpConnection *connection, quint64 sequence)
    : m_connection(connection)
    , m_sequence(sequence)
{
}

void HttpResponder::send(const HttpResponse &response) const
{
    if (m_connection)
        m_connection->respond(m_sequence, response);
}
