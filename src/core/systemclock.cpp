/*
 * Gives each armed Timer one reusable single-shot QTimer that calls its fire(); disarming only
 * stops that wake-up, and arming again restarts it.
 */
#include "systemclock.h"

#include "timer.h"

#include <QTimer>

SystemClock::SystemClock(QObject *parent)
    : Clock(parent)
{
    m_elapsed.start();
}

void SystemClock::arm(Timer *timer)
{
    QTimer *&wakeUp = m_wakeUps[timer];
    if (!wakeUp) {
        wakeUp = new QTimer(timer);
        wakeUp->setSingleShot(true);
        wakeUp->setTimerType(Qt::PreciseTimer);
        connect(wakeUp, &QTimer::timeout, timer, &Timer::fire);
        // The QTimer dies with its parent, so its entry must go too or it would dangle.
        connect(timer, &QObject::destroyed, this, [this, timer] { m_wakeUps.remove(timer); });
    }
    // An overdue timer waits 0 ms and fires from the event loop, not inside this call.
    wakeUp->start(static_cast<int>(std::max<qint64>(0, timer->dueMs() - elapsedMs())));
}

void SystemClock::disarm(Timer *timer)
{
    if (QTimer *wakeUp = m_wakeUps.value(timer))
        wakeUp->stop();
}
