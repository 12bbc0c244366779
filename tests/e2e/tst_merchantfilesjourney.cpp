#include "conversationhistoryfile.h"
#include "demomerchants.h"
#include "e2eapp.h"
#include "jsonread.h"
#include "messagelistmodel.h"
#include "movariaichat.h"
#include "rechargelock.h"
#include "usagelimits.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

const MerchantSession PHONE_SHOP = DemoMerchants::PHONE_SHOP.session();
// The showroom's newest customer, who also wrote to the phone shop.
const QString SHARED_CUSTOMER = QStringLiteral("967733400001");
const QString SHOP_NOTE = QStringLiteral("ملاحظة محفوظة لمتجر الهواتف");
const QString LOCKED_TEXT = QStringLiteral("⏳ الطلب قيد المراجعة والمعالجة");
const QString LATE_QUESTION = QStringLiteral("سؤال يصل جوابه بعد الخروج");
constexpr int BACK_REPEAT_MS = 100;

bool answered(const MovariAiChat &chat)
{
    return QTest::qWaitFor([&] { return !chat.sending(); }, 10000);
}

QString textOf(const E2eApp &e2e, const char *objectName)
{
    QQuickItem *item = e2e.find(objectName);
    return item ? item->property("text").toString() : QString();
}

// Every text the conversation keeps, the merchant's and the assistant's.
QStringList storedTexts(const MovariAiChat &chat)
{
    QStringList texts;
    for (const ChatRecord &record : chat.history().records())
        texts << JsonRead::text(record.data, "text", {});
    return texts;
}

} // namespace

