/*
 * Draws the assistant's overlay offscreen and drives it the way a merchant would, with answers
 * coming over HTTP from a local server process. A test first builds the rig, which owns the chat
 * and signs the merchant in, then a page harness over that rig, and from there acts through the
 * chat object or through items found by name. The rig's clock moves by hand, so a closing
 * animation ends when a test advances it, while network answers and drawing are waited for in real
 * time.
 */
#include "appscreens.h"
#include "assistantmetrics.h"
#include "assistantreplies.h"
#include "cannedhttpserver.h"
#include "chatcontext.h"
#include "chathistory.h"
#include "messagelistmodel.h"
#include "movariaichat.h"
#include "networkhttpchannel.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "usagelimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString PAGE = QStringLiteral("qrc:/qt/qml/Kavora/Assistant/qml/AssistantOverlaySheet.qml");

// The demo merchant of the sandbox, its store loaded, and the assistant talking to the sandbox.
struct AssistantPageRig : ServiceRig {
    // Owned here, while the transition and the base class hold plain pointers to it, so both are
    // set again when it is replaced. As a member of the derived rig it is destroyed before the
    // base's services, which it points to.
    std::unique_ptr<MovariAiChat> chat;

    explicit AssistantPageRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        signIn(DemoMerchants::PHONE_SHOP);
        // The spy must listen before the fetch starts, or a signal sent during the call would be
        // missed. The wait then runs the event loop, which the network replies need.
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        loaded.wait(5000);
        transition.replace_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD));
        restart();
    }

    // The app starts again on the same data folder: the assistant reads its stored conversation.
    void restart()
    {
        // The transition lets go of the old chat first, because the assignment below destroys it
        // once the new one is built.
        transition.setOverlay(nullptr);
        // The services are passed as addresses and the factory captures this, so the rig must stay
        // where it is for as long as the chat lives. Each call of the factory makes a new channel.
        chat = std::make_unique<MovariAiChat>(MovariAiChat::Services { api.get(),
            &transition,
            &pause,
            &clock,
            &platform,
            QUrl(api->settings().MOVARI_WEBHOOK_URL),
            [this] { return new NetworkHttpChannel(&network); } });
        transition.setOverlay(chat.get());
        // This rig's chat hides a member of the same name in the base, so the qualified name is
        // needed to hand the base the new pointer.
        ServiceRig::chat = chat.get();
    }

    // Sends a message and waits until its answer is in the list.
    bool ask(const QString &text) const
    {
        // The question itself takes a row, so one more than before is no answer yet: with 3 rows
        // before, 4 hold just the question and 5 or more hold an answer. If sending has not ended
        // within five seconds the result is false.
        const int before = chat->messages()->count();
        chat->send_quick_message(text);
        return QTest::qWaitFor([&] { return !chat->sending(); }, 5000) && chat->messages()->count() > before + 1;
    }
};

QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

} // namespace

// The overlay drawn offscreen against the sandbox, a screenshot per message kind at a small and a
// large phone for a person to look at.
class AssistantPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // Qt Test calls this before each data row too, so what one row changes in the sandbox does not
    // reach the next.
    void init() { m_sandbox.restoreDemoData(); }

    void everyMessageKindIsDrawnAndReadable_data();
    void everyMessageKindIsDrawnAndReadable();
    void theLauncherOpensTheAssistantAndAChipAsks();
    void theLockShowsItsBanner();
    void aHugeAnswerShowsItsBeginning();
    void theOpenOverlayKeepsTheScreenBelowOutOfReach();
    void aStoredConversationOpensAtItsNewestMessage_data();
    void aStoredConversationOpensAtItsNewestMessage();
};

