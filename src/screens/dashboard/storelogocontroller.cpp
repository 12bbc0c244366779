/*
 * Keeps the logo on screen, its file in the data folder and the backend's copy in step. A pick or
 * the packaged sample is shown and written to the file, then uploaded from there; a refused upload
 * removes the file, clears the image and asks for the backend's logo again. Two generation
 * counters tie a download to the logo it was started for, so an overtaken result is dropped. The
 * waiting flag tells a pick still open from one already answered, and the uploading flag holds off
 * new picks.
 */
#include "storelogocontroller.h"

#include "apimanager.h"
#include "atomicfile.h"
#include "datafolder.h"
#include "platform.h"
#include "timer.h"

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDashboardLogo, "kavora.screens.dashboard.logo")

const QString OPENING_GALLERY = QStringLiteral("📂 جاري فتح استوديو الهاتف لاختيار الشعار...");
const QString DESKTOP_SAMPLE = QStringLiteral("💻 وضع المحرك: تم حفظ وتجربة شعار افتراضي محلياً.");
const QString NOTHING_PICKED = QStringLiteral("⚠️ تم التراجع، لم يتم اختيار أي شعار.");
const QString PICK_UNREADABLE = QStringLiteral("⚠️ تم التراجع أو إلغاء العملية.");
const QString PICK_EMPTY = QStringLiteral("⚠️ الصورة المختارة فارغة أو تالفة.");
const QString PICK_BACKED_OUT = QStringLiteral("⚠️ تم إلغاء اختيار الشعار.");
const QString PICK_UNDECODABLE = QStringLiteral("❌ فشل النظام في معالجة بايتات الشعار المختار.");
const QString UPLOADING = QStringLiteral("⏳ جاري رفع الشعار الجديد وتحديث المستودع...");
const QString UPLOADED
    = QStringLiteral("✔️ تم تحديث شعار المتجر بنجاح على خوادم Kavora!");
const QString UPLOAD_FAILED = QStringLiteral("❌ فشل الرفع، تم التراجع عن الشعار محلياً");

// What the gallery hands over for a logo: a JPEG small enough for the header.
Platform::GalleryPickerOptions logoPickerOptions()
{
    Platform::GalleryPickerOptions options;
    options.imageFormat = "jpg";
    options.imageQuality = 90;
    options.maxWidth = 512;
    options.maxHeight = 512;
    options.autoRotate = true;
    return options;
}

// Used both for decoding kept or picked bytes and for downloads, so a downloaded body written to
// the file can be read back at the next start.
const QList<QByteArray> LOGO_FORMATS = { "jpeg", "png" };

} // namespace

StoreLogoController::StoreLogoController(QObject *parent)
    : ScreenPart(parent)
{
    connect(&m_download, &RemotePictureLoader::loaded, this, &StoreLogoController::_on_logo_downloaded);
}

StoreLogoController::~StoreLogoController() = default;

void StoreLogoController::onAttached()
{
    connect(api(), &ApiManager::logo_upload_finished, this, &StoreLogoController::_on_logo_upload_completed);
    connect(api(), &ApiManager::global_data_updated, this, &StoreLogoController::_on_global_data_updated);
    _init_image_plugin();
    // Comes before the data check below, which fetches only when no file exists: a kept copy that
    // does not decode is removed here, so the download can start in the same pass.
    _load_local_logo_if_exists();
    // A cache loaded before the dashboard opened counts as the first successful load.
    if (api()->is_cache_valid())
        _on_global_data_updated(true);
}

QString StoreLogoController::upload_button_text() const
{
    return has_logo() ? QString() : QString::fromUtf8(PLACEHOLDER);
}

QString StoreLogoController::upload_tooltip() { return QStringLiteral("إضافة / تغيير شعار المتجر"); }

QString StoreLogoController::logoPath() const { return api()->dataFolder().filePath(DataFolder::STORE_LOGO_FILE); }

