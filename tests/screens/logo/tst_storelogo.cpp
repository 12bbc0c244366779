/*
 * Runs the store logo controller and a real ApiManager against a local sandbox server, with the
 * phone's gallery, window focus and clock replaced by fakes. Each Rig is one start of the app on a
 * given data folder: a pick emitted by the fake platform goes to the controller, which shows and
 * uploads it, and the tests compare the status texts, the file on disk and the bytes the server
 * hands back. Two Rigs on the same folder, one after the other, stand for a restart. Network
 * results arrive through the event loop, so they are awaited with time limits, while the
 * controller's timers follow the manual clock.
 */
#include "apimanager.h"
#include "atomicfile.h"
#include "datafolder.h"
#include "demomerchants.h"
#include "fakeplatform.h"
#include "manualclock.h"
#include "networkdownloadservice.h"
#include "pauseflag.h"
#include "sandboxprocess.h"
#include "storelogocontroller.h"
#include "testpictures.h"
#include "waits.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString UPLOADED
    = QStringLiteral("✔️ تم تحديث شعار المتجر بنجاح على خوادم Kavora!");
const QString UPLOAD_FAILED = QStringLiteral("❌ فشل الرفع، تم التراجع عن الشعار محلياً");
const QString UPLOADING = QStringLiteral("⏳ جاري رفع الشعار الجديد وتحديث المستودع...");

// One start of the dashboard's logo: a data folder, the phone, the merchant signed in, and
// the logo controller with its status texts recorded.
struct Rig {
    // The gallery setting has to precede attach(), because the picker options are already expected
    // once construction ends. The spies are members too, so they exist before this body runs and
    // also record what signing in and attaching emit.
    explicit Rig(const DeploymentSettings &settings, const QString &folder, bool gallery)
        : api(settings, DataFolder(folder), &platform, &network)
    {
        platform.setHasGalleryPicker(gallery);
        api.save_local_session(DemoMerchants::PHONE_SHOP.phone,
            DemoMerchants::PHONE_SHOP.sessionId,
            DemoMerchants::PHONE_SHOP.sector,
            false,
            DemoMerchants::PHONE_SHOP.countryCode);
        api.check_auto_login();
        logo.attach(services());
    }

    ScreenServices services() { return { &api, &platform, &clock, &pause, &downloads }; }
    QString file() const { return api.dataFolder().filePath(DataFolder::STORE_LOGO_FILE); }
    QString lastStatus() const { return status.isEmpty() ? QString() : status.last().at(0).toString(); }
    // The spy is created before the request so that the answer can't slip past it. The result is
    // true only if the signal arrives within ten seconds and its first argument reports success.
    bool load()
    {
        QSignalSpy loaded(&api, &ApiManager::global_data_updated);
        api.fetch_all_data_to_cache(true);
        return loaded.wait(10000) && loaded.first().first().toBool();
    }

    // The order of these members matters: api is constructed with pointers to platform and
    // network, and logo is attached to nearly everything above it. Destruction runs backwards, so
    // the controller and the spies go before the objects they refer to.
    FakePlatform platform;
    ManualClock clock;
    PauseFlag pause;
    QNetworkAccessManager network;
    NetworkDownloadService downloads { &network };
    ApiManager api;
    StoreLogoController logo;
    QSignalSpy status { &logo, &StoreLogoController::status_requested };
    QSignalSpy uploads { &api, &ApiManager::logo_upload_finished };
};

} // namespace