void AssistantPageTest::everyMessageKindIsDrawnAndReadable_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    // Each question is one the sandbox answers with the kind beside it. Seven kinds at two sizes
    // make fourteen rows.
    const QList<QPair<QString, QString>> kinds { { "مرحبا", "text" },
        { "أرني صورة", "image" },
        { "أرسل لي ملف الدليل", "file" },
        { "شرح صوتي", "audio" },
        { "فيديو تعريفي", "video" },
        { "كم أسعار الباقات", "buttons" },
        { "أكثر المنتجات مبيعا", "carousel" } };
    for (const QSize size : { QSize(360, 640), QSize(412, 915) }) {
        for (const auto &[message, kind] : kinds)
            QTest::addRow("%s %s", qPrintable(kind), qPrintable(sizeName(size))) << message << kind << size;
    }
}

void AssistantPageTest::everyMessageKindIsDrawnAndReadable()
{
    QFETCH(QString, message);
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    AssistantPageRig rig(m_sandbox.settings());
    PageHarness page(rig, PAGE, size);
    QVERIFY(page.page());
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QTRY_VERIFY(page.shows("assistantPanel"));
    QVERIFY(rig.ask(message));
    const auto *model = rig.chat->messages();
    // New messages go to the end, so the last row is the answer. Item names in the page carry the
    // row as well: with 3 rows the newest picture is messagePicture_2.
    QCOMPARE(model->data(model->index(model->rowCount() - 1), MessageListModel::ContentRole)
                 .toMap()
                 .value("kind")
                 .toString(),
        kind);
    // Pictures arrive from the sandbox; then the reveal and the pop-in end.
    if (kind == u"image")
        QTRY_VERIFY(page.find("messagePicture_" + QString::number(model->rowCount() - 1)));
    QVERIFY(page.settle());
    page.screenshot(QStringLiteral("assistant_%1_%2").arg(kind, sizeName(size)));
    VERIFY_EVERY_SIZE(page, "assistant_" + kind);
    VERIFY_ACCESSIBLE(page);

    // A screen reader reads the words the bubble shows, not the Markdown they came from.
    if (kind == u"text") {
        // The bubble's text box holds the formatted label first, then the one the reveal draws.
        const QQuickItem *box = page.find("assistantText_" + QString::number(model->rowCount() - 1));
        QVERIFY(box && !box->childItems().isEmpty());
        const QString spoken
            = QAccessible::queryAccessibleInterface(box->childItems().constFirst())->text(QAccessible::Name);
        QVERIFY2(spoken.contains(QStringLiteral("3 طلبات جديدة وشكوى واحدة بانتظارك")), qPrintable(spoken));
        QVERIFY2(spoken.contains(QStringLiteral("اقرأ دليل البدء أو")), qPrintable(spoken));
        for (const char *markup : { "**", "`", "](", "[" })
            QVERIFY2(!spoken.contains(QLatin1String(markup)), qPrintable(spoken));
    }

    // The strip runs right to left at every width: its first card stands at its right end.
    if (kind == u"carousel") {
        const int row = model->rowCount() - 1;
        for (const QSize &look : PageHarness::LOOK_SIZES) {
            page.window()->resize(look);
            QVERIFY(page.settle());
            const QQuickItem *strip = page.find(QStringLiteral("carousel_%1").arg(row));
            const QQuickItem *first = page.find(QStringLiteral("carouselCard_%1_0").arg(row));
            QVERIFY(strip && first);
            // Both right ends are taken in scene coordinates, so they compare whatever item each
            // sits in. With a strip from 0 to 360 and cards 200 wide, running left to right would
            // end the first card at 200 instead of 360. Less than one pixel is left for fractional
            // positions.
            const qreal stripEnd = strip->mapToScene(QPointF(strip->width(), 0)).x();
            const qreal firstEnd = first->mapToScene(QPointF(first->width(), 0)).x();
            QVERIFY2(qAbs(stripEnd - firstEnd) < 1,
                qPrintable(QStringLiteral("at %1 the first card ends at %2, the strip at %3")
                               .arg(sizeName(look))
                               .arg(firstEnd)
                               .arg(stripEnd)));
        }
        page.window()->resize(size);
        QVERIFY(page.settle());
    }

    if (kind == u"image") {
        const QString picture = "messagePicture_" + QString::number(model->rowCount() - 1);
        // A press that does not succeed is tried again. The viewer is asked first because
        // QTRY_VERIFY may evaluate its condition once more after it has held, and that must not
        // press the picture a second time.
        QTRY_VERIFY(rig.chat->image_viewer_open() || page.pressAccessibly(picture));
        QTRY_VERIFY(page.find("imageViewer")->isVisible());
        page.screenshot(QStringLiteral("assistant_image_viewer_%1").arg(sizeName(size)));
        VERIFY_EVERY_SIZE(page, "assistant_image_viewer");
        VERIFY_ACCESSIBLE(page);
        // One back request takes off one layer: the viewer closes and the chat beneath it stays
        // open.
        rig.transition.deliver_back_request();
        QVERIFY(!rig.chat->image_viewer_open());
        QVERIFY(rig.chat->is_open());
    }
}

