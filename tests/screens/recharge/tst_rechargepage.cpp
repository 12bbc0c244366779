/*
 * Loads the recharge page offscreen with a real controller behind it and works it by accessible
 * presses, key clicks and the mouse. A merchant rig supplies the services and the harness builds
 * the page on them, so a test can act on an item and check the controller, or the other way round.
 * Popups, animations and network answers run in real time and are waited for; the confirmation of
 * a copied detail ends on the rig's hand-moved clock. The sandbox process is shared by the tests,
 * and one of them stops and restarts it.
 */
#include "appassistantonrig.h"
#include "appscreens.h"
#include "backendoutage.h"
#include "pageharness.h"
#include "rechargecontroller.h"
#include "rechargescreentexts.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Looked up in the app's own registry, so the test draws the page the app would open.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::RECHARGE).toString();
// A build pointed at the sandbox, with receiving accounts of its own.
DeploymentSettings withReceivingDetails(DeploymentSettings settings)
{
    // The settings came in by value, so the caller's copy stays as it was. Distinct numbers let a
    // copied text be traced to one account.
    settings.TRANSFER_RECEIVER_NAME = QStringLiteral("مؤسسة كافورا للخدمات الرقمية");
    settings.TRANSFER_RECEIVER_NUMBER = QStringLiteral("770000003");
    settings.KURAIMI_ACCOUNT_NUMBER = QStringLiteral("3001234567");
    settings.JEEB_WALLET_NUMBER = QStringLiteral("770000004");
    settings.JAWALY_WALLET_NUMBER = QStringLiteral("770000005");
    return settings;
}

// The phone shop of the sandbox, signed in and loaded, the assistant's button over its form.
struct MerchantRig : ServiceRig {
    // Built on the finished rig, to which it is handed a reference, and destroyed before the rig's
    // services because it is a member of the derived struct.
    std::unique_ptr<AppAssistantOnRig> appAssistant;

    // Signs in but does not load the store; tests call loadStore() themselves, where a failure can
    // end the test.
    explicit MerchantRig(const DeploymentSettings &settings)
        : ServiceRig(withReceivingDetails(settings))
    {
        signIn(DemoMerchants::PHONE_SHOP);
        appAssistant = std::make_unique<AppAssistantOnRig>(*this, ScreenRegistry::RECHARGE);
    }
};

} // namespace

