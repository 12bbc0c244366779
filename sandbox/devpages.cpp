#include "devpages.h"

#include "demodata.h"
#include "faultinjector.h"
#include "httprequest.h"
#include "jsontext.h"
#include "requestlog.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

#include <QDateTime>

using nlohmann::ordered_json;

namespace {
const char *const pageStyle = "body{font-family:sans-serif;margin:2em;background:#f8fafc;color:#0f172a}"
                              "table{border-collapse:collapse;background:#fff}"
                              "th,td{border:1px solid #cbd5e1;padding:.4em .8em;text-align:right}"
                              "td.code{font-family:monospace;font-size:1.4em;letter-spacing:.2em;direction:ltr}"
                              "code{direction:ltr;unicode-bidi:embed}";

QString page(const QString &title, const QString &body)
{
    return QString("<!DOCTYPE html><html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
                   "<title>%1</title><style>%2</style>%3</head><body><h1>%1</h1>%4</body></html>")
        .arg(title.toHtmlEscaped(),
            pageStyle,
            title.contains("صندوق") ? "<meta http-equiv=\"refresh\" content=\"5\">" : "",
            body);
}

QString sentAt(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs); }

HttpResponse ok(const ordered_json &extra = ordered_json::object())
{
    ordered_json answer = { { "success", true } };
    answer.update(extra);
    return HttpResponse::json(answer);
}

HttpResponse error(int status, const char *message)
{
    return HttpResponse::json({ { "success", false }, { "error", message } }, status);
}
}

DevPages::DevPages(SandboxStore &store, FaultInjector &faults, RequestLog &log)
    : m_store(store)
    , m_faults(faults)
    , m_log(log)
{
}

std::optional<HttpResponse> DevPages::handle(const HttpRequest &request)
{
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    const QString &path = request.path;
    if (get && (path == "/dev" || path == "/dev/"))
        return index();
    if (get && path == "/dev/outbox")
        return outboxPage();
    if (get && path == "/dev/outbox.json")
        return outboxJson();
    if (get && path == "/dev/requests.json")
        return HttpResponse::jsonText(m_log.toJson());
    if (post && path == "/dev/requests/clear") {
        m_log.clear();
        return ok();
    }
    if (post && path == "/dev/fault")
        return setFault(request);
    if (post && path == "/dev/fault/clear") {
        m_faults.clear();
        return ok();
    }
    if ((get || post) && path == "/dev/link")
        return setLinked(request, true);
    if ((get || post) && path == "/dev/break")
        return setLinked(request, false);
    if (post && path == "/dev/reset")
        return reset(request);
    if (path.startsWith("/dev"))
        return error(404, "no such developer page");
    return std::nullopt;
}

HttpResponse DevPages::index() const
{
    const QString body = "<p>بيئة تجربة خلفية Kavora على هذا الجهاز فقط.</p><ul>"
                         "<li><a href=\"/dev/outbox\">صندوق رسائل واتساب المُحاكاة (رموز التحقق)</a> — "
                         "<a href=\"/dev/outbox.json\"><code>/dev/outbox.json</code></a></li>"
                         "<li><a href=\"/dev/requests.json\"><code>/dev/requests.json</code></a> — آخر 200 طلب "
                         "(<code>POST /dev/requests/clear</code> لتفريغها)</li>"
                         "<li><a href=\"/dev/link?phone=777123456\"><code>/dev/link?phone=P</code></a> ربط واتساب "
                         "فوراً، <a href=\"/dev/break?phone=777123456\"><code>/dev/break?phone=P</code></a> فصل "
                         "الربط</li>"
                         "<li><code>POST /dev/fault</code> {\"target\", \"delay_ms\", \"status\", \"malformed\", "
                         "\"no_answer\", \"times\"} — <code>POST /dev/fault/clear</code></li>"
                         "<li><code>POST /dev/reset</code> إعادة البيانات التجريبية ({\"only_if_changed\": true} "
                         "إن تغيّر شيء فقط)</li>"
                         "<li><a href=\"/probe\"><code>/probe</code></a></li></ul>"
                         "<p>الحسابات التجريبية: <code>777123456</code> و <code>777000111</code> (رمز الدولة "
                         "<code>967</code>، كلمة المرور <code>demo1234</code>).</p>";
    return HttpResponse::html(page("بيئة تجربة Kavora", body));
}

