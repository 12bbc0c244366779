#include "appscreens.h"
#include "firstframereport.h"
#include "manualclock.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "startwaits.h"

#include <QNetworkReply>
#include <QTest>

namespace {

// A request out until the test answers it.
class HeldReply : public QNetworkReply {
public:
    void answer()
    {
        setFinished(true);
        emit finished();
    }
    void abort() override { answer(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

constexpr qint64 MS = 1'000'000;

} // namespace

// What the start-up benchmarks take from the signed-in start: the splash's waits, and nothing else.
class StartWaitsTest : public QObject {
    Q_OBJECT

private slots:
    void overlappingAnswersCountOnceAndTheHandOverEndsTheCount()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        StartWaits waits(&transition);
        HeldReply probe;
        HeldReply data;
        const qint64 started = FirstFrameReport::monotonicNs();
        waits.watch(&probe);
        QTest::qSleep(30);
        waits.watch(&data);
        QTest::qSleep(30);
        probe.answer();
        QTest::qSleep(30);
        data.answer();
        const qint64 span = FirstFrameReport::monotonicNs() - started;
        QVERIFY(waits.waitedNs() >= 85 * MS && waits.waitedNs() <= span);

        // Time between the answers and the hand-over is the app's own work.
        QTest::qSleep(40);
        QVERIFY(waits.waitedNs() <= span);

        // The fade and hold count while they run; what the next screen waits on does not.
        const qint64 beforeHandOver = waits.waitedNs();
        transition.change_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD), 1.0);
        QTest::qSleep(20);
        clock.advance(SceneTransition::FADE_MS + 1000);
        QCOMPARE(transition.currentScene(), QString::fromLatin1(ScreenRegistry::DASHBOARD));
        const qint64 handedOver = waits.waitedNs();
        QVERIFY(handedOver >= beforeHandOver + 20 * MS);
        HeldReply dashboardRequest;
        waits.watch(&dashboardRequest);
        QTest::qSleep(20);
        QCOMPARE(waits.waitedNs(), handedOver);
    }
};

QTEST_MAIN(StartWaitsTest)
#include "tst_startwaits.moc"
