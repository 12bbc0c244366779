/*
 * Drives the bot link controller through a fake platform that records what it is asked to do, so
 * links, copies, saves and shares are checked without a real device. init() clears those records
 * and signs in a default merchant; tests that need another session or sector call signIn() again,
 * which builds a new data folder, ApiManager and controller. Results the platform would report
 * later are emitted by the test itself, and time moves when m_clock is advanced, so feedback texts
 * can be checked at exact moments.
 */
#include "apimanager.h"
#include "botlinkcontroller.h"
#include "datafolder.h"
#include "fakeplatform.h"
#include "manualclock.h"
#include "pauseflag.h"
#include "qrreader.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString BASE = QStringLiteral("https://market.example/");
const QString SAVE = QStringLiteral("⬇ تنزيل QR");

} // namespace

class BotLinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    FakePlatform m_platform;
    ManualClock m_clock;
    PauseFlag m_pause;
    QNetworkAccessManager m_network;
    std::unique_ptr<ApiManager> m_api;
    // Members are destroyed in reverse order of declaration, so the controller goes before the
    // ApiManager, platform, clock and pause flag whose pointers it was given. Keep it last.
    std::unique_ptr<BotLinkController> m_link;

    // Replaces whatever an earlier call built. The session is saved before check_auto_login() runs
    // and the controller attaches after both, so it starts with the merchant already signed in.
    void signIn(const QString &session, const QString &sector)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        DeploymentSettings settings;
        settings.MARKET_LINK_BASE = BASE;
        m_api = std::make_unique<ApiManager>(settings, DataFolder(m_dir->path()), &m_platform, &m_network);
        m_api->save_local_session("777123456", session, sector, false, "967");
        m_api->check_auto_login();
        m_link = std::make_unique<BotLinkController>();
        m_link->attach({ m_api.get(), &m_platform, &m_clock, &m_pause });
    }

