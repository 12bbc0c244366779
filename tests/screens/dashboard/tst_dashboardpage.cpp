/*
 * Drives the dashboard page through real clicks, back requests and accessible presses, and checks
 * what is shown, read aloud, stored on disk and handed to the platform. A test builds a rig first,
 * has it load the store, and only then builds a PageHarness on that rig, so the page starts from a
 * filled cache. Items are looked up by name in the page, while the controller, the API object and
 * the rig's recorded platform calls show what a press led to. The sandbox process is shared by the
 * whole run and its demo data is put back before each test function. Work that finishes later is
 * awaited with QTRY checks or signal spies; a plain check right after a press means the effect
 * must be immediate.
 */
#include "appassistantonrig.h"
#include "appearancefile.h"
#include "apppalette.h"
#include "appscreens.h"
#include "atomicfile.h"
#include "dashboardcontroller.h"
#include "dashboardrig.h"
#include "labeltext.h"
#include "pageharness.h"
#include "qrreader.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "waits.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// This is initialised before main creates the application, so looking up the page in the registry
// has to work without an application object.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::DASHBOARD).toString();

// A merchant signed in on a device of its own (or on the device an earlier rig left), its store
// loaded as the splash screen leaves it, the assistant's button over the dashboard.
struct MerchantRig : ServiceRig {
    // Built in the constructor body, not the initialiser list, because it needs a rig that is
    // already signed in. As a member it is destroyed before the ServiceRig base it was given, so
    // it never outlives the services.
    std::unique_ptr<AppAssistantOnRig> appAssistant;

    MerchantRig(const DeploymentSettings &settings, const DemoMerchant &merchant, const QString &folder = {})
        : ServiceRig(settings, folder)
    {
        signIn(merchant);
        appAssistant = std::make_unique<AppAssistantOnRig>(*this, ScreenRegistry::DASHBOARD);
    }

    // Returns false both when no answer comes within 5 seconds and when the load reports failure
    // through the signal's first argument. The spy is attached before the fetch starts, and wait()
    // counts only a signal that arrives after it is entered, so the answer has to come through the
    // event loop. The && keeps constFirst() from being called on an empty spy.
    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }
};

// Whether a piece is drawn inside one of the places the dashboard keeps for it.
bool holds(const PageHarness &page, const char *slot, const char *piece)
{
    // Climbs the visual parents, not the QObject owners, because only the visual parent tells
    // where an item is drawn. For a button inside a row inside the slot, the loop tests the
    // button, then the row, then the slot and returns true. A missing slot or a missing piece
    // gives false, so a misspelt name fails the check that expects true.
    const QQuickItem *place = page.find(QLatin1String(slot));
    for (const QQuickItem *item = page.find(QLatin1String(piece)); item && place; item = item->parentItem()) {
        if (item == place)
            return true;
    }
    return false;
}

// A missing or unreadable file comes back as an empty array, so a comparison with earlier bytes
// also notices a logo file that has disappeared.
QByteArray logoFileOf(const ServiceRig &rig)
{
    return AtomicFile::read(rig.folder().filePath(DataFolder::STORE_LOGO_FILE)).value_or(QByteArray());
}

} // namespace

