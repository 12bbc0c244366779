/*
 * Keeps a due time while running and a remaining time while paused, converting between the two
 * when the pause flag changes. It asks the clock for a wake-up through arm, is called back through
 * fire, and cancels through disarm. Without a clock, start and fire do nothing; without a pause
 * flag it counts as not paused.
 */
#include "timer.h"

#include "clock.h"
#include "pauseflag.h"

Timer::Timer(Clock *clock, PauseFlag *pause, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_pause(pause)
{
    if (pause)
        connect(pause, &PauseFlag::pausedChanged, this, &Timer::onPausedChanged);
}

Timer::~Timer()
{
    if (m_active && m_clock)
        m_clock->disarm(this);
}

void Timer::singleShot(Clock *clock, PauseFlag *pause, int ms, QObject *context, std::function<void()> action)
{
    auto *timer = new Timer(clock, pause, context);
    connect(timer, &Timer::timeout, timer, [timer, action = std::move(action)] {
        // Deletion waits for the event loop, so the timer and the captured action outlive the
        // call.
        timer->deleteLater();
        action();
    });
    timer->start(ms);
}

bool Timer::isPaused() const { return m_pause && m_pause->paused(); }

void Timer::start(int ms)
{
    if (!m_clock)
        return;
    m_intervalMs = ms;
    m_active = true;
    if (isPaused()) {
        m_clock->disarm(this);
        m_leftWhenPaused = ms;
        return;
    }
    m_dueMs = m_clock->elapsedMs() + ms;
    m_clock->arm(this);
}

void Timer::stop()
{
    if (m_active && m_clock)
        m_clock->disarm(this);
    m_active = false;
}

int Timer::remainingMs() const
{
    if (!m_active || !m_clock)
        return -1;
    if (isPaused())
        return static_cast<int>(m_leftWhenPaused);
    return static_cast<int>(std::max<qint64>(0, m_dueMs - m_clock->elapsedMs()));
}

void Timer::fire()
{
    if (!m_active || isPaused() || !m_clock)
        return;
    if (m_singleShot) {
        // Cleared before the signal, so a slot may start the timer again.
        m_active = false;
    } else {
        // Counts from the previous due time, so lateness does not add up: due at 5000 with
        // interval 1000 and fired at 5040, it is next due at 6000.
        m_dueMs += std::max(1, m_intervalMs);
        m_clock->arm(this);
    }
    emit timeout();
}

void Timer::onPausedChanged(bool paused)
{
    if (!m_active || !m_clock)
        return;
    if (paused) {
        m_leftWhenPaused = std::max<qint64>(0, m_dueMs - m_clock->elapsedMs());
        m_clock->disarm(this);
    } else {
        // Due at 5000 and paused at 3000 leaves 2000; resumed at 9000, it is due at 11000.
        m_dueMs = m_clock->elapsedMs() + m_leftWhenPaused;
        m_clock->arm(this);
    }
}
