/*
 * Drives the recharge screen's controller, without its page, against a sandbox backend run as a
 * separate process. A rig signs a merchant in, loads the store and opens the controller; the tests
 * then fill the form through the controller's slots, press submit and compare the status lines,
 * the requests the sandbox logged and the lock file in the merchant's folder. Two kinds of time
 * are in play: the rig's clock is moved by hand for lockouts and fades, while answers from the
 * sandbox arrive in real time and are waited for with the event loop running.
 */
#include "atomicfile.h"
#include "labeltext.h"
#include "rechargecontroller.h"
#include "rechargelock.h"
#include "rechargescreentexts.h"
#include "sandboxprocess.h"
#include "servicerig.h"
#include "waits.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

using Kind = StatusLine::Kind;
namespace Texts = RechargeScreenTexts;

// The name the rig's scene list holds once the screen has been left for the dashboard.
const QString DASHBOARD = QStringLiteral("scenes/merchant_dashboard_screen");

// A merchant of the sandbox (the phone shop unless told) on a device of its own, its store loaded,
// with the recharge screen opened on it.
struct RechargeRig : ServiceRig {
    // Null until open() is called. Tests reset it to leave the screen while the device, its folder
    // and its clock live on in the rig.
    std::unique_ptr<RechargeController> screen;

    // Signing in comes before loading, since the store is that merchant's. A failed load is just
    // logged, so the test goes on and the warning explains the checks that fail after it.
    explicit RechargeRig(const DeploymentSettings &settings, const DemoMerchant &merchant = DemoMerchants::PHONE_SHOP)
        : ServiceRig(settings)
    {
        signIn(merchant);
        if (!loadStore())
            qWarning() << "the store never loaded";
    }

    // The returned pointer belongs to the rig and dangles after the next open() or a reset of
    // screen. An open screen would be destroyed after its successor is constructed, so tests that
    // reopen reset it first.
    RechargeController *open()
    {
        screen = std::make_unique<RechargeController>();
        // Services and view size are in place before start(), which is where the screen picks up a
        // lock left on the device.
        wire(*screen);
        screen->setViewSize({ 360, 640 });
        screen->start();
        return screen.get();
    }

    // Fills in a form that passes every check.
    void fill(const QString &transaction) const
    {
        // Picks the network and the number and nothing else: mode, package and chat count stay as
        // the test left them, so in balance mode a valid count must be entered as well.
        screen->_on_network_method_selected(2);
        screen->setTransactionId(transaction);
    }

    // Sends the form and waits for the backend's answer.
    bool submit()
    {
        // The spy is attached before the press, so an answer cannot slip by unseen.
        QSignalSpy answered(api.get(), &ApiManager::recharge_requested);
        screen->_on_btn_submit_pressed();
        // A form that failed a check never starts sending. Returning here saves a ten second wait
        // for an answer that cannot come.
        if (!screen->sending())
            return false;
        // True means that an answer or a failure was reported, not that the request was accepted:
        // the refusal and server error tests rely on it as well.
        return answered.wait(10000);
    }

    // Reads the lock file straight from disk, past the controller, so the test checks what a
    // restart would find. A missing file and one of the wrong size both give nullopt.
    std::optional<quint64> unlockTime() const
    {
        const auto bytes = AtomicFile::read(api->merchantFolder()->filePath(DataFolder::RECHARGE_LOCK_FILE));
        if (!bytes || bytes->size() != 8)
            return std::nullopt;
        // The size check above guarantees the eight bytes this reads. The stored order is little
        // endian whatever the machine.
        return qFromLittleEndian<quint64>(bytes->constData());
    }
};

} // namespace

