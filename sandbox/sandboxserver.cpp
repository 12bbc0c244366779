/*
 * Takes each HTTP request from its path to its answer. `handle` picks the endpoint; the endpoint's
 * handler logs the body, takes a pending fault and hands `serve` two functions, one for the real
 * answer and one for the simulated failure. `serve` then holds, delays or answers the request and
 * completes the log entry. Media, file downloads and developer pages are answered directly,
 * without log entry or fault. `listen` must succeed before the webhooks know the address that file
 * links start with.
 */
#include "sandboxserver.h"

#include "jsontext.h"
#include "sandboxlog.h"

#include <QFutureWatcher>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using nlohmann::ordered_json;

namespace {
const QString mainWebhookPath = "/webhook/rudeviviz";
const QString merchantChatPath = "/webhook/devovar_merchant_chat";
const QString assistantPath = "/webhook/Movari";

HttpResponse notFound() { return HttpResponse::json({ { "success", false }, { "error", "not found" } }, 404); }

// For a known path called with the wrong method; unknown paths get 404 instead.
HttpResponse methodNotAllowed()
{
    return HttpResponse::json({ { "success", false }, { "error", "method not allowed" } }, 405);
}

// What a misconfigured proxy in front of the backend answers: status 200 with a page that is not JSON.
HttpResponse malformedAnswer()
{
    return HttpResponse::html("<html><body><h1>Bad Gateway</h1><p>upstream answered nothing usable", 200);
}
}

// The callback captures `this` before the other members exist, so no request may be handled until
// construction is over. `m_devPages` receives the fault and log members, which are built before
// it.
SandboxServer::SandboxServer(SandboxStore &store,
    const QString &secretToken,
    int linkDelayMs,
    HttpConnection::Limits limits,
    QObject *parent)
    : QObject(parent)
    , m_http([this](const HttpRequest &request, const HttpResponder &responder) { handle(request, responder); }, limits)
    , m_mainWebhook(store, secretToken, linkDelayMs)
    , m_fileStore(store)
    , m_merchantChat(store)
    , m_devPages(store, m_faults, m_log)
{
}

bool SandboxServer::listen(quint16 port, QString &error)
{
    if (!m_http.listen(port)) {
        error = m_http.errorString();
        return false;
    }
    // Uses the port the server reports rather than the argument, so the links carry the port
    // really in use.
    const QString baseUrl = QString("http://127.0.0.1:%1").arg(m_http.port());
    m_mainWebhook.setFilesBaseUrl(baseUrl);
    m_merchantChat.setFilesBaseUrl(baseUrl);
    m_assistant.setMediaBaseUrl(baseUrl);
    return true;
}

quint16 SandboxServer::port() const { return m_http.port(); }

void SandboxServer::handle(const HttpRequest &request, const HttpResponder &responder)
{
    // Both patterns are anchored and each group takes one path segment.
    // "/api/collections/logos/records/" captures "logos", and the last slash may be missing.
    static const QRegularExpression uploadPath("^/api/collections/([^/]+)/records/?$");
    static const QRegularExpression filePath("^/api/files/([^/]+)/([^/]+)/([^/]+)$");
    const QString &path = request.path;
    const bool post = request.method == "POST";

    if (path == mainWebhookPath) {
        post ? handleMainWebhook(request, responder) : responder.send(methodNotAllowed());
        return;
    }
    if (path == merchantChatPath) {
        post ? handleMerchantChat(request, responder) : responder.send(methodNotAllowed());
        return;
    }
    if (path == assistantPath) {
        post ? handleAssistant(request, responder) : responder.send(methodNotAllowed());
        return;
    }
    // Another method on a media path is not refused here: it falls through to the developer pages
    // and then to 404, as it does for file downloads.
    if (path.startsWith(AssistantMedia::PATH_PREFIX) && request.method == "GET") {
        responder.send(AssistantMedia::file(path.mid(QString(AssistantMedia::PATH_PREFIX).size())));
        return;
    }
    if (path == "/probe") {
        request.method == "GET" ? handleProbe(responder) : responder.send(methodNotAllowed());
        return;
    }
    if (const auto upload = uploadPath.match(path); upload.hasMatch()) {
        post ? handleUpload(upload.captured(1), request, responder) : responder.send(methodNotAllowed());
        return;
    }
    if (const auto file = filePath.match(path); file.hasMatch() && request.method == "GET") {
        responder.send(m_fileStore.download(file.captured(1), file.captured(2), file.captured(3)));
        return;
    }
    // Tried after the fixed endpoints, so a page cannot take over their paths; an empty result
    // leads to the 404.
    if (auto page = m_devPages.handle(request)) {
        responder.send(*page);
        return;
    }
    responder.send(notFound());
}