// Two merchants on one phone, through the whole app against the sandbox: what the first keeps on the
// device (the assistant's conversation and daily count, the recharge lock, a customer's stored
// conversation) never shows to the second, an assistant answer that comes after the first signed out
// is dropped, and the first finds it all again on signing back in.
class MerchantFilesJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // Signs in through the login screen and its one-time code, as the merchant does.
    void signIn(E2eApp &e2e, const QString &phone)
    {
        QVERIFY(e2e.settled(ScreenRegistry::LOGIN));
        QVERIFY(e2e.waitShown("phoneField"));
        QVERIFY(e2e.typeInto("phoneField", phone));
        QVERIFY(e2e.typeInto("passwordField", QString::fromLatin1(DemoMerchants::SHOWROOM.password)));
        QVERIFY(e2e.press("submitButton"));
        QVERIFY(e2e.enterSentCode(m_sandbox, phone));
        QVERIFY(e2e.press("verifyButton"));
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        QCOMPARE(e2e.app->api().user_phone(), phone);
    }

    // Signs out of this device through the drawer's logout dialog.
    static void signOut(E2eApp &e2e)
    {
        QVERIFY(e2e.press("menuButton"));
        QVERIFY(e2e.waitShown("logoutButton"));
        // The drawer slides in from the window's edge: its button is pressed once it lies inside
        // across (the drawer scrolls down to it in a short window).
        QQuickItem *logout = e2e.find("logoutButton");
        QTRY_VERIFY(e2e.window->contentItem()->contains(
            QPointF(logout->mapToItem(e2e.window->contentItem(), QPointF(logout->width() / 2, 0)).x(), 1)));
        QVERIFY(e2e.press("logoutButton"));
        QVERIFY(e2e.waitOpened("logoutDialog"));
        QVERIFY(e2e.press("logoutDeviceButton"));
        QVERIFY(e2e.settled(ScreenRegistry::LOGIN));
    }

    // Opens the recharge screen from the dashboard and answers whether it is locked.
    static bool rechargeLocked(E2eApp &e2e)
    {
        if (!e2e.openFromDashboard("recharge", ScreenRegistry::RECHARGE) || !e2e.waitShown("submitButton"))
            return false;
        const bool locked = textOf(e2e, "submitButton") == LOCKED_TEXT && !e2e.find("submitButton")->isEnabled();
        e2e.back();
        return e2e.settled(ScreenRegistry::DASHBOARD) && locked;
    }

    // The texts of the bubbles drawn for the showroom's shared customer; back on the dashboard after.
    static void readSharedCustomer(E2eApp &e2e, QStringList &texts)
    {
        QVERIFY(e2e.openFromDashboard("conversations", ScreenRegistry::CHAT_VIEWER));
        QVERIFY(e2e.waitShown("contactRow0", 10000));
        QCOMPARE(e2e.find("contactRow0")->property("customerId").toString(), SHARED_CUSTOMER);
        QVERIFY(e2e.press("contactRow0"));
        QVERIFY(e2e.waitShown("bubble0"));
        QVERIFY(QuickItems::waitUntilStill(e2e.window));
        for (int row = 0; QQuickItem *bubble = e2e.find(QStringLiteral("bubble%1").arg(row)); ++row)
            texts << bubble->property("plainText").toString();
        e2e.back();
        QTRY_VERIFY(!e2e.object("conversationViewerController")->property("messagesShown").toBool());
        // The viewer takes a back request within a frame of the last one for its repeat.
        QTest::qWait(BACK_REPEAT_MS);
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
    }

    // Opens the assistant from the dashboard's button, keeps what it shows, and closes it again.
    static void showAssistant(E2eApp &e2e, const char *screenshot)
    {
        QVERIFY(e2e.press("launcherButton"));
        QVERIFY(e2e.app->assistant().is_open());
        QVERIFY(QuickItems::waitUntilStill(e2e.window));
        e2e.screenshot(screenshot);
        e2e.back();
        QTRY_VERIFY(!e2e.app->assistant().is_open());
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void eachMerchantFindsOnlyTheirOwnFiles()
    {
        E2eApp e2e;
        QVERIFY(e2e.startSignedIn(m_sandbox.settings(), PHONE_SHOP));
        MovariAiChat &chat = e2e.app->assistant();
        ApiManager &api = e2e.app->api();

        // The phone shop asks the assistant once and is answered.
        chat.open_chat(AssistantEntry::MAIN_DASHBOARD);
        chat.send_quick_message(QStringLiteral("كم أسعار الباقات؟"));
        QVERIFY(answered(chat));
        QCOMPARE(chat.limits()->daily_messages_count(), 1);
        chat.close_chat();
        QTRY_VERIFY(!chat.is_open());

        // It keeps a note with a customer's conversation, and asks for a recharge.
        const JsonRead::Json note { { "customer_id", SHARED_CUSTOMER.toStdString() },
            { "text", SHOP_NOTE.toStdString() },
            { "created_at", "2026-12-30T08:00:00Z" },
            { "is_merchant", true } };
        QVERIFY(ConversationHistoryFile(api.merchantFolder(), SHARED_CUSTOMER).append(note));
        QVERIFY(e2e.openFromDashboard("recharge", ScreenRegistry::RECHARGE));
        QObject *recharge = e2e.object("rechargeController");
        QMetaObject::invokeMethod(recharge, "_on_network_method_selected", Q_ARG(int, 2));
        QMetaObject::invokeMethod(recharge, "setTransactionId", Q_ARG(QString, QStringLiteral("KR-20261230-0001")));
        QMetaObject::invokeMethod(recharge, "_on_btn_submit_pressed");
        QTRY_COMPARE_WITH_TIMEOUT(textOf(e2e, "submitButton"), LOCKED_TEXT, 10000);
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));

        // A last question whose answer comes only after the phone shop signed out.
        m_sandbox.fault({ { "target", "assistant" }, { "delay_ms", 6000 }, { "times", 1 } });
        chat.open_chat(AssistantEntry::MAIN_DASHBOARD);
        chat.send_quick_message(LATE_QUESTION);
        QVERIFY(chat.sending());
        const QStringList shopTexts = storedTexts(chat);
        chat.close_chat();
        QTRY_VERIFY(!chat.is_open());
        signOut(e2e);
        QVERIFY(!chat.sending());
        QCOMPARE(chat.messages()->count(), 0);

        // The showroom signs in on the same phone and starts with nothing of the phone shop's.
        signIn(e2e, QString::fromLatin1(DemoMerchants::SHOWROOM.phone));
        QTRY_VERIFY_WITH_TIMEOUT(m_sandbox.everyRequestAnswered(), 10000);
        QCoreApplication::processEvents();
        QVERIFY(chat.history().records().empty());
        QCOMPARE(chat.messages()->count(), 0);
        QCOMPARE(chat.limits()->daily_messages_count(), 0);
        QVERIFY(!rechargeLocked(e2e));
        QStringList bubbles;
        readSharedCustomer(e2e, bubbles);
        QCOMPARE(bubbles.size(), 2);
        QVERIFY(!bubbles.contains(SHOP_NOTE));
        showAssistant(e2e, "merchant-files-second-merchant-assistant");

        // Back as the phone shop: its conversation without the late answer, its count without the
        // unanswered question, its lock and its note.
        signOut(e2e);
        signIn(e2e, PHONE_SHOP.phone);
        QCOMPARE(storedTexts(chat), shopTexts);
        QCOMPARE(chat.messages()->count(), int(shopTexts.size()));
        QCOMPARE(chat.limits()->daily_messages_count(), 1);
        QVERIFY(rechargeLocked(e2e));
        showAssistant(e2e, "merchant-files-first-merchant-back");
        const JsonRead::Json kept = ConversationHistoryFile(api.merchantFolder(), SHARED_CUSTOMER).messages();
        QCOMPARE(kept.size(), std::size_t(1));
        QVERIFY(kept.at(0) == note);
    }
};

QTEST_MAIN(MerchantFilesJourneyTest)
#include "tst_merchantfilesjourney.moc"