void AssistantPageTest::theLauncherOpensTheAssistantAndAChipAsks()
{
    AssistantPageRig rig(m_sandbox.settings());
    PageHarness page(rig, PAGE, { 360, 640 });
    QTRY_VERIFY(page.find("launcherButton")->isVisible());
    QTRY_VERIFY(QuickItems::hasComeIn(page.find("launcherButton")));
    // The button rests one margin from the bottom-left corner.
    // Where it stands, whatever scale its breathing gives it.
    const auto placeOf = [](const QQuickItem *item) { return item->parentItem()->mapToScene(item->position()); };
    // placeOf maps the item's position through its parent, which leaves out the item's own scale.
    // Mapping the item's own corner would not: a 100 px button scaled by 1.03 about its centre
    // would seem to stand 1.5 px further out.
    const QPointF corner = placeOf(page.find("launcherButton"));
    QCOMPARE(qRound(corner.x()), qRound(rig.chat->metrics()->LAUNCHER_MARGIN()));
    page.screenshot(QStringLiteral("assistant_launcher_360x640"));
    VERIFY_ACCESSIBLE(page);

    // A drag of 15 px or more moves the button and opens nothing; it stops one margin from the edge.
    QQuickItem *button = page.find("launcherButton");
    // The grab point lies 30 px inside the button. Ten moves of 40 px carry it 400 px up, so a
    // button whose top is at 560 is grabbed at 590 and should end at 590 - 30 - 400 = 160.
    const QPoint grab = (placeOf(button) + QPointF(30, 30)).toPoint();
    QTest::mousePress(page.window(), Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(page.window(), grab - QPoint(0, 40 * step));
    QTest::mouseRelease(page.window(), Qt::LeftButton, {}, grab - QPoint(0, 400));
    QVERIFY(!rig.chat->is_open());
    // The breathing scales the button by up to 3 %, and with it the point the drag holds it by.
    QVERIFY(qAbs(placeOf(button).y() - (grab.y() - 30 - 400.0)) <= 2);
    // Pressed where the drag left the button. The pointer moves 10 px to the right, below the 15
    // px that make a drag, so this counts as a tap and opens the chat.
    QTest::mousePress(page.window(), Qt::LeftButton, {}, grab - QPoint(0, 400));
    QTest::mouseMove(page.window(), grab - QPoint(-10, 400));
    QTest::mouseRelease(page.window(), Qt::LeftButton, {}, grab - QPoint(-10, 400));
    QVERIFY(rig.chat->is_open());
    rig.chat->close_chat();
    // The closing runs on the rig's clock, so the test moves it on by the animation's length
    // instead of waiting.
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);
    QVERIFY(!rig.chat->is_open());

    QVERIFY(page.pressAccessibly("launcherButton"));
    QVERIFY(rig.chat->is_open());
    QVERIFY(rig.pause.paused());
    QTRY_VERIFY(page.find("chip_0")->isVisible());
    QVERIFY(page.pressAccessibly("chip_0"));
    QVERIFY(rig.chat->sending());
    QTRY_VERIFY(!rig.chat->sending());
    QTRY_VERIFY(page.find("chip_0")->isVisible()); // the answer's suggestions
    QVERIFY(page.pressAccessibly("assistantAboutButton"));
    QVERIFY(rig.chat->about_open());
    QVERIFY(page.settle());
    page.screenshot(QStringLiteral("assistant_about_360x640"));
    VERIFY_EVERY_SIZE(page, "assistant_about");
    VERIFY_ACCESSIBLE(page);
    rig.transition.deliver_back_request();
    QVERIFY(!rig.chat->about_open());
    QVERIFY(page.pressAccessibly("assistantCloseButton"));
    QVERIFY(rig.chat->closing());
}

