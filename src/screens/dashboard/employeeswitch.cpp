/*
 * Keeps the assistant's switch in step with the backend. A press and an undo share one request
 * path, which shows the wanted state at once, locks the switch and sends. The answer then caches
 * that state or turns it back, and unlocks. A confirmed switch-off also starts the timed undo
 * offer.
 */
#include "employeeswitch.h"

#include "apimanager.h"
#include "apppalette.h"
#include "dashboardlabels.h"
#include "statusline.h"
#include "storedatarule.h"
#include "timer.h"

namespace {

// clang-format off
const QString IN_PROGRESS = QStringLiteral("⏳ جاري تحديث حالة المساعد الذكي على السيرفر...");
const QString SWITCHED_ON = QStringLiteral("✔️ تم تفعيل المساعد الذكي بنجاح، وهو جاهز للرد على عملائك الآن!");
const QString SWITCHED_OFF = QStringLiteral("🛑 تم إيقاف المساعد الذكي، وتجميد العمليات مؤقتاً.");
const QString DEFAULT_FAILURE = QStringLiteral("فشل تحديث حالة المساعد، يرجى التحقق من باقة الاشتراك والاتصال.");
const QString ON_HINT = QStringLiteral("🟢 يعمل الآن ويرد على عملائك تلقائياً");
const QString OFF_HINT = QStringLiteral("⚪ متوقف حالياً — لا يرد على العملاء");
// clang-format on

} // namespace

EmployeeSwitch::EmployeeSwitch(StatusLine *status, QObject *parent)
    : ScreenPart(parent)
    , m_status(status)
{
    // tint() looks the colour up from its role on each read, so a palette change needs just the
    // signal.
    connect(AppPalette::instance(), &AppPalette::colorsChanged, this, &EmployeeSwitch::changed);
    // Fills in the hint, which has no initial text, before a cached state is available.
    setActive(false);
}

// Defined here, where Timer is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
EmployeeSwitch::~EmployeeSwitch() = default;

QString EmployeeSwitch::undo_line()
{
    return QStringLiteral("🛑 أوقفت المساعد الذكي عن الرد على عملائك");
}

QString EmployeeSwitch::undo_button() { return QStringLiteral("تراجع"); }

QString EmployeeSwitch::undo_button_name() { return QStringLiteral("تراجع عن إيقاف المساعد الذكي وأعِد تشغيله"); }

void EmployeeSwitch::_setup_employee_toggle_ui()
{
    m_undoTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_undoTimer.get(), &Timer::timeout, this, [this] { setUndoOffered(false); });
    setActive(api()->cache_employee_status());
    connect(api(), &ApiManager::employee_action_finished, this, [this](bool success, const QString &message) {
        _on_employee_toggle_confirmed(success, message);
    });
}

void EmployeeSwitch::flip()
{
    if (m_enabled)
        _on_employee_toggle_requested(!m_active);
}

void EmployeeSwitch::undo_switch_off()
{
    if (m_undoOffered)
        _on_employee_toggle_requested(true);
}

void EmployeeSwitch::_on_employee_toggle_requested(bool is_active)
{
    if (!api() || !m_enabled)
        return;
    // Any new change takes the place of the one that could be undone.
    setUndoOffered(false);
    // Colour follows the press at once, but the hint keeps describing the old state until
    // setActive() runs on the answer.
    m_active = is_active;
    _update_toggle_color(is_active);
    const QString sector = api()->user_sector();
    if (is_active && !StoreDataRule::isComplete(sector, api()->load_merchant_profile_cache())) {
        m_status->showFor(StoreDataRule::warningFor(sector), StatusLine::Kind::Warning, WARNING_SHOWN_MS);
        // Nothing was sent, so the switch goes back without waiting for an answer.
        setActive(false);
        emit storeDataMissing();
        return;
    }
    m_status->show(IN_PROGRESS, StatusLine::Kind::Progress);
    m_enabled = false;
    // Set before the call below, so that an answer delivered during it is still accepted.
    m_waiting = true;
    emit changed();
    api()->toggle_employee(is_active);
}

void EmployeeSwitch::_on_employee_toggle_confirmed(bool success, const QString &server_message)
{
    // Drops answers that no request from this switch is waiting for.
    if (!m_waiting || !api())
        return;
    m_waiting = false;
    if (success) {
        api()->setCachedEmployeeStatus(m_active);
        m_status->showFor(m_active ? SWITCHED_ON : SWITCHED_OFF, StatusLine::Kind::Success, ANSWER_SHOWN_MS);
        setUndoOffered(!m_active);
    } else {
        const QString reason = server_message.isEmpty() ? DEFAULT_FAILURE : server_message;
        m_status->showFor(QStringLiteral("❌ ") + reason, StatusLine::Kind::Error, ANSWER_SHOWN_MS);
        // m_active holds the requested value, so negating it restores the former one: a refused
        // switch-off goes from false back to true.
        m_active = !m_active;
    }
    // Unlocked before setActive(), whose changed() makes QML read enabled again.
    m_enabled = true;
    setActive(m_active);
}

void EmployeeSwitch::setActive(bool is_active)
{
    m_active = is_active;
    _update_toggle_color(is_active);
    _update_employee_status_hint(is_active);
    emit changed();
}

void EmployeeSwitch::setUndoOffered(bool offered)
{
    if (offered && m_undoTimer)
        m_undoTimer->start(UNDO_OFFERED_MS);
    else if (m_undoTimer)
        m_undoTimer->stop();
    if (m_undoOffered == offered)
        return;
    m_undoOffered = offered;
    emit undoChanged();
}

void EmployeeSwitch::_update_toggle_color(bool is_active)
{
    m_tint = is_active ? AppPalette::Success : AppPalette::EmployeeSwitchOff;
}

void EmployeeSwitch::_update_employee_status_hint(bool is_active) { m_hint = is_active ? ON_HINT : OFF_HINT; }

// The tutorial names the switch by this title.
QString EmployeeSwitch::title() { return DashboardLabels::EMPLOYEE_SWITCH; }