void SandboxServer::handleMainWebhook(const HttpRequest &request, const HttpResponder &responder)
{
    const auto body = JsonText::parseObject(request.body);
    const QString route = body ? JsonText::text(*body, "route") : QString();
    // Logged before the body is checked, so an unreadable request shows up too, with an empty
    // route.
    const qint64 logId = m_log.add("main", route, RequestLog::bodyAsJson(request.body));
    if (!body) {
        // No fault is taken here, so one waiting for a route stays for a request that can be read.
        // The empty last argument is fine because `serve` calls it only when there is a fault.
        serve(responder,
            logId,
            "main webhook",
            std::nullopt,
            [] {
                return HttpResponse::json({ { "success", false }, { "error", "الطلب ليس بصيغة JSON صالحة." } }, 400);
            },
            {});
        return;
    }
    // May run after this method has returned, when the `request` reference is no longer valid, so
    // the parsed body, the responder and the route are captured by value. The fault is taken
    // inside, that is, once hashing is done and not on arrival.
    const auto proceed = [this, responder, logId, route, request = *body](const QList<PasswordHasher::Work> &hashed) {
        serve(
            responder,
            logId,
            "main webhook route " + route,
            m_faults.take(route),
            [this, request, hashed] { return m_mainWebhook.handle(request, hashed); },
            [route](int status) {
                return HttpResponse::json({ { "route", route.toStdString() },
                                              { "success", false },
                                              { "status", "error" },
                                              { "error", "عطل مؤقت في الخادم (محاكاة)." } },
                    status);
            });
    };
    QList<PasswordHasher::Work> work = m_mainWebhook.passwordWork(*body);
    // With nothing to hash, the answer is worked out within this same call.
    if (work.isEmpty()) {
        proceed({});
        return;
    }
    // Hashing takes a few hundred milliseconds: on a worker, so other requests are served meanwhile.
    auto *watcher = new QFutureWatcher<QList<PasswordHasher::Work>>(this);
    // Connected before `setFuture`, so a quick finish cannot be missed. The watcher is the sender
    // of this signal, hence `deleteLater` instead of `delete`. With the server as context, the
    // callback is dropped if the server is destroyed first.
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, proceed] {
        watcher->deleteLater();
        proceed(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&PasswordHasher::digestAll, std::move(work)));
}

void SandboxServer::handleUpload(const QString &collection, const HttpRequest &request, const HttpResponder &responder)
{
    // Logs the size, hash and content type of an upload, not its bytes.
    const qint64 logId = m_log.add("filestore",
        collection,
        RequestLog::multipartSummary(request.header("content-type"), request.body));
    serve(
        responder,
        logId,
        "file store upload to " + collection,
        m_faults.take("filestore"),
        [this, collection, request] { return m_fileStore.upload(collection, request); },
        [](int status) {
            return HttpResponse::json({ { "code", status },
                                          { "message", "Something went wrong (simulated)." },
                                          { "data", ordered_json::object() } },
                status);
        });
}

// The fault is taken before the body is checked, so unlike on the main webhook an unreadable body
// uses one up. Faults go by the fixed name "merchant-chat", whatever the action.
void SandboxServer::handleMerchantChat(const HttpRequest &request, const HttpResponder &responder)
{
    const auto body = JsonText::parseObject(request.body);
    const QString action = body ? JsonText::text(*body, "action") : QString();
    const qint64 logId = m_log.add("merchant-chat", action, RequestLog::bodyAsJson(request.body));
    serve(
        responder,
        logId,
        "merchant-chat action " + action,
        m_faults.take("merchant-chat"),
        [this, body] {
            if (!body)
                return HttpResponse::json({ { "success", false }, { "error", "الطلب ليس بصيغة JSON صالحة." } }, 400);
            return m_merchantChat.handle(*body);
        },
        [](int status) {
            return HttpResponse::json({ { "success", false }, { "error", "simulated failure" } }, status);
        });
}

void SandboxServer::handleAssistant(const HttpRequest &request, const HttpResponder &responder)
{
    const auto body = JsonText::parseObject(request.body);
    // The log's route is always "message", since nothing in the body selects one.
    const qint64 logId = m_log.add("assistant", "message", RequestLog::bodyAsJson(request.body));
    serve(
        responder,
        logId,
        "assistant message",
        m_faults.take("assistant"),
        [this, body] {
            if (!body)
                return HttpResponse::json({ { "success", false }, { "error", "الطلب ليس بصيغة JSON صالحة." } }, 400);
            return m_assistant.handle(*body);
        },
        [](int status) {
            return HttpResponse::json({ { "success", false }, { "error", "simulated failure" } }, status);
        });
}

void SandboxServer::handleProbe(const HttpResponder &responder)
{
    // The body argument has to be JSON text, so "null" here stands for no body.
    const qint64 logId = m_log.add("probe", "probe", "null");
    serve(
        responder,
        logId,
        "probe",
        m_faults.take("probe"),
        [] { return HttpResponse::text("ok\n"); },
        [](int status) { return HttpResponse::text("probe failure (simulated)\n", status); });
}

// The common end of the logged endpoints. A fault's settings are tried in order: no answer,
// malformed page, error status. A fault with only a delay still gets the real answer, just later.
void SandboxServer::serve(const HttpResponder &responder,
    qint64 logId,
    const QString &label,
    const std::optional<Fault> &fault,
    std::function<HttpResponse()> answer,
    std::function<HttpResponse(int status)> faultAnswer)
{
    // Nothing is sent, and the log entry keeps its status 0.
    if (fault && fault->noAnswer) {
        qCInfo(lcSandbox).noquote() << label << "→ held without an answer (fault)";
        return;
    }
    // `answer` runs only when neither a malformed page nor an error status is asked for, so such
    // faults leave the endpoint's data untouched. A fault with status 503 and a delay of 2000 ms
    // sends the 503 after two seconds without running the endpoint.
    const auto finish
        = [this, responder, logId, label, fault, answer = std::move(answer), faultAnswer = std::move(faultAnswer)] {
              HttpResponse response;
              if (fault && fault->malformed)
                  response = malformedAnswer();
              else if (fault && fault->status != 0)
                  response = faultAnswer(fault->status);
              else
                  response = answer();
              // Set before sending, so the log already holds the status when the reply goes out.
              m_log.setStatus(logId, response.status);
              qCInfo(lcSandbox).noquote()
                  << QString("%1 → %2%3").arg(label).arg(response.status).arg(fault ? " (fault)" : "");
              responder.send(response);
          };
    // With `this` as context, a pending delayed answer is dropped if the server is destroyed.
    if (fault && fault->delayMs > 0)
        QTimer::singleShot(fault->delayMs, this, finish);
    else
        finish();
}