void AssistantPageTest::theLockShowsItsBanner()
{
    AssistantPageRig rig(m_sandbox.settings());
    PageHarness page(rig, PAGE, { 360, 640 });
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    // Sends exactly the daily limit, each message waiting for its answer before the next. A lock
    // that came one message later would fail the check after the loop.
    for (int i = 0; i < UsageLimits::MAX_DAILY_MESSAGES; ++i)
        QVERIFY(rig.ask(QStringLiteral("سؤال رقم %1").arg(i + 1)));
    QVERIFY(rig.chat->limits()->is_chat_locked());
    QTRY_VERIFY(page.find("limitsBanner")->isVisible());
    QVERIFY(!page.find("sendButton")->isEnabled());
    QVERIFY(page.settle());
    page.screenshot(QStringLiteral("assistant_daily_lock_360x640"));
    VERIFY_EVERY_SIZE(page, "assistant_daily_lock");
    VERIFY_ACCESSIBLE(page);
}

// Six million characters in one answer: the bubble shows its first part and fits the screen, the
// interface answering all the while.
void AssistantPageTest::aHugeAnswerShowsItsBeginning()
{
    // Declared before the rig, so it is still there when the rig and its chat are destroyed.
    CannedHttpServer assistant;
    QVERIFY(assistant.listen());
    const QString text = QStringLiteral("**م** ").repeated(1'000'000);
    assistant.answer(QStringLiteral("/webhook/Movari"),
        { 200,
            QJsonDocument(QJsonArray { QJsonObject { { "type", "text" }, { "text", text } } })
                .toJson(QJsonDocument::Compact) });
    // A changed copy: the assistant's address goes to the canned server, while the merchant's data
    // still comes from the sandbox. The path must be the one the answer is registered under.
    DeploymentSettings settings = m_sandbox.settings();
    settings.MOVARI_WEBHOOK_URL = assistant.base() + QStringLiteral("/webhook/Movari");
    AssistantPageRig rig(settings);
    PageHarness page(rig, PAGE, { 360, 640 });
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QTRY_VERIFY(page.shows("assistantPanel"));
    QVERIFY(rig.ask(QStringLiteral("اشرح لي كل شيء")));
    QVERIFY(page.settle());
    page.screenshot(QStringLiteral("assistant_huge_answer_360x640"));
    VERIFY_EVERY_SIZE(page, "assistant_huge_answer");
    VERIFY_ACCESSIBLE(page);
}

