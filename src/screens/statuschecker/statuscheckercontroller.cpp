/*
 * Decides once where to go next and schedules the move on a timer. A first-time account goes
 * straight to linking; otherwise a connected signal, a disconnected signal, a failed request and a
 * timeout compete, and m_decided lets the first of them win. The step timer carries the one
 * pending move, so the timers must exist before either flow starts.
 */
#include "statuscheckercontroller.h"

#include "apimanager.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "timer.h"

#include <algorithm>

namespace {

const QString CHECKING = QStringLiteral("جاري فحص حالة الاتصال بخوادم Kavora-AI...");
const QString PREPARING = QStringLiteral("أول تسجيل دخول، جاري تجهيز رمز ربط الواتساب...");
const QString LIVE = QStringLiteral("✅ الاتصال نشط، جاري العودة...");
const QString BROKEN = QStringLiteral("⚠️ الاتصال مفصول! جاري طلب كود QR جديد...");
const QString NO_ANSWER = QStringLiteral("❌ فشل الاتصال بالسيرفر. حاول مجدداً لاحقاً.");

} // namespace

StatusCheckerController::StatusCheckerController(QObject *parent)
    : ScreenController(new StatusCheckerMetrics, parent)
{
    m_status.show(CHECKING, StatusLine::Kind::Progress);
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the full type
// to delete it.
StatusCheckerController::~StatusCheckerController() = default;

qreal StatusCheckerController::labelWidth() const { return metricOrShare(metrics()->LABEL_WIDTH(), 0.85); }

void StatusCheckerController::onStart()
{
    if (!api())
        return;
    m_checkTimeoutTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_checkTimeoutTimer.get(), &Timer::timeout, this, &StatusCheckerController::_on_timeout);
    m_stepTimer = std::make_unique<Timer>(clock(), pause());
    if (api()->is_first())
        _run_first_time_flow();
    else
        _run_normal_check_flow();
}

void StatusCheckerController::after(int ms, std::function<void()> step)
{
    // Drops the previous step's connection; otherwise one timeout would run the old step as well
    // as the new one.
    m_stepTimer->disconnect(this);
    connect(m_stepTimer.get(), &Timer::timeout, this, [this, step = std::move(step)] {
        if (!isLeaving())
            step();
    });
    m_stepTimer->start(ms);
}

void StatusCheckerController::stopTimers()
{
    for (Timer *timer : { m_checkTimeoutTimer.get(), m_stepTimer.get() }) {
        // Leaving by the back action can come when onStart created no timers.
        if (timer)
            timer->stop();
    }
}

void StatusCheckerController::_run_first_time_flow()
{
    m_status.show(PREPARING, StatusLine::Kind::Progress);
    after(FIRST_TIME_WAIT_MS, [this] {
        stopTimers();
        goTo(ScreenRegistry::LINKING, LINKING_WAIT_SECONDS);
        // Asked for during the fade, so the answer is often already there when the linking screen starts.
        api()->request_add_instantiate();
    });
}

void StatusCheckerController::_run_normal_check_flow()
{
    // The connections and the timeout are in place before the request, so an answer given during
    // the call is not missed.
    connect(api(), &ApiManager::whatsapp_connected_successfully, this, &StatusCheckerController::_on_connected);
    connect(api(), &ApiManager::whatsapp_disconnected, this, &StatusCheckerController::_on_disconnected);
    connect(api(), &ApiManager::login_finished, this, &StatusCheckerController::onRequestFailed);
    m_checkTimeoutTimer->start(CHECK_TIMEOUT_MS);
    api()->check_whatsapp_auth_status();
}

void StatusCheckerController::_on_connected()
{
    if (m_decided || isLeaving())
        return;
    m_decided = true;
    // An answer after 9000 ms stops the 10000 ms limit, and the move follows at about 10500 ms.
    m_checkTimeoutTimer->stop();
    m_status.show(LIVE, StatusLine::Kind::Success);
    after(OUTCOME_WAIT_MS, [this] {
        stopTimers();
        replaceWith(ScreenRegistry::DASHBOARD);
    });
}

void StatusCheckerController::_on_disconnected()
{
    if (m_decided || isLeaving())
        return;
    m_decided = true;
    m_checkTimeoutTimer->stop();
    m_status.show(BROKEN, StatusLine::Kind::Warning);
    after(OUTCOME_WAIT_MS, [this] {
        stopTimers();
        goTo(ScreenRegistry::LINKING, LINKING_WAIT_SECONDS);
        api()->refresh_whatsapp_qr();
    });
}

void StatusCheckerController::_on_timeout()
{
    if (m_decided || isLeaving())
        return;
    m_decided = true;
    stopTimers();
    m_status.show(NO_ANSWER, StatusLine::Kind::Error);
    goTo(ScreenRegistry::DASHBOARD, FAILURE_WAIT_SECONDS);
}

// With the backend out of reach no answer is coming: the check ends with its failure at once rather than
// after the whole wait.
void StatusCheckerController::onRequestFailed(bool success)
{
    // Other failures leave the timeout running, since an answer may still come.
    if (!success && api()->backend_unreachable())
        _on_timeout();
}

void StatusCheckerController::leaveOnBack()
{
    if (isLeaving())
        return;
    // Also cancels an outcome already waiting in the step timer, so going back wins over a decided
    // move.
    stopTimers();
    goTo(ScreenRegistry::DASHBOARD, BACK_WAIT_SECONDS);
}
