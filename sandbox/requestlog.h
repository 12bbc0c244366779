#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

// The last requests that reached the webhooks and the file store, so a test can check what the app really sent:
// the route, the time and the body with its secrets masked, bounded in size.
class RequestLog {
public:
    static constexpr std::size_t capacity = 200;
    // A body above this is kept as its size and digest only.
    static constexpr qsizetype maxBodyBytes = 16 * 1024;
    static constexpr auto masked = "***";

    qint64 add(const QString &endpoint, const QString &route, const QByteArray &bodyJson);
    void setStatus(qint64 id, int status);
    void clear();
    QByteArray toJson() const;

    static QByteArray bodyAsJson(const QByteArray &body);
    static QByteArray multipartSummary(const QByteArray &contentType, const QByteArray &body);

private:
    struct Entry {
        qint64 id;
        qint64 atMs;
        QString endpoint;
        QString route;
        QByteArray bodyJson;
        int status;
    };

    std::deque<Entry> m_entries;
    qint64 m_nextId = 1;
};
