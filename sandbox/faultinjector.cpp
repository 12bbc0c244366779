#include "faultinjector.h"

#include "jsontext.h"
#include "mainwebhook.h"

std::optional<Fault> FaultInjector::fromJson(const nlohmann::ordered_json &request, QString &error)
{
    Fault fault;
    fault.target = JsonText::text(request, "target");
    const bool knownTarget = fault.target == "filestore" || fault.target == "probe" || fault.target == "merchant-chat"
        || fault.target == "assistant" || MainWebhook::knowsRoute(fault.target);
    if (!knownTarget) {
        error = "target must be a main webhook route, \"filestore\", \"probe\", \"merchant-chat\" or \"assistant\"";
        return std::nullopt;
    }
    fault.delayMs = static_cast<int>(JsonText::wholeNumber(request, "delay_ms").value_or(0));
    fault.status = static_cast<int>(JsonText::wholeNumber(request, "status").value_or(0));
    fault.malformed = JsonText::flag(request, "malformed").value_or(false);
    fault.noAnswer = JsonText::flag(request, "no_answer").value_or(false);
    fault.times = static_cast<int>(JsonText::wholeNumber(request, "times").value_or(-1));
    if (fault.delayMs < 0 || (fault.status != 0 && (fault.status < 100 || fault.status > 599)) || fault.times == 0
        || fault.times < -1) {
        error = "delay_ms must be 0 or more, status 0 or 100..599, times -1 or 1 or more";
        return std::nullopt;
    }
    return fault;
}

void FaultInjector::set(const Fault &fault) { m_faults.insert(fault.target, fault); }

void FaultInjector::clear() { m_faults.clear(); }

std::optional<Fault> FaultInjector::take(const QString &target)
{
    const auto found = m_faults.find(target);
    if (found == m_faults.end())
        return std::nullopt;
    Fault fault = *found;
    if (found->times > 0 && --found->times == 0)
        m_faults.erase(found);
    return fault;
}
