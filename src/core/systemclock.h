/*
 * Measures timer due times in milliseconds since construction, and keeps the local date and time
 * as a separate reading for calendar use.
 */
#pragma once

#include "clock.h"

#include <QElapsedTimer>
#include <QHash>

class QTimer;

class SystemClock : public Clock {
    Q_OBJECT
public:
    explicit SystemClock(QObject *parent = nullptr);

    qint64 elapsedMs() const override { return m_elapsed.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

protected:
    void arm(Timer *timer) override;
    void disarm(Timer *timer) override;

private:
    QElapsedTimer m_elapsed;
    QHash<Timer *, QTimer *> m_wakeUps;
};
