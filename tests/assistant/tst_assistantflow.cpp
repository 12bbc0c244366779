/*
 * Drives the assistant chat from the merchant's side and checks what is shown, sent, counted and
 * stored. Each test builds its own AssistantRig, sends through a chip, the input or a quick
 * message, then answers the fake channel or moves the fake clock. Sending raises the daily count
 * at once, and a failed or abandoned request gives it back. Stored history outlives a restart and
 * belongs to the signed-in merchant. Closing ends only after the animation time has passed on the
 * clock.
 */
#include "addressopening.h"
#include "assistantreplies.h"
#include "assistantrig.h"
#include "jsonread.h"
#include "pauseflag.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {
// The limit is spelled out in this text, so changing UsageLimits::MAX_DAILY_MESSAGES means
// changing this prefix as well.
const QString DAILY_LOCK_PREFIX = QStringLiteral("🔒 وصلت للحد اليومي (15 رسالة)");
}

class AssistantFlowTest : public QObject {
    Q_OBJECT

private slots:
    void anAnswerShowsItsMessagesAndSuggestions();
    void aFailedRequestGivesItsMessageBack_data();
    void aFailedRequestGivesItsMessageBack();
    void theRetryButtonWorksAfterARestart();
    void aReplyAfterClosingRaisesTheBadge();
    void theFifteenthMessageLocksTheChat();
    void aUsedUpBalanceRefusesEverySend();
    void theBackRequestClosesTheViewerFirstAndResumesTheApp();
    void aProductNeedsItsNameAndPriceBeforeSending();
    void aLinkThePhoneCannotOpenIsToldInAToast();
    void theListShowsOnlyTheNewestSixty();
    void aHugeAnswerHoldsTheInterfaceAFrameOrTwo();
    void theConversationFollowsTheMerchantSignedIn();
};

void AssistantFlowTest::anAnswerShowsItsMessagesAndSuggestions()
{
    AssistantRig rig;
    // The tester listens to the model for the rest of the test and fails it if the row signals and
    // the contents disagree.
    QAbstractItemModelTester tester(rig.chat->messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QCOMPARE(rig.chat->messages()->count(), 1); // the welcome
    QVERIFY(rig.pause.paused());

    rig.chat->press_chip(rig.chat->chips().constFirst());
    QCOMPARE(rig.lastBody().value("message").toString(), QStringLiteral("ايش اخر طلب وصلني؟"));
    QCOMPARE(rig.lastBody().value("context_id").toInt(), 0);
    QCOMPARE(rig.lastChannel()->sent.constLast().url.path(), QStringLiteral("/webhook/Movari"));
    QVERIFY(rig.chat->sending());
    QCOMPARE(rig.chat->status_text(), QStringLiteral("جاري الكتابة..."));
    QVERIFY(rig.chat->input_text().isEmpty());
    // The message counts from the moment it is sent, before an answer exists.
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 1);

    // One answer mixes a bare string with an object. The suggestions hold a padded entry and an
    // empty one, so after trimming and dropping a single chip must remain.
    rig.answer(
        R"(["طلبك الأخير **جاهز**", {"type": "image", "url": "HTTPS://a.test/B.PNG", "suggestion": [" أ ", ""]}])");
    QVERIFY(!rig.chat->sending());
    QCOMPARE(rig.chat->status_text(), QStringLiteral("متصل الآن"));
    // Four bubbles: the welcome, the question and the two parts of the answer.
    QCOMPARE(rig.chat->messages()->count(), 4);
    QCOMPARE(rig.lastContent().value("kind").toString(), QStringLiteral("image"));
    QCOMPARE(rig.chat->chips(), QStringList { QStringLiteral("أ") });
    QVERIFY(!rig.chat->chips_collapsed());
    // The fold button says what it does next.
    QCOMPARE(rig.chat->chips_toggle_text(), QStringLiteral("إخفاء"));
    rig.chat->toggle_chips();
    QCOMPARE(rig.chat->chips_toggle_text(), QStringLiteral("إظهار"));
    QCOMPARE(rig.chat->chips_toggle_tip(), QStringLiteral("إظهار الاقتراحات السريعة"));
    rig.chat->toggle_chips();
    // The welcome is stored along with the rest, which is why four records match four bubbles and
    // a restart has no need to greet again.
    QCOMPARE(rig.chat->history().records().size(), std::size_t(4));
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 1);

    // The history is drawn again at the next start, and no second welcome is added.
    rig.restart();
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QCOMPARE(rig.chat->messages()->count(), 4);
}

