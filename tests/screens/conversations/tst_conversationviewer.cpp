/*
 * Drives the conversation viewer's controller through a ViewerRig, with no page loaded, and checks
 * what it publishes: status lines, list models, the pending action and the requests it sends.
 * Tests given the sandbox's settings talk to its process and wait with QTRY, while those given a
 * FakeBackend answer each request by hand. Both kinds move rig.clock to pass time limits and
 * drawing steps without real waiting. Each test builds its own rig but the sandbox is shared, so
 * init() puts its data back first. Most checks come after the first get_chat is answered, since
 * the controller refuses other requests until then.
 */
#include "addressopening.h"
#include "merchantchatprotocol.h"
#include "sandboxprocess.h"
#include "testpictures.h"
#include "viewerrig.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

const QString DASHBOARD = QStringLiteral("scenes/merchant_dashboard_screen");
// The texts are spelled out here rather than read from the controller, so a changed wording fails
// the comparisons.
const QString LOADING = QStringLiteral("⏳ جاري تحميل المحادثات...");
const QString NOT_SENT = QStringLiteral("❌ تعذر إرسال الطلب");
const QString TIMED_OUT = QStringLiteral("❌ استغرق الرد وقتاً أطول من المعتاد.");
const QString SWITCH_SAVED = QStringLiteral("✅ تم تحديث حالة المساعد الذكي");
const QString ATTRACTION_SAVED = QStringLiteral("✅ تم حفظ رسالة الجذب");
// The customer the demo data lists first, with more than one batch of messages to draw.
const QString LONG_CONVERSATION = QStringLiteral("967771000001");

// Finds the role number by its name, so the tests depend on the names the views bind to and not on
// the enum values. A name the model does not have gives key 0, which is Qt::DisplayRole, so the
// call then reads that role and reports nothing by itself.
QString rowText(RecordListModel *model, int row, const char *role)
{
    const QHash<int, QByteArray> roles = model->roleNames();
    return model->data(model->index(row), roles.key(role)).toString();
}

} // namespace

