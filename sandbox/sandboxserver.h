/*
 * Declares the server that owns the endpoints, the fault queue and the request log. Construction
 * only wires them together; `listen` opens the port and gives the webhooks their base address.
 */
#pragma once

#include "assistantwebhook.h"
#include "devpages.h"
#include "faultinjector.h"
#include "filestore.h"
#include "httpserver.h"
#include "mainwebhook.h"
#include "merchantchatwebhook.h"
#include "requestlog.h"

#include <QObject>

#include <functional>
#include <optional>

class SandboxStore;

// Routes each request to its endpoint, records it, and applies the faults asked for before the endpoint runs.
class SandboxServer : public QObject {
    Q_OBJECT
public:
    SandboxServer(SandboxStore &store,
        const QString &secretToken,
        int linkDelayMs,
        HttpConnection::Limits limits = {},
        QObject *parent = nullptr);

    // On failure returns false and fills `error`; on success `error` is left as it was.
    bool listen(quint16 port, QString &error);
    quint16 port() const;
    void setCodeLimit(int codes) { m_mainWebhook.setCodeLimit(codes); }

private:
    void handle(const HttpRequest &request, const HttpResponder &responder);
    void handleMainWebhook(const HttpRequest &request, const HttpResponder &responder);
    void handleUpload(const QString &collection, const HttpRequest &request, const HttpResponder &responder);
    void handleMerchantChat(const HttpRequest &request, const HttpResponder &responder);
    void handleAssistant(const HttpRequest &request, const HttpResponder &responder);
    void handleProbe(const HttpResponder &responder);
    // `faultAnswer` may be empty when `fault` is; `answer` may run after the caller has returned,
    // so it must own what it uses.
    void serve(const HttpResponder &responder,
        qint64 logId,
        const QString &label,
        const std::optional<Fault> &fault,
        std::function<HttpResponse()> answer,
        std::function<HttpResponse(int status)> faultAnswer);

    // Order matters: `m_faults` and `m_log` must stay above `m_devPages`, whose constructor is
    // given both.
    HttpServer m_http;
    FaultInjector m_faults;
    RequestLog m_log;
    MainWebhook m_mainWebhook;
    FileStore m_fileStore;
    MerchantChatWebhook m_merchantChat;
    AssistantWebhook m_assistant;
    DevPages m_devPages;
};