// The first row is a completed request with a bad HTTP status, the second a transport error
// without any status. The third gets no answer before the time-out, so its result and status are
// not used. The expected texts come from AssistantReplies, so rewording them there does not break
// the test.
void AssistantFlowTest::aFailedRequestGivesItsMessageBack_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("timesOut");
    QTest::addColumn<QString>("replyText");
    const QString failure = JsonRead::text(AssistantReplies::connectionFailure({}), "text", {});
    QTest::newRow("status 500") << 0 << 500 << false << failure;
    QTest::newRow("cannot connect") << 2 << 0 << false << failure;
    QTest::newRow("no answer in 90 s") << 0 << 200 << true << JsonRead::text(AssistantReplies::timeout({}), "text", {});
}

void AssistantFlowTest::aFailedRequestGivesItsMessageBack()
{
    QFETCH(int, result);
    QFETCH(int, status);
    QFETCH(bool, timesOut);
    QFETCH(QString, replyText);
    AssistantRig rig;
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    // A proper answer to a closed chat emits ai_reply_received, as
    // aReplyAfterClosingRaisesTheBadge shows. Closing here makes the zero count below mean that a
    // failure is not announced as a reply.
    rig.chat->close_chat();
    QSignalSpy replies(rig.chat.get(), &MovariAiChat::ai_reply_received);
    rig.chat->send_quick_message(QStringLiteral("  كم رصيدي؟ "));
    QPointer<FakeHttpChannel> first = rig.lastChannel();
    if (timesOut) {
        // Checks the exact edge. With the 90 seconds of the row's name, the request is still open
        // at 89999 ms and given up at 90000.
        rig.clock.advance(MovariAiChat::WEBHOOK_TIMEOUT_SECONDS * 1000 - 1);
        QVERIFY(rig.chat->sending());
        rig.clock.advance(1);
    } else {
        first->respond(result, status, "{}");
    }
    QVERIFY(!rig.chat->sending());
    // The failed message is handed back to the daily allowance, from 1 to 0.
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 0);
    const QVariantMap reply = rig.lastContent();
    QCOMPARE(reply.value("kind").toString(), QStringLiteral("buttons"));
    QCOMPARE(reply.value("copy_text").toString(), replyText);
    const QVariantMap retry = reply.value("buttons").toList().constFirst().toMap();
    QCOMPARE(retry.value("label").toString(), AssistantReplies::RETRY_LABEL);
    // The button carries the question as it was sent, without the blanks typed around it, so
    // pressing it repeats the same request.
    QCOMPARE(retry.value("value").toString(), QStringLiteral("كم رصيدي؟"));
    QCOMPARE(replies.count(), 0);

    // An answer that still comes after the time-out is dropped.
    const int shown = rig.chat->messages()->count();
    // The channel may have been deleted once the request ended, so it is checked first. In the
    // rows that did get an answer, this is a second one, and it must be ignored too.
    if (first)
        first->respond(0, 200, R"("متأخر")");
    QCOMPARE(rig.chat->messages()->count(), shown);
    QCOMPARE(replies.count(), 0);
}

void AssistantFlowTest::theRetryButtonWorksAfterARestart()
{
    AssistantRig rig;
    rig.chat->open_chat(ChatContext::RECHARGE_BALANCE);
    rig.chat->send_quick_message(QStringLiteral("كم أسعار الباقات؟"));
    rig.lastChannel()->respond(0, 503, {});

    rig.restart();
    rig.chat->open_chat(ChatContext::RECHARGE_BALANCE);
    const QVariantMap reply = rig.lastContent();
    // The value is read from the bubble redrawn out of stored history, which proves that the
    // button's text was saved and not just held in memory.
    const QString value = reply.value("buttons").toList().constFirst().toMap().value("value").toString();
    rig.chat->send_quick_message(value);
    QCOMPARE(rig.lastBody().value("message").toString(), QStringLiteral("كم أسعار الباقات؟"));
    QCOMPARE(rig.lastBody().value("context_id").toInt(), 3);
    // The failed attempt was given back and the retry counted, so the total is 1 and not 2.
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 1);
}