HttpResponse DevPages::outboxPage() const
{
    QString rows;
    const auto codes = m_store.outbox();
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        rows += QString("<tr><td>%1</td><td dir=\"ltr\">%2</td><td dir=\"ltr\">+%3</td><td>%4</td>"
                        "<td class=\"code\">%5</td></tr>")
                    .arg(sentAt(code->sentAtMs).toHtmlEscaped(),
                        code->phone.toHtmlEscaped(),
                        code->countryCode.toHtmlEscaped(),
                        code->purpose == "login" ? "تسجيل الدخول" : "إنشاء حساب",
                        code->code.toHtmlEscaped());
    }
    const QString body = codes.empty()
        ? QString("<p>لم يُرسل أي رمز بعد.</p>")
        : "<p>الأحدث أولاً. الرمز صالح لمدة 5 دقائق.</p><table><tr><th>الوقت (UTC)</th><th>الهاتف</th>"
          "<th>رمز الدولة</th><th>الغرض</th><th>الرمز</th></tr>"
            + rows + "</table>";
    return HttpResponse::html(page("صندوق رسائل واتساب المُحاكاة", body));
}

HttpResponse DevPages::outboxJson() const
{
    ordered_json list = ordered_json::array();
    for (const OtpCode &code : m_store.outbox()) {
        list.push_back({ { "phone", code.phone.toStdString() },
            { "country_code", code.countryCode.toStdString() },
            { "code", code.code.toStdString() },
            { "route", code.route.toStdString() },
            { "sent_at", sentAt(code.sentAtMs).toStdString() } });
    }
    return HttpResponse::json(list);
}

HttpResponse DevPages::setFault(const HttpRequest &request)
{
    const auto body = JsonText::parseObject(request.body);
    if (!body)
        return error(400, "the body must be a JSON object");
    QString problem;
    const auto fault = FaultInjector::fromJson(*body, problem);
    if (!fault)
        return HttpResponse::json({ { "success", false }, { "error", problem.toStdString() } }, 400);
    m_faults.set(*fault);
    qCInfo(lcSandbox).noquote() << "fault set for" << fault->target << "- delay" << fault->delayMs << "ms, status"
                                << fault->status << ", malformed" << fault->malformed << ", no answer"
                                << fault->noAnswer << ", times" << fault->times;
    return ok();
}

HttpResponse DevPages::setLinked(const HttpRequest &request, bool linked)
{
    const QString phone = request.query.queryItemValue("phone").trimmed();
    const auto merchant = m_store.merchantByPhone(phone);
    if (!merchant)
        return error(404, "no merchant with that phone");
    m_store.setLinkState(merchant->id, linked, std::nullopt);
    qCInfo(lcSandbox).noquote() << "WhatsApp of merchant" << merchant->phone << (linked ? "linked" : "unlinked")
                                << "by hand";
    return ok({ { "phone", merchant->phone.toStdString() }, { "is_connected", linked } });
}

HttpResponse DevPages::reset(const HttpRequest &request)
{
    // A test that changed nothing leaves nothing to undo; seeding anew would only cost the next test its time.
    const auto body = JsonText::parseObject(request.body);
    const bool onlyIfChanged = body && JsonText::flag(*body, "only_if_changed").value_or(false);
    if (onlyIfChanged && !m_store.changedSinceSeeding())
        return ok({ { "reset", false } });
    DemoData::reset(m_store);
    qCInfo(lcSandbox) << "state reset to the demo data";
    return ok({ { "reset", true } });
}