// The recharge screen against the sandbox: its checks, the request, the lockout it leaves behind, a
// refusal and a request that ends without an answer.
class RechargeTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        // Transaction numbers used by an earlier test are forgotten with this, so tests may run in
        // any order. The emptied log lets them count requests from zero.
        m_sandbox.restoreDemoData();
        m_sandbox.clearRequests();
    }

    // Rows that fail several checks pin the order. The first lacks network, number and count, yet
    // must name the network; the last two pass the first two checks so that the minimum is
    // reached.
    void theFormIsCheckedInOrderBeforeAnythingIsSent_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<QString>("transaction");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no network, nothing else either") << 0 << ""
                                                         << "balance"
                                                         << "" << Texts::NO_NETWORK;
        QTest::newRow("no transaction number") << 1 << ""
                                               << "package"
                                               << "" << Texts::NO_TRANSACTION;
        QTest::newRow("a transaction number of spaces") << 3 << "   "
                                                        << "balance"
                                                        << "50" << Texts::NO_TRANSACTION;
        QTest::newRow("four chats") << 4 << "TX-1"
                                    << "balance"
                                    << "4" << Texts::BELOW_MINIMUM;
        QTest::newRow("no chat count") << 4 << "TX-1"
                                       << "balance"
                                       << "" << Texts::BELOW_MINIMUM;
    }

    void theFormIsCheckedInOrderBeforeAnythingIsSent()
    {
        QFETCH(int, network);
        QFETCH(QString, transaction);
        QFETCH(QString, mode);
        QFETCH(QString, count);
        QFETCH(QString, refusal);
        RechargeRig rig(m_sandbox.settings());
        auto *screen = rig.open();
        QCOMPARE(screen->result()->text(), Texts::RESULT_INTRO);
        QCOMPARE(screen->result()->kind(), Kind::Info);
        // The mode is set before the count because entering balance mode starts with an empty
        // count, which would wipe one typed earlier.
        screen->_set_mode(mode);
        screen->_on_chats_count_changed(count);
        screen->_on_network_method_selected(network);
        screen->setTransactionId(transaction);

        // The refusal is expected as soon as the press returns; the event loop does not run before
        // the text is compared.
        screen->_on_btn_submit_pressed();
        QCOMPARE(screen->result()->text(), refusal);
        QCOMPARE(screen->result()->kind(), Kind::Error);
        QVERIFY(!screen->sending());
        QCOMPARE(screen->submitText(), Texts::SUBMIT_BUTTON);
        // A request could still leave after the press returned, so the sandbox's log is watched
        // for another 200 ms of real time.
        QVERIFY(
            neverWithin(200, [this] { return !m_sandbox.requestsFor(QStringLiteral("recharge-request")).isEmpty(); }));
    }

    // Follows one request from the press through the answer to the end of the lockout, reopening
    // the screen just before and exactly at the unlock time.
    void anAcceptedRequestLocksThisInstallForTwoHours()
    {
        RechargeRig rig(m_sandbox.settings());
        auto *screen = rig.open();
        screen->_set_mode(QStringLiteral("balance"));
        screen->_on_database_size_selected(1);
        // The field may hold a word after the digits: this text must reach the backend as the
        // number 120.
        screen->_on_chats_count_changed(QStringLiteral("120 محادثة"));
        rig.fill(QStringLiteral(" TX-2024-77 "));
        // The rig's clock stands still unless advanced, so this second is still the current one
        // when the answer arrives and the unlock time can be compared exactly.
        const qint64 sentAt = rig.clock.unixSeconds();

        screen->_on_btn_submit_pressed();
        QVERIFY(screen->sending());
        QCOMPARE(screen->result()->text(), Texts::SENDING);
        QCOMPARE(screen->result()->kind(), Kind::Progress);
        QTRY_VERIFY(!screen->sending());

        const auto sent = m_sandbox.requestsFor(QStringLiteral("recharge-request"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().value("request_type").toString(), QStringLiteral("balance"));
        // A top-up names no package, although the screen opened in package mode with one quoted.
        QCOMPARE(sent.constFirst().value("package_name").toString(), QString());
        QCOMPARE(sent.constFirst().value("chat_count").toInt(), 120);
        // The transaction number goes as typed, spaces and all.
        QCOMPARE(sent.constFirst().value("transaction_id").toString(), QStringLiteral(" TX-2024-77 "));
        // The network chosen by index 2 in fill() travels as its name, and database size choice 1
        // as its limit of 100 products.
        QCOMPARE(sent.constFirst().value("network_name").toString(), QStringLiteral("مصرف الكريمي"));
        QCOMPARE(sent.constFirst().value("max_products_allowed").toInt(), 100);

        QVERIFY(screen->locked());
        QCOMPARE(screen->submitText(), Texts::LOCKED_BUTTON);
        QCOMPARE(screen->result()->text(), LabelText::forLabel(Texts::LOCKED));
        QCOMPARE(screen->result()->kind(), Kind::Warning);
        QCOMPARE(screen->priceLine()->kind(), Kind::Info);
        // The file keeps the moment of unlocking, not the moment of sending, so reading it needs
        // no knowledge of the lockout's length.
        QCOMPARE(rig.unlockTime(), std::optional<quint64>(sentAt + RechargeLock::LOCKOUT_SECONDS));

        // Locked, the form takes nothing more and sends nothing, but the tabs still switch.
        screen->setTransactionId(QStringLiteral("TX-other"));
        screen->_on_network_method_selected(1);
        screen->_on_btn_submit_pressed();
        QCOMPARE(screen->transactionId(), QStringLiteral(" TX-2024-77 "));
        screen->_set_mode(QStringLiteral("package"));
        QCOMPARE(screen->current_mode(), QStringLiteral("package"));
        QCOMPARE(screen->priceLine()->kind(), Kind::Info);
        // The press on the locked form must not produce a second request, not even a delayed one.
        // The exact count after it also confirms that the first is still logged.
        QVERIFY(
            neverWithin(200, [this] { return m_sandbox.requestsFor(QStringLiteral("recharge-request")).size() > 1; }));
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("recharge-request")).size(), 1);

        // Opened again within the two hours: locked from the start.
        rig.screen.reset();
        // Seconds are turned into the milliseconds the clock takes. This stops one second short of
        // the unlock time, the last whole second that must still be locked.
        rig.clock.advance((RechargeLock::LOCKOUT_SECONDS - 1) * 1000);
        QVERIFY(rig.open()->locked());
        QCOMPARE(rig.screen->result()->text(), LabelText::forLabel(Texts::LOCKED));

        // Once they are over, the screen is usable and the lock is gone.
        rig.screen.reset();
        // The clock now stands exactly at the stored time, which already counts as unlocked.
        // Opening the screen is also what removes the file.
        rig.clock.advance(1000);
        QVERIFY(!rig.open()->locked());
        QVERIFY(!rig.api->merchantFolder()->exists(DataFolder::RECHARGE_LOCK_FILE));
        QCOMPARE(rig.screen->submitText(), Texts::SUBMIT_BUTTON);
        QCOMPARE(rig.screen->result()->text(), Texts::RESULT_INTRO);
    }

    void aRefusalLeavesTheFormFilledToSendAgain()
    {
        // The transaction number paid for an earlier request, as the backend finds.
        {
            // This rig has a device of its own, so its lock does not reach the second one, while
            // the sandbox remembers the number across both. Its lock proves that the first use was
            // accepted.
            RechargeRig earlier(m_sandbox.settings());
            earlier.open();
            earlier.fill(QStringLiteral("TX-USED"));
            QVERIFY(earlier.submit());
            QVERIFY(earlier.screen->locked());
        }
        RechargeRig rig(m_sandbox.settings());
        auto *screen = rig.open();
        // Package 3 is picked before fill(), which leaves it alone, so the checks after the
        // refusal can show that the choice survived.
        screen->_on_package_selected(3);
        rig.fill(QStringLiteral("TX-USED"));
        QVERIFY(rig.submit());

        QVERIFY(!screen->locked());
        QVERIFY(!screen->sending());
        QCOMPARE(screen->submitText(), Texts::SUBMIT_BUTTON);
        QCOMPARE(screen->result()->text(),
            LabelText::forLabel(Texts::refused(
                QStringLiteral("رقم العملية هذا مستخدم في طلب شحن سابق، تأكد من رقم الحوالة أو الإشعار."))));
        QCOMPARE(screen->result()->kind(), Kind::Error);
        QCOMPARE(screen->priceLine()->kind(), Kind::Success);
        QCOMPARE(screen->transactionId(), QStringLiteral("TX-USED"));
        QCOMPARE(screen->packageIndex(), 3);
        // A lock written on a refusal would shut the merchant out for two hours without a request
        // on record.
        QVERIFY(!rig.api->merchantFolder()->exists(DataFolder::RECHARGE_LOCK_FILE));

        // Replacing the number is enough to send again; network and package are still those of the
        // refused attempt.
        screen->setTransactionId(QStringLiteral("TX-NEW"));
        QVERIFY(rig.submit());
        QVERIFY(screen->locked());
        // The log holds the accepted earlier request, the refused one and this one, so the last
        // entry is the one to look at.
        const auto sent = m_sandbox.requestsFor(QStringLiteral("recharge-request"));
        QCOMPARE(sent.constLast().value("package_name").toString(), RechargePricing::packagesFor(false).at(3).name);
        QCOMPARE(sent.constLast().value("max_products_allowed").toInt(), 120);
        // A package request carries no chat count of its own, so zero is sent.
        QCOMPARE(sent.constLast().value("chat_count").toInt(), 0);
    }

    // Both faults are limited to one request: an error status, and an answer that cannot be read.
    void aRequestThatEndsWithoutAnAnswerLeavesSending_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << QJsonObject { { "target", "recharge-request" },
            { "status", 500 },
            { "times", 1 } };
        QTest::newRow("malformed answer")
            << QJsonObject { { "target", "recharge-request" }, { "malformed", true }, { "times", 1 } };
    }

    void aRequestThatEndsWithoutAnAnswerLeavesSending()
    {
        QFETCH(QJsonObject, fault);
        RechargeRig rig(m_sandbox.settings());
        auto *screen = rig.open();
        rig.fill(QStringLiteral("TX-9"));
        m_sandbox.fault(fault);
        QVERIFY(rig.submit());
        m_sandbox.clearFaults();

        QVERIFY(!screen->sending());
        QVERIFY(!screen->locked());
        QVERIFY(screen->result()->text().startsWith(QStringLiteral("❌ فشل إرسال الطلب: ")));
        // refused() with an empty reason gives the bare frame of the message. A longer text shows
        // that some reason was filled in, without tying the test to its wording.
        QVERIFY(screen->result()->text().size() > Texts::refused({}).size());
        QCOMPARE(screen->result()->kind(), Kind::Error);
        QCOMPARE(screen->submitText(), Texts::SUBMIT_BUTTON);
        QVERIFY(!rig.api->merchantFolder()->exists(DataFolder::RECHARGE_LOCK_FILE));
    }

    void aNetworksStoreQuotesItsOwnPackagesAndNoDatabaseSize()
    {
        RechargeRig rig(m_sandbox.settings(), DemoMerchants::NETWORK);
        auto *screen = rig.open();
        // A network's store has a price table of its own, chosen by the true passed to
        // packagesFor, and the first package is quoted on opening.
        QCOMPARE(screen->packages()->rowCount(), 3);
        QCOMPARE(screen->priceLine()->text(), RechargePricing::packagesFor(true).at(0).priceText);
        screen->_set_mode(QStringLiteral("balance"));
        QVERIFY(!screen->showDatabaseSizes());
        // 100 chats at 45 make 4500; the 10% quantity discount takes off 450 and leaves the 4050
        // expected below.
        screen->_on_chats_count_changed(QStringLiteral("100"));
        QCOMPARE(screen->priceLine()->text(),
            LabelText::forLabel(QStringLiteral(
                "السعر الإجمالي: 4050 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: 4500 ريال | سعر المحادثة: 45 ريال]")));
        // Back to a package and again to a top-up: the count starts empty each time.
        screen->_set_mode(QStringLiteral("package"));
        screen->_set_mode(QStringLiteral("balance"));
        QVERIFY(screen->chatCountText().isEmpty());
        screen->_on_chats_count_changed(QStringLiteral("4"));
        QCOMPARE(screen->priceLine()->kind(), Kind::Warning);
        screen->_on_chats_count_changed(QStringLiteral("20"));
        rig.fill(QStringLiteral("NET-20"));
        QVERIFY(rig.submit());
        const auto sent = m_sandbox.requestsFor(QStringLiteral("recharge-request"));
        // Without a database size to choose, the limit goes out as 0, where the phone shop's
        // top-up sent 100.
        QCOMPARE(sent.constLast().value("max_products_allowed").toInt(), 0);
        QCOMPARE(sent.constLast().value("chat_count").toInt(), 20);
    }

    void theBackRequestClosesThePolicyThenTheAssistantThenLeaves()
    {
        RechargeRig rig(m_sandbox.settings());
        auto *screen = rig.open();
        // The transition has to know both the screen and the overlay before it can pass a back
        // request to either.
        rig.transition.screenStarted(screen);
        rig.transition.setOverlay(&rig.assistant);
        screen->showPolicy();
        rig.assistant.open = true;
        rig.transition.deliver_back_request();
        QVERIFY(!screen->policyShown());
        QVERIFY(rig.assistant.open);
        rig.transition.deliver_back_request();
        QVERIFY(!rig.assistant.open);
        // The same span is enough for a scene change at the end of this test, so an empty list
        // here proves that closing the two layers started none.
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QVERIFY(rig.scenes.isEmpty());
        // A second request while the screen is already leaving must not add another scene.
        rig.transition.deliver_back_request();
        rig.transition.deliver_back_request();
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
    }
};

QTEST_MAIN(RechargeTest)
#include "tst_recharge.moc"