// The overlay above a real screen, as the root window lays them: while it is open a screen
// reader reaches the chat alone, and the screen's buttons again once it has closed.
void AssistantPageTest::theOpenOverlayKeepsTheScreenBelowOutOfReach()
{
    AssistantPageRig rig(m_sandbox.settings());
    // The written page lives in this folder, which is deleted with the object, so it is declared
    // before the harness that loads the page.
    QTemporaryDir folder;
    // Of two siblings the later is drawn on top, so the screen comes first and the overlay second.
    // Both addresses go into one arg call, so a percent sign in the first cannot be taken for the
    // place of the second.
    const QString stacked = PageHarness::writtenPage(folder,
        QStringLiteral("StackedPage.qml"),
        QStringLiteral("import QtQuick\nItem {\n"
                       "    Loader { anchors.fill: parent; source: \"%1\" }\n"
                       "    Loader { anchors.fill: parent; source: \"%2\" }\n}\n")
            .arg(AppScreens::registry().pageFor(ScreenRegistry::DASHBOARD).toString(), PAGE)
            .toUtf8());
    PageHarness page(rig, stacked, { 360, 640 });
    QTRY_VERIFY(page.find("button_products"));
    // Proves that the button can be reached while the chat is closed; without this the check below
    // would also pass for a button that never can be.
    QTRY_VERIFY(page.reaches("button_products"));

    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QTRY_VERIFY(page.shows("assistantPanel"));
    QVERIFY(page.settle());
    QVERIFY(page.reaches("sendButton"));
    QVERIFY(!page.reaches("button_products"));
    QVERIFY(!page.reaches("menuButton"));
    VERIFY_ACCESSIBLE(page);

    rig.chat->close_chat();
    rig.clock.advance(MovariAiChat::CLOSE_ANIMATION_MS);
    QTRY_VERIFY(!rig.chat->is_open());
    QVERIFY(page.reaches("button_products"));
}

void AssistantPageTest::aStoredConversationOpensAtItsNewestMessage_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : PageHarness::LOOK_SIZES)
        QTest::addRow("%s", qPrintable(sizeName(size))) << size;
}

// A long conversation kept from an earlier run that ended on a failed send: the overlay opens on
// its end, the retry button in full view.
void AssistantPageTest::aStoredConversationOpensAtItsNewestMessage()
{
    QFETCH(QSize, size);
    AssistantPageRig rig(m_sandbox.settings());
    {
        // Written past the chat the rig already runs. The restart below replaces that chat with
        // one that finds these records in the merchant's folder.
        ChatHistory history(rig.api->merchantFolder());
        history.load();
        for (int i = 0; i < 40; ++i) {
            const std::string text = "سؤال رقم " + std::to_string(i) + " عن المنتجات والطلبات والرصيد في متجري";
            history.append({ { { "type", "text" }, { "text", text } }, i % 2 == 0, 0 });
        }
        // Carries one button, the retry, whose value is the question. As the last record it gives
        // the page an item named choiceButton with the last row and index 0.
        history.append({ AssistantReplies::connectionFailure(QStringLiteral("كم رصيدي؟")), false, 0 });
    }
    rig.restart();
    PageHarness page(rig, PAGE, size);
    QVERIFY(page.page());
    rig.chat->open_chat(ChatContext::MAIN_DASHBOARD);
    QTRY_VERIFY(page.shows("assistantPanel"));
    QVERIFY(page.settle());
    const int last = rig.chat->messages()->rowCount() - 1;
    const QQuickItem *list = page.find("messageList");
    QTRY_VERIFY(page.find(QStringLiteral("choiceButton_%1_0").arg(last)));
    const QQuickItem *retry = page.find(QStringLiteral("choiceButton_%1_0").arg(last));
    // Both rectangles are in scene coordinates, and contains asks for the whole button: with the
    // list at 100..500, a button at 470..510 fails though much of it shows.
    const QRectF seen = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF button = retry->mapRectToScene(QRectF(0, 0, retry->width(), retry->height()));
    page.screenshot(QStringLiteral("assistant_restarted_") + sizeName(size));
    QVERIFY2(seen.contains(button),
        qPrintable(QStringLiteral("the retry button at %1..%2, the list shows %3..%4")
                       .arg(button.top())
                       .arg(button.bottom())
                       .arg(seen.top())
                       .arg(seen.bottom())));
    QVERIFY(page.pressAccessibly(QStringLiteral("choiceButton_%1_0").arg(last)));
    QVERIFY(rig.chat->sending());
}

QTEST_MAIN(AssistantPageTest)
#include "tst_assistantpage.moc"
