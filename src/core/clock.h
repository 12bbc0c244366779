#pragma once

#include <QDateTime>
#include <QObject>

class Timer;

// The present time and the scheduling of timers. Controllers take a clock instead of asking
// the system, so a test can move time forward instead of sleeping.
class Clock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Monotonic milliseconds: what timers are measured against.
    virtual qint64 elapsedMs() const = 0;
    // Wall-clock time: what stored timestamps are measured against.
    virtual QDateTime now() const = 0;
    qint64 unixSeconds() const { return now().toSecsSinceEpoch(); }

protected:
    friend class Timer;
    // Called whenever a timer's due time is set; the clock calls Timer::fire when it is reached.
    virtual void arm(Timer *timer) = 0;
    virtual void disarm(Timer *timer) = 0;
};