// The store logo against the sandbox: picks from the gallery, uploads, rollbacks and downloads.
class StoreLogoTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    // Replaced for each test but kept for its whole length, so that several Rigs in one test can
    // share the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QNetworkAccessManager m_network;

    // Fetches through the test's own network manager, separately from the one in the Rig under
    // test.
    QByteArray served(const QString &url) { return TestPictures::served(m_network, url); }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start(200)); }

    void init()
    {
        // The sandbox process is shared by all tests. Restoring its data undoes earlier uploads,
        // clearing faults keeps a forced 500 from reaching the next test, and clearing requests
        // lets a test count its own calls from zero.
        m_sandbox.restoreDemoData();
        m_sandbox.clearFaults();
        m_sandbox.clearRequests();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void galleryIsAskedForASmallJpeg()
    {
        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        // The options are set while attaching, before any tap, and stay unset on a platform
        // without a gallery picker.
        QVERIFY(rig.platform.galleryPickerOptions);
        QCOMPARE(rig.platform.galleryPickerOptions->imageFormat, QByteArray("jpg"));
        QCOMPARE(rig.platform.galleryPickerOptions->imageQuality, 90);
        QCOMPARE(rig.platform.galleryPickerOptions->maxWidth, 512);
        QCOMPARE(rig.platform.galleryPickerOptions->maxHeight, 512);
        QVERIFY(rig.platform.galleryPickerOptions->autoRotate);
        QCOMPARE(rig.logo.upload_button_text(), QStringLiteral("🖼️"));

        rig.logo._on_btn_upload_logo_pressed();
        QCOMPARE(rig.platform.galleryOpens, 1);
        QVERIFY(rig.logo.is_waiting_for_logo());
        QCOMPARE(rig.lastStatus(), QStringLiteral("📂 جاري فتح استوديو الهاتف لاختيار الشعار..."));
    }

    void pickOutcomes_data()
    {
        QTest::addColumn<QList<QByteArray>>("pictures");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<StatusLine::Kind>("kind");
        QTest::addColumn<int>("clearAfter");
        QTest::addColumn<bool>("uploaded");

        const auto amber = StatusLine::Kind::Warning;
        // Three similar answers are told apart here and in the next two rows: an empty list, the
        // separate unreadable signal, and a list holding one empty picture. Each has its own text,
        // so they can't be merged into a single check.
        QTest::newRow("nothing picked") << QList<QByteArray>() << false
                                        << QStringLiteral(
                                               "⚠️ تم التراجع، لم يتم اختيار أي شعار.")
                                        << amber << 2500 << false;
        QTest::newRow("answer without bytes")
            << QList<QByteArray>() << true
            << QStringLiteral("⚠️ تم التراجع أو إلغاء العملية.") << amber << 2500 << false;
        QTest::newRow("empty bytes") << QList<QByteArray> { QByteArray() } << false
                                     << QStringLiteral(
                                            "⚠️ الصورة المختارة فارغة أو تالفة.")
                                     << amber << 2500 << false;
        QTest::newRow("bytes of no picture")
            << QList<QByteArray> { QByteArray("not a picture") } << false
            << QStringLiteral("❌ فشل النظام في معالجة بايتات الشعار المختار.") << StatusLine::Kind::Error << 0 << false;
        QTest::newRow("jpeg") << QList<QByteArray> { TestPictures::encoded("JPG", Qt::red) } << false << UPLOADED
                              << StatusLine::Kind::Success << 3000 << true;
        // Two pictures are delivered and only the first may be used; the checks compare the file
        // and the server's copy with pictures.first().
        QTest::newRow("png kept as png under the jpg name")
            << QList<QByteArray> { TestPictures::encoded("PNG", Qt::green), TestPictures::encoded("PNG", Qt::blue) }
            << false << UPLOADED << StatusLine::Kind::Success << 3000 << true;
    }

    void pickOutcomes()
    {
        QFETCH(QList<QByteArray>, pictures);
        QFETCH(bool, unreadable);
        QFETCH(QString, text);
        QFETCH(StatusLine::Kind, kind);
        QFETCH(int, clearAfter);
        QFETCH(bool, uploaded);

        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        rig.logo._on_btn_upload_logo_pressed();
        if (unreadable)
            emit rig.platform.galleryPickUnreadable();
        else
            emit rig.platform.galleryPickFinished(pictures);
        QVERIFY(!rig.logo.is_waiting_for_logo());

        if (uploaded) {
            // These checks run straight after the signal, before the event loop has turned. The
            // logo therefore has to appear at once, with the button blocked, and not wait for the
            // server.
            QCOMPARE(rig.lastStatus(), UPLOADING);
            QVERIFY(rig.logo.has_logo());
            QVERIFY(rig.logo.upload_button_text().isEmpty());
            QVERIFY(!rig.logo.upload_enabled());
            QTRY_COMPARE_WITH_TIMEOUT(rig.uploads.count(), 1, 10000);
            QVERIFY(rig.logo.upload_enabled());
            QCOMPARE(QFile(rig.file()).exists(), true);
            QFile file(rig.file());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file holds the picked bytes exactly. Re-encoding them would break this, most
            // visibly for the PNG row.
            QCOMPARE(file.readAll(), pictures.first());
            QVERIFY(rig.api.store_logo_url().startsWith(m_sandbox.settings().POCKETBASE_URL + "/api/files/"));
            // Closes the circle: the address stored after the upload must deliver the same bytes
            // that were picked.
            QCOMPARE(served(rig.api.store_logo_url()), pictures.first());
        } else {
            QVERIFY(!rig.logo.has_logo());
            QCOMPARE(rig.logo.upload_button_text(), QStringLiteral("🖼️"));
            // A refused pick must leave no trace: no file that the next start would show, and no
            // upload.
            QVERIFY(!QFile::exists(rig.file()));
            QCOMPARE(rig.uploads.count(), 0);
        }
        // For an accepted pick this is the final text, which has replaced the uploading one
        // checked above.
        const auto last = rig.status.last();
        QCOMPARE(last.at(0).toString(), text);
        QCOMPARE(last.at(1).value<StatusLine::Kind>(), kind);
        QCOMPARE(last.at(2).toInt(), clearAfter);
    }

    void backedOutPickIsCancelledHalfASecondAfterTheWindowReturns()
    {
        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        rig.logo._on_btn_upload_logo_pressed();
        // The gallery covering the app takes the focus away, and its return starts the grace
        // period. At 499 ms the pick is still awaited; one more millisecond makes 500 and cancels
        // it.
        emit rig.platform.windowFocusChanged(false);
        emit rig.platform.windowFocusChanged(true);
        rig.clock.advance(499);
        QVERIFY(rig.logo.is_waiting_for_logo());
        rig.clock.advance(1);
        QVERIFY(!rig.logo.is_waiting_for_logo());
        QCOMPARE(rig.lastStatus(), QStringLiteral("⚠️ تم إلغاء اختيار الشعار."));
        QCOMPARE(rig.status.last().at(2).toInt(), 2500);

        // A pick that comes in after all is still taken.
        emit rig.platform.galleryPickFinished({ TestPictures::encoded("JPG", Qt::red) });
        QVERIFY(rig.logo.has_logo());
        // Waiting here also lets the upload end before the Rig is destroyed.
        QTRY_COMPARE_WITH_TIMEOUT(rig.uploads.count(), 1, 10000);
    }

    void pickDeliveredWithinTheGraceIsNotCancelled()
    {
        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        rig.logo._on_btn_upload_logo_pressed();
        emit rig.platform.windowFocusChanged(true);
        rig.clock.advance(200);
        emit rig.platform.galleryPickFinished({ TestPictures::encoded("JPG", Qt::red) });
        // The clock is now 1200 ms past the return of focus, well beyond the 500 ms grace, so a
        // countdown left running by the pick would have put the cancel text here.
        rig.clock.advance(1000);
        // Checked before the wait below, because the outcome of the upload replaces this text.
        QCOMPARE(rig.lastStatus(), UPLOADING);
        QTRY_COMPARE_WITH_TIMEOUT(rig.uploads.count(), 1, 10000);
    }

    void failedUploadRollsBack_data()
    {
        QTest::addColumn<QString>("faultTarget");
        QTest::addColumn<bool>("addressKnown");

        // The two fault targets break the upload at different requests, and both must end in the
        // same rollback. The last row has no earlier logo to go back to.
        QTest::newRow("logo-update refused, earlier address") << "logo-update" << true;
        QTest::newRow("file store refuses, earlier address") << "filestore" << true;
        QTest::newRow("file store refuses, no address") << "filestore" << false;
    }

    void failedUploadRollsBack()
    {
        QFETCH(QString, faultTarget);
        QFETCH(bool, addressKnown);

        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        QString earlier;
        if (addressKnown) {
            // Loading gives the earlier address and also starts a download of that logo. Waiting
            // for its file keeps this first download from being mistaken for the restoring one
            // after the rollback.
            QVERIFY(rig.load());
            earlier = rig.api.store_logo_url();
            QVERIFY(!earlier.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.file()), 10000);
        }
        // The fault is set after the load, so it hits the upload and not the preparation.
        m_sandbox.fault({ { "target", faultTarget }, { "status", 500 } });

        rig.logo._on_btn_upload_logo_pressed();
        emit rig.platform.galleryPickFinished({ TestPictures::encoded("JPG", Qt::red) });
        QTRY_COMPARE_WITH_TIMEOUT(rig.uploads.count(), 1, 10000);
        QCOMPARE(rig.uploads.first().first().toBool(), false);
        // Looks through all recorded texts and not just the last one, so the check does not depend
        // on the failure being the final status.
        QVERIFY(rig.status.contains(QVariantList { UPLOAD_FAILED, QVariant::fromValue(StatusLine::Kind::Error), 0 }));
        QCOMPARE(rig.api.store_logo_url(), earlier);
        QVERIFY(rig.logo.upload_enabled());

        if (addressKnown) {
            // The backend's logo comes back in place of the refused one.
            QTRY_VERIFY_WITH_TIMEOUT(rig.logo.has_logo(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.file()), 10000);
            QFile file(rig.file());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The refused picture had already been taken over locally, so comparing bytes proves
            // that the old logo is back and not merely that some file exists.
            QCOMPARE(file.readAll(), served(earlier));
        } else {
            // With no address there is nothing to fetch, so the rollback has to remove the picture
            // and its file and bring the placeholder button back.
            QVERIFY(!rig.logo.has_logo());
            QCOMPARE(rig.logo.upload_button_text(), QStringLiteral("🖼️"));
            QVERIFY(!QFile::exists(rig.file()));
        }
    }

    void logoIsDownloadedAtTheFirstLoadOnly()
    {
        QByteArray downloaded;
        {
            // The inner block ends this Rig before the next one opens the same folder, as a real
            // restart would.
            Rig first(m_sandbox.settings(), m_dir->path(), true);
            QVERIFY(!first.logo.has_logo());
            QVERIFY(first.load());
            QTRY_VERIFY_WITH_TIMEOUT(first.logo.has_logo(), 10000);
            // The downloaded logo is kept a moment after it shows.
            AtomicFile::waitForWrites();
            QFile file(first.file());
            QVERIFY(file.open(QIODevice::ReadOnly));
            downloaded = file.readAll();
            QCOMPARE(downloaded, served(first.api.store_logo_url()));
            // The spy has been recording since construction, so this shows that a download in the
            // background reports nothing to the merchant.
            QVERIFY(first.status.isEmpty());

            // A dashboard opened on a cache that is already loaded fetches the missing logo too.
            QVERIFY(QFile::remove(first.file()));
            StoreLogoController reopened;
            // The second controller shares the first Rig's api, whose data is already loaded. No
            // load is started here, so attach() itself must notice the missing file.
            reopened.attach(first.services());
            QTRY_VERIFY_WITH_TIMEOUT(reopened.has_logo(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first.file()), 10000);
        }
        // The next start shows the kept file; a download would overwrite it.
        const QByteArray kept = TestPictures::encoded("JPG", Qt::darkYellow);
        // A logo write still queued from the block above could otherwise land after the test's own
        // file and replace it.
        AtomicFile::waitForWrites();
        {
            QFile file(DataFolder(m_dir->path()).filePath(DataFolder::STORE_LOGO_FILE));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        Rig next(m_sandbox.settings(), m_dir->path(), true);
        // Checked before load(), so the logo can only come from the file on disk.
        QVERIFY(next.logo.has_logo());
        QVERIFY(next.load());
        // A file that can't be opened reads as empty, which also differs from kept, so a deleted
        // logo fails the test just like an overwritten one.
        const auto stored = [&next] {
            QFile file(next.file());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // An absent download can't be awaited, so the file is watched for 300 ms and must not
        // change in that time.
        QVERIFY(neverWithin(300, [&] { return stored() != kept; }));
    }

    void aKeptLogoThatDoesNotDecodeIsFetchedAgain_data()
    {
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("not a picture at all");
        // The first 40 bytes still begin like a JPEG, so looking at the signature alone would
        // accept this file; it has to be decoded to be refused.
        QTest::newRow("truncated") << TestPictures::encoded("JPG", Qt::darkYellow).left(40);
    }
    void aKeptLogoThatDoesNotDecodeIsFetchedAgain()
    {
        QFETCH(QByteArray, kept);
        {
            QFile file(DataFolder(m_dir->path()).filePath(DataFolder::STORE_LOGO_FILE));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        Rig rig(m_sandbox.settings(), m_dir->path(), true);
        // The file exists but must count as no logo. Otherwise the load below would have no reason
        // to fetch, and the broken file would stay for good.
        QVERIFY(!rig.logo.has_logo());
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(rig.logo.has_logo(), 10000);
        // The logo can show before its file is written, so pending writes are flushed before the
        // bytes are compared.
        AtomicFile::waitForWrites();
        QFile file(rig.file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), served(rig.api.store_logo_url()));
    }

    // Without a gallery picker a tap skips the pick and uploads a built-in sample at once, so no
    // platform signal is emitted here.
    void desktopTapUploadsTheSampleAsJpeg()
    {
        Rig rig(m_sandbox.settings(), m_dir->path(), false);
        QVERIFY(!rig.platform.galleryPickerOptions);
        rig.logo._on_btn_upload_logo_pressed();
        QCOMPARE(rig.platform.galleryOpens, 0);
        QCOMPARE(rig.lastStatus(), QStringLiteral("💻 وضع المحرك: تم حفظ وتجربة شعار افتراضي محلياً."));
        QVERIFY(rig.logo.has_logo());
        QVERIFY(!rig.logo.upload_enabled());
        // A second tap while the first upload is out sends nothing more.
        rig.logo._on_btn_upload_logo_pressed();
        QTRY_COMPARE_WITH_TIMEOUT(rig.uploads.count(), 1, 10000);
        QCOMPARE(rig.uploads.first().first().toBool(), true);
        // Waiting for the first result is not enough, as a second upload could finish later; the
        // count is watched for another 200 ms.
        QVERIFY(neverWithin(200, [&rig] { return rig.uploads.count() > 1; }));

        QFile file(rig.file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // FF D8 is the marker that opens a JPEG stream, so the content is checked and not just the
        // file name.
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        QCOMPARE(served(rig.api.store_logo_url()), bytes);
        // The server's own list confirms the single upload, independently of the signals counted
        // above.
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("logo-update")).size(), 1);

        rig.logo.delete_logo_file();
        QVERIFY(!QFile::exists(rig.file()));
    }
};

QTEST_MAIN(StoreLogoTest)
#include "tst_storelogo.moc"
