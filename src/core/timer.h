#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class Clock;
class PauseFlag;

// A timer driven by a Clock. Given a pause flag, it stands still while the app is paused
// and goes on with the time it had left.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(Clock *clock, PauseFlag *pause, QObject *parent = nullptr);
    ~Timer() override;

    // Runs `action` once after `ms`, unless `context` is destroyed first.
    static void singleShot(Clock *clock, PauseFlag *pause, int ms, QObject *context, std::function<void()> action);

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    void setInterval(int ms) { m_intervalMs = ms; }
    void start(int ms);
    void start() { start(m_intervalMs); }
    void stop();
    bool isActive() const { return m_active; }
    int remainingMs() const;
    qint64 dueMs() const { return m_dueMs; }

    // The clock reached the due time.
    void fire();

signals:
    void timeout();

private:
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    bool m_singleShot = true;
    bool m_active = false;
    int m_intervalMs = 0;
    qint64 m_dueMs = 0;
    qint64 m_leftWhenPaused = 0;

    bool isPaused() const;
    void onPausedChanged(bool paused);
};