void AssistantFlowTest::aReplyAfterClosingRaisesTheBadge()
{
    AssistantRig rig;
    QSignalSpy replies(rig.chat.get(), &MovariAiChat::ai_reply_received);
    QCOMPARE(rig.chat->launcher_context(), int(ChatContext::MAIN_DASHBOARD));
    rig.chat->launcher_tapped();
    QVERIFY(rig.chat->is_open());
    rig.chat->send_quick_message(QStringLiteral("مرحبا"));
    rig.chat->close_chat();
    QVERIFY(rig.chat->is_open()); // still closing
    QVERIFY(rig.pause.paused());
    // The app stays paused while the closing animation runs. Only when its time has passed does
    // the chat count as closed and the pause end.
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);
    QVERIFY(!rig.chat->is_open());
    QVERIFY(!rig.pause.paused());

    // A single object is accepted as an answer without an array around it. Further down a bare
    // JSON string is accepted too.
    rig.answer(R"({"type": "text", "text": "أهلاً"})");
    QCOMPARE(replies.count(), 1);
    QVERIFY(rig.chat->launcher_badge());
    QCOMPARE(rig.chat->history().records().back().data.value("text", ""), "أهلاً");

    // Opening the chat is what clears the badge.
    rig.chat->launcher_tapped();
    QVERIFY(!rig.chat->launcher_badge());
    rig.chat->close_chat();
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);

    // A screen without the button lights no badge, and the dashboard comes back without one.
    rig.transition.replace_scene(QString::fromLatin1(ScreenRegistry::PRODUCTS));
    QCOMPARE(rig.chat->launcher_context(), int(MovariAiChat::NO_LAUNCHER));
    // The chat can be opened with a product on a screen without a launcher. The product then
    // travels in each request as target_product.
    rig.chat->open_chat(ChatContext::PRODUCT_DATABASE,
        nlohmann::ordered_json { { "product_id", "p1" }, { "product_name", "هاتف" } });
    rig.chat->send_quick_message(QStringLiteral("صف المنتج"));
    QCOMPARE(rig.lastBody().value("target_product").toObject().value("product_id").toString(), QStringLiteral("p1"));
    rig.chat->close_chat();
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);
    rig.answer(R"("وصف")");
    // The reply signal is emitted here as well, so it does not depend on the launcher, while the
    // badge does.
    QCOMPARE(replies.count(), 2);
    QVERIFY(!rig.chat->launcher_badge());
    rig.transition.replace_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD));
    QVERIFY(!rig.chat->launcher_badge());
}

// Sends the whole daily allowance, then tries to go beyond it.
void AssistantFlowTest::theFifteenthMessageLocksTheChat()
{
    AssistantRig rig;
    QSignalSpy shakes(rig.chat.get(), &MovariAiChat::shake_requested);
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    for (int i = 1; i <= UsageLimits::MAX_DAILY_MESSAGES; ++i) {
        rig.chat->send_quick_message(QStringLiteral("سؤال %1").arg(i));
        // One new channel per question shows that none was refused on the way. Each is answered
        // before the next, so the chat is idle again for every send.
        QCOMPARE(rig.channels.size(), i);
        rig.answer(R"("جواب")");
    }
    QVERIFY(rig.chat->limits()->is_chat_locked());
    QVERIFY(rig.chat->limits()->banner_text().startsWith(DAILY_LOCK_PREFIX));
    // The balance still holds chats here, so recharging would not lift this lock and is not
    // offered. aUsedUpBalanceRefusesEverySend covers the opposite case.
    QVERIFY(!rig.chat->limits()->recharge_button_visible());
    QVERIFY(rig.chat->input_read_only());
    QVERIFY(shakes.count() >= 1);

    // Text can still be set from code while the input is read-only, so sending has to be blocked
    // separately. The input and the chip are both tried, and the channel count must not move.
    rig.chat->set_input_text(QStringLiteral("سؤال آخر"));
    QVERIFY(!rig.chat->send_enabled());
    rig.chat->send_message();
    rig.chat->press_chip(QStringLiteral("كم استهلكت محادثات؟"));
    QCOMPARE(rig.channels.size(), UsageLimits::MAX_DAILY_MESSAGES);
}

