/*
 * Checks the linking screen's state, countdown, link checks, pairing dialog and page scale against
 * a fake backend and a clock that the test moves by hand. Events reach the screen either straight
 * from the client's signals or as answers to requests it has sent, and the tests then read the
 * screen's getters. LinkingRig::advance() tells any link check that goes out that there is no
 * link, while moving rig.clock directly leaves the request in flight for the test to answer. The
 * rig wires the screen but does not start it, so a test can prepare the client or the view size
 * before calling start().
 */
#include "linkingrig.h"

#include "apppalette.h"
#include "labeltext.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using State = LinkingController::LinkingState;

// As the line shows them: a Latin run with its punctuation is isolated.
const QString WAITING = LabelText::forLabel(QStringLiteral("⏳ في انتظار توليد كود الـ QR..."));
const QString EXPIRED = QStringLiteral(
    "⚠️ انتهت صلاحية الكود!\nيرجى الضغط على زر التحديث لطلب كود جديد.");
const QString REFRESHING = LabelText::forLabel(QStringLiteral("⏳ جاري تحديث كود QR..."));
const QString FAILED = QStringLiteral("⚠️ فشل، حاول مرة أخرى لاحقاً.");
const QString POLLING_TIMED_OUT = QStringLiteral(
    "⚠️ انتهت مهلة الفحص التلقائي. اضغط 'تحديث' لإعادة المحاولة.");
const QString LINKED = QStringLiteral("⏳ تم الربط بنجاح! جاري تهيئة لوحة التحكم ...");

QString ready(int seconds) { return QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: %1 ثانية)").arg(seconds); }

// Amber goes with waiting and refreshing, green with a shown code and a finished link, red with
// expiry, failure and the end of the automatic checks.
const QColor AMBER = AppPalette::color(AppPalette::Warning);
const QColor GREEN = AppPalette::color(AppPalette::Success);
const QColor RED = AppPalette::color(AppPalette::Error);

// Runs one step of a scripted visit: "qr:CODE" and "code:CODE" are answers that reach the
// screen through the client's event, with and without a picture; "wait:MS" moves time.
void runStep(LinkingRig &rig, const QString &step)
{
    // The verb is what stands before the first colon and the argument is all that follows:
    // "qr:ABCD1234" gives "qr" and "ABCD1234", while "qr:" and "refresh" give an empty argument.
    // The "refresh-" verbs answer a request, so a "refresh" step has to come before them. An
    // unknown verb fails the test but returns from this function alone, so the caller's loop goes
    // on.
    const QString verb = step.section(':', 0, 0);
    const QString argument = step.section(':', 1);
    if (verb == u"qr")
        emit rig.api->registration_qr_received(LinkingRig::qrPicture(), argument);
    else if (verb == u"code")
        emit rig.api->registration_qr_received(QImage(), argument);
    else if (verb == u"wait")
        rig.advance(argument.toInt());
    else if (verb == u"refresh")
        rig.screen->_on_refresh_qr_pressed();
    else if (verb == u"refresh-answer")
        rig.answerQr("refresh-qr", argument);
    else if (verb == u"refresh-refused")
        rig.answer({ { "route", "refresh-qr" }, { "success", false }, { "error", "busy" } });
    else if (verb == u"refresh-unreachable")
        rig.main->respond(2, 0, {});
    else if (verb == u"linked")
        emit rig.api->whatsapp_connected_successfully();
    else
        QFAIL(qPrintable("unknown step " + step));
}

} // namespace

