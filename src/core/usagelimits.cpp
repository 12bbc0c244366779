/*
 * Decides whether the merchant may go on chatting and which banner shows. Messages are counted in
 * a window with a stored start time, which is saved at each change when there is a folder and
 * starts over once it has run out. validate_and_update_limits resets the window first, then looks
 * for a lock, and otherwise shows the remaining count; a repeating timer and a folder change both
 * run it. count_message and give_back_message only move the count, so the banner follows at the
 * next validation or update_counter_display.
 */
#include "usagelimits.h"

#include "clock.h"
#include "corelogging.h"
#include "packageexpiry.h"
#include "timer.h"

#include <cmath>

namespace {
const QString expiredText = QStringLiteral("🔒 انتهت صلاحية باقتك الحالية. جدّد الباقة لمتابعة المحادثة مع Movari AI.");
const QString balanceText = QStringLiteral("🔒 نفد رصيد محادثاتك. أعد الشحن لمتابعة المحادثة مع Movari AI.");
}

UsageLimits::UsageLimits(Clock *clock, std::optional<DataFolder> folder, AccountReader account, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_folder(std::move(folder))
    , m_account(std::move(account))
    , m_recheck(new Timer(clock, nullptr, this))
{
    loadWindow();
    m_recheck->setSingleShot(false);
    m_recheck->setInterval(RECHECK_SECONDS * 1000);
    connect(m_recheck, &Timer::timeout, this, &UsageLimits::validate_and_update_limits);
    m_recheck->start();
}

UsageLimits::~UsageLimits() = default;

// Wall-clock seconds with a millisecond fraction, so a stored window start keeps its meaning
// across restarts.
double UsageLimits::now() const { return double(m_clock->now().toMSecsSinceEpoch()) / 1000.0; }

void UsageLimits::setFolder(std::optional<DataFolder> folder)
{
    m_folder = std::move(folder);
    loadWindow();
    // Sent even if the banner stays the same, since the new folder can bring a different count.
    emit stateChanged();
    validate_and_update_limits();
}

void UsageLimits::loadWindow()
{
    const double start = now();
    const auto stored = m_folder ? DailyChatLimitsFile::load(*m_folder, start) : std::nullopt;
    if (stored) {
        m_window = *stored;
    } else {
        m_window = { 0, start };
        save();
    }
}

void UsageLimits::save()
{
    if (m_folder)
        DailyChatLimitsFile::save(*m_folder, m_window);
}

// A window start in the future means the clock was set back: that window counts as run out,
// or the merchant would stay locked until the clock caught up again.
void UsageLimits::resetWindowWhenRunOut(double now)
{
    const double elapsed = now - m_window.last_reset_time;
    if (elapsed >= DAILY_SECONDS_LIMIT || elapsed < 0) {
        m_window = { 0, now };
        save();
    }
}

// The first match wins: expiry, then balance, then the daily limit. Only the first two ask for a
// recharge button, as the daily lock ends by waiting.
std::optional<UsageLimits::State> UsageLimits::hardLock(double now) const
{
    if (m_account) {
        const Account account = m_account();
        const qint64 expiry = PackageExpiry::parse_expiry_to_unix(account.package_expiry);
        if (expiry == -1 && !account.package_expiry.trimmed().isEmpty())
            qCInfo(lcCore) << "package expiry in a form the limits do not know; no expiry lock";
        if (expiry != -1 && now >= double(expiry))
            return State { true, BannerLook::HardLock, expiredText, true };
        if (account.remaining_chats <= 0)
            return State { true, BannerLook::HardLock, balanceText, true };
    }
    if (m_window.daily_count >= MAX_DAILY_MESSAGES) {
        // Rounded down: 5400 seconds left give 1 hour, while 1800 give 0 and so the "less than an
        // hour" wording.
        const int hoursLeft = int(std::floor((DAILY_SECONDS_LIMIT - (now - m_window.last_reset_time)) / 3600.0));
        const QString wait
            = hoursLeft >= 1 ? QString::number(hoursLeft) + QStringLiteral(" ساعة") : QStringLiteral("أقل من ساعة");
        return State { true,
            BannerLook::HardLock,
            QStringLiteral("🔒 وصلت للحد اليومي (%1 رسالة). ستتجدد الرسائل بعد: ").arg(MAX_DAILY_MESSAGES) + wait,
            false };
    }
    return std::nullopt;
}

UsageLimits::State UsageLimits::counterState() const
{
    const int remaining = MAX_DAILY_MESSAGES - m_window.daily_count;
    // Nothing left is hardLock's case, and above SOFT_WARNING_FROM the default state is returned
    // instead of a warning.
    if (remaining < 1 || remaining > SOFT_WARNING_FROM)
        return {};
    const QString unit = remaining == 1 ? QStringLiteral(" رسالة واحدة") : QStringLiteral(" رسائل");
    return { false,
        BannerLook::SoftWarning,
        QStringLiteral("📊 تبقّى لديك ") + QString::number(remaining) + unit + QStringLiteral(" اليوم من أصل ")
            + QString::number(MAX_DAILY_MESSAGES),
        false };
}

bool UsageLimits::validate_and_update_limits()
{
    const double current = now();
    resetWindowWhenRunOut(current);
    if (const auto lock = hardLock(current)) {
        publish(*lock);
        // Emitted at each failed check, even when publish finds the state unchanged.
        emit chat_locked(lock->text, lock->rechargeButton);
        return false;
    }
    publish(counterState());
    return true;
}

void UsageLimits::update_counter_display()
{
    // The counter must not overwrite a lock; only a validation lifts it.
    if (m_state.locked)
        return;
    publish(counterState());
}

void UsageLimits::count_message()
{
    ++m_window.daily_count;
    save();
    // Emitted directly because the count is not part of m_state, so publish could not notice this
    // change.
    emit stateChanged();
}

void UsageLimits::give_back_message()
{
    if (m_window.daily_count > 0) {
        --m_window.daily_count;
        save();
        emit stateChanged();
    }
}

void UsageLimits::publish(const State &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}
