/*
 * Checks how the status checker decides where to go next: a first link asks for a QR code right
 * away, while later visits query the link and return to the dashboard or open the linking screen.
 * The rig starts the controller in its constructor, so faults and broken links must be set up on
 * the sandbox before it is built. The checker's waits, its ten second limit and the fades run on
 * the rig's clock and are tested to the millisecond; the sandbox's answers come in real time. The
 * requests it logged show which path was taken.
 */
#include "labeltext.h"
#include "sandboxprocess.h"
#include "servicerig.h"
#include "statuscheckercontroller.h"
#include "testsettings.h"
#include "waits.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The texts below double as markers of the checker's state: tests wait for one of them to know how
// far it has come.
const QString PREPARING = QStringLiteral("أول تسجيل دخول، جاري تجهيز رمز ربط الواتساب...");
// As the line shows it: the Latin run keeps its dots.
const QString CHECKING = LabelText::forLabel(QStringLiteral("جاري فحص حالة الاتصال بخوادم Kavora-AI..."));
const QString LIVE = QStringLiteral("✅ الاتصال نشط، جاري العودة...");
const QString BROKEN = QStringLiteral("⚠️ الاتصال مفصول! جاري طلب كود QR جديد...");
const QString NO_ANSWER = QStringLiteral("❌ فشل الاتصال بالسيرفر. حاول مجدداً لاحقاً.");

const QString DASHBOARD = QStringLiteral("scenes/merchant_dashboard_screen");
// Where the first link and a broken one lead.
const QString LINKING = QStringLiteral("scenes/qrcode");

// The status checker against the sandbox, signed in as the demo merchant; screen time is moved by hand.
// The client's time limit runs on the rig's clock: as in the app's deployments (30 s), it lies
// beyond the checker's own ten seconds, so the checker is the one that gives up.
DeploymentSettings withDeployedTimeLimit(DeploymentSettings settings)
{
    settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = 30;
    return settings;
}

struct CheckerRig : ServiceRig {
    StatusCheckerController checker;

    CheckerRig(const DeploymentSettings &settings, bool isFirst)
        : ServiceRig(withDeployedTimeLimit(settings))
    {
        // isFirst decides which of the two paths start() takes, so it is set with the sign-in,
        // before the checker runs.
        signIn(DemoMerchants::PHONE_SHOP, isFirst);
        wire(checker);
        checker.start();
    }
};

} // namespace

class StatusCheckerTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // Counts the requests to a route since the log was last cleared, which init() does before each
    // test.
    int sent(const char *route) { return int(m_sandbox.requestsFor(QString::fromLatin1(route)).size()); }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init()
    {
        m_sandbox.clearFaults();
        // Also mends the link that another test may have broken for the same merchant.
        m_sandbox.restoreDemoData();
        m_sandbox.clearRequests();
    }

    void aFirstLinkAsksForTheFirstQrDuringTheFade()
    {
        CheckerRig rig(m_sandbox.settings(), true);
        QCOMPARE(rig.checker.status()->text(), PREPARING);
        QCOMPARE(rig.checker.status()->kind(), StatusLine::Kind::Progress);
        // The fade must begin at 1000 ms sharp: no sequence runs at 999, one does a millisecond
        // later.
        rig.clock.advance(999);
        QCOMPARE(rig.transition.runningSequences(), 0);
        rig.clock.advance(1);
        QCOMPARE(rig.transition.runningSequences(), 1);
        // The rig's clock stands still here, so the code arrives while the fade is still in
        // progress.
        QTRY_VERIFY(!rig.api->current_qr_texture().isNull());
        QCOMPARE(rig.api->current_pairing_code().size(), 8);
        QVERIFY2(!rig.api->is_first(), "the next visit takes the normal check");
        QCOMPARE(sent("add-instantiate"), 1);
        // The first link must skip the check altogether, not run it alongside the request for a
        // code.
        QCOMPARE(sent("check-auth"), 0);
        rig.clock.advance(900);
        QCOMPARE(rig.scenes, QStringList { LINKING });
    }

    void aLiveLinkReturnsToTheDashboardWithoutAFade()
    {
        CheckerRig rig(m_sandbox.settings(), false);
        QCOMPARE(rig.checker.status()->text(), CHECKING);
        QTRY_COMPARE(rig.checker.status()->text(), LIVE);
        QCOMPARE(rig.checker.status()->kind(), StatusLine::Kind::Success);
        // The success message stays for 1500 ms; the scene then changes directly, with no sequence
        // running.
        rig.clock.advance(1499);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
        QCOMPARE(rig.transition.runningSequences(), 0);
        // Goes past the ten second limit of the check, which must have been called off by the
        // answer and may not replace the text.
        rig.clock.advance(10000);
        QCOMPARE(rig.checker.status()->text(), LIVE);
    }

    void aBrokenLinkOpensTheLinkingScreenWithAFreshQr()
    {
        // The link is broken on the sandbox before the rig exists, because building the rig
        // already starts the check.
        m_sandbox.devGet(QStringLiteral("/dev/break?phone=") + DemoMerchants::PHONE_SHOP.phone);
        CheckerRig rig(m_sandbox.settings(), false);
        QTRY_COMPARE(rig.checker.status()->text(), BROKEN);
        QCOMPARE(rig.checker.status()->kind(), StatusLine::Kind::Warning);
        // After the 1500 ms of warning the fade starts, and the request for a fresh code goes out
        // with it.
        rig.clock.advance(1500);
        QCOMPARE(rig.transition.runningSequences(), 1);
        QTRY_COMPARE(sent("refresh-qr"), 1);
        QTRY_VERIFY(!rig.api->current_qr_texture().isNull());
        rig.clock.advance(900);
        QCOMPARE(rig.scenes, QStringList { LINKING });
        // Asking for a new code must not trigger a second check.
        QCOMPARE(sent("check-auth"), 1);
    }

    void noAnswerWithinTenSecondsGoesBackToTheDashboard()
    {
        m_sandbox.fault({ { "target", "check-auth" }, { "no_answer", true } });
        CheckerRig rig(m_sandbox.settings(), false);
        // Waits until the request has really reached the sandbox; otherwise the limit could run
        // out with nothing sent.
        QTRY_COMPARE(sent("check-auth"), 1);
        // The check gives up at exactly 10000 ms, and its error stays for another 2400 before the
        // dashboard opens, 12400 in all.
        rig.clock.advance(9999);
        QCOMPARE(rig.checker.status()->text(), CHECKING);
        rig.clock.advance(1);
        QCOMPARE(rig.checker.status()->text(), NO_ANSWER);
        QCOMPARE(rig.checker.status()->kind(), StatusLine::Kind::Error);
        rig.clock.advance(2399);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
    }

    // Nothing listens on the port: the request fails to connect, and no answer is worth the rest of the wait.
    void aBackendOutOfReachEndsTheCheckAtOnce()
    {
        CheckerRig rig(
            TestSettings::at(QStringLiteral("http://127.0.0.1:1"), QString::fromLatin1(SandboxProcess::SECRET_TOKEN)),
            false);
        // The clock has not been advanced, so the ten second limit cannot be what ended the check:
        // the failed connection did.
        QTRY_COMPARE(rig.checker.status()->text(), NO_ANSWER);
        QVERIFY(rig.api->backend_unreachable());
        QCOMPARE(rig.checker.status()->kind(), StatusLine::Kind::Error);
        rig.clock.advance(2400);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
    }

    void aLateAnswerAfterTheTimeOutChangesNothing()
    {
        // The delay is in real milliseconds while the clock jumps ten seconds at once, so the
        // time-out comes first. The client's own 30 second limit is not reached, which leaves the
        // request alive to be answered.
        m_sandbox.fault({ { "target", "check-auth" }, { "delay_ms", 300 } });
        CheckerRig rig(m_sandbox.settings(), false);
        rig.clock.advance(10000);
        QCOMPARE(rig.checker.status()->text(), NO_ANSWER);
        // The late answer comes, and the screen stays as the time-out left it.
        QSignalSpy connected(rig.api.get(), &ApiManager::whatsapp_connected_successfully);
        QSignalSpy disconnected(rig.api.get(), &ApiManager::whatsapp_disconnected);
        // Either signal will do, as long as the late answer is known to have arrived before the
        // text is compared again.
        QTRY_COMPARE(connected.count() + disconnected.count(), 1);
        QCOMPARE(rig.checker.status()->text(), NO_ANSWER);
        // Long enough for the 2400 ms after the error and for the 1500 ms an accepted answer would
        // have started; still there is one scene and no fade.
        rig.clock.advance(5000);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
        QCOMPARE(rig.transition.runningSequences(), 0);
    }

    // The rows cover each wait in which a back request can arrive, named by the text shown at that
    // moment.
    void theBackRequestLeadsToTheDashboardOnly_data()
    {
        QTest::addColumn<bool>("isFirst");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QString>("waitFor");
        QTest::newRow("first-time wait") << true << false << PREPARING;
        QTest::newRow("checking") << false << false << CHECKING;
        QTest::newRow("live link's wait") << false << false << LIVE;
        QTest::newRow("broken link's wait") << false << true << BROKEN;
    }

    void theBackRequestLeadsToTheDashboardOnly()
    {
        QFETCH(bool, isFirst);
        QFETCH(bool, broken);
        QFETCH(QString, waitFor);
        if (broken)
            m_sandbox.devGet(QStringLiteral("/dev/break?phone=") + DemoMerchants::PHONE_SHOP.phone);
        // Without an answer the check stays open; a normal reply would replace the text this row
        // waits for.
        if (waitFor == CHECKING)
            m_sandbox.fault({ { "target", "check-auth" }, { "no_answer", true } });
        CheckerRig rig(m_sandbox.settings(), isFirst);
        QTRY_COMPARE(rig.checker.status()->text(), waitFor);
        // Half a second lies inside the shortest of the waits, 1000 ms, so the checker has not
        // begun to leave by itself.
        rig.clock.advance(500);
        rig.transition.deliver_back_request();
        // The second request finds the screen already leaving and must not start another sequence.
        rig.transition.deliver_back_request();
        QCOMPARE(rig.transition.runningSequences(), 1);
        rig.clock.advance(400 + 1000);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
        // Outlasts the checker's longest path, 12400 ms, so a timer left running would show up as
        // a second scene.
        rig.clock.advance(15000);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
        // A request for a code could still be on its way in real time, so the log is watched a
        // little longer before the counts are taken.
        QVERIFY(neverWithin(200, [&] { return sent("add-instantiate") + sent("refresh-qr") > 0; }));
        QCOMPARE(sent("add-instantiate"), 0);
        QCOMPARE(sent("refresh-qr"), 0);
        QCOMPARE(rig.checker.status()->text(), waitFor);
    }
};

QTEST_MAIN(StatusCheckerTest)
#include "tst_statuschecker.moc"
