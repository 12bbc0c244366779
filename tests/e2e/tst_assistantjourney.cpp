/*
 * Walks one merchant through the assistant in the whole app, with a sandbox process as the
 * backend. The journey is a single test because its steps build on each other: the messages sent
 * before the restart must still be there after it, and they count towards the daily limit reached
 * at the end. Both runs of the app share one data folder, which carries the session, the
 * conversation and the count between them.
 */
#include "chathistory.h"
#include "demomerchants.h"
#include "e2eapp.h"
#include "messagelistmodel.h"
#include "movariaichat.h"
#include "sessionfile.h"
#include "usagelimits.h"

#include <QSet>

namespace {

// Waits for the exchange to end, not for a particular answer. It is true at once when nothing is
// being sent, so call it only after a send has begun.
bool answered(MovariAiChat &chat)
{
    return QTest::qWaitFor([&] { return !chat.sending(); }, 10000);
}

// Reads the kinds from the message model, so messages scrolled out of view count too.
QSet<QString> kindsShown(const MovariAiChat &chat)
{
    QSet<QString> kinds;
    const auto *model = chat.messages();
    for (int row = 0; row < model->rowCount(); ++row)
        kinds << model->data(model->index(row), MessageListModel::ContentRole).toMap().value("kind").toString();
    return kinds;
}

} // namespace

// The assistant in the app as main starts it, against the sandbox: the dashboard's button opens
// it, a chip asks, the answers of every kind show, the conversation outlives a restart, and the
// fifteenth message of the day locks the chat.
class AssistantJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void theMerchantAsksFromTheDashboardUntilTheDailyLimit()
    {
        // Kept apart from E2eApp, whose own folder is deleted with it; this one outlives the
        // restart.
        QTemporaryDir folder;
        SessionFile::save(DataFolder(folder.path()), DemoMerchants::PHONE_SHOP.session());
        auto e2e = std::make_unique<E2eApp>();
        e2e->start(m_sandbox.settings(), folder.path());
        QTRY_COMPARE_WITH_TIMEOUT(e2e->scene(), QStringLiteral("scenes/merchant_dashboard_screen"), 10000);
        // The fade layer takes presses while it shows, so the launcher can be pressed only after
        // it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!e2e->app->transition().layerVisible(), 5000);
        MovariAiChat *chat = &e2e->app->assistant();

        QTRY_VERIFY(e2e->find("launcherButton") && e2e->find("launcherButton")->isVisible());
        QTRY_VERIFY(QuickItems::hasComeIn(e2e->find("launcherButton")));
        e2e->screenshot("assistant-dashboard-launcher");
        QVERIFY(e2e->press("launcherButton"));
        QVERIFY(chat->is_open());
        QCOMPARE(chat->current_context(), int(AssistantEntry::MAIN_DASHBOARD));

        QTRY_VERIFY(e2e->find("chip_0") && e2e->find("chip_0")->isVisible());
        QVERIFY(QuickItems::waitUntilStill(e2e->window));
        // The label is read before the press, to compare it with the record the press adds.
        const QString chip = e2e->find("chip_0")->property("text").toString();
        QVERIFY(e2e->press("chip_0"));
        QVERIFY(chat->sending());
        QCOMPARE(chat->history().records().back().data.value("text", ""), chip.toStdString());
        QVERIFY(answered(*chat));
        chat->send_quick_message(QStringLiteral("أرني كل الأنواع"));
        QVERIFY(answered(*chat));
        const QSet<QString> kinds = kindsShown(*chat);
        for (const char *kind : { "text", "image", "buttons", "carousel" })
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QVERIFY(QuickItems::waitUntilStill(e2e->window)); // pictures, reveals
        e2e->screenshot("assistant-every-kind");

        const std::size_t stored = chat->history().records().size();
        const int counted = chat->limits()->daily_messages_count();
        // The chip and the quick message make two; answers do not count.
        QCOMPARE(counted, 2);
        // This destroys the chat that the pointer refers to, so the numbers above are copies and
        // the pointer is set again after the restart.
        e2e.reset();

        e2e = std::make_unique<E2eApp>();
        e2e->start(m_sandbox.settings(), folder.path());
        chat = &e2e->app->assistant();
        // The conversation and the count are the merchant's, read once the session is restored.
        QTRY_COMPARE_WITH_TIMEOUT(e2e->scene(), QStringLiteral("scenes/merchant_dashboard_screen"), 10000);
        QCOMPARE(chat->history().records().size(), stored);
        QCOMPARE(chat->messages()->count(), int(stored));
        QCOMPARE(chat->limits()->daily_messages_count(), counted);
        chat->open_chat(AssistantEntry::MAIN_DASHBOARD);
        // Goes on from the 2 already counted, so the texts are numbered 3 to 15. Checking before
        // each send shows that the lock does not come early.
        for (int sent = counted; sent < UsageLimits::MAX_DAILY_MESSAGES; ++sent) {
            QVERIFY(!chat->limits()->is_chat_locked());
            chat->send_quick_message(QStringLiteral("سؤال رقم %1").arg(sent + 1));
            QVERIFY(answered(*chat));
        }
        QVERIFY(chat->limits()->is_chat_locked());
        QVERIFY(chat->input_read_only());
        QVERIFY(QuickItems::waitUntilStill(e2e->window));
        e2e->screenshot("assistant-daily-lock");
    }
};

QTEST_MAIN(AssistantJourneyTest)
#include "tst_assistantjourney.moc"