class LinkingTest : public QObject {
    Q_OBJECT

private slots:
    void stateFollowsTheEvents_data()
    {
        // Every row streams its values in this column order and with these exact types; the
        // expected values are looked up by these names in the test.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("qrShown");
        QTest::addColumn<bool>("refreshShown");
        QTest::addColumn<bool>("pairingShown");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("color");

        // A shown QR lives 40 seconds. The link checks that fall due during the wait are answered
        // by the rig with "not linked", so they do not disturb the expiry.
        const QStringList expired { "qr:ABCD1234", "wait:40000" };
        QTest::newRow("waiting") << QStringList {} << State::Waiting << false << false << false << WAITING << AMBER;
        QTest::newRow("showing") << QStringList { "qr:ABCD1234" } << State::Showing << true << false << true
                                 << ready(40) << GREEN;
        QTest::newRow("showing without a code")
            << QStringList { "qr:" } << State::Showing << true << false << false << ready(40) << GREEN;
        // A code alone is enough for the pairing button, but the screen keeps waiting because
        // there is no picture to scan.
        QTest::newRow("a code without a picture")
            << QStringList { "code:ABCD1234" } << State::Waiting << false << false << true << WAITING << AMBER;
        // A code without a picture replaces the code and leaves the countdown running: 40 less the
        // 5 seconds waited is 35, not a fresh 40.
        QTest::newRow("a code without a picture keeps the shown QR")
            << QStringList { "qr:ABCD1234", "wait:5000", "code:WXYZ5678" } << State::Showing << true << false << true
            << ready(35) << GREEN;
        // The latest code wins even when it is empty, so the button offered for the first code
        // goes away.
        QTest::newRow("an empty code hides the pairing button")
            << QStringList { "qr:ABCD1234", "qr:" } << State::Showing << true << false << false << ready(40) << GREEN;
        // Expiry takes the pairing button away together with the QR and offers the refresh in
        // their place.
        QTest::newRow("expired") << expired << State::Expired << false << true << false << EXPIRED << RED;
        QTest::newRow("refreshing") << expired + QStringList { "refresh" } << State::Refreshing << false << false
                                    << false << REFRESHING << AMBER;
        QTest::newRow("refreshed") << expired + QStringList { "refresh", "refresh-answer:WXYZ5678" } << State::Showing
                                   << true << false << true << ready(40) << GREEN;
        QTest::newRow("refresh refused") << expired + QStringList { "refresh", "refresh-refused" } << State::Failed
                                         << false << true << false << FAILED << RED;
        QTest::newRow("refresh unreachable") << expired + QStringList { "refresh", "refresh-unreachable" }
                                             << State::Failed << false << true << false << FAILED << RED;
        // The refresh is pressed while the code is still valid, so the code was never dropped. In
        // the failure rows above, expiry had already removed it before the refresh.
        QTest::newRow("a failure keeps the pairing button")
            << QStringList { "qr:ABCD1234", "refresh", "refresh-unreachable" } << State::Failed << false << true << true
            << FAILED << RED;
        QTest::newRow("linked") << QStringList { "qr:ABCD1234", "linked" } << State::Linked << true << false << true
                                << LINKED << GREEN;
        // The wait runs past both the 40-second expiry and the last link check, and the empty code
        // would hide the pairing button in any other state; none of it may move a linked screen.
        QTest::newRow("nothing changes once linked") << QStringList { "qr:ABCD1234", "linked", "wait:60000", "code:" }
                                                     << State::Linked << true << false << true << LINKED << GREEN;
    }

    void stateFollowsTheEvents()
    {
        // The steps alone are fetched by hand, since QTEST looks up its expected column by name.
        QFETCH(QStringList, steps);
        LinkingRig rig;
        rig.screen->start();
        for (const QString &step : steps)
            runStep(rig, step);
        QTEST(rig.screen->linkingState(), "state");
        QTEST(rig.screen->qrShown(), "qrShown");
        QTEST(rig.screen->refreshShown(), "refreshShown");
        QTEST(rig.screen->pairingButtonShown(), "pairingShown");
        QTEST(rig.screen->status()->text(), "status");
        QTEST(rig.screen->status()->color(), "color");
    }

    void countdownShowsFortyThenDownToOneAndExpiresAtForty()
    {
        LinkingRig rig;
        rig.screen->start();
        // Three seconds pass before the QR arrives, so a countdown measured from the start of the
        // screen would read 37 here instead of 40.
        rig.advance(3000);
        runStep(rig, "qr:ABCD1234");
        QCOMPARE(rig.screen->status()->text(), ready(40));
        // The text goes from 39 down to 1, one second at a time. There is no "0": the fortieth
        // second turns the state to Expired.
        for (int left = 39; left >= 1; --left) {
            rig.advance(1000);
            QCOMPARE(rig.screen->status()->text(), ready(left));
        }
        QCOMPARE(rig.screen->linkingState(), State::Showing);
        rig.advance(1000);
        QCOMPARE(rig.screen->linkingState(), State::Expired);
        // The picture is dropped at expiry, so a stale code cannot be scanned.
        QVERIFY(rig.screen->qrImage().isNull());
    }