// The dashboard drawn offscreen against the sandbox, for a networks store and a phones store.
// It keeps what the merchant sees in the build folder for a person to look at.
class DashboardPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    // When this check fails Qt Test runs none of the test functions, so they can rely on a running
    // sandbox.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // Qt Test calls this before each test function and before each data row. Tests flip the
    // employee switch and replace the logo on the sandbox, and those changes must not reach the
    // next test.
    void init() { m_sandbox.restoreDemoData(); }

    void aNetworksStoreIsGreetedAndItsDrawerHasNoBotLink()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::NETWORK);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        QVERIFY(page.page());

        QTRY_VERIFY(page.find("tutorialDialog")->isVisible());
        QVERIFY(page.find("tutorialStep3"));
        // find() gives null for an item that does not exist, so this asks for the fourth step to
        // be absent and not merely hidden. Together with the line before, it fixes the networks
        // tutorial at three steps.
        QVERIFY(!page.find("tutorialStep4"));
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("dashboard_networks_tutorial"));
        VERIFY_EVERY_SIZE(page, "dashboard_networks_tutorial");
        VERIFY_ACCESSIBLE(page);
        // A screen reader that starts after the page was built hears the switch as a toggle too.
        QVERIFY(page.accessible("employeeSwitch")->state().checkable);

        QVERIFY(page.click("tutorialStartButton"));
        QTRY_VERIFY(!page.find("tutorialDialog")->isVisible());
        // Starting from the tutorial leaves a file in the data folder, and the test checks it on
        // disk as well as seeing the dialog go.
        QVERIFY(rig.folder().exists(DataFolder::TUTORIAL_FILE));
        QVERIFY(page.find("button_first_product")->isVisible());
        QVERIFY(!page.find("navigationGrid")->isVisible());
        QVERIFY(holds(page, "headerLogoSlot", "btn_upload_logo"));
        QVERIFY(!page.find("HeaderBotLinkContainer")->isVisible());
        page.screenshot(QStringLiteral("dashboard_networks"));
        VERIFY_EVERY_SIZE(page, "dashboard_networks");

        QVERIFY(page.click("menuButton"));
        QTRY_VERIFY(page.find("profileDrawer")->isVisible());
        QVERIFY(page.settle());
        QVERIFY(holds(page, "drawerLogoSlot", "drawer_btn_upload_logo"));
        QVERIFY(!page.find("drawerBotLinkSlot")->isVisible());
        QVERIFY(!page.find("botLinkCopyCard")->isVisible());
        QCOMPARE(page.find("drawerStoreName")->property("text").toString(), rig.api->cache_business_name());
        page.screenshot(QStringLiteral("dashboard_networks_drawer"));

        // A press inside the panel keeps the drawer; one on the dim layer beside it closes it.
        QQuickItem *panel = page.find("drawerPanel");
        // The click is sent to the window, so the point is converted from panel to scene
        // coordinates. In a panel 300 wide and 600 high it is (150, 200) measured from the panel's
        // own corner.
        const QPointF inside = panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 3));
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, inside.toPoint());
        QVERIFY(page.find<DashboardController>("dashboardController")->drawerOpen());
        // The point is a fixed window position 8 pixels from the left edge. It has to stay clear
        // of the panel, so a wider panel or a drawer on the other side would need another point.
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(8, 400));
        QTRY_VERIFY(!page.find("profileDrawer")->isVisible());

        // The QR card is built the first time it is shown, and it is never shown to a networks store.
        page.find<DashboardController>("dashboardController")->botLink()->_show_bot_qr_dialog();
        // Null is accepted here because a card that was never built is as good as a hidden one.
        // Demanding an item would fail in the case where the request is refused before anything is
        // created.
        const QQuickItem *qrCard = page.find("botQrDialog");
        QVERIFY(!qrCard || !qrCard->isVisible());
    }

    void aPhonesStoreSwitchesItsEmployeeAndReachesSupport()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        auto *controller = page.find<DashboardController>("dashboardController");
        QVERIFY(controller);
        QVERIFY(!controller->tutorialShown());
        QVERIFY(page.find("navigationGrid")->isVisible());
        QVERIFY(holds(page, "headerBotLinkSlot", "BtnStoreBotLink"));
        QVERIFY(page.find("BtnStoreBotLink")->isVisible());
        VERIFY_ACCESSIBLE(page);

        // One toggle, heard with its state, named by the title it stands beside.
        const bool wasOn = controller->employee()->is_active();
        QVERIFY(page.accessible("employeeSwitch")->state().checkable);
        QCOMPARE(bool(page.accessible("employeeSwitch")->state().checked), wasOn);
        QCOMPARE(page.accessibleName("employeeSwitch"), QStringLiteral("المساعد الذكي (واتساب)"));
        // The title already serves as the switch's accessible name, so it must not be a stop of
        // its own, or the same words would be heard twice.
        QVERIFY(!page.reaches("employeeTitle"));
        QVERIFY(page.click("employeeSwitch"));
        // The switch locks itself within the click, and this must be checked before the event loop
        // runs again, since the answer unlocks it. The lock is also what gives the next wait a
        // meaning: without it, enabled() would be true at once and the state would be read too
        // early.
        QVERIFY(!controller->employee()->enabled());
        QTRY_VERIFY(controller->employee()->enabled());
        QCOMPARE(controller->employee()->is_active(), !wasOn);
        QCOMPARE(bool(page.accessible("employeeSwitch")->state().checked), !wasOn);
        // A click on the title works the same switch, so the second change brings back the first
        // state. With wasOn true, the switch goes to false after the first click and to true after
        // this one.
        QVERIFY(page.click("employeeTitle"));
        QTRY_VERIFY(controller->employee()->enabled());
        QCOMPARE(controller->employee()->is_active(), wasOn);
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("dashboard_phones"));
        VERIFY_EVERY_SIZE(page, "dashboard_phones");

        QVERIFY(page.click("menuButton"));
        QVERIFY(page.settle());
        QVERIFY(holds(page, "drawerBotLinkSlot", "botLinkCopyCard"));
        QCOMPARE(page.find("accountValue2")->property("text").toString(),
            QString::number(rig.api->cache_max_products_allowed()) + QStringLiteral(" منتج"));
        page.screenshot(QStringLiteral("dashboard_phones_drawer"));
        // The open drawer keeps a screen reader from the page behind it.
        VERIFY_ACCESSIBLE(page);
        QVERIFY(page.reaches("logoutButton"));
        QVERIFY(!page.reaches("button_products"));

        QVERIFY(page.click("contactRow"));
        QTRY_VERIFY(page.find("contactDialog")->isVisible());
        QVERIFY(page.settle());
        // Opening the contact dialog from the drawer also closes the drawer, so leaving the dialog
        // leads back to the page itself. That is why button_products, out of reach behind the open
        // drawer, can be reached again after the back button.
        QVERIFY(!controller->drawerOpen());
        page.screenshot(QStringLiteral("dashboard_contact_dialog"));
        VERIFY_EVERY_SIZE(page, "dashboard_contact_dialog");
        QVERIFY(page.click("contactSupportButton"));
        QCOMPARE(rig.platform.openedUrls.size(), 1);
        QCOMPARE(rig.platform.openedUrls.constFirst().host(), QStringLiteral("wa.me"));
        QVERIFY(page.click("contactBackButton"));
        QTRY_VERIFY(!page.find("contactDialog")->isVisible());
        QVERIFY(page.reaches("button_products"));

        QVERIFY(page.click("button_social_media"));
        QTRY_VERIFY(page.find("socialMediaDialog")->isVisible());
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("dashboard_social_dialog"));
        VERIFY_EVERY_SIZE(page, "dashboard_social_dialog");
        QVERIFY(page.click("socialBackButton"));

        // The logout dialog is opened through the controller because the drawer that holds its
        // button is closed by now. The route through the button is covered by the screen reader
        // test.
        controller->_show_fancy_logout_dialog();
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("dashboard_logout_dialog"));
        VERIFY_EVERY_SIZE(page, "dashboard_logout_dialog");
    }

    // The store's figures under the switch, and the undo that follows a switch-off, as a merchant and a
    // screen reader meet them.
    void theGlanceAndTheUndoOfASwitchOff()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        auto *controller = page.find<DashboardController>("dashboardController");
        QVERIFY(controller);
        QVERIFY(page.find("storeGlance")->isVisible());
        // The expected text is put together from the cached number, so the check does not depend
        // on the demo balance. With 12 chats left the name read aloud ends in 12. The label beside
        // it is not a separate stop, as the value's name already carries its words.
        QCOMPARE(page.accessibleName("glanceValue2"),
            QStringLiteral("💬 محادثات متبقية: ") + QString::number(rig.api->cache_remaining_chats()));
        QVERIFY(!page.reaches("glanceLabel2"));

        EmployeeSwitch &employee = *controller->employee();
        // The undo follows only a switch-off, so the switch is first brought to on, whatever state
        // the demo store starts in.
        if (!employee.is_active()) {
            QVERIFY(page.click("employeeSwitch"));
            QTRY_VERIFY(employee.enabled());
        }
        QVERIFY(employee.is_active());
        QVERIFY(page.click("employeeSwitch"));
        // The offer appears some time after the click, so it is awaited before the bar is
        // inspected. The bar is an alert for a screen reader and its button takes the focus, which
        // lets a keyboard user undo without searching for it.
        QTRY_VERIFY(employee.undo_offered());
        QVERIFY(page.settle());
        QVERIFY(page.find("switchOffUndo")->isVisible());
        QCOMPARE(page.accessible("switchOffUndoLine")->role(), QAccessible::AlertMessage);
        QVERIFY(page.find("switchOffUndoButton")->hasActiveFocus());
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "dashboard_switch_off_undo");
        QVERIFY(page.click("switchOffUndoButton"));
        QTRY_VERIFY(employee.enabled());
        QVERIFY(employee.is_active());
        QVERIFY(!page.find("switchOffUndo")->isVisible());

        // A balance running low and a package about to end: the warning leads to the recharge.
        StoreGlance::Figures low;
        low.chatsLeft = 4;
        low.daysLeft = 2;
        low.chatsLow = true;
        low.packageEnding = true;
        controller->glance()->setFigures(low);
        QVERIFY(page.settle());
        QVERIFY(page.find("glanceWarning")->isVisible());
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "dashboard_glance_warning");
        QVERIFY(page.click("glanceRecharge"));
        // The change of scene runs on the rig's own clock, so moving that clock past the fade
        // completes it without a real wait. The extra 500 ms is a margin: a fade of 300 ms would
        // give a step of 800.
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes.constLast(), QString::fromLatin1(ScreenRegistry::RECHARGE));
    }

    void aTapOnTheLogoUploadsTheSampleAndARestartKeepsIt()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        // The address before the upload is kept so the test can tell that the upload produced a
        // new one and that the old logo was not simply confirmed.
        const QString earlier = rig.api->store_logo_url();
        QByteArray uploaded;
        {
            // The inner scope destroys the first page before the restart, so it cannot touch the
            // shared folder later. The first rig stays alive because its logo address is compared
            // with the restarted one at the end.
            PageHarness page(rig, PAGE);
            auto *logo = page.find<DashboardController>("dashboardController")->storeLogo();
            // The store's logo is fetched first, so the tap replaces a logo the merchant sees.
            QTRY_VERIFY_WITH_TIMEOUT(logo->has_logo(), 10000);
            QTRY_VERIFY(logo->upload_enabled());
            QVERIFY(page.reaches("btn_upload_logo_picture"));
            QCOMPARE(page.accessibleName("btn_upload_logo_picture"), QStringLiteral("شعار المتجر"));

            // The spy is attached before the click so that it is already listening when the upload
            // starts.
            QSignalSpy uploads(rig.api.get(), &ApiManager::logo_upload_finished);
            QVERIFY(page.click("btn_upload_logo"));
            QVERIFY(uploads.wait(10000));
            QVERIFY(uploads.constFirst().constFirst().toBool());
            QVERIFY(rig.api->store_logo_url() != earlier);
            uploaded = logoFileOf(rig);
            // These two bytes open a JPEG file, so the logo kept on disk is a real picture and not
            // an empty file or an error text.
            QVERIFY(uploaded.startsWith("\xFF\xD8"));
            QCOMPARE(page.find("statusLine")->property("text").toString(),
                LabelText::forLabel(QStringLiteral(
                    "✔️ تم تحديث شعار المتجر بنجاح على خوادم Kavora!")));
            QVERIFY(page.find("btn_upload_logo")->property("text").toString().isEmpty());
            QVERIFY(page.settle());
            page.screenshot(QStringLiteral("dashboard_with_logo"));

            QVERIFY(page.click("menuButton"));
            QVERIFY(page.settle());
            QVERIFY(page.find("drawer_btn_upload_logo_picture")->isVisible());
        }

        // The app starts again on the same device: the kept logo is shown before any load and
        // is not fetched again.
        MerchantRig restarted(m_sandbox.settings(), DemoMerchants::PHONE_SHOP, rig.path);
        PageHarness page(restarted, PAGE);
        auto *controller = page.find<DashboardController>("dashboardController");
        // Nothing has run the event loop for an answer yet, so the logo can only come from the
        // folder the first rig left behind.
        QVERIFY(controller->storeLogo()->has_logo());
        // This rig never calls loadStore(): building the page is what starts the load. The spy is
        // attached after the page, so the answer has to arrive later through the event loop.
        QSignalSpy loaded(restarted.api.get(), &ApiManager::global_data_updated);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(restarted.api->store_logo_url(), rig.api->store_logo_url());
        // The kept file is watched for 300 ms after the load, because a late download would change
        // it only after the address had been compared.
        QVERIFY(neverWithin(300, [&] { return logoFileOf(restarted) != uploaded; }));
        QVERIFY(page.find("btn_upload_logo_picture")->isVisible());
    }

    void theDrawerCopiesTheBotLinkAndSavesItsQrCard()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        auto *controller = page.find<DashboardController>("dashboardController");
        // The expected link is the market base, the session id and "/chat" joined with nothing
        // between them, so the base has to bring its own separator. A session id of 42 would end
        // the link in 42/chat. The opened page, the copied text and both QR pictures are compared
        // with this one string.
        const QString link = m_sandbox.settings().MARKET_LINK_BASE
            + QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId) + QStringLiteral("/chat");

        QVERIFY(page.click("BtnStoreBotLink"));
        QCOMPARE(rig.platform.openedUrls, QList<QUrl> { QUrl(link) });

        QVERIFY(page.click("menuButton"));
        QVERIFY(page.settle());
        QCOMPARE(page.find("botLinkText")->property("text").toString(), link);
        QVERIFY(page.click("botLinkCopyButton"));
        QCOMPARE(rig.platform.copiedTexts, QStringList { link });
        QCOMPARE(page.find("botLinkCopyButton")->property("text").toString(), QStringLiteral("✅ تم نسخ الرابط"));
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("dashboard_drawer_bot_link"));

        QVERIFY(page.click("botLinkQrButton"));
        QTRY_VERIFY(page.find("botQrDialog")->isVisible());
        // The badge is awaited as well as the dialog, so that the picture decoded below shows the
        // finished card with the badge in place.
        QTRY_VERIFY(page.find("botQrBadge")->isVisible());
        QVERIFY(controller->drawerOpen());
        // Presses on the card stay on it.
        QVERIFY(page.click("botQrPanel"));
        QVERIFY(page.find("botQrDialog")->isVisible());
        page.screenshot(QStringLiteral("bot_qr_dialog"));
        VERIFY_EVERY_SIZE(page, "bot_qr_dialog");
        // The picture just taken is read back from disk, so this folder must be the one the
        // harness writes to: the one named in the environment, or the temporary folder when that
        // is unset.
        const QString folder = qEnvironmentVariable("KAVORA_TEST_OUTPUT", QDir::tempPath());
        // Decoding the screenshot proves that the code can be scanned as drawn on screen, badge
        // included. The saved file is decoded separately further down because it is a picture of
        // its own.
        QCOMPARE(QrReader::decodeFile(QDir(folder).filePath(QStringLiteral("bot_qr_dialog.png"))), link);

        QVERIFY(page.click("botQrSaveButton"));
        QVERIFY(rig.folder().exists(DataFolder::BOT_QR_FILE));
        QCOMPARE(QrReader::decodeFile(rig.folder().filePath(DataFolder::BOT_QR_FILE)), link);
        QCOMPARE(rig.platform.publishedPictures.size(), 1);
        // The test gives the gallery's answer itself, and the button is expected to show success
        // once that answer has arrived.
        emit rig.platform.galleryPublishFinished(true, {});
        QCOMPARE(page.find("botQrSaveButton")->property("text").toString(), QStringLiteral("✅ تم الحفظ في المعرض"));

        // The back request closes the QR card first, then the drawer beneath it.
        rig.transition.deliver_back_request();
        QTRY_VERIFY(!page.find("botQrDialog")->isVisible());
        QVERIFY(controller->drawerOpen());
        rig.transition.deliver_back_request();
        QVERIFY(!controller->drawerOpen());
        // Both back requests were used up by the card and the drawer, so neither may reach the
        // platform as a request to quit.
        QCOMPARE(rig.platform.quitRequests, 0);

        // A press on the layer beside the card closes it too.
        controller->botLink()->_show_bot_qr_dialog();
        QTRY_VERIFY(page.find("botQrDialog")->isVisible());
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(8, 8));
        QTRY_VERIFY(!page.find("botQrDialog")->isVisible());
    }
    // The merchant picks the app's appearance in the drawer: the page redraws at once, the option
    // is heard as the chosen one, and the choice is kept in the data folder for the next start.
    void theDrawerChoosesTheAppearance()
    {
        using Scheme = AppPalette::Scheme;
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        QVERIFY(page.pressAccessibly("menuButton"));
        QVERIFY(page.settle());
        QCOMPARE(page.accessibleName("appearance_dark"), QStringLiteral("داكن، المظهر"));
        // The rig has a fresh data folder with no stored choice, so following the system is the
        // starting option and the panel starts in the light colour.
        QVERIFY(page.accessible("appearance_system")->state().checked);
        QVERIFY(!page.accessible("appearance_dark")->state().checked);
        QCOMPARE(page.find("drawerPanel")->property("color").value<QColor>(),
            AppPalette::color(AppPalette::Surface, Scheme::Light));

        QVERIFY(page.pressAccessibly("appearance_dark"));
        QCOMPARE(AppPalette::scheme(), Scheme::Dark);
        QCOMPARE(page.find("drawerPanel")->property("color").value<QColor>(),
            AppPalette::color(AppPalette::Surface, Scheme::Dark));
        QVERIFY(page.accessible("appearance_dark")->state().checked);
        QVERIFY(!page.accessible("appearance_system")->state().checked);
        // The choice is loaded from the folder again instead of being asked of the page, which
        // proves that it was written and not only held in memory.
        QCOMPARE(AppearanceFile::load(rig.folder()), AppearanceFile::Choice::Dark);
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("dashboard_drawer_dark"));
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "dashboard_drawer");

        QVERIFY(page.pressAccessibly("appearance_light"));
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
        QCOMPARE(AppearanceFile::load(rig.folder()), AppearanceFile::Choice::Light);
        // Following the system: a desktop has no night mode, a phone's switches the app.
        QVERIFY(page.pressAccessibly("appearance_system"));
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
        // Only the platform's night mode changes here, with no press on the page, so the new panel
        // colour shows that the system option keeps listening after it is chosen.
        rig.platform.setSystemNightMode(true);
        QCOMPARE(page.find("drawerPanel")->property("color").value<QColor>(),
            AppPalette::color(AppPalette::Surface, Scheme::Dark));
        // The palette is read through static functions and not through the rig, so the test ends
        // with the light scheme back in force.
        rig.platform.setSystemNightMode(false);
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
    }

    // A screen reader hears the store's name and figures, and reaches every dialog from the
    // drawer and the grid through the press action alone.
    // A phone with a share sheet: the drawer shares the link as text, the QR card shares its picture.
    void onAPhoneTheLinkAndTheQrCardAreShared()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        // Set before the page is built, so the drawer and the card find the share sheet available
        // from the start.
        rig.platform.setHasShareSheet(true);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        const QString link = m_sandbox.settings().MARKET_LINK_BASE
            + QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId) + QStringLiteral("/chat");

        QVERIFY(page.click("menuButton"));
        QVERIFY(page.settle());
        QVERIFY(page.find("botLinkShareButton")->isVisible());
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "dashboard_drawer_share");
        QVERIFY(page.click("botLinkShareButton"));
        QCOMPARE(rig.platform.sharedTexts, QStringList { link });

        QVERIFY(page.click("botLinkQrButton"));
        QTRY_VERIFY(page.find("botQrDialog")->isVisible());
        QVERIFY(page.settle());
        VERIFY_ACCESSIBLE(page);
        VERIFY_EVERY_SIZE(page, "bot_qr_dialog_share");
        QVERIFY(page.click("botQrShareButton"));
        // The picture is shared as the path of the file in the data folder, so sharing has to
        // write that file first. Decoding it shows that it holds the same link, and the empty
        // gallery list shows that sharing does not publish the picture as well.
        QCOMPARE(rig.platform.sharedPictures, QStringList { rig.folder().filePath(DataFolder::BOT_QR_FILE) });
        QCOMPARE(QrReader::decodeFile(rig.folder().filePath(DataFolder::BOT_QR_FILE)), link);
        QVERIFY(rig.platform.publishedPictures.isEmpty());
    }

    void aScreenReaderReadsTheStoreAndWorksTheDrawer_data()
    {
        // Each row gives the controls to press in order, the dialog they should open, the texts to
        // hear and the button that leaves again. readOut is a flat list of pairs, an item name
        // followed by its expected words. An empty dialog name marks a row that ends once the
        // presses have closed the drawer.
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("readOut");
        QTest::addColumn<QString>("back");
        QTest::newRow("contact row") << QStringList { "menuButton", "contactRow" } << "contactDialog"
                                     << QStringList { "contactTitle", "💬 كيف يمكننا مساعدتك؟" } << "contactBackButton";
        QTest::newRow("logout button") << QStringList { "menuButton", "logoutButton" } << "logoutDialog"
                                       << QStringList { "logoutTitle",
                                              "تنبيه تسجيل الخروج!",
                                              "logoutMessage",
                                              "هل أنت متأكد من رغبتك في تسجيل الخروج؟\nاختر الإجراء المناسب لك:" }
                                       << "logoutBackButton";
        QTest::newRow("social media") << QStringList { "button_social_media" } << "socialMediaDialog"
                                      << QStringList { "socialTitle", "📱 تابعنا على منصات التواصل" }
                                      << "socialBackButton";
        QTest::newRow("beside the drawer")
            << QStringList { "menuButton", "drawerCloseArea" } << QString() << QStringList {} << QString();
    }

    void aScreenReaderReadsTheStoreAndWorksTheDrawer()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, dialog);
        QFETCH(QStringList, readOut);
        QFETCH(QString, back);
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<DashboardController>("dashboardController");
        QCOMPARE(page.accessibleName("storeName"), LabelText::forLabel(rig.api->cache_business_name()));
        // The drawer is built the first time it opens: open it once to read it, then start afresh.
        controller->_open_profile_drawer();
        QTRY_VERIFY(page.find("profileDrawer")->isVisible());
        QCOMPARE(page.accessibleName("drawerStoreName"), LabelText::forLabel(rig.api->cache_business_name()));
        QCOMPARE(page.accessibleName("accountValue0"), QString::number(rig.api->cache_remaining_chats()));
        QCOMPARE(page.accessibleName("accountValue2"),
            QString::number(rig.api->cache_max_products_allowed()) + QStringLiteral(" منتج"));
        QCOMPARE(page.accessibleName("accountValue3"), LabelText::forLabel(rig.api->cache_package_expiry()));
        controller->_close_profile_drawer();
        QTRY_VERIFY(!page.find("profileDrawer")->isVisible());

        // The control's name is passed as the failure message, since the line alone would not tell
        // which press of the row failed.
        for (const QString &control : std::as_const(presses))
            QVERIFY2(page.pressAccessibly(control), qPrintable(control));
        // This holds for all four rows: the contact and logout rows close the drawer as they open
        // a dialog, the close area shuts it, and the social media row never opens it.
        QVERIFY(!controller->drawerOpen());
        if (dialog.isEmpty())
            return;
        QTRY_VERIFY(page.find(dialog)->isVisible());
        // Steps through the pairs: the logout row has four entries, so i takes the values 0 and 2.
        // An empty list gives no turns, because the size is signed and 1 is not less than 0.
        for (qsizetype i = 0; i + 1 < readOut.size(); i += 2)
            QCOMPARE(page.accessibleName(readOut.at(i)), readOut.at(i + 1));
        // The panel fades in, and visible becomes true before that ends. Waiting for full opacity
        // keeps the accessibility check and the picture from catching a half-drawn dialog.
        QTRY_COMPARE(page.find(dialog)->property("panel").value<QQuickItem *>()->opacity(), 1.0);
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("dashboard_") + dialog + QStringLiteral("_360"));
        QVERIFY(page.pressAccessibly(back));
        QTRY_VERIFY(!page.find(dialog)->isVisible());
    }

    // The business name is the merchant's own text: it is shown as typed, never as markup, and
    // a huge one is cut to what a label can show.
    void anOutsideNameIsShownAsTypedAndCapped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Read as rich text, this name would lose its tags and try to load a picture. The expected
        // text is the same string, so the tags themselves must be on screen.
        const QString markup = QStringLiteral("<img src=http://127.0.0.1:1/x.png><b>x</b>");
        QTest::newRow("markup") << markup << markup;
        // The name has 1,048,576 characters. What is shown is the first MAX_SHOWN_CHARACTERS of
        // them plus one ellipsis, so one character more than the limit.
        QTest::newRow("one megabyte") << QString(1 << 20, u'م')
                                      << QString(LabelText::MAX_SHOWN_CHARACTERS, u'م') + QChar(0x2026);
    }

    void anOutsideNameIsShownAsTypedAndCapped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // This rig is fed an answer built in the test instead of the sandbox's demo data, which
        // lets the business name be any text at all.
        DashboardRig rig;
        QJsonObject answer = DashboardRig::storeAnswer(1, DashboardRig::completeProfile());
        answer.insert("business_name", name);
        rig.loadStore(answer);
        // The cache keeps the full name unchanged. The cut belongs to the labels, so other users
        // of the cached name still get all of it.
        QCOMPARE(rig.api->cache_business_name(), name);
        PageHarness page(rig, PAGE);
        // The drawer's label does not exist until the drawer has been opened once, so it is opened
        // before the two labels are looked up.
        page.find<DashboardController>("dashboardController")->_open_profile_drawer();
        for (const char *label : { "storeName", "drawerStoreName" }) {
            QQuickItem *item = page.find(QLatin1String(label));
            QVERIFY(item);
            // Zero is the plain text format in Qt Quick. The format is checked as well as the
            // text, because the text property returns the same string even when the label would
            // render it as markup.
            QCOMPARE(item->property("textFormat").toInt(), 0);
            QCOMPARE(item->property("text").toString(), shown);
        }
        // Only the short markup name is worth a picture; the row with the huge name is left out.
        if (name.size() < 100)
            page.screenshot(QStringLiteral("dashboard_markup_name"));
    }
};

// Supplies main with an application object and runs the private slots as tests. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(DashboardPageTest)
#include "tst_dashboardpage.moc"
