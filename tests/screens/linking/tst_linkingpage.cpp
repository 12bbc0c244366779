/*
 * Drives one linking page through a sandbox-backed service rig and checks what its QML items show.
 * The slots share that page, its window and its hand-moved clock, so they form one story in
 * declaration order: a fresh QR counts down, the pairing dialog opens and closes three times, the
 * QR expires, and a refresh brings a new one. Clock advances and copied texts add up from slot to
 * slot, so reordering the slots or running one alone changes the expected numbers.
 */
#include "appscreens.h"
#include "labeltext.h"
#include "linkingcontroller.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QRegularExpression>

// The linking page drawn offscreen against the sandbox, with the screen's time moved by hand.
// It writes what the merchant sees into the build folder for a person to look at.
class LinkingPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    std::unique_ptr<ServiceRig> m_rig;
    std::unique_ptr<PageHarness> m_page;
    // Points into the page's object tree and is not owned here; it is valid only while m_page
    // lives.
    LinkingController *m_controller = nullptr;

    // False both for a hidden item and for one that does not exist. isVisible is the effective
    // state, so an item under a hidden parent counts as not shown either.
    bool shown(const char *name) const
    {
        QQuickItem *found = m_page->find(QLatin1String(name));
        return found && found->isVisible();
    }
    // A failed QVERIFY2 returns from this helper only: the failure is recorded, but the calling
    // slot runs on.
    void click(const char *name) { QVERIFY2(m_page->click(QLatin1String(name)), name); }
    // The item must exist, as the result of find is used without a check.
    QString text(const char *name) const { return m_page->find(QLatin1String(name))->property("text").toString(); }