    void aNewQrRestartsTheCountdown()
    {
        LinkingRig rig;
        rig.screen->start();
        runStep(rig, "qr:ABCD1234");
        rig.advance(30000);
        runStep(rig, "qr:WXYZ5678");
        // This is 69 seconds after the first QR but 39 after the second, so one second is left
        // only if the second QR restarted the count.
        rig.advance(39000);
        QCOMPARE(rig.screen->status()->text(), ready(1));
        rig.advance(1000);
        QCOMPARE(rig.screen->linkingState(), State::Expired);
    }

    void aQrHeldFromBeforeIsShownWithAFullCountdown()
    {
        LinkingRig rig;
        // The client is asked directly, before the screen has started, so the answer is held by
        // the client until start() picks it up.
        rig.api->refresh_whatsapp_qr();
        rig.answerQr("refresh-qr", "HELD0001");
        rig.advance(20000);
        rig.screen->start();
        QCOMPARE(rig.screen->linkingState(), State::Showing);
        // The 20 seconds the QR was held do not count: the countdown begins when the code is
        // shown, so it reads 40 and not 20.
        QCOMPARE(rig.screen->status()->text(), ready(40));
        QCOMPARE(rig.screen->current_pairing_code(), QStringLiteral("HELD0001"));
        QVERIFY(rig.screen->pairingButtonShown());
    }

    void aCodeHeldWithoutAPictureOffersThePairingButton()
    {
        LinkingRig rig;
        rig.api->refresh_whatsapp_qr();
        // The last argument leaves the picture empty in the answer, so the client holds a code and
        // nothing to scan.
        rig.answerQr("refresh-qr", "HELD0001", false);
        rig.screen->start();
        QCOMPARE(rig.screen->linkingState(), State::Waiting);
        QCOMPARE(rig.screen->status()->text(), WAITING);
        QVERIFY(rig.screen->pairingButtonShown());
    }

    void theLinkIsCheckedAtFifteenThirtyFortyFiveThenTimesOut()
    {
        LinkingRig rig;
        rig.screen->start();
        // Each count is read before the clock moves on 7.5 seconds, at 0, 7.5, 15, 22.5, 30, 37.5,
        // 45 and 52.5 seconds. The checks therefore go out at 15, 30 and 45.
        const int checks[] = { 0, 0, 1, 1, 2, 2, 3, 3 };
        for (int check : checks) {
            QCOMPARE(rig.sentCount("check-auth"), check);
            rig.advance(7500);
        }
        QCOMPARE(rig.sentCount("check-auth"), 3);
        // The loop ends at 60 seconds, where a fourth check would fall due; the screen gives up
        // there and offers the refresh instead.
        QCOMPARE(rig.screen->status()->text(), POLLING_TIMED_OUT);
        QCOMPARE(rig.screen->status()->color(), RED);
        QVERIFY(rig.screen->refreshShown());
        rig.advance(60000);
        QCOMPARE(rig.sentCount("check-auth"), 3);
    }

    void refreshGivesThreeMoreChecks()
    {
        LinkingRig rig;
        rig.screen->start();
        rig.advance(60000);
        QCOMPARE(rig.sentCount("check-auth"), 3);
        // The refresh is pressed at 65 seconds, off the 15-second beat. Had the count gone on, the
        // next multiple of 15 would come at 75, only 10 seconds after the press, and the 14 quiet
        // seconds below would not hold.
        rig.advance(5000);
        rig.screen->_on_refresh_qr_pressed();
        rig.answerQr("refresh-qr", "WXYZ5678");
        QCOMPARE(rig.screen->elapsed_seconds(), 0);
        rig.advance(14000);
        QCOMPARE(rig.sentCount("check-auth"), 3);
        rig.advance(1000);
        QCOMPARE(rig.sentCount("check-auth"), 4);
        // From 15 to 45 seconds after the refresh, the second and third new checks go out, which
        // makes six with the three from before.
        rig.advance(30000);
        QCOMPARE(rig.sentCount("check-auth"), 6);
        // Sixty seconds after the refresh the checks end again, and their text is shown even
        // though the QR has expired in the meantime.
        rig.advance(15000);
        QCOMPARE(rig.sentCount("check-auth"), 6);
        QCOMPARE(rig.screen->status()->text(), POLLING_TIMED_OUT);
    }

