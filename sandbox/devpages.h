#pragma once

#include "httpresponse.h"

#include <optional>

class FaultInjector;
class HttpRequest;
class RequestLog;
class SandboxStore;

// Pages for people and tests under /dev: the codes "sent", the requests received, fault injection and state control.
class DevPages {
public:
    DevPages(SandboxStore &store, FaultInjector &faults, RequestLog &log);

    std::optional<HttpResponse> handle(const HttpRequest &request);

private:
    HttpResponse index() const;
    HttpResponse outboxPage() const;
    HttpResponse outboxJson() const;
    HttpResponse setFault(const HttpRequest &request);
    HttpResponse setLinked(const HttpRequest &request, bool linked);
    HttpResponse reset(const HttpRequest &request);

    SandboxStore &m_store;
    FaultInjector &m_faults;
    RequestLog &m_log;
};