void AssistantFlowTest::aUsedUpBalanceRefusesEverySend()
{
    // A balance of zero locks the chat as soon as it opens, although no message was sent today.
    AssistantRig rig(0);
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QVERIFY(rig.chat->limits()->is_chat_locked());
    QVERIFY(rig.chat->limits()->recharge_button_visible());
    rig.chat->press_chip(rig.chat->chips().constFirst());
    rig.chat->send_quick_message(QStringLiteral("إعادة"));
    QVERIFY(rig.channels.isEmpty());
    // A refused send leaves no bubble behind, so just the welcome is shown.
    QCOMPARE(rig.chat->messages()->count(), 1);

    rig.chat->recharge_requested();
    QVERIFY(rig.chat->closing());
    // The chat closes first and the screen changes afterwards. Five seconds on the fake clock are
    // enough for both.
    rig.clock.advance(5000);
    QCOMPARE(rig.scenes.constLast(), QString::fromLatin1(ScreenRegistry::RECHARGE));
}

void AssistantFlowTest::theBackRequestClosesTheViewerFirstAndResumesTheApp()
{
    AssistantRig rig;
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    rig.chat->show_image_viewer(picture);
    // The about page is opened after the viewer, yet the viewer must close first. The order
    // follows a fixed priority and not the order of opening.
    rig.chat->open_about();
    rig.transition.deliver_back_request();
    QVERIFY(!rig.chat->image_viewer_open());
    QVERIFY(rig.chat->about_open());
    rig.transition.deliver_back_request();
    QVERIFY(!rig.chat->about_open());
    // One back request closes one layer. The request that closed the about page must not start
    // closing the chat as well.
    QVERIFY(!rig.chat->closing());
    rig.transition.deliver_back_request();
    QVERIFY(rig.chat->closing());
    QVERIFY(rig.pause.paused());
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);
    QVERIFY(!rig.chat->is_open());
    QVERIFY(!rig.pause.paused());
}

void AssistantFlowTest::aProductNeedsItsNameAndPriceBeforeSending()
{
    AssistantRig rig;
    QSignalSpy toasts(rig.chat.get(), &MovariAiChat::toast_requested);
    // The product has a name but no price, so the chip's text is put into the input and a toast is
    // shown. Nothing is sent and nothing is counted.
    rig.chat->open_chat(ChatContext::ADD_PRODUCT, nlohmann::ordered_json { { "product_name", "عسل" } });
    rig.chat->press_chip(rig.chat->chips().constFirst());
    QVERIFY(rig.channels.isEmpty());
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(rig.chat->input_text(), ChatContext::chips(ChatContext::ADD_PRODUCT, false).constFirst());
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 0);

    // The chat is still open from the step above, and opening it again switches the product and
    // the context in place.
    rig.chat->open_chat(ChatContext::PRODUCT_DATABASE,
        nlohmann::ordered_json { { "product_name", "هاتف" }, { "price", "100" } });
    QCOMPARE(rig.chat->product_preview().value("product_name").toString(), QStringLiteral("هاتف"));
    rig.chat->leave_product_conversation();
    QVERIFY(rig.chat->product_preview().isEmpty());
    rig.chat->send_quick_message(QStringLiteral("سؤال عام"));
    // Leaving the product conversation returns to the general context, 0, and the next request no
    // longer carries the product.
    QCOMPARE(rig.lastBody().value("context_id").toInt(), 0);
    QVERIFY(!rig.lastBody().contains("target_product"));
}

void AssistantFlowTest::aLinkThePhoneCannotOpenIsToldInAToast()
{
    AssistantRig rig;
    QSignalSpy toasts(rig.chat.get(), &MovariAiChat::toast_requested);
    const QString link = QStringLiteral("https://kavora.example/help");
    QVERIFY(rig.chat->open_address(link));
    QCOMPARE(toasts.count(), 0);
    rig.platform.opensAddresses = false;
    QVERIFY(!rig.chat->open_address(link));
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.constFirst().constFirst().toString(), AddressOpening::notOpenedText());
    // The refused address was also passed to the platform, so two attempts are recorded. The
    // platform decides whether an address opens, and the chat reports the refusal.
    QCOMPARE(rig.platform.openedUrls.size(), 2);
}

