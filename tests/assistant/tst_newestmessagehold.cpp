/*
 * Drives a NewestMessageHold with bare numbers for heights, origin and position, and checks when
 * it counts as standing at the end, when it asks for the end and when it offers the new-messages
 * button. No real list is attached: endRequested is only counted by a spy, so the position stays
 * where the test last put it. Most tests start from the two helpers, which put the hold at the end
 * or take it away from there. The data-driven tests build a new hold for each row, so no state
 * passes between rows.
 */
#include "newestmessagehold.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A list of 1000 px of rows in a 400 px view, standing on its end.
void standAtEnd(NewestMessageHold &hold)
{
    // The end lies at 1000 - 400 = 600, so this position is exactly on it.
    hold.setViewHeight(400);
    hold.setContentHeight(1000);
    hold.setContentY(600);
}

// Both calls are needed: the new position alone leaves the hold in place, and it is the end of the
// movement, 500 px short of the end, that releases it.
void scrollUpAndLetGo(NewestMessageHold &hold)
{
    hold.setContentY(100);
    hold.movementEnded();
}

} // namespace

class NewestMessageHoldTest : public QObject {
    Q_OBJECT

private slots:
    void standsAtTheEndNearIt_data();
    void standsAtTheEndNearIt();
    void aNewMessageFollowsOnlyAtTheEnd_data();
    void aNewMessageFollowsOnlyAtTheEnd();
    void growingRowsKeepTheListOnlyWhileHeld();
    void theNewMessagesButtonGoesAtTheEnd();
};

void NewestMessageHoldTest::standsAtTheEndNearIt_data()
{
    QTest::addColumn<qreal>("contentY");
    QTest::addColumn<qreal>("contentHeight");
    QTest::addColumn<qreal>("originY");
    QTest::addColumn<bool>("atBottom");
    // The view is 400 px high.
    QTest::newRow("nothing to scroll") << 0.0 << 300.0 << 0.0 << true;
    QTest::newRow("exactly as high as the view") << 0.0 << 400.0 << 0.0 << true;
    QTest::newRow("on its end") << 600.0 << 1000.0 << 0.0 << true;
    // 1000 - 400 - 560 leaves 40 px, which still counts as the end; the next row leaves 41 and
    // does not, so the limit is inclusive.
    QTest::newRow("40 px short of its end") << 560.0 << 1000.0 << 0.0 << true;
    QTest::newRow("41 px short of its end") << 559.0 << 1000.0 << 0.0 << false;
    QTest::newRow("at its top") << 0.0 << 1000.0 << 0.0 << false;
    // Rows laid out above the first one move the origin, and the end with it.
    QTest::newRow("on its end, the origin moved") << 400.0 << 1000.0 << -200.0 << true;
    // With the origin at 200 the end is 200 + 1000 - 400 = 800, so 600 is 200 px short although it
    // would be the end with the origin at 0.
    QTest::newRow("short of its end, the origin moved") << 600.0 << 1000.0 << 200.0 << false;
}

void NewestMessageHoldTest::standsAtTheEndNearIt()
{
    QFETCH(qreal, contentY);
    QFETCH(qreal, contentHeight);
    QFETCH(qreal, originY);
    QFETCH(bool, atBottom);
    NewestMessageHold hold;
    hold.setViewHeight(400);
    hold.setContentHeight(contentHeight);
    hold.setOriginY(originY);
    hold.setContentY(contentY);
    QCOMPARE(hold.atBottom(), atBottom);
}

void NewestMessageHoldTest::aNewMessageFollowsOnlyAtTheEnd_data()
{
    QTest::addColumn<bool>("scrolledUp");
    QTest::addColumn<bool>("fromMerchant");
    QTest::addColumn<bool>("follows");
    QTest::newRow("an answer at the end") << false << false << true;
    QTest::newRow("the merchant's message at the end") << false << true << true;
    QTest::newRow("an answer while reading further up") << true << false << false;
    // What the merchant sends is always shown, from wherever it was sent.
    QTest::newRow("the merchant's message from further up") << true << true << true;
}

void NewestMessageHoldTest::aNewMessageFollowsOnlyAtTheEnd()
{
    QFETCH(bool, scrolledUp);
    QFETCH(bool, fromMerchant);
    QFETCH(bool, follows);
    NewestMessageHold hold;
    standAtEnd(hold);
    if (scrolledUp)
        scrollUpAndLetGo(hold);
    // Attached after the set-up, so requests made while the sizes were being set are not counted.
    QSignalSpy ends(&hold, &NewestMessageHold::endRequested);
    hold.messageAdded(fromMerchant);
    QCOMPARE(ends.count(), follows ? 1 : 0);
    QCOMPARE(hold.held(), follows);
    // The button is the counterpart of following: a message either moves the list or raises the
    // button, not both.
    QCOMPARE(hold.newMessagesShown(), !follows);
}

void NewestMessageHoldTest::growingRowsKeepTheListOnlyWhileHeld()
{
    NewestMessageHold hold;
    standAtEnd(hold);
    QSignalSpy ends(&hold, &NewestMessageHold::endRequested);
    // A picture laid out late, the keyboard: the list follows.
    hold.setContentHeight(1200);
    hold.setViewHeight(300);
    // One request for each change. The position is still 600 while the end has moved to 800 and
    // then to 900, so it is the hold, not nearness to the end, that keeps the requests coming.
    QCOMPARE(ends.count(), 2);

    // Scrolling alone lets nothing go until the merchant lets go of the list.
    hold.setContentY(100);
    QVERIFY(hold.held());
    hold.movementEnded();
    QVERIFY(!hold.held());
    ends.clear();
    hold.setContentHeight(1400);
    QCOMPARE(ends.count(), 0);

    // A scroll back to the end takes it again.
    hold.setContentY(1100);
    // The rows are now 1400 px and the view 300 px, so the end is 1100, where the list has just
    // stopped.
    hold.movementEnded();
    QVERIFY(hold.held());
    hold.setContentHeight(1500);
    QCOMPARE(ends.count(), 1);
}

void NewestMessageHoldTest::theNewMessagesButtonGoesAtTheEnd()
{
    // The button can go in two ways, by being pressed or by scrolling to the end by hand; each
    // pass takes a new hold.
    for (const bool pressed : { true, false }) {
        NewestMessageHold hold;
        standAtEnd(hold);
        scrollUpAndLetGo(hold);
        hold.messageAdded(false);
        QVERIFY(hold.newMessagesShown());
        QSignalSpy ends(&hold, &NewestMessageHold::endRequested);
        if (pressed) {
            hold.showNewest();
            QCOMPARE(ends.count(), 1);
            // The hold is taken at once, while the position is still 100.
            QVERIFY(hold.held());
        } else {
            // Reaching 1000 - 400 = 600 is enough here; the button goes without waiting for
            // movementEnded.
            hold.setContentY(600);
        }
        QVERIFY(!hold.newMessagesShown());
    }
}

QTEST_MAIN(NewestMessageHoldTest)
#include "tst_newestmessagehold.moc"