private slots:
    void init()
    {
        // Qt Test runs every slot on one BotLinkTest object, so m_platform outlives each test.
        // Without this reset a later test would count copies, shares and pictures of an earlier
        // one, or inherit its share sheet settings.
        m_platform.copiedTexts.clear();
        m_platform.openedUrls.clear();
        m_platform.publishedPictures.clear();
        m_platform.sharedTexts.clear();
        m_platform.sharedPictures.clear();
        m_platform.setHasShareSheet(false);
        m_platform.sharesOpen = true;
        signIn(QStringLiteral("s1"), QStringLiteral("phones"));
    }

    void linkIsTheSessionAsOnePathSegment_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "s1" << BASE + "s1/chat";
        // Each separator is percent-encoded: "/" becomes %2F, the space %20, "?" %3F and "#" %23.
        // Left raw, the session would split into two path segments and then start a query and a
        // fragment.
        QTest::newRow("separators and spaces") << "a/b c?d#e" << BASE + "a%2Fb%20c%3Fd%23e/chat";
        // Dots need no encoding in a URL, so this session passes through unchanged.
        QTest::newRow("parent reference") << ".." << BASE + "../chat";
        // Encoding works on UTF-8 bytes: é is the two bytes C3 A9, hence two escapes for one
        // character.
        QTest::newRow("non ascii") << QStringLiteral("é") << BASE + "%C3%A9/chat";
    }

    void linkIsTheSessionAsOnePathSegment()
    {
        QFETCH(QString, session);
        QFETCH(QString, link);
        signIn(session, QStringLiteral("honey"));
        QCOMPARE(m_link->bot_link(), link);
        m_link->open_bot_link();
        QCOMPARE(m_platform.openedUrls, QList<QUrl> { QUrl(link) });
    }

    void networksSectorHasNoBotLink()
    {
        signIn(QStringLiteral("s2"), QStringLiteral("networks"));
        QVERIFY(!m_link->offered());
        // The actions are called directly although offered() is false, so each of them has to
        // refuse by itself and not rely on a hidden button.
        m_link->open_bot_link();
        m_link->_on_copy_bot_link_pressed();
        m_link->_show_bot_qr_dialog();
        QVERIFY(m_platform.openedUrls.isEmpty());
        QVERIFY(m_platform.copiedTexts.isEmpty());
        QVERIFY(!m_link->qr_dialog_open());
    }

    void copyConfirmsForATimeThenReturns()
    {
        m_link->_on_copy_bot_link_pressed();
        QCOMPARE(m_platform.copiedTexts, QStringList { BASE + "s1/chat" });
        QCOMPARE(m_link->copy_button_text(), QStringLiteral("✅ تم نسخ الرابط"));
        // The second press must restart the countdown. It comes at 1000 ms, so at 2000 ms the text
        // is 1000 ms old and still shown, and at 2600 ms it is 1600 ms old and gone. Counted from
        // the first press it would already have run out at 2000 ms.
        m_clock.advance(1000);
        m_link->_on_copy_bot_link_pressed();
        m_clock.advance(1000);
        QVERIFY(m_link->link_copied());
        m_clock.advance(600);
        QVERIFY(!m_link->link_copied());
        QCOMPARE(m_link->copy_button_text(), QStringLiteral("📋 نسخ الرابط"));
    }

    void saveOutcomes_data()
    {
        QTest::addColumn<bool>("published");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("button");
        QTest::newRow("published") << true << QString() << QStringLiteral("✅ تم الحفظ في المعرض");
        QTest::newRow("media store refused") << false << QStringLiteral("MediaStore رفض إنشاء الصورة")
                                             << QStringLiteral("⚠️ MediaStore رفض إنشاء الصورة");
        // With no reason given the button falls back to a general text, while qr_gallery_error()
        // stays as empty as the reason that came in.
        QTest::newRow("stopped without a reason")
            << false << QString() << QStringLiteral("⚠️ توقف غير معروف قبل MediaStore");
    }

    void saveOutcomes()
    {
        QFETCH(bool, published);
        QFETCH(QString, reason);
        QFETCH(QString, button);

        // Opening the dialog is what produces the QR image, so it has to come before saving;
        // saveWithoutAQrSaysSo() covers the other order.
        m_link->_show_bot_qr_dialog();
        m_link->_save_branded_qr_image();
        const QString path = m_api->dataFolder().filePath(DataFolder::BOT_QR_FILE);
        // The fake notes a publication as target, "<", source: the gallery name first, then the
        // file in the data folder.
        QCOMPARE(m_platform.publishedPictures, QStringList { "Pictures/Kavora/kavora_bot_qr.png<" + path });
        QCOMPARE(QrReader::decodeFile(path), BASE + "s1/chat");
        QCOMPARE(QImage(path).size(), m_link->qr_image().size());

        // The save stays undecided until the platform answers, so the test gives the answer here
        // and the button text follows from it.
        emit m_platform.galleryPublishFinished(published, reason);
        QCOMPARE(m_link->save_button_text(), button);
        QCOMPARE(m_link->qr_gallery_error(), reason);
        // Only the button text returns to normal; the dialog stays open after success and failure
        // alike.
        m_clock.advance(1600);
        QCOMPARE(m_link->save_button_text(), SAVE);
        QVERIFY(m_link->qr_dialog_open());
    }

    void eachSaveAddsAPicture()
    {
        m_link->_show_bot_qr_dialog();
        m_link->_save_branded_qr_image();
        // This second save goes out before the first has been answered, and it must still publish
        // a picture of its own.
        m_link->_save_branded_qr_image();
        QCOMPARE(m_platform.publishedPictures.size(), 2);
    }

    void saveWithoutAQrSaysSo()
    {
        m_link->_save_branded_qr_image();
        QCOMPARE(m_link->save_button_text(), QStringLiteral("⚠️ صورة QR لم تكتمل بعد"));
        QVERIFY(m_platform.publishedPictures.isEmpty());
    }

    void sharing_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a desktop keeps copy and save") << false << true;
        QTest::newRow("a phone shares") << true << true;
        QTest::newRow("a phone whose sheet does not open") << true << false;
    }

    // The link goes as text and the branded card as the picture of the data folder.
    void sharing()
    {
        QFETCH(bool, sheet);
        QFETCH(bool, opens);
        m_platform.setHasShareSheet(sheet);
        m_platform.sharesOpen = opens;
        QCOMPARE(m_link->share_offered(), sheet);
        m_link->_show_bot_qr_dialog();
        // Both shares are called even in the desktop row, where nothing may reach the platform.
        m_link->share_bot_link();
        m_link->share_bot_qr();
        const QString path = m_api->dataFolder().filePath(DataFolder::BOT_QR_FILE);
        QCOMPARE(m_platform.sharedTexts, sheet ? QStringList { BASE + "s1/chat" } : QStringList());
        QCOMPARE(m_platform.sharedPictures, sheet ? QStringList { path } : QStringList());
        // No save was made in this test, so the card found here was written by share_bot_qr()
        // itself.
        if (sheet)
            QCOMPARE(QrReader::decodeFile(path), BASE + "s1/chat");
        QVERIFY(m_platform.publishedPictures.isEmpty());

        const QString failed = QStringLiteral("⚠️ تعذر فتح قائمة المشاركة على جهازك");
        // The failure text needs a sheet that exists but does not open. The attempt is still in
        // the fake's records then, which is why the lists above depend on sheet alone.
        const bool failedShown = sheet && !opens;
        QCOMPARE(m_link->share_link_text(), failedShown ? failed : QStringLiteral("📤 مشاركة الرابط"));
        QCOMPARE(m_link->share_qr_text(), failedShown ? failed : QStringLiteral("📤 مشاركة QR"));
        // Advancing by exactly FEEDBACK_MS is enough, so the text must be gone at the limit and
        // not one tick later.
        m_clock.advance(BotLinkController::FEEDBACK_MS);
        QCOMPARE(m_link->share_link_text(), QStringLiteral("📤 مشاركة الرابط"));
        QCOMPARE(m_link->share_qr_text(), QStringLiteral("📤 مشاركة QR"));
    }

    void sharingWithoutAQrSaysSo()
    {
        m_platform.setHasShareSheet(true);
        m_link->share_bot_qr();
        QCOMPARE(m_link->share_qr_text(), QStringLiteral("⚠️ صورة QR لم تكتمل بعد"));
        QVERIFY(m_platform.sharedPictures.isEmpty());
    }
};

QTEST_MAIN(BotLinkTest)
#include "tst_botlink.moc"