// The conversation viewer: against the sandbox for what the merchant does, and against fake
// channels for paging, the time-out and the order of the back request.
class ConversationViewerTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    // Runs once before the tests. If the process does not start, Qt Test runs none of the test
    // functions, so the others may rely on it.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // Runs before every test function and again for each data row. Without it a switch or
    // attraction message saved by one test would be the next one's starting state, and a fault not
    // yet used up would hit another test's request.
    void init()
    {
        m_sandbox.restoreDemoData();
        m_sandbox.clearFaults();
    }

    void theSandboxsCustomersArriveNewestFirstWithTheLongConversation()
    {
        ViewerRig rig(m_sandbox.settings());
        rig.start(false);
        // The testers are attached while the models are still empty, so the rows inserted by the
        // load and by the batched drawing are all checked for consistent model signals.
        QAbstractItemModelTester contactsTester(rig.screen->contacts());
        QAbstractItemModelTester messagesTester(rig.screen->messages());
        // Until the answer lands the total is a dash and not 0, so a list that is still loading
        // cannot be taken for an empty one.
        QCOMPARE(rig.screen->countLine(), QStringLiteral("👥 إجمالي العملاء: —"));
        QVERIFY(rig.screen->switchStateLine().isEmpty());
        QVERIFY(!rig.screen->canSaveAttraction());
        QCOMPARE(rig.screen->contactsStatus()->text(), LOADING);
        // An empty pending action means that the request has ended, whatever its outcome; the
        // checks after it tell whether it went well.
        QTRY_COMPARE(rig.screen->pendingAction(), QString());
        const int customers = rig.screen->contacts()->totalCount();
        QVERIFY(customers > 30);
        QCOMPARE(rig.screen->countLine(), QStringLiteral("👥 إجمالي العملاء: %1").arg(customers));
        QVERIFY(rig.screen->contactsStatus()->text().isEmpty());
        QCOMPARE(rowText(rig.screen->contacts(), 0, "customerId"), LONG_CONVERSATION);
        QCOMPARE(rowText(rig.screen->contacts(), 0, "title"), QStringLiteral("العميل رقم 1"));
        QVERIFY(rowText(rig.screen->contacts(), 0, "time").startsWith(QStringLiteral("🕒 ")));

        rig.screen->_open_customer_messages(LONG_CONVERSATION);
        QVERIFY(rig.screen->messagesShown());
        // Opening a customer draws one batch at once; the rest is drawn step by step and needs
        // drawAll().
        QCOMPARE(rig.screen->messages()->rowCount(), ConversationViewerController::MESSAGE_RENDER_BATCH_SIZE);
        // The spy is created after the first batch, so it counts what the remaining ones emit: a
        // single scroll to the end for the whole conversation, not one for each batch.
        QSignalSpy atEnd(rig.screen.get(), &ConversationViewerController::scrollMessagesToEnd);
        rig.drawAll();
        QCOMPARE(atEnd.size(), 1);
        const int drawn = rig.screen->messages()->rowCount();
        QVERIFY(drawn > 50);
        QCOMPARE(drawn, rig.screen->messages()->totalCount());
        int pictures = 0;
        for (int row = 0; row < drawn; ++row)
            pictures += rowText(rig.screen->messages(), row, "imageUrl").isEmpty() ? 0 : 1;
        QVERIFY(pictures > 0);
    }

    // The first rig saves and the second reads back. The inner scope destroys the first controller
    // before the second starts, so the attraction text found at the end can only have come from
    // the sandbox.
    void theSwitchAndTheAttractionMessageAreSavedForTheStore()
    {
        {
            ViewerRig rig(m_sandbox.settings());
            rig.start(false);
            QTRY_COMPARE(rig.screen->pendingAction(), QString());
            const bool before = rig.screen->employeeActive();
            rig.screen->flipSwitch();
            // The switch shows its new position before the service has answered, and stays
            // disabled until it has, so it cannot be flipped again on top of an unconfirmed
            // change.
            QCOMPARE(rig.screen->employeeActive(), !before);
            QVERIFY(!rig.screen->switchEnabled());
            QTRY_VERIFY(rig.screen->switchEnabled());
            QCOMPARE(rig.screen->contactsStatus()->text(), SWITCH_SAVED);
            // The success line is temporary and is timed by the rig's clock, even though the
            // request itself went to the sandbox.
            rig.clock.advance(ConversationViewerController::STATUS_CLEAR_MS);
            QVERIFY(rig.screen->contactsStatus()->text().isEmpty());

            rig.screen->setAttractionText(QStringLiteral("  خصم 10% لكل عميل جديد  "));
            QVERIFY(rig.screen->canSaveAttraction());
            rig.screen->saveAttraction();
            QVERIFY(!rig.screen->canSaveAttraction());
            QTRY_COMPARE(rig.screen->attractionStatus()->text(), ATTRACTION_SAVED);
            // The message is compared and stored without its outer spaces: this text differs from
            // the one entered above only in spaces, so there is nothing new to save. A real
            // change, as in the next text, allows saving again.
            rig.screen->setAttractionText(QStringLiteral("خصم 10% لكل عميل جديد "));
            QVERIFY(!rig.screen->canSaveAttraction());
            rig.screen->setAttractionText(QStringLiteral("خصم 20%"));
            QVERIFY(rig.screen->canSaveAttraction());
        }
        ViewerRig again(m_sandbox.settings());
        again.start(false);
        QTRY_COMPARE(again.screen->pendingAction(), QString());
        QCOMPARE(again.screen->attractionText(), QStringLiteral("خصم 10% لكل عميل جديد"));
        QVERIFY(!again.screen->canSaveAttraction());
    }

    void aRequestWhileGetChatLoadsIsRefusedAndTheLoadStillArrives()
    {
        // Holds back a single answer for 400 ms, which leaves time to act while get_chat is still
        // pending. Later requests are not delayed.
        m_sandbox.fault({ { "target", "merchant-chat" }, { "delay_ms", 400 }, { "times", 1 } });
        ViewerRig rig(m_sandbox.settings());
        rig.start(false);
        QCOMPARE(rig.screen->pendingAction(), QStringLiteral("get_chat"));
        rig.screen->flipSwitch();
        QCOMPARE(rig.screen->contactsStatus()->text(), NOT_SENT);
        QCOMPARE(rig.screen->contactsStatus()->kind(), StatusLine::Kind::Error);
        // The refused flip leaves the switch where it was and still enabled, unlike an accepted
        // one, which moves it and disables it until the answer.
        QCOMPARE(rig.screen->employeeActive(), true);
        QVERIFY(rig.screen->switchEnabled());
        QCOMPARE(rig.screen->pendingAction(), QStringLiteral("get_chat"));
        // A refresh asked for meanwhile is refused the same way, and the assistant's state is still loading,
        // not unknown.
        rig.screen->_refresh_all();
        QVERIFY(!rig.screen->refresh()->refreshing());
        QCOMPARE(rig.screen->switchStateLine(), QString());
        QVERIFY(rig.screen->switchEnabled());
        // The refusals must not cancel or replace the request under way: its answer still fills
        // the list.
        QTRY_VERIFY(rig.screen->contacts()->totalCount() > 30);
    }

    // Each row lists the row counts expected after each page. Exactly 50 gives a single page with
    // no empty second one, and 0 still lists one page, so that the loop checks the empty list too.
    void theContactsListShowsFiftyAtATime_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("120 customers") << 120 << QList<int> { 50, 100, 120 };
        QTest::newRow("exactly 50") << 50 << QList<int> { 50 };
        QTest::newRow("one") << 1 << QList<int> { 1 };
        QTest::newRow("none") << 0 << QList<int> { 0 };
    }

    void theContactsListShowsFiftyAtATime()
    {
        QFETCH(int, customers);
        QFETCH(QList<int>, pages);
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        QAbstractItemModelTester tester(rig.screen->contacts());
        QCOMPARE(rig.lastBody(),
            (QJsonObject { { "action", "get_chat" }, { "store_id", DemoMerchants::PHONE_SHOP.sessionId } }));
        rig.answer(ViewerRig::chatOf(customers));
        // For 120 customers the rows go 50, 100, 120 and hasMore() is true, true, false. For 50 it
        // is false at once, since 0 + 1 is not below the one page listed.
        for (qsizetype page = 0; page < pages.size(); ++page) {
            QCOMPARE(rig.screen->contacts()->rowCount(), pages[page]);
            QCOMPARE(rig.screen->contacts()->hasMore(), page + 1 < pages.size());
            rig.screen->showMoreContacts();
        }
        // The line counts all the customers in the answer, not the rows shown so far, and is
        // therefore the same on every page.
        QCOMPARE(rig.screen->countLine(), QStringLiteral("👥 إجمالي العملاء: %1").arg(customers));
        QCOMPARE(rig.screen->contactsStatus()->text(),
            customers == 0 ? QStringLiteral("لا توجد محادثات بعد.") : QString());
        if (customers > 0)
            QCOMPARE(rowText(rig.screen->contacts(), 0, "title"), QStringLiteral("العميل رقم 1"));
        // A new window size lays the list out again from its first page.
        rig.screen->setViewSize({ 360, 640 });
        QCOMPARE(rig.screen->contacts()->rowCount(), pages.constFirst());
    }

    void noAnswerIn15SecondsEndsTheRequestAndALateOneChangesNothing()
    {
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        // QPointer turns null when the channel is destroyed, so the test can watch it go without
        // keeping it alive.
        QPointer<FakeHttpChannel> first = rig.channel();
        // Stops one millisecond short of the limit, where the request must still be pending. The
        // single millisecond added below then has to end it, which pins the limit exactly.
        rig.clock.advance(MerchantChatProtocol::REQUEST_TIMEOUT_SECONDS * 1000 - 1);
        QCOMPARE(rig.screen->pendingAction(), QStringLiteral("get_chat"));
        QCOMPARE(rig.screen->contactsStatus()->text(), LOADING);
        rig.clock.advance(1);
        QCOMPARE(rig.screen->pendingAction(), QString());
        QCOMPARE(rig.screen->contactsStatus()->text(), TIMED_OUT);
        // The time-out replaces the channel instead of reusing it. Once the old one is destroyed,
        // a late answer has nothing left to arrive on, and so cannot be taken for the answer to a
        // newer request.
        QCOMPARE(rig.channels.size(), 2);
        QTRY_VERIFY(first.isNull());

        // A refresh after the time-out goes out on the fresh channel and is answered there.
        rig.screen->_refresh_all();
        // The second call finds the first one's request pending and is refused, which is why one
        // request is counted.
        rig.screen->_refresh_all();
        QCOMPARE(rig.channel()->sent.size(), 1);
        rig.answer(ViewerRig::chatOf(3));
        QCOMPARE(rig.screen->contacts()->rowCount(), 3);
    }

    // The answer is parsed and grouped on the thread pool: until that lands the request stays
    // pending with its loading line, the time-out no longer runs, and a screen that goes away in
    // between is left alone by the read.
    void anAnswerBeingReadKeepsItsRequestPendingAndOutlivesItsScreen()
    {
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        // Answers on the channel directly, because the checks below need the moment between the
        // bytes arriving and the parsed result landing. After rig.answer() the tests read the
        // result straight away, so it would leave no such moment.
        rig.channel()->respond(0, 200, QJsonDocument(ViewerRig::chatOf(2000)).toJson(QJsonDocument::Compact));
        QCOMPARE(rig.screen->pendingAction(), QStringLiteral("get_chat"));
        QCOMPARE(rig.screen->contactsStatus()->text(), LOADING);
        // A whole time limit passes with the answer already here. Had the time-out still been
        // running, it would have opened a second channel.
        rig.clock.advance(MerchantChatProtocol::REQUEST_TIMEOUT_SECONDS * 1000);
        QCOMPARE(rig.channels.size(), 1);
        rig.screen->_refresh_all();
        QCOMPARE(rig.channel()->sent.size(), 1);
        QTRY_COMPARE(rig.screen->contacts()->totalCount(), 2000);
        QCOMPARE(rig.screen->pendingAction(), QString());
        QCOMPARE(rig.screen->contactsStatus()->text(), QString());

        rig.screen->_refresh_all();
        rig.channel()->respond(0, 200, QJsonDocument(ViewerRig::chatOf(2000)).toJson(QJsonDocument::Compact));
        // The screen is destroyed while its answer may still be being read. Waiting for the pool
        // lets the read finish, and processing events delivers whatever it queued for this thread.
        // There is nothing to compare: a read that touched the destroyed screen would show up as a
        // crash.
        rig.screen.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // One failure comes from the HTTP status, whose code appears in the text, and one from a
    // successful status with a body that does not parse. Both must undo the change in the same
    // way.
    void failuresOfTheSwitchAndTheMessageGiveTheirStateBack_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << 500 << QByteArray("{}") << QStringLiteral("❌ فشل الاتصال بالخادم (كود: 500)");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QStringLiteral("❌ خطأ في تنسيق البيانات المستلمة");
    }

    void failuresOfTheSwitchAndTheMessageGiveTheirStateBack()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        rig.answer(ViewerRig::chatOf(2));
        rig.screen->flipSwitch();
        // The default of true makes the comparison fail when the field is missing from the
        // request, where a default of false would pass.
        QCOMPARE(rig.lastBody().value("employee_active").toBool(true), false);
        rig.channel()->respond(0, status, body);
        // The switch had moved before the answer came, so the failure has to move it back as well
        // as enable it again.
        QCOMPARE(rig.screen->employeeActive(), true);
        QVERIFY(rig.screen->switchEnabled());
        QCOMPARE(rig.screen->contactsStatus()->text(), failure);
        rig.clock.advance(ConversationViewerController::STATUS_CLEAR_MS);
        QVERIFY(rig.screen->contactsStatus()->text().isEmpty());

        rig.screen->setAttractionText(QStringLiteral("جديد"));
        rig.screen->saveAttraction();
        QCOMPARE(rig.lastBody().value("attraction_message").toString(), QStringLiteral("جديد"));
        rig.channel()->respond(0, status, body);
        QCOMPARE(rig.screen->attractionStatus()->text(), failure);
        // The unsaved text stays in the field and can be saved again, so a failure costs the
        // merchant no typing. Its error goes to the attraction message's own status line, not to
        // the contacts' one.
        QCOMPARE(rig.screen->attractionText(), QStringLiteral("جديد"));
        QVERIFY(rig.screen->canSaveAttraction());
    }

    void theOpenCustomersChatOpensOnWhatsApp_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("address"); // "" when the id reads as no number
        QTest::newRow("international digits") << "967700000001"
                                              << "https://wa.me/967700000001";
        QTest::newRow("a whatsapp id") << "967733445566@s.whatsapp.net"
                                       << "https://wa.me/967733445566";
        QTest::newRow("not a number") << "visitor-7"
                                      << "";
    }

    void theOpenCustomersChatOpensOnWhatsApp()
    {
        QFETCH(QString, customer);
        QFETCH(QString, address);
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        rig.answer(ViewerRig::chatOf(1,
            QJsonArray { QJsonObject { { "customer_id", customer },
                { "text", "مرحبا" },
                { "created_at", "2025-01-01T12:00:00" } } }));
        rig.screen->_open_customer_messages(customer);
        QCOMPARE(rig.screen->canChatOpenCustomer(), !address.isEmpty());
        // Called even when the chat is not offered: it must then open nothing and show no error,
        // rather than rely on the page to hide the button.
        rig.screen->openCustomerChat();
        QCOMPARE(rig.platform.openedUrls, address.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(address) });
        QVERIFY(rig.screen->messagesStatus()->text().isEmpty());
        if (address.isEmpty())
            return;

        // A phone without WhatsApp or a browser: the messages panel says so.
        rig.platform.opensAddresses = false;
        rig.screen->openCustomerChat();
        QCOMPARE(rig.screen->messagesStatus()->text(), AddressOpening::notOpenedText());
    }

    void theBackRequestClosesThePictureThenTheMessagesThenLeaves()
    {
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        const QString picture = QStringLiteral("https://files.test/a.png");
        QJsonArray extra;
        // Every tenth message carries the picture, at i = 0, 10, 20 and 30, which makes the four
        // bubbles that ask for it below. The minute is padded to two digits, from 00 to 39, so
        // that the times are valid and rise with the index.
        for (int i = 0; i < 40; ++i)
            extra.append(QJsonObject { { "customer_id", "967700000001" },
                { "text", QStringLiteral("سطر %1").arg(i) },
                { "image_url", i % 10 == 0 ? picture : QString() },
                { "created_at", QStringLiteral("2025-01-01T12:%1:00").arg(i, 2, 10, QLatin1Char('0')) } });
        rig.answer(ViewerRig::chatOf(2, extra));
        rig.screen->_open_customer_messages(QStringLiteral("967700000001"));
        rig.drawAll();
        QCOMPARE(rig.screen->messages()->rowCount(), 40);
        // Four bubbles show the same picture: it is fetched once and kept for all of them.
        for (int i = 0; i < 4; ++i)
            rig.screen->pictures()->request(picture);
        QCOMPARE(rig.fakeDownloads.requests.size(), 1);
        // The viewer opens only on a picture that is already kept. While the download is still
        // running the request to open it is ignored, not remembered for later.
        rig.screen->openPicture(picture);
        QVERIFY(rig.screen->viewerAddress().isEmpty());
        // A failed download keeps nothing, so the next bubble that asks tries again.
        QVERIFY(rig.fakeDownloads.respond(DownloadReply::Outcome::Failed, 0));
        QVERIFY(!rig.screen->pictures()->has(picture));
        rig.screen->pictures()->request(picture);
        QCOMPARE(rig.fakeDownloads.requests.size(), 2);
        // The size limit travels with the request, so the downloader knows it before any bytes
        // arrive.
        QCOMPARE(rig.fakeDownloads.requests.constLast().maxBytes, ConversationPictures::MAX_PICTURE_BYTES);
        QVERIFY(rig.fakeDownloads.respond(DownloadReply::Outcome::Success,
            200,
            TestPictures::encoded("PNG", Qt::red, { 8, 6 })));
        // Decoded off the interface thread, it is kept a moment later.
        QTRY_VERIFY(rig.screen->pictures()->has(picture));
        rig.screen->openPicture(picture);
        QCOMPARE(rig.screen->viewerAddress(), picture);

        // Each back request closes only the topmost layer: the first takes the picture and leaves
        // the messages open, the second takes the messages.
        rig.transition.deliver_back_request();
        QVERIFY(rig.screen->viewerAddress().isEmpty());
        QVERIFY(rig.screen->messagesShown());
        rig.transition.deliver_back_request();
        QVERIFY(!rig.screen->messagesShown());
        // A second request in the same frame does nothing more.
        rig.transition.deliver_back_request();
        // Two seconds pass with no change of scene, so the extra request was dropped and not
        // merely delayed. Moving the clock also ends that frame, and the next request counts
        // again.
        rig.clock.advance(2000);
        QVERIFY(rig.scenes.isEmpty());
        // With both layers closed the request leaves the screen. The second one falls into the
        // transition that the first began and must not start another, or the dashboard would be
        // asked for twice.
        rig.transition.deliver_back_request();
        rig.transition.deliver_back_request();
        QCOMPARE(rig.transition.runningSequences(), 1);
        rig.clock.advance(900);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
    }

    void goingBackWhileDrawingStopsItAndTheNextCustomerDrawsAlone()
    {
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        QJsonArray extra;
        for (int i = 0; i < 30; ++i)
            extra.append(QJsonObject { { "customer_id", "967700000001" },
                { "text", QStringLiteral("سطر %1").arg(i) },
                { "created_at", "2025-01-01T10:00:00Z" } });
        rig.answer(ViewerRig::chatOf(2, extra));
        rig.screen->_open_customer_messages(QStringLiteral("967700000001"));
        // Only the first batch of 12 of the 30 messages is drawn so far; the other 18 wait for the
        // clock.
        QCOMPARE(rig.screen->messages()->rowCount(), 12);
        rig.transition.deliver_back_request();
        // Time that would have drawn more batches passes and the count stays at 12, so closing the
        // panel stopped the drawing.
        rig.clock.advance(500);
        QCOMPARE(rig.screen->messages()->rowCount(), 12);
        rig.screen->_open_customer_messages(QStringLiteral("9677000002"));
        rig.drawAll();
        // A step left over from the first customer would add its rows to this list, so the total
        // of one and the text are both checked.
        QCOMPARE(rig.screen->messages()->totalCount(), 1);
        QCOMPARE(rowText(rig.screen->messages(), 0, "plainText"), QStringLiteral("رسالة 2"));
        QCOMPARE(rowText(rig.screen->messages(), 0, "senderLine"), QStringLiteral("👤 العميل"));
    }

    // Once the contacts are shown the messages are packed in the background: a customer drawn from
    // them reads as before, and the answer of a refresh that lands meanwhile is the one shown after.
    void messagesPackedInTheBackgroundReadTheSameAndTheLatestAnswerWins()
    {
        ViewerRig rig { ServiceRig::FakeBackend {} };
        rig.start(true);
        const QString customer = QStringLiteral("967700000001");
        // Builds an answer in which one customer has 40 numbered lines among 300 others. The %1 in
        // the line is filled with 0 to 39, so the wording tells which answer the drawn text came
        // from.
        const auto answerWith = [&customer](const QString &line) {
            QJsonArray extra;
            for (int i = 0; i < 40; ++i)
                extra.append(QJsonObject { { "customer_id", customer },
                    { "text", line.arg(i) },
                    { "created_at", QStringLiteral("2025-01-01T10:%1:00Z").arg(i, 2, 10, QLatin1Char('0')) } });
            return ViewerRig::chatOf(300, extra);
        };
        // Opens the customer afresh on each call and draws to the end, so two calls compare what
        // the controller gives before and after its messages are packed.
        const auto drawnTexts = [&rig, &customer] {
            rig.screen->_open_customer_messages(customer);
            rig.drawAll();
            QStringList texts;
            for (int row = 0; row < rig.screen->messages()->rowCount(); ++row)
                texts << rowText(rig.screen->messages(), row, "plainText");
            return texts;
        };
        rig.answer(answerWith(QStringLiteral("الأولى %1")));
        const QStringList first = drawnTexts();
        QCOMPARE(first.size(), 40);
        QCOMPARE(first.constLast(), QStringLiteral("الأولى 39"));
        QTRY_VERIFY(rig.screen->messagesPacked());
        QCOMPARE(drawnTexts(), first);

        rig.screen->_refresh_all();
        rig.answer(answerWith(QStringLiteral("الأولى %1")));
        // This refresh follows the previous answer at once, when that one's packing may still be
        // running. The wait for the pool gives the older job time to finish, so if its result
        // could replace the newer messages, the last comparison would show it.
        rig.screen->_refresh_all();
        rig.answer(answerWith(QStringLiteral("المحدّثة %1")));
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(rig.screen->messagesPacked());
        const QStringList refreshed = drawnTexts();
        QCOMPARE(refreshed.size(), 40);
        QCOMPARE(refreshed.constLast(), QStringLiteral("المحدّثة 39"));
    }
};

QTEST_MAIN(ConversationViewerTest)
#include "tst_conversationviewer.moc"
