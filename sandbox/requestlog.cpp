/*
 * Keeps received requests in a bounded queue and writes them out as a JSON array. `bodyAsJson` and
 * `multipartSummary` turn a body into JSON text before `add`, because `toJson` pastes it in
 * unquoted. The id from `add` lets `setStatus` fill in the status later; until then it is 0.
 */
#include "requestlog.h"

#include "jsontext.h"

#include <QCryptographicHash>
#include <QDateTime>

using nlohmann::ordered_json;

namespace {

// Fields that hold a secret of the merchant or of the deployment, at any depth.
const QStringList secretKeys = { "password", "secret_token", "otp_code", "security_answer" };

// Replaces the whole value under a secret key, even an object or array: {"a":[{"password":"x"}]}
// becomes {"a":[{"password":"***"}]}.
void maskSecrets(ordered_json &value)
{
    if (value.is_object()) {
        for (const auto &[key, field] : value.items()) {
            if (secretKeys.contains(QString::fromStdString(key)))
                field = RequestLog::masked;
            else
                maskSecrets(field);
        }
    } else if (value.is_array()) {
        for (ordered_json &item : value)
            maskSecrets(item);
    }
}

QByteArray summary(const QByteArray &contentType, const QByteArray &body)
{
    ordered_json described = { { "size", body.size() },
        { "sha256", QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().toStdString() } };
    if (!contentType.isNull())
        described["content_type"] = QString::fromUtf8(contentType).toStdString();
    return QByteArray::fromStdString(JsonText::dump(described));
}

}

qint64 RequestLog::add(const QString &endpoint, const QString &route, const QByteArray &bodyJson)
{
    // Pushes before trimming, so the 201st entry drops the oldest.
    m_entries.push_back({ m_nextId, QDateTime::currentMSecsSinceEpoch(), endpoint, route, bodyJson, 0 });
    if (m_entries.size() > capacity)
        m_entries.pop_front();
    return m_nextId++;
}

void RequestLog::setStatus(qint64 id, int status)
{
    // An entry already dropped or cleared is simply not found.
    for (Entry &entry : m_entries) {
        if (entry.id == id)
            entry.status = status;
    }
}

// The id counter runs on, so a late `setStatus` for a cleared request cannot hit a newer entry.
void RequestLog::clear() { m_entries.clear(); }

QByteArray RequestLog::toJson() const
{
    QByteArray json = "[";
    for (const Entry &entry : m_entries) {
        if (json.size() > 1)
            json += ',';
        json += "{\"endpoint\":" + QByteArray::fromStdString(JsonText::dump(entry.endpoint.toStdString()));
        json += ",\"route\":" + QByteArray::fromStdString(JsonText::dump(entry.route.toStdString()));
        json += ",\"time\":"
            + QByteArray::fromStdString(JsonText::dump(
                QDateTime::fromMSecsSinceEpoch(entry.atMs).toUTC().toString(Qt::ISODateWithMs).toStdString()));
        json += ",\"body\":" + entry.bodyJson;
        json += ",\"status\":" + QByteArray::number(entry.status) + "}";
    }
    return json + "]";
}

// Key order stays as received; secrets are masked, and a body too large or not JSON is described, not kept.
QByteArray RequestLog::bodyAsJson(const QByteArray &body)
{
    if (body.isEmpty())
        return "null";
    // Checked before parsing, so a huge body is never parsed; exactly 16384 bytes still is.
    if (body.size() > maxBodyBytes)
        return summary({}, body);
    auto parsed = JsonText::parse(body);
    if (!parsed)
        return summary({}, body);
    maskSecrets(*parsed);
    return QByteArray::fromStdString(JsonText::dump(*parsed));
}

QByteArray RequestLog::multipartSummary(const QByteArray &contentType, const QByteArray &body)
{
    // A missing header becomes empty but not null, so `summary` still writes "content_type".
    return summary(contentType.isNull() ? QByteArray("") : contentType, body);
}
