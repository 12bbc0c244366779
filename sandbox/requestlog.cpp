#include "requestlog.h"

#include "jsontext.h"

#include <QCryptographicHash>

using nlohmann::ordered_json;

qint64 RequestLog::add(const QString &endpoint, const QString &route, const QByteArray &bodyJson)
{
    m_entries.push_back({ m_nextId, endpoint, route, bodyJson, 0 });
    if (m_entries.size() > capacity)
        m_entries.pop_front();
    return m_nextId++;
}

void RequestLog::setStatus(qint64 id, int status)
{
    for (Entry &entry : m_entries) {
        if (entry.id == id)
            entry.status = status;
    }
}

void RequestLog::clear() { m_entries.clear(); }

// Bodies are spliced in as received rather than re-serialised, so key order and number forms stay verbatim.
QByteArray RequestLog::toJson() const
{
    QByteArray json = "[";
    for (const Entry &entry : m_entries) {
        if (json.size() > 1)
            json += ',';
        json += "{\"endpoint\":" + QByteArray::fromStdString(JsonText::dump(entry.endpoint.toStdString()));
        json += ",\"route\":" + QByteArray::fromStdString(JsonText::dump(entry.route.toStdString()));
        json += ",\"body\":" + entry.bodyJson;
        json += ",\"status\":" + QByteArray::number(entry.status) + "}";
    }
    return json + "]";
}

QByteArray RequestLog::bodyAsJson(const QByteArray &body)
{
    if (body.isEmpty())
        return "null";
    if (JsonText::parse(body))
        return body.trimmed();
    return QByteArray::fromStdString(JsonText::dump(QString::fromUtf8(body).toStdString()));
}

QByteArray RequestLog::multipartSummary(const QByteArray &contentType, const QByteArray &body)
{
    const ordered_json summary = { { "content_type", QString::fromUtf8(contentType).toStdString() },
        { "size", body.size() },
        { "sha256", QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().toStdString() } };
    return QByteArray::fromStdString(JsonText::dump(summary));
}