// The recharge form drawn offscreen against the sandbox, in both modes with a settlement of the
// chats left, at a small and a large phone. Screenshots go to the build folder.
class RechargePageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // The outage test stops the sandbox and could fail before starting it again, which would
    // otherwise take the tests after it down too.
    void init() { QVERIFY(m_sandbox.runAgainIfStopped()); }

    void bothModes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("412x915") << QSize(412, 915);
    }

    void bothModes()
    {
        QFETCH(QSize, size);
        MerchantRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        auto *controller = page.find<RechargeController>("rechargeController");
        QVERIFY(controller);
        // The page must work on the rig's own chat service; with another one, the rig's state
        // would say nothing about what is drawn.
        QCOMPARE(controller->chat(), rig.chat);
        // Keeps the screenshots of the two sizes apart: 360 by 640 gives "_360x640".
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());

        // The shop has chats left on 50 products: the advanced package settles them.
        controller->_on_package_selected(3);
        // The upgrade difference in the price line shows that the chats left over were taken into
        // account.
        QVERIFY(page.find("priceLine")->property("text").toString().contains(QStringLiteral("فارق الترقية")));
        QVERIFY(page.pressAccessibly("networkChoice"));
        auto *networkPopup = page.find("networkChoice")->property("popup").value<QObject *>();
        // The popup opens and closes over time. Both ends are waited for, so that it does not
        // cover the form in the checks and screenshots that follow.
        QTRY_VERIFY(networkPopup->property("opened").toBool());
        QMetaObject::invokeMethod(networkPopup, "close");
        QTRY_VERIFY(!networkPopup->property("visible").toBool());
        controller->_on_network_method_selected(1);
        // The details to copy appear once a network is chosen, and their items may need a turn of
        // the event loop to exist.
        QTRY_VERIFY(page.find("copyDetail1"));
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("recharge_package") + tag);
        VERIFY_EVERY_SIZE(page, "recharge_package");

        QVERIFY(page.pressAccessibly("balanceTab"));
        QCOMPARE(controller->current_mode(), QStringLiteral("balance"));
        QVERIFY(page.find("databaseSizeChoice")->isVisible());
        QVERIFY(!page.find("packageChoice")->isVisible());
        controller->_on_database_size_selected(1);
        auto *count = page.find("chatCountField");
        QVERIFY(count->isVisible());
        // Key clicks go to the window and reach whichever item has the focus, so the field takes
        // it first. Typing digit by digit also exercises the link from field to controller.
        count->forceActiveFocus();
        QTest::keyClick(page.window(), Qt::Key_1);
        QTest::keyClick(page.window(), Qt::Key_2);
        QTest::keyClick(page.window(), Qt::Key_0);
        QCOMPARE(controller->chatCountText(), QStringLiteral("120"));
        QVERIFY(
            page.find("priceLine")->property("text").toString().contains(QStringLiteral("رسوم ترقية رصيدك السابق")));
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("recharge_balance") + tag);
        VERIFY_EVERY_SIZE(page, "recharge_balance");

        // A detail copies its value alone and confirms on its button.
        QVERIFY(page.pressAccessibly("copyDetail1"));
        // Comparing the whole list shows that one press copied one text: the bare number, without
        // its label.
        QCOMPARE(rig.platform.copiedTexts, QStringList { rig.api->settings().TRANSFER_RECEIVER_NUMBER });
        QCOMPARE(page.accessibleName("copyDetail1"), RechargeScreenTexts::COPIED);
        // Moves past the confirmation by hand, after which the button's name must no longer be the
        // confirmation.
        rig.clock.advance(RechargeScreenTexts::COPIED_SHOWN_MS);
        QVERIFY(page.accessibleName("copyDetail1") != RechargeScreenTexts::COPIED);

        QVERIFY(page.pressAccessibly("packageTab"));
        // Leaving balance mode drops the typed 120, so it cannot linger in the form unseen.
        QVERIFY(controller->chatCountText().isEmpty());
        QVERIFY(page.find("packageChoice")->isVisible());
    }

    void thePolicyPopsInAndClosesFromItsButtonOrOutside()
    {
        MerchantRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<RechargeController>("rechargeController");

        QVERIFY(page.pressAccessibly("policyButton"));
        QTRY_VERIFY(page.find("policyDialog")->isVisible());
        // The panel grows into place, so its width is measured after the animation has ended: 0.85
        // of 360 is 306.
        QVERIFY(page.settle());
        QCOMPARE(page.find("policyDialog")->findChild<QQuickItem *>("dialogPanel")->width(), 0.85 * 360);
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("recharge_policy_360x640"));
        VERIFY_EVERY_SIZE(page, "recharge_policy");
        QVERIFY(page.pressAccessibly("policyCloseButton"));
        QVERIFY(!controller->policyShown());

        controller->showPolicy();
        QVERIFY(page.settle());
        // The panel is 306 of the 360 pixels wide, and a point this close to the corner misses it
        // and lands on the area around it.
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!controller->policyShown());
    }

    void aLockedFormShowsItsReview()
    {
        MerchantRig rig(m_sandbox.settings());
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<RechargeController>("rechargeController");
        controller->_on_network_method_selected(3);
        controller->setTransactionId(QStringLiteral("TX-PAGE-1"));
        // Attached before the press, since the answer is awaited further down.
        QSignalSpy answered(rig.api.get(), &ApiManager::recharge_requested);
        QVERIFY(page.pressAccessibly("submitButton"));
        // The button must announce the sending at once, before the event loop has had a chance to
        // bring the answer.
        QCOMPARE(page.accessibleName("submitButton"), controller->sendingText());
        QVERIFY(answered.wait(10000));
        QVERIFY(controller->locked());
        // Button and network choice are disabled, whereas the number field turns read-only.
        QVERIFY(!page.find("submitButton")->isEnabled());
        QVERIFY(!page.find("networkChoice")->isEnabled());
        QVERIFY(page.find("transactionField")->property("readOnly").toBool());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("recharge_locked_360x640"));
        VERIFY_EVERY_SIZE(page, "recharge_locked");
    }

    // The price line quotes from the balance the backend gave last; with the backend out of reach the form says
    // so, and the retry asks for the store again.
    void theFormSaysWhenTheBackendIsOutOfReach()
    {
        MerchantRig rig(m_sandbox.settings());
        // The store is loaded while the backend still runs, so there is a balance to quote from
        // once it is gone.
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        auto *controller = page.find<RechargeController>("rechargeController");
        controller->_on_package_selected(3);
        QVERIFY(!page.find("offlineBanner")->isVisible());

        m_sandbox.stop();
        // Stopping the process alone tells the app nothing; a request has to fail before the
        // banner can appear.
        QVERIFY(failToReach(rig));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        QVERIFY(page.find("priceLine")->property("text").toString().contains(QStringLiteral("فارق الترقية")));
        QVERIFY(page.settle());
        VERIFY_EVERY_SIZE(page, "recharge_offline");
        VERIFY_ACCESSIBLE(page);

        QVERIFY(m_sandbox.start());
        // Emptied after the restart, so the single products-get counted below can come from
        // nothing but the retry button.
        m_sandbox.clearRequests();
        QVERIFY(page.pressAccessibly("offlineRetryButton"));
        QTRY_VERIFY(!page.find("offlineBanner")->isVisible());
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), 1);
        QVERIFY(page.find("priceLine")->property("text").toString().contains(QStringLiteral("فارق الترقية")));
    }
};

QTEST_MAIN(RechargePageTest)
#include "tst_rechargepage.moc"
