#include "splashcontroller.h"

#include "apimanager.h"
#include "networkhttpchannel.h"
#include "screenregistry.h"
#include "timer.h"

#include <QNetworkAccessManager>

namespace {

const QString CHECKING = QStringLiteral("جاري التحقق من اتصالك بالشبكة...");
const QString OFFLINE = QStringLiteral("تأكد من اتصالك بالإنترنت، وأعد المحاولة");
const QString RETRYING = QStringLiteral("🔄 جاري إعادة الفحص...");
const QString SERVER_UNREACHABLE = QStringLiteral("تعذر الاتصال بخوادم Kavora-AI، حاول مجدداً");

using Kind = DensityScale::Kind;

} // namespace

SplashController::SplashController(QObject *parent)
    : ScreenController({ 210.0, 0.6, 3.2 },
        {
            { "FONT_TITLE", 18.0, Kind::Whole, 12 },
            { "FONT_BUTTON", 17.0, Kind::Whole, 11 },
            { "ICON_SIZE", 64.0 },
            { "BUTTON_HEIGHT", 48.0 },
            { "CORNER_RADIUS_LG", 16.0, Kind::Whole, 7 },
            { "SHADOW_MD", 7.0, Kind::Whole, 2 },
            { "SEPARATION_LG", 16.0, Kind::Whole, 6 },
        },
        parent)
{
}

void SplashController::setProbeChannel(HttpChannel *channel)
{
    m_probe = channel;
    if (channel)
        connect(channel, &HttpChannel::completed, this, [this](int result, int status) {
            _on_probe_completed(result, status);
        });
}

void SplashController::onStart()
{
    if (!api())
        return;
    connect(api(), &ApiManager::global_data_updated, this, &SplashController::_on_global_data_updated);
    if (!m_probe) {
        auto *channel = new NetworkHttpChannel(new QNetworkAccessManager(this), this);
        channel->setTimeLimitMs(PROBE_TIME_LIMIT_MS);
        setProbeChannel(channel);
    }
    _run_connectivity_check();
}

void SplashController::_run_connectivity_check()
{
    m_status.show(CHECKING, StatusLine::Kind::Progress);
    if (!m_probe || !m_probe->get(QUrl(api()->settings().CONNECTIVITY_PROBE_URL)))
        _show_panel();
}

void SplashController::_on_probe_completed(int result, int status)
{
    if (result == 0 && status == 200) {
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
    if (m_retrying || !api())
        return;
    m_retrying = true;
    m_status.show(RETRYING, StatusLine::Kind::Progress);
    emit retryPressed();
    Timer::singleShot(clock(), pause(), RETRY_DELAY_MS, this, [this] { _run_connectivity_check(); });
}
