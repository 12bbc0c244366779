#pragma once

#include "clock.h"

#include <QSet>

// A clock that stands still until the test moves it. Moving it fires the timers that fall
// due on the way, in the order of their due times.
class ManualClock : public Clock {
    Q_OBJECT
public:
    explicit ManualClock(QObject *parent = nullptr);

    qint64 elapsedMs() const override { return m_elapsedMs; }
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }

    void advance(qint64 ms);

protected:
    void arm(Timer *timer) override;
    void disarm(Timer *timer) override;

private:
    qint64 m_elapsedMs = 0;
    QDateTime m_now;
    QSet<Timer *> m_armed;
    QSet<Timer *> m_known;
};
