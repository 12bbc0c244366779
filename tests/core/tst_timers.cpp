/*
 * Drives Timer with a ManualClock, so time passes only when a test calls advance() and nothing
 * sleeps. Each test builds its own clock, moves it, then counts timeouts with a QSignalSpy or
 * reads a list filled by callbacks.
 */
#include "manualclock.h"
#include "pauseflag.h"
#include "timer.h"

#include <QSignalSpy>
#include <QTest>

class TimersTest : public QObject {
    Q_OBJECT

private slots:
    void repeatingTimerFiresOncePerInterval()
    {
        ManualClock clock;
        Timer timer(&clock, nullptr);
        timer.setSingleShot(false);
        QSignalSpy fired(&timer, &Timer::timeout);
        timer.start(15000);
        // One jump across 60000 / 15000 = 4 intervals must give four timeouts, not a single late
        // one.
        clock.advance(60000);
        QCOMPARE(fired.count(), 4);
    }

    void timersFireInDueOrder()
    {
        ManualClock clock;
        QStringList order;
        // The later timer is created first, so firing in order of creation would fail here.
        Timer::singleShot(&clock, nullptr, 300, this, [&order] { order << "late"; });
        Timer::singleShot(&clock, nullptr, 100, this, [&order] { order << "early"; });
        clock.advance(299);
        QCOMPARE(order, QStringList { "early" });
        clock.advance(1);
        QCOMPARE(order, (QStringList { "early", "late" }));
    }

    void pausedTimerKeepsItsRemainingTime()
    {
        ManualClock clock;
        PauseFlag pause;
        Timer timer(&clock, &pause);
        QSignalSpy fired(&timer, &Timer::timeout);
        timer.start(1000);
        clock.advance(400);
        pause.setPaused(true);
        clock.advance(10000);
        QCOMPARE(fired.count(), 0);
        QCOMPARE(timer.remainingMs(), 600);
        pause.setPaused(false);
        // 400 ms ran before the pause, so 1000 - 400 = 600 are left and only the last of them
        // fires.
        clock.advance(599);
        QCOMPARE(fired.count(), 0);
        clock.advance(1);
        QCOMPARE(fired.count(), 1);
    }

    void stoppedTimerNeverFires()
    {
        ManualClock clock;
        Timer timer(&clock, nullptr);
        QSignalSpy fired(&timer, &Timer::timeout);
        timer.start(10);
        timer.stop();
        clock.advance(100);
        QCOMPARE(fired.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TimersTest)
#include "tst_timers.moc"