    void theTimeOutTextGivesWayToTheCountdownOfAValidQr()
    {
        LinkingRig rig;
        rig.screen->start();
        rig.advance(30000);
        // The extra half second keeps the countdown's ticks apart from the check timer's: the QR
        // arrives at 30.5 seconds, so its ticks fall on the half seconds and the time-out at 60
        // lands between two of them.
        rig.clock.advance(500);
        runStep(rig, "qr:ABCD1234");
        rig.advance(29500);
        QCOMPARE(rig.screen->status()->text(), POLLING_TIMED_OUT);
        QVERIFY(rig.screen->refreshShown());
        // The tick at 60.5 seconds is the thirtieth since the QR arrived, so it writes 10 seconds
        // left over the time-out text.
        rig.advance(1000);
        QCOMPARE(rig.screen->status()->text(), ready(10));
        QCOMPARE(rig.screen->linkingState(), State::Showing);
    }

    void aLiveLinkReloadsOnceThenOpensTheDashboard()
    {
        LinkingRig rig;
        rig.screen->start();
        runStep(rig, "qr:ABCD1234");
        rig.advance(15000);
        // The check at 15 seconds went out and was told there is no link by the rig's advance(),
        // so nothing is left in flight.
        QCOMPARE(rig.inFlightRoute(), QString());
        rig.advance(14000);
        QCOMPARE(rig.screen->status()->text(), ready(11));
        // The clock is moved directly here: rig.advance() would answer the check at 30 seconds
        // with "not linked" before the test could answer it.
        rig.clock.advance(1000);
        QCOMPARE(rig.inFlightRoute(), QStringLiteral("check-auth"));
        rig.answerCheckAuth(true);
        QCOMPARE(rig.screen->linkingState(), State::Linked);
        // Being linked sends the store reload straight away, and the dashboard waits for that
        // request to finish.
        QCOMPARE(rig.inFlightRoute(), QStringLiteral("products-get"));
        // A second live answer while the reload is out changes nothing.
        emit rig.api->whatsapp_connected_successfully();
        QCOMPARE(rig.sentCount("products-get"), 1);

        rig.advance(5000);
        // A running countdown would read 5 seconds by now; the linked text staying in place shows
        // that it has stopped.
        QCOMPARE(rig.screen->status()->text(), LINKED);
        QCOMPARE(rig.sentCount("check-auth"), 2);
        // The transition may not begin while the reload is still out.
        QCOMPARE(rig.transition.runningSequences(), 0);
        // Even a failed reload opens the dashboard, which reports its own load.
        rig.main->respond(0, 500, "{}");
        QCOMPARE(rig.transition.runningSequences(), 1);
        // The scene changes 1400 ms after the reload ends: nothing at 1399, and the dashboard one
        // millisecond later.
        rig.clock.advance(1399);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { "scenes/merchant_dashboard_screen" });
        // The sequence outlives the scene change, so it is still counted as running.
        QCOMPARE(rig.transition.runningSequences(), 1);
    }

    void pairingCodeFormatting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        // Two spaces go between the characters and none after the last, so a single character
        // comes back unchanged. An empty code gives a row of dashes as a placeholder.
        QTest::newRow("eight characters") << "ABCD1234"
                                          << "A  B  C  D  1  2  3  4";
        QTest::newRow("one character") << "Z"
                                       << "Z";
        QTest::newRow("no code") << ""
                                 << "- - - -  - - - -";
    }

    void pairingCodeFormatting()
    {
        QFETCH(QString, code);
        QTEST(LinkingController::formatPairingCode(code), "shown");
    }

    void theDialogCopiesTheCodeWithoutSpacesAndClosesAfterItsAnimation()
    {
        LinkingRig rig;
        rig.screen->start();
        // Before any code has arrived, the request to open the dialog is ignored.
        rig.screen->_show_pairing_code_dialog();
        QVERIFY2(!rig.screen->pairingDialogOpen(), "no code, no dialog");
        runStep(rig, "qr:ABCD1234");
        rig.screen->_show_pairing_code_dialog();
        QVERIFY(rig.screen->pairingDialogOpen());
        QCOMPARE(rig.screen->formattedPairingCode(), QStringLiteral("A  B  C  D  1  2  3  4"));
        QCOMPARE(rig.screen->copyButtonText(), QStringLiteral("نسخ الرمز 📋"));

        rig.screen->copyPairingCode();
        // The clipboard gets the code as received, not the spaced form the dialog shows.
        QCOMPARE(rig.platform.copiedTexts, QStringList { "ABCD1234" });
        QVERIFY(rig.screen->codeCopied());
        QCOMPARE(rig.screen->copyButtonText(), QStringLiteral("تم النسخ بنجاح! ✅"));

        rig.screen->closePairingDialog();
        QVERIFY(rig.screen->pairingDialogClosing());
        // Closing takes 150 ms, and the dialog counts as open until the last of them, so
        // pairingDialogOpen() and pairingDialogClosing() are both true meanwhile.
        rig.clock.advance(149);
        QVERIFY(rig.screen->pairingDialogOpen());
        rig.clock.advance(1);
        QVERIFY(!rig.screen->pairingDialogOpen());

        rig.screen->_show_pairing_code_dialog();
        QVERIFY2(!rig.screen->codeCopied(), "a dialog opened again starts with the copy button");
    }

    void expiryRemovesAnOpenDialogAtOnce()
    {
        LinkingRig rig;
        rig.screen->start();
        runStep(rig, "qr:ABCD1234");
        rig.advance(39000);
        rig.screen->_show_pairing_code_dialog();
        // The spy is made after the dialog has opened, so the single change counted below is the
        // one made by the expiry.
        QSignalSpy dialog(rig.screen.get(), &LinkingController::pairingDialogChanged);
        rig.clock.advance(1000);
        QVERIFY(!rig.screen->pairingDialogOpen());
        // Expiry skips the closing animation: a code that is no longer valid must not linger on
        // screen for another 150 ms.
        QVERIFY(!rig.screen->pairingDialogClosing());
        QVERIFY(!rig.screen->pairingButtonShown());
        QCOMPARE(dialog.count(), 1);
    }

    void fitToScreen_data()
    {
        QTest::addColumn<qreal>("contentHeight");
        QTest::addColumn<qreal>("visibleHeight");
        QTest::addColumn<qreal>("scale");
        // Margins at scale 1: 40 above, 32 below; 10 kept free.
        QTest::newRow("fits") << 700.0 << 860.0 << 1.0;
        // The page is 1000 + 40 + 32 = 1072 tall and 866 - 10 = 856 is free, so the scale is 856 /
        // 1072, about 0.80.
        QTest::newRow("too tall") << 1000.0 << 866.0 << 856.0 / 1072.0;
        // 856 / 3072 would be about 0.28; the scale stops at its floor of 0.55.
        QTest::newRow("far too tall") << 3000.0 << 866.0 << 0.55;
        // A height of 0 means the view has no size yet, and the page stays at full scale instead
        // of shrinking to nothing.
        QTest::newRow("no window yet") << 1000.0 << 0.0 << 1.0;
    }

    void fitToScreen()
    {
        QFETCH(qreal, contentHeight);
        QFETCH(qreal, visibleHeight);
        LinkingRig rig;
        // This replaces the height the rig gave the screen, and it comes before start() together
        // with the natural height, so both are known when the page is first fitted.
        rig.screen->setViewSize({ 412, visibleHeight });
        rig.screen->setNaturalHeight(contentHeight + 40 + 32);
        rig.screen->start();
        QTEST(rig.screen->pageScale(), "scale");
    }

    void theScaleIsNeverRaisedAgain()
    {
        LinkingRig rig;
        rig.screen->setViewSize({ 412, 866 });
        rig.screen->setNaturalHeight(1000 + 40 + 32);
        rig.screen->start();
        const qreal shrunk = rig.screen->pageScale();
        QVERIFY(shrunk < 1.0);
        // A height of 500 would fit at full scale, and the QR that follows changes what the page
        // shows; the scale must still keep its smaller value.
        rig.screen->setNaturalHeight(500);
        runStep(rig, "qr:ABCD1234");
        QCOMPARE(rig.screen->pageScale(), shrunk);
    }

    void theBackRequestDoesNothing()
    {
        LinkingRig rig;
        rig.screen->start();
        runStep(rig, "qr:ABCD1234");
        rig.screen->_show_pairing_code_dialog();
        // The dialog is open, so a handled back request would show in one of three ways: the
        // dialog closing, a transition starting or the app asking to quit. Each is checked below.
        rig.transition.deliver_back_request();
        QVERIFY(rig.screen->pairingDialogOpen());
        QCOMPARE(rig.transition.runningSequences(), 0);
        QCOMPARE(rig.platform.quitRequests, 0);
    }
};

QTEST_MAIN(LinkingTest)
#include "tst_linking.moc"