void AssistantFlowTest::theListShowsOnlyTheNewestSixty()
{
    AssistantRig rig;
    {
        // Records are written straight into the merchant's stored history. The block ends the
        // writer's life before the restart, when the chat reads them back.
        ChatHistory history(rig.api->merchantFolder());
        for (int i = 0; i < 70; ++i)
            history.append({ nlohmann::ordered_json { { "text", std::to_string(i) } }, i % 2 == 0, 0 });
    }
    rig.restart();
    QAbstractItemModelTester tester(rig.chat->messages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto *model = rig.chat->messages();
    // Of the records 0 to 69 the newest sixty are shown, so the first bubble is 70 - 60 = 10.
    QCOMPARE(model->count(), MessageListModel::MAX_VISIBLE_BUBBLES);
    QCOMPARE(model->data(model->index(0), MessageListModel::ContentRole).toMap().value("copy_text").toString(),
        QStringLiteral("10"));
    // Bubbles drawn from stored history appear without the entry animation.
    QCOMPARE(model->data(model->index(0), MessageListModel::AnimateRole).toBool(), false);

    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    rig.chat->send_quick_message(QStringLiteral("التالي"));
    QCOMPARE(model->count(), MessageListModel::MAX_VISIBLE_BUBBLES);
    // The new question takes a place at the end, so the oldest bubble leaves and the list starts
    // at 11. No welcome was added, because the history was not empty.
    QCOMPARE(model->data(model->index(0), MessageListModel::ContentRole).toMap().value("copy_text").toString(),
        QStringLiteral("11"));
    // Only the list is cut to sixty. The history keeps all 70 records and the new question.
    QCOMPARE(rig.chat->history().records().size(), std::size_t(71));
}

// Six million characters in one answer: the interface thread is back to the merchant within a
// frame or two of each step, the answer read off it, and the whole text kept for copying.
void AssistantFlowTest::aHugeAnswerHoldsTheInterfaceAFrameOrTwo()
{
    AssistantRig rig;
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    rig.chat->send_quick_message(QStringLiteral("اشرح لي"));
    // The repeated piece is six characters long, so a million of them make six million characters,
    // each piece with its own bold markup.
    const QString text = QStringLiteral("**م** ").repeated(1'000'000);
    const QByteArray body = QJsonDocument(QJsonArray { QJsonObject { { "type", "text" }, { "text", text } } })
                                .toJson(QJsonDocument::Compact);
    QElapsedTimer elapsed;
    elapsed.start();
    rig.answer(body);
    const qint64 answeredMs = elapsed.elapsed();
    // Two frames at 60 per second last about 33 ms. The time covers just the call that delivers
    // the answer.
    QVERIFY2(answeredMs < 33, qPrintable(QStringLiteral("%1 ms").arg(answeredMs)));
    // Still sending after the call has returned, so the answer is finished later. QTRY_VERIFY runs
    // the event loop until it is.
    QVERIFY(rig.chat->sending());
    QTRY_VERIFY(!rig.chat->sending());
    // The copied text must equal the original with its asterisks, whatever the bubble draws.
    QCOMPARE(rig.lastContent().value("copy_text").toString(), text);
}

void AssistantFlowTest::theConversationFollowsTheMerchantSignedIn()
{
    AssistantRig rig;
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    rig.chat->send_quick_message(QStringLiteral("سؤال أول"));
    rig.answer(R"("جواب أول")");
    rig.chat->send_quick_message(QStringLiteral("سؤال قبل الخروج"));
    const QPointer<FakeHttpChannel> late = rig.lastChannel();
    // Taken while the second question is still unanswered, so the snapshot ends with that
    // question.
    const std::vector<ChatRecord> first = rig.chat->history().records();
    // One answered question and one still waiting make 2.
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 2);

    // Signing out leaves no request out: its late answer is dropped, and its question is not counted.
    rig.api->logout();
    QVERIFY(!rig.chat->sending());
    QVERIFY(rig.chat->history().isEmpty());
    QCOMPARE(rig.chat->messages()->count(), 0);
    if (late)
        late->respond(0, 200, R"("جواب متأخر")");
    QCOMPARE(rig.chat->messages()->count(), 0);

    // Another merchant starts with an empty conversation and an untouched daily count.
    rig.signIn("777000111", "s-2", "networks");
    QVERIFY(rig.chat->history().isEmpty());
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 0);

    rig.signIn("777123456", "s-1", "phones");
    // The first merchant's conversation returns in full, including the question that got no
    // answer.
    QCOMPARE(rig.chat->history().records(), first);
    QCOMPARE(rig.chat->messages()->count(), int(first.size()));
    // The abandoned question stays in the history but was given back, so 2 became 1.
    QCOMPARE(rig.chat->limits()->daily_messages_count(), 1);
}

QTEST_MAIN(AssistantFlowTest)
#include "tst_assistantflow.moc"
