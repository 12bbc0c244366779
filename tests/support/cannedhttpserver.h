#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

// A loopback HTTP server that answers each request by its path with what the test set: a status
// and a body, sent at once, in pieces over time, or never. For answers no honest backend sends.
class CannedHttpServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // The body goes out in this many pieces, one per interval, after the headers.
        int pieces = 1;
        int pieceIntervalMs = 0;
        // Reads the request and answers nothing.
        bool never = false;
    };

    CannedHttpServer();

    bool listen();
    QString base() const;
    void answer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    int requestsSeen() const { return m_seen; }

private:
    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    int m_seen = 0;

    void serve(class QTcpSocket *socket);
};