void StoreLogoController::_init_image_plugin()
{
    // Without a platform or its gallery picker this stays false, no picker signal is connected,
    // and a press on the button uses the packaged sample.
    m_plugin = platform() && platform()->hasGalleryPicker();
    if (!m_plugin)
        return;
    platform()->setGalleryPickerOptions(logoPickerOptions());
    connect(platform(), &Platform::galleryPickFinished, this, &StoreLogoController::_on_logo_picked_from_galaxy);
    connect(platform(), &Platform::galleryPickUnreadable, this, [this] {
        // Cleared first, so the delayed check after the window's return finds nothing waiting and
        // does not put its own cancel text over this one.
        setWaiting(false);
        _handle_logo_cancel_ui(PICK_UNREADABLE);
    });
    connect(platform(), &Platform::windowFocusChanged, this, &StoreLogoController::_on_window_focus_changed);
}

void StoreLogoController::_load_local_logo_if_exists()
{
    const auto bytes = AtomicFile::read(logoPath());
    if (!bytes)
        return;
    const QImage kept = decodeLogo(*bytes);
    if (kept.isNull()) {
        // A truncated, garbled or empty copy would otherwise stay for good: the logo is fetched
        // only while no copy is kept.
        qCWarning(lcDashboardLogo) << "the kept store logo does not decode; it is fetched again";
        api()->dataFolder().remove(DataFolder::STORE_LOGO_FILE);
        return;
    }
    showLogo(kept);
}

void StoreLogoController::_on_btn_upload_logo_pressed()
{
    if (!isAttached() || m_uploading)
        return;
    if (m_plugin) {
        // Set before the gallery opens, so that a quick answer or return of focus finds the pick
        // waiting.
        setWaiting(true);
        emit status_requested(OPENING_GALLERY, StatusLine::Kind::Progress, 0);
        platform()->openGalleryPicker();
        return;
    }
    emit status_requested(DESKTOP_SAMPLE, StatusLine::Kind::Success, 0);
    _create_mock_local_logo_for_pc();
}

void StoreLogoController::_create_mock_local_logo_for_pc()
{
    const QImage sample(QString::fromLatin1(SAMPLE_LOGO_PATH));
    if (sample.isNull())
        return;
    // A download still running belongs to the older generation from here on, so its result cannot
    // replace the sample.
    ++m_logoGeneration;
    showLogo(sample);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // The sample is encoded to JPEG in memory, because AtomicFile::write takes the whole content
    // at once.
    buffer.open(QIODevice::WriteOnly);
    sample.save(&buffer, "JPG", 90);
    AtomicFile::write(logoPath(), jpeg);
    _upload_logo_file();
}

void StoreLogoController::_on_logo_picked_from_galaxy(const QList<QByteArray> &images)
{
    setWaiting(false);
    // The upload that is out decides what the merchant sees; the buttons are off meanwhile.
    if (m_uploading)
        return;
    if (images.isEmpty()) {
        _handle_logo_cancel_ui(NOTHING_PICKED);
        return;
    }
    const QByteArray &bytes = images.constFirst();
    if (bytes.isEmpty()) {
        _handle_logo_cancel_ui(PICK_EMPTY);
        return;
    }
    // Decoded before anything is changed: a pick that cannot be read leaves the shown logo, the
    // kept file and the generation as they were.
    const QImage picked = decodeLogo(bytes);
    if (picked.isNull()) {
        emit status_requested(PICK_UNDECODABLE, StatusLine::Kind::Error, 0);
        return;
    }
    ++m_logoGeneration;
    showLogo(picked);
    // The upload is handed only a path, so the file has to hold the new bytes before
    // _upload_logo_file runs.
    AtomicFile::write(logoPath(), bytes);
    emit status_requested(UPLOADING, StatusLine::Kind::Progress, 0);
    _upload_logo_file();
}

void StoreLogoController::_handle_logo_cancel_ui(const QString &msg)
{
    emit status_requested(msg, StatusLine::Kind::Warning, CANCEL_CLEAR_MS);
}