private slots:
    // Any complaint of the engine about the page fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("\\.qml"))); }

    void initTestCase()
    {
        QVERIFY(m_sandbox.start(60 * 60 * 1000));
        m_rig = std::make_unique<ServiceRig>(m_sandbox.settings());
        m_rig->signIn(DemoMerchants::NETWORK);
        // The answer the status checker asked for during the fade is already there.
        m_rig->api->refresh_whatsapp_qr();
        // The QR has to be held before the page is built, because the first slot expects the card
        // at once, without waiting.
        QTRY_VERIFY(!m_rig->api->current_qr_texture().isNull());

        m_page
            = std::make_unique<PageHarness>(*m_rig, AppScreens::registry().pageFor(ScreenRegistry::LINKING).toString());
        // The assignment inside the macro is intended: the lookup repeats until it yields a
        // controller, which stays in m_controller for later slots.
        QTRY_VERIFY(m_controller = m_page->find<LinkingController>("linkingController"));
    }

    void theHeldQrCountsDown()
    {
        QVERIFY(shown("qrCard"));
        QVERIFY(shown("pairingButton"));
        QVERIFY(!shown("refreshButton"));
        VERIFY_ACCESSIBLE(*m_page);
        m_rig->clock.advance(7000);
        // A QR lasts 40 seconds, so 7 seconds on the clock leave 33.
        QCOMPARE(text("statusText"), QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: 33 ثانية)"));
        QVERIFY(m_page->settle());
        m_page->screenshot("linking_countdown");
        VERIFY_EVERY_SIZE(*m_page, "linking_countdown");
    }

    void thePairingDialogShowsAndCopiesTheCode()
    {
        click("pairingButton");
        QTRY_VERIFY(shown("pairingDialog"));
        const QString code = m_rig->api->current_pairing_code();
        QCOMPARE(text("pairingCodeText"), LinkingController::formatPairingCode(code));
        QVERIFY(m_page->settle());
        m_page->screenshot("linking_pairing_dialog");
        VERIFY_EVERY_SIZE(*m_page, "linking_pairing_dialog");

        click("copyCodeButton");
        QCOMPARE(m_rig->platform.copiedTexts, QStringList { code });
        QCOMPARE(text("copyCodeButton"), QStringLiteral("تم النسخ بنجاح! ✅"));

        // Presses the window's corner, away from the dialog's buttons, which must start the
        // closing. The item stays until the clock has passed DIALOG_CLOSE_MS.
        QTest::mouseClick(m_page->window(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(m_controller->pairingDialogClosing());
        m_rig->clock.advance(LinkingController::DIALOG_CLOSE_MS);
        QTRY_VERIFY(!m_page->find("pairingDialog"));
    }

    // Under a screen reader the dialog's title, message and code are read, and its buttons work
    // through the press action alone.
    void aScreenReaderReadsThePairingDialogAndClosesIt()
    {
        m_page->window()->resize(360, 640);
        QVERIFY(m_page->pressAccessibly(QStringLiteral("pairingButton")));
        QTRY_VERIFY(shown("pairingDialog"));
        QCOMPARE(m_page->accessibleName(QStringLiteral("pairingTitle")), QStringLiteral("كود الربط السريع ⚡"));
        QVERIFY(m_page->accessibleName(QStringLiteral("pairingMessage"))
                    .startsWith(QStringLiteral("سيظهر لك إشعار من واتساب")));
        QCOMPARE(m_page->accessibleName(QStringLiteral("pairingCodeText")), text("pairingCodeText"));
        QTRY_COMPARE(m_page->find("pairingDialog")->property("panel").value<QQuickItem *>()->opacity(), 1.0);
        VERIFY_ACCESSIBLE(*m_page);
        m_page->screenshot("linking_pairing_dialog_360");

        QVERIFY(m_page->pressAccessibly(QStringLiteral("copyCodeButton")));
        // One copy comes from the previous slot and one from the press above.
        QCOMPARE(m_rig->platform.copiedTexts.size(), 2);
        QVERIFY(m_page->pressAccessibly(QStringLiteral("closeDialogButton")));
        QVERIFY(m_controller->pairingDialogClosing());
        m_rig->clock.advance(LinkingController::DIALOG_CLOSE_MS);
        QTRY_VERIFY(!m_page->find("pairingDialog"));
    }

    // The screen stays on the back request, but its dialog does not: the request closes it.
    void theBackRequestClosesThePairingDialog()
    {
        click("pairingButton");
        QTRY_VERIFY(shown("pairingDialog"));
        m_rig->transition.deliver_back_request();
        QVERIFY(m_controller->pairingDialogClosing());
        // A second request while the dialog is still closing must be absorbed: no scene change, no
        // running sequence and no quit.
        m_rig->transition.deliver_back_request();
        m_rig->clock.advance(LinkingController::DIALOG_CLOSE_MS);
        QTRY_VERIFY(!m_page->find("pairingDialog"));
        QVERIFY(m_rig->scenes.isEmpty());
        QCOMPARE(m_rig->transition.runningSequences(), 0);
        QCOMPARE(m_rig->platform.quitRequests, 0);
    }

    void anExpiredQrOffersTheRefreshButton()
    {
        // The clock has already moved 7000 ms plus three dialog closings. This step brings it to
        // 40000 plus two closings, just past the QR's life.
        m_rig->clock.advance(33000 - LinkingController::DIALOG_CLOSE_MS);
        QVERIFY(!shown("qrCard"));
        QVERIFY(!shown("pairingButton"));
        QVERIFY(shown("refreshButton"));
        QVERIFY(m_page->settle());
        m_page->screenshot("linking_expired");
        VERIFY_EVERY_SIZE(*m_page, "linking_expired");
    }

    void refreshBringsANewQrScaledToAShortWindow()
    {
        m_page->window()->resize(360, 600);
        click("refreshButton");
        QCOMPARE(text("statusText"), LabelText::forLabel(QStringLiteral("⏳ جاري تحديث كود QR...")));
        QVERIFY(!shown("refreshButton"));
        QTRY_VERIFY(shown("qrCard"));
        QCOMPARE(text("statusText"), QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: 40 ثانية)"));
        QTRY_VERIFY(m_controller->pageScale() < 1.0);
        QVERIFY(m_page->settle());
        QQuickItem *last = m_page->find("pairingButton");
        // Maps the button's bottom edge into scene coordinates, where the page's scaling is
        // included, and compares it with the window height of 600.
        QVERIFY(last->mapToScene(QPointF(0, last->height())).y() <= 600);
        m_page->screenshot("linking_short_window");
    }

    void cleanupTestCase()
    {
        // The page was built on the rig, so it has to go first.
        m_page.reset();
        m_rig.reset();
    }
};

QTEST_MAIN(LinkingPageTest)
#include "tst_linkingpage.moc"
