/*
 * Moves test time by hand: advance() keeps firing the earliest armed timer due by the target,
 * searching afresh after each one.
 */
#include "manualclock.h"

#include "timer.h"

#include <QPointer>

ManualClock::ManualClock(QObject *parent)
    : Clock(parent)
    , m_now(QDateTime::fromSecsSinceEpoch(1767000000))
{
}

void ManualClock::arm(Timer *timer)
{
    m_armed.insert(timer);
    if (m_known.contains(timer))
        return;
    m_known.insert(timer);
    connect(timer, &QObject::destroyed, this, [this, timer] {
        m_armed.remove(timer);
        m_known.remove(timer);
    });
}

void ManualClock::disarm(Timer *timer) { m_armed.remove(timer); }

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_elapsedMs + ms;
    for (;;) {
        Timer *next = nullptr;
        for (Timer *timer : std::as_const(m_armed)) {
            if (timer->dueMs() <= target && (!next || timer->dueMs() < next->dueMs()))
                next = timer;
        }
        if (!next)
            break;
        // Taken out before fire(), so a timer armed again during it stays armed.
        m_armed.remove(next);
        // An overdue timer gives a step of 0 instead of turning time back.
        const qint64 step = std::max<qint64>(0, next->dueMs() - m_elapsedMs);
        m_elapsedMs += step;
        m_now = m_now.addMSecs(step);
        next->fire();
    }
    // From 0 with timers due at 30 and 70, advance(100) steps 30, 40 and here 30.
    m_now = m_now.addMSecs(target - m_elapsedMs);
    m_elapsedMs = target;
}