void StoreLogoController::_on_window_focus_changed(bool focused)
{
    if (!focused || !m_waiting)
        return;
    // The gallery's answer may arrive just after the window is back.
    Timer::singleShot(clock(), pause(), FOCUS_GRACE_MS, this, [this] {
        // An answer within the 500 ms has already cleared the flag, and then no cancel text is
        // shown.
        if (!m_waiting)
            return;
        setWaiting(false);
        _handle_logo_cancel_ui(PICK_BACKED_OUT);
    });
}

void StoreLogoController::_upload_logo_file()
{
    setUploading(true);
    api()->upload_image_to_pocketbase(logoPath(), QStringLiteral("stores"));
}

void StoreLogoController::_on_logo_upload_completed(bool success, const QString &file_url)
{
    Q_UNUSED(file_url)
    setUploading(false);
    if (success) {
        // The backend client has already taken the new address as the store's.
        emit status_requested(UPLOADED, StatusLine::Kind::Success, SUCCESS_CLEAR_MS);
        return;
    }
    emit status_requested(UPLOAD_FAILED, StatusLine::Kind::Error, 0);
    // The rollback drops the refused picture from the file and the screen. Moving the generation
    // on also means that a download begun earlier no longer counts as current, so
    // _load_logo_from_url does not take it for the one needed now. With no address on the backend
    // the logo simply stays empty.
    api()->dataFolder().remove(DataFolder::STORE_LOGO_FILE);
    ++m_logoGeneration;
    showLogo({});
    if (!api()->store_logo_url().isEmpty())
        _load_logo_from_url(api()->store_logo_url());
}

void StoreLogoController::_on_global_data_updated(bool success)
{
    // Runs after each data load; the test for the file keeps a logo that is already stored from
    // being fetched every time.
    if (success && !m_uploading && !api()->store_logo_url().isEmpty()
        && !api()->dataFolder().exists(DataFolder::STORE_LOGO_FILE))
        _load_logo_from_url(api()->store_logo_url());
}

void StoreLogoController::_load_logo_from_url(const QString &url)
{
    // A running download for the current logo is left to finish. One started at generation 0 while
    // the logo is at 1 does not count, since its result would be dropped, so a new one is
    // requested.
    if (m_download.isLoading() && m_downloadGeneration == m_logoGeneration)
        return;
    RemotePictureLoader::Request request;
    request.url = QUrl(url);
    request.maxBytes = DOWNLOAD_MAX_BYTES;
    request.timeLimitMs = DOWNLOAD_TIME_LIMIT_MS;
    request.formats = LOGO_FORMATS;
    // Recorded only when the loader took the request. Otherwise an older download still running
    // would pass for a current one in _on_logo_downloaded.
    if (m_download.load(downloads(), request))
        m_downloadGeneration = m_logoGeneration;
}

void StoreLogoController::_on_logo_downloaded(const QImage &downloaded, const QByteArray &body)
{
    // A download started at generation 0 ends here once a pick has moved the logo to 1; neither
    // the image nor the file is touched.
    if (m_downloadGeneration != m_logoGeneration)
        return;
    showLogo(downloaded);
    AtomicFile::writeLater(logoPath(), body);
}

void StoreLogoController::delete_logo_file()
{
    // Does nothing until the controller has its backend client, which is what gives access to the
    // data folder.
    if (api())
        api()->dataFolder().remove(DataFolder::STORE_LOGO_FILE);
}

void StoreLogoController::showLogo(const QImage &image)
{
    m_logo = image;
    emit logoChanged();
}

void StoreLogoController::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void StoreLogoController::setUploading(bool uploading)
{
    if (m_uploading == uploading)
        return;
    m_uploading = uploading;
    emit uploadingChanged();
}

QImage StoreLogoController::decodeLogo(const QByteArray &bytes)
{
    // Bytes that cannot be decoded give a null image, which the callers test before they show or
    // store anything.
    return RemotePictureLoader::decode(bytes, LOGO_FORMATS);
}
