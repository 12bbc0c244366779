/*
 * Builds the store's chat link from the session id and offers it for opening, copying, sharing, or
 * as a QR picture. Opening the QR dialog renders the code into m_qrImage; saving and sharing then
 * compose the branded card from that image and write it to a file before handing its path to the
 * platform. Outcomes appear as temporary button texts, which three timers put back. The timers
 * exist only after onAttached, so the actions check for attachment before they get that far.
 */
#include "botlinkcontroller.h"

#include "addressopening.h"
#include "apimanager.h"
#include "brandedqrcomposer.h"
#include "datafolder.h"
#include "platform.h"
#include "qrcoderenderer.h"
#include "storedatarule.h"
#include "timer.h"

#include <QUrl>

namespace {

const QString COPY_TEXT = QStringLiteral("📋 نسخ الرابط");
const QString COPIED_TEXT = QStringLiteral("✅ تم نسخ الرابط");
const QString SAVE_TEXT = QStringLiteral("⬇ تنزيل QR");
const QString SAVED_TEXT = QStringLiteral("✅ تم الحفظ في المعرض");
const QString UNKNOWN_STOP = QStringLiteral("توقف غير معروف قبل MediaStore");
const QString PUBLISH_STARTED = QStringLiteral("بدء نشر الصورة");
const QString SHARE_LINK_TEXT = QStringLiteral("📤 مشاركة الرابط");
const QString SHARE_QR_TEXT = QStringLiteral("📤 مشاركة QR");
const QString SHARE_SHEET_FAILED = QStringLiteral("تعذر فتح قائمة المشاركة على جهازك");

} // namespace

BotLinkController::BotLinkController(QObject *parent)
    : ScreenPart(parent)
    , m_saveText(SAVE_TEXT)
    , m_shareLinkText(SHARE_LINK_TEXT)
    , m_shareQrText(SHARE_QR_TEXT)
{
}

BotLinkController::~BotLinkController() = default;

void BotLinkController::onAttached()
{
    // A new session changes both the link and the sector test, so offered, bot_link and
    // share_offered are all read again through this one signal.
    connect(api(), &ApiManager::sessionChanged, this, &BotLinkController::linkChanged);
    connect(platform(), &Platform::galleryPublishFinished, this, &BotLinkController::_on_gallery_publish_finished);
    // The timers need the clock and pause services, which is why they are made here and not in the
    // constructor.
    m_copyTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_copyTimer.get(), &Timer::timeout, this, [this] {
        m_copied = false;
        emit copyChanged();
    });
    m_saveTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_saveTimer.get(), &Timer::timeout, this, [this] {
        m_saveText = SAVE_TEXT;
        emit saveChanged();
    });
    m_shareTimer = std::make_unique<Timer>(clock(), pause());
    // One timer serves both share buttons, so it restores both labels, whichever of them showed
    // the failure.
    connect(m_shareTimer.get(), &Timer::timeout, this, [this] {
        m_shareLinkText = SHARE_LINK_TEXT;
        m_shareQrText = SHARE_QR_TEXT;
        emit shareChanged();
    });
    // Bindings read before the services arrived saw no link and nothing offered; this makes them
    // read again.
    emit linkChanged();
}

bool BotLinkController::offered() const { return api() && !StoreDataRule::isNetworks(api()->user_sector()); }

// Empty without a backend client. An id such as "a/b" gives the market base followed by
// "a%2Fb/chat", so the slash cannot split the path.
QString BotLinkController::_get_store_market_link() const
{
    if (!api())
        return {};
    // The session id is one path segment, whatever characters it holds.
    return api()->settings().MARKET_LINK_BASE + QString::fromLatin1(QUrl::toPercentEncoding(api()->session_id()))
        + QStringLiteral("/chat");
}

QString BotLinkController::copy_button_text() const { return m_copied ? COPIED_TEXT : COPY_TEXT; }

void BotLinkController::open_bot_link()
{
    // The conditions run left to right: openUrl is reached only for an attached, offered link, and
    // its success ends the method. Only a refusal by the platform gets as far as the warning.
    if (!isAttached() || !offered() || platform()->openUrl(QUrl(_get_store_market_link())))
        return;
    emit status_requested(AddressOpening::notOpenedText(),
        StatusLine::Kind::Warning,
        AddressOpening::NOT_OPENED_SHOWN_MS);
}

