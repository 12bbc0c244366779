/*
 * Probes the network, then routes the first screen by session and cache. Starting and pressing
 * retry both lead to the same probe; an answer with status 200 goes on to routing, anything else
 * brings up the retry panel. Without a valid cache, routing waits for ApiManager's update signal,
 * which is acted on just while m_waitingForData is set. Both entry points check api() first,
 * because the later steps use it unchecked.
 */
#include "splashcontroller.h"

#include "apimanager.h"
#include "downloadservice.h"
#include "screenregistry.h"
#include "timer.h"

namespace {

const QString CHECKING = QStringLiteral("جاري التحقق من اتصالك بالشبكة...");
const QString OFFLINE = QStringLiteral("تأكد من اتصالك بالإنترنت، وأعد المحاولة");
const QString RETRYING = QStringLiteral("🔄 جاري إعادة الفحص...");
const QString SERVER_UNREACHABLE = QStringLiteral("تعذر الاتصال بخوادم Kavora-AI، حاول مجدداً");

} // namespace

SplashController::SplashController(QObject *parent)
    : ScreenController(new SplashMetrics, parent)
{
}

void SplashController::onStart()
{
    if (!api())
        return;
    connect(api(), &ApiManager::global_data_updated, this, &SplashController::_on_global_data_updated);
    _run_connectivity_check();
}

void SplashController::_run_connectivity_check()
{
    m_status.show(CHECKING, StatusLine::Kind::Progress);
    // One probe at a time: a retry waits for the probe that is out.
    if (m_probe)
        return;
    DownloadService::Request probe { QUrl(api()->settings().CONNECTIVITY_PROBE_URL) };
    probe.timeLimitMs = PROBE_TIME_LIMIT_MS;
    probe.statusOnly = true;
    m_probe = downloads() ? downloads()->get(probe) : nullptr;
    if (!m_probe) {
        _show_panel();
        return;
    }
    connect(m_probe, &DownloadReply::finished, this, [this](DownloadReply::Outcome outcome, int status) {
        // Cleared before the result is handled, so a later retry is not turned away by a finished
        // reply that still exists.
        m_probe = nullptr;
        _on_probe_completed(outcome == DownloadReply::Outcome::Success, status);
    });
}

void SplashController::_on_probe_completed(bool answered, int status)
{
    if (answered && status == 200) {
        _hide_panel();
        _route();
    } else {
        _show_panel();
    }
}

void SplashController::_route()
{
    if (!api()->check_auto_login()) {
        goTo(ScreenRegistry::LOGIN, 0.5);
    } else if (api()->is_cache_valid()) {
        goTo(ScreenRegistry::DASHBOARD, 1.0);
    } else {
        // Set before the fetch, so an update signalled from within the call still counts.
        m_waitingForData = true;
        api()->fetch_all_data_to_cache(true);
    }
}

void SplashController::_on_global_data_updated(bool success)
{
    if (!m_waitingForData)
        return;
    m_waitingForData = false;
    if (success) {
        goTo(ScreenRegistry::DASHBOARD, 1.0);
    } else {
        _show_panel();
        // Must follow _show_panel, which writes the offline text to the same status line.
        m_status.show(SERVER_UNREACHABLE, StatusLine::Kind::Error);
    }
}

void SplashController::_show_panel()
{
    m_retrying = false;
    m_status.show(OFFLINE, StatusLine::Kind::Warning);
    m_panelShown = true;
    emit stateChanged();
    emit panelRevealed();
}

void SplashController::_hide_panel()
{
    m_retrying = false;
    m_panelShown = false;
    emit stateChanged();
    emit panelConcealed();
}

void SplashController::retry()
{
    // Further presses are ignored until _show_panel or _hide_panel clears the flag.
    if (m_retrying || !api())
        return;
    m_retrying = true;
    m_status.show(RETRYING, StatusLine::Kind::Progress);
    emit retryPressed();
    Timer::singleShot(clock(), pause(), RETRY_DELAY_MS, this, [this] { _run_connectivity_check(); });
}
