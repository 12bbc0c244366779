/*
 * Runs the sandbox backend as a child process and talks to it over loopback HTTP. start() writes a
 * deployment file, launches the binary and reads the port from its output. settings() and send()
 * build their addresses from that port, so a successful start() comes first. The inspection and
 * control calls are JSON requests to /dev paths through send(), which blocks its caller while an
 * event loop runs.
 */
#include "sandboxprocess.h"

#include "testsettings.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <utility>

SandboxProcess::SandboxProcess() = default;

SandboxProcess::~SandboxProcess() { stop(); }

void SandboxProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks first and kills only after three seconds, so a process that exits on request ends by
    // itself. m_port and the files in m_dir stay, which lets start() bring back the same port and
    // data.
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

bool SandboxProcess::start(int linkDelayMs, const QStringList &extraArguments)
{
    const QString deployment = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(deployment);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QJsonObject json { { "N8N_BASE_URL", "http://127.0.0.1:0/webhook/rudeviviz" },
        { "POCKETBASE_URL", "http://127.0.0.1:0" },
        { "SECRET_TOKEN", SECRET_TOKEN } };
    file.write(QJsonDocument(json).toJson());
    file.close();

    // A restart keeps the port the app's settings point at.
    const quint16 port = std::exchange(m_port, 0);
    // The exchange above also zeroes m_port, so the loop below waits for a new announcement. A
    // first start passes 0 and learns the port from the output; a restart passes the earlier one,
    // say 40123. After a failed start m_port stays 0.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(KAVORA_SANDBOX_BINARY),
        QStringList { QStringLiteral("--deployment"),
            deployment,
            QStringLiteral("--port"),
            QString::number(port),
            QStringLiteral("--database"),
            m_dir.filePath(QStringLiteral("sandbox.sqlite")),
            QStringLiteral("--link-delay-ms"),
            QString::number(linkDelayMs),
            // The app's tests ask for many codes for the demo phones; the limit has tests of its own.
            QStringLiteral("--code-limit"),
            QStringLiteral("1000") }
            + extraArguments);
    if (!m_process.waitForStarted(5000))
        return false;
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QByteArray seen;
    // Up to 600 waits of 100 ms give a slow sandbox about a minute. Output gathers in `seen`
    // because one read may end before the address.
    for (int attempt = 0; attempt < 600 && m_port == 0; ++attempt) {
        m_process.waitForReadyRead(100);
        seen += m_process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            m_port = static_cast<quint16>(match.captured(1).toUInt());
    }
    return m_port != 0;
}

DeploymentSettings SandboxProcess::settings() const
{
    return TestSettings::at(QStringLiteral("http://127.0.0.1:%1").arg(m_port), QString::fromLatin1(SECRET_TOKEN));
}

QByteArray SandboxProcess::send(const QString &method, const QString &path, const QByteArray &body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = method == u"POST" ? m_network.post(request, body) : m_network.get(request);
    // The local loop keeps this thread's events flowing, so a client living in the test can go on
    // working meanwhile. The finished signal or the five-second timer ends it, whichever comes
    // first; an unfinished reply gives an empty answer.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QByteArray answer = reply->isFinished() ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return answer;
}

QJsonValue SandboxProcess::devGet(const QString &path)
{
    const QJsonDocument document = QJsonDocument::fromJson(send(QStringLiteral("GET"), path, {}));
    // An empty or unparsable answer makes a null document, which comes out as an empty object;
    // outbox() and requests() turn that into an empty array.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonValue SandboxProcess::devPost(const QString &path, const QJsonObject &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        send(QStringLiteral("POST"), path, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonArray SandboxProcess::outbox() { return devGet(QStringLiteral("/dev/outbox.json")).toArray(); }

QJsonArray SandboxProcess::requests() { return devGet(QStringLiteral("/dev/requests.json")).toArray(); }

bool SandboxProcess::everyRequestAnswered()
{
    const QJsonArray all = requests();
    // A missing or zero status counts as unanswered. An empty log gives true.
    return std::all_of(all.begin(), all.end(), [](const QJsonValue &entry) {
        return entry.toObject().value(QStringLiteral("status")).toInt() != 0;
    });
}

QList<QJsonObject> SandboxProcess::requestsFor(const QString &route)
{
    QList<QJsonObject> bodies;
    for (const auto &entry : requests()) {
        const QJsonObject request = entry.toObject();
        if (request.value(QStringLiteral("endpoint")).toString() == u"main"
            && request.value(QStringLiteral("route")).toString() == route)
            bodies.append(request.value(QStringLiteral("body")).toObject());
    }
    return bodies;
}

void SandboxProcess::clearRequests() { devPost(QStringLiteral("/dev/requests/clear")); }

void SandboxProcess::fault(const QJsonObject &fault) { devPost(QStringLiteral("/dev/fault"), fault); }

void SandboxProcess::clearFaults() { devPost(QStringLiteral("/dev/fault/clear")); }

void SandboxProcess::restoreDemoData()
{
    devPost(QStringLiteral("/dev/reset"), { { QStringLiteral("only_if_changed"), true } });
}

QString SandboxProcess::lastCodeFor(const QString &phone)
{
    const QJsonArray sent = outbox();
    // Walks back from the end, so of the codes 1111 and then 2222 listed for one phone, 2222 is
    // returned. The iterator steps back before it is read because end() lies past the last entry.
    for (auto it = sent.end(); it != sent.begin();) {
        const QJsonObject entry = (--it)->toObject();
        if (entry.value(QStringLiteral("phone")).toString() == phone)
            return entry.value(QStringLiteral("code")).toString();
    }
    return {};
}