void BotLinkController::_on_copy_bot_link_pressed()
{
    if (!isAttached() || !offered())
        return;
    platform()->copyToClipboard(_get_store_market_link());
    m_copied = true;
    emit copyChanged();
    m_copyTimer->start(FEEDBACK_MS);
}

void BotLinkController::_show_bot_qr_dialog()
{
    if (!isAttached() || !offered())
        return;
    // This is the one place that fills m_qrImage. Saving and sharing reuse it, so before the first
    // opening of the dialog they have a null image and compose reports an error.
    m_qrImage = QrCodeRenderer::render(_get_store_market_link(),
        QR_RENDER_SIDE,
        QColor(QR_DARK_COLOR),
        QColor(QR_LIGHT_COLOR));
    m_dialogOpen = true;
    emit dialogChanged();
}

bool BotLinkController::close_bot_qr_dialog()
{
    // Only the flag drops; m_qrImage is kept, so the card can still be composed after the dialog
    // closes.
    if (!m_dialogOpen)
        return false;
    m_dialogOpen = false;
    emit dialogChanged();
    return true;
}

// Exactly one outcome is reported: a path with no error, or an empty path with the reason. Callers
// test the path. The same file is written for saving and for sharing, and api() must not be null.
BotLinkController::WrittenCard BotLinkController::writeBrandedCard() const
{
    const auto composed = BrandedQrComposer::compose(m_qrImage, QString::fromLatin1(QR_LOGO_PATH));
    if (!composed.ok())
        return { {}, composed.error };
    const QString path = api()->dataFolder().filePath(DataFolder::BOT_QR_FILE);
    if (const auto error = BrandedQrComposer::writePng(composed.image, path))
        return { {}, *error };
    return { path, {} };
}

void BotLinkController::_save_branded_qr_image()
{
    if (!isAttached())
        return;
    setGalleryError({});
    const WrittenCard card = writeBrandedCard();
    if (card.path.isEmpty()) {
        setGalleryError(card.error);
        showSaveOutcome(false);
        return;
    }
    setGalleryError(PUBLISH_STARTED);
    // Counted before the request goes out, because _on_gallery_publish_finished drops results
    // while the count is zero; an answer given inside the call would otherwise be lost.
    ++m_publishesOut;
    platform()->publishToGallery(card.path, QString::fromLatin1(GALLERY_ALBUM), QString::fromLatin1(GALLERY_FILE_NAME));
}

bool BotLinkController::share_offered() const { return isAttached() && offered() && platform()->hasShareSheet(); }

void BotLinkController::share_bot_link()
{
    // share_offered() already covers attachment and the platform, so shareText is safe to reach
    // only after it in this condition.
    if (share_offered() && !platform()->shareText(_get_store_market_link()))
        showShareFailure(m_shareLinkText, SHARE_SHEET_FAILED);
}

void BotLinkController::share_bot_qr()
{
    if (!share_offered())
        return;
    const WrittenCard card = writeBrandedCard();
    if (card.path.isEmpty())
        showShareFailure(m_shareQrText, card.error);
    else if (!platform()->sharePicture(card.path))
        showShareFailure(m_shareQrText, SHARE_SHEET_FAILED);
}

// buttonText refers to m_shareLinkText or m_shareQrText itself, so the assignment changes the
// label that QML reads back after shareChanged.
void BotLinkController::showShareFailure(QString &buttonText, const QString &reason)
{
    buttonText = QStringLiteral("⚠️ ") + reason;
    emit shareChanged();
    m_shareTimer->start(FEEDBACK_MS);
}

void BotLinkController::_on_gallery_publish_finished(bool published, const QString &message)
{
    // A result that arrives with no publish outstanding from this controller is not its own to
    // show.
    if (m_publishesOut == 0)
        return;
    --m_publishesOut;
    // The error must be stored first, since showSaveOutcome builds the button text from
    // m_galleryError. A failure with an empty message falls back to UNKNOWN_STOP there.
    setGalleryError(published ? QString() : message);
    showSaveOutcome(published);
}

void BotLinkController::showSaveOutcome(bool saved)
{
    if (saved)
        m_saveText = SAVED_TEXT;
    else
        m_saveText = QStringLiteral("⚠️ ") + (m_galleryError.isEmpty() ? UNKNOWN_STOP : m_galleryError);
    emit saveChanged();
    m_saveTimer->start(FEEDBACK_MS);
}

void BotLinkController::setGalleryError(const QString &error)
{
    m_galleryError = error;
    emit saveChanged();
}
