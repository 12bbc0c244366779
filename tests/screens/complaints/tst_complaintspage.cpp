/*
 * Draws the real complaints page offscreen and operates it as a merchant would, by clicks,
 * accessible presses, typing and scrolling, with the store's data coming from a local sandbox
 * process. A test signs a demo merchant in, loads the store and only then opens the page, so the
 * controller finds its records in the cache when it starts. What the page shows is then compared
 * with the controller's model and with what the fake platform recorded as copied or opened.
 * Notices and confirmations end when the rig's clock is advanced, while loading and layout may
 * take real time.
 */
#include "addressopening.h"
#include "appscreens.h"
#include "complaintscontroller.h"
#include "labeltext.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Initialised before main() runs, so the registry has to be usable without an application object.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::COMPLAINTS).toString();

// A merchant of the sandbox, signed in, its store loaded as the dashboard leaves it.
struct MerchantRig : ServiceRig {
    // Only signs in. The tests call loadStore() themselves and check its result, since a
    // constructor cannot fail a test by returning.
    MerchantRig(const DeploymentSettings &settings, const DemoMerchant &merchant)
        : ServiceRig(settings)
    {
        signIn(merchant);
    }
};

} // namespace

// The log drawn offscreen against the sandbox: the phone shop's mixed records and the empty log
// of a networks store, at a small and a large phone. Screenshots go to the build folder.
class ComplaintsPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    // Runs once before the tests; if the sandbox does not start, Qt Test skips them all. The one
    // process then serves every test of the class.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("412x915") << QSize(412, 915);
    }

    void sizes()
    {
        QFETCH(QSize, size);
        // The rig is declared before the page, so the page is destroyed first, while the services
        // it uses still exist.
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        auto *controller = page.find<ComplaintsController>("complaintsController");
        QVERIFY(controller);
        QCOMPARE(controller->state(), ComplaintsController::State::Listing);
        // Cards may be created a little after the page, so the first one is waited for.
        QTRY_VERIFY(page.find("recordCard0"));
        VERIFY_ACCESSIBLE(page);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        page.screenshot(QStringLiteral("complaints_log_") + tag);
        VERIFY_EVERY_SIZE(page, "complaints_log");

        // Both kinds are in the log, each in its colour.
        QStringList kinds;
        // Only the rows built so far are read, so both kinds must occur within the first batch.
        for (int row = 0; row < controller->records()->rowCount(); ++row)
            kinds << (controller->records()
                          ->data(controller->records()->index(row),
                              controller->records()->roleNames().key("isComplaint"))
                          .toBool()
                    ? "complaint"
                    : "order");
        QVERIFY(kinds.contains("complaint") && kinds.contains("order"));

        auto *list = page.find("recordList");
        QVERIFY(list);
        // Ends the guard of the first build; without it the scroll below would add no rows.
        rig.clock.advance(ComplaintsController::FRAME_MS);
        // The sandbox decides how many records there are, so the expected counts are capped by the
        // total and not fixed at 15 and 30.
        const int first = controller->records()->rowCount();
        QCOMPARE(first, qMin(15, controller->records()->totalCount()));
        // Only the cards near the view are drawn; the others keep their place.
        const auto drawn
            = [&page](int row) { return page.find(QStringLiteral("recordCard%1").arg(row))->opacity() > 0; };
        // Drawing is judged by opacity: a card out of view still exists and can be found, but is
        // transparent.
        QVERIFY(drawn(0));
        QVERIFY(!drawn(first - 1));
        // Scrolled to its end, the list builds the next batch.
        const qreal end = list->property("contentHeight").toReal() - list->height();
        QVERIFY(end > 0);
        list->setProperty("contentY", end);
        QCOMPARE(controller->records()->rowCount(), qMin(30, controller->records()->totalCount()));
        // The last card of the first batch has come into view, and the first card has left it.
        QVERIFY(drawn(first - 1));
        QVERIFY(!drawn(0));
        page.screenshot(QStringLiteral("complaints_log_end_") + tag);
        // Scrolling on within the same frame builds nothing more.
        list->setProperty("contentY", end - 1);
        // Stepping a pixel away and back makes two real changes of position, as setting the value
        // the list already has would report none. The clock has not moved, so the guard still
        // holds.
        list->setProperty("contentY", end);
        QCOMPARE(controller->records()->rowCount(), qMin(30, controller->records()->totalCount()));
    }

    void copyButtonsCopyThroughTheClipboardAndConfirm()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<ComplaintsController>("complaintsController");
        QTRY_VERIFY(page.find("copyPhone0"));
        // Read before the press, because the confirmation takes the place of the number on the
        // button.
        const QString shownNumber = page.find("copyPhone0")->property("text").toString();

        QVERIFY(page.pressAccessibly("copyPhone0"));
        QCOMPARE(rig.platform.copiedTexts.size(), 1);
        // The label is padded and the copied text is not.
        QCOMPARE(rig.platform.copiedTexts.constFirst(), shownNumber.trimmed());
        // The spoken name has to change with the visible text, or a screen reader user would get
        // no confirmation.
        QCOMPARE(page.find("copyPhone0")->property("text").toString(), controller->phoneCopiedText());
        QCOMPARE(page.accessibleName("copyPhone0"), controller->phoneCopiedText());
        page.screenshot(QStringLiteral("complaints_copied_360x640"));
        rig.clock.advance(ComplaintsController::COPIED_SHOWN_MS);
        QCOMPARE(page.find("copyPhone0")->property("text").toString(), shownNumber);

        // A plain click must copy as the accessible press did, and again once the confirmation is
        // over.
        QVERIFY(page.click("copyPhone0"));
        QCOMPARE(rig.platform.copiedTexts.size(), 2);
    }

    // From an order, the customer's chat: the click-to-chat address with the customer's number; on a
    // phone that cannot open it, the notice over the list's foot says so.
    void aCardOpensTheCustomersChatOrSaysWhyNot()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        QTRY_VERIFY(page.find("openChat0"));
        // The number comes from the copy button of the same card, so the test holds for whatever
        // record is first.
        const QString number = page.find("copyPhone0")->property("text").toString().trimmed();
        QVERIFY(page.pressAccessibly("openChat0"));
        // The label may carry direction marks that keep the digits in order within Arabic text;
        // they must not get into the address.
        QCOMPARE(rig.platform.openedUrls,
            QList<QUrl> { QUrl(m_sandbox.settings().CLICK_TO_CHAT_BASE + LabelText::withoutDirectionMarks(number)) });
        QVERIFY(!page.find("complaintsNotice")->isVisible());

        rig.platform.opensAddresses = false;
        QVERIFY(page.click("openChat0"));
        QVERIFY(page.settle());
        QVERIFY(page.find("complaintsNotice")->isVisible());
        // The alert role lets assistive technology announce the notice although the focus stays
        // elsewhere.
        QCOMPARE(page.accessible("complaintsNoticeText")->role(), QAccessible::AlertMessage);
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "complaints_chat_not_opened");
        rig.clock.advance(AddressOpening::NOT_OPENED_SHOWN_MS);
        QVERIFY(!page.find("complaintsNotice")->isVisible());
    }

    // Arabic-Indic digits find the orders of a phone written in Latin ones; the chips narrow the
    // matches by kind and count them; clearing the search and the chip brings the log back where it was.
    void aSearchAndTheKindChipsNarrowTheLog()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<ComplaintsController>("complaintsController");
        RecordListModel *records = controller->records();
        QTRY_VERIFY(controller->search()->ready());
        // The size of the whole log, against which the search and the chips are measured and to
        // which the end of the test must return.
        const int log = records->totalCount();
        QCOMPARE(page.accessibleName("filterChip0"), QStringLiteral("الكل (%1)").arg(log));
        auto *list = page.find("recordList");
        // Half way down is neither the top nor the end, so a list that merely jumped to one of
        // them would fail the last check.
        const qreal place = (list->property("contentHeight").toReal() - list->height()) / 2;
        list->setProperty("contentY", place);

        const int phoneRole = records->roleNames().key("phoneButton");
        QVERIFY(page.click("searchInput"));
        // Keys go to the item with the focus, so typing before the field has it would be lost.
        QTRY_VERIFY(page.find("searchInput")->hasActiveFocus());
        // The digits read 777002005, the Latin form that each matching row must contain.
        page.type(QStringLiteral("٧٧٧٠٠٢٠٠٥"));
        QTRY_VERIFY(records->totalCount() > 0);
        // Some records must drop out, or an ignored search would pass as well.
        QVERIFY(records->totalCount() < log);
        for (int row = 0; row < records->rowCount(); ++row)
            QVERIFY(records->data(records->index(row), phoneRole).toString().contains(QStringLiteral("777002005")));
        // The matches start at their top and not at the place held in the whole log.
        QCOMPARE(list->property("contentY").toReal(), 0.0);
        VERIFY_EVERY_SIZE(page, "complaints_search");
        VERIFY_ACCESSIBLE(page);

        // The search is cleared first, so the chip then counts and narrows the whole log.
        QVERIFY(page.pressAccessibly("searchClear"));
        QVERIFY(page.pressAccessibly("filterChip2"));
        QCOMPARE(controller->kindChip(), 2);
        const QStringList chips = controller->kindChips();
        // Takes the count out of the label: for "(6)" the part after the bracket is "6)", and
        // cutting off the last character leaves 6.
        const int complaints = chips.at(2).section(u'(', 1).chopped(1).toInt();
        QVERIFY(complaints > 0);
        // The two kinds divide the log between them, so the orders are whatever the complaints
        // leave.
        QCOMPARE(chips.at(1), QStringLiteral("الطلبات (%1)").arg(log - complaints));
        QCOMPARE(records->totalCount(), complaints);
        const int complaintRole = records->roleNames().key("isComplaint");
        for (int row = 0; row < records->rowCount(); ++row)
            QVERIFY(records->data(records->index(row), complaintRole).toBool());
        // The chosen chip must also be told to assistive technology, and the one chosen before
        // must lose its mark.
        QVERIFY(page.accessible("filterChip2")->state().checked);
        QVERIFY(!page.accessible("filterChip0")->state().checked);
        VERIFY_EVERY_SIZE(page, "complaints_kind");
        VERIFY_ACCESSIBLE(page);

        QVERIFY(page.pressAccessibly("filterChip0"));
        QCOMPARE(records->totalCount(), log);
        // The list gets its place back only after its cards are laid out again, so the value is
        // waited for.
        QTRY_COMPARE(list->property("contentY").toReal(), place);
    }

    void anEmptyLogShowsItsCard()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::NETWORK);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<ComplaintsController>("complaintsController");
        // The store was loaded before the page opened, so the state is known at once; only the
        // card may still need time to appear.
        QCOMPARE(controller->state(), ComplaintsController::State::Empty);
        // The null check comes first because the card may not have been created on the first
        // tries.
        QTRY_VERIFY(page.find("emptyStateCard") && page.find("emptyStateCard")->isVisible());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("complaints_empty_360x640"));
        VERIFY_EVERY_SIZE(page, "complaints_empty");
    }
};

QTEST_MAIN(ComplaintsPageTest)
#include "tst_complaintspage.moc"
