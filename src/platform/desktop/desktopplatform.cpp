#include "desktopplatform.h"

#include "platformlogging.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

namespace {

const QString PICTURE_DIALOG_TITLE = QStringLiteral("اختر صورة");

// Every picture format this build decodes, so that no file is offered that the shaping cannot read.
QString pictureNameFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("الصور (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

DesktopPlatform::DesktopPlatform(PictureSource pictures, QObject *parent)
    : Platform(parent)
    , m_pictures(pictures)
{
    connect(&m_gallery, &GalleryPickDelivery::picked, this, &Platform::galleryPickFinished);
    connect(&m_gallery, &GalleryPickDelivery::unreadable, this, &Platform::galleryPickUnreadable);
}

// A dialog still open when the app quits goes with it; it has no widget parent to take it.
DesktopPlatform::~DesktopPlatform() { delete m_dialog; }

void DesktopPlatform::attachWindow(QWindow *window)
{
    m_window = window;
    window->installEventFilter(this);
    connect(window, &QWindow::activeChanged, this, [this, window] { emit windowFocusChanged(window->isActive()); });
}

bool DesktopPlatform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            emit backRequested();
            return true;
        }
    }
    return Platform::eventFilter(watched, event);
}

qreal DesktopPlatform::screenDpi() const
{
    // A desktop window stands in for a phone whose density it cannot know: reporting none
    // draws every screen at its reference sizes.
    return 0;
}

void DesktopPlatform::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void DesktopPlatform::vibrate(int milliseconds)
{
    qCDebug(lcPlatform) << "no vibration on a desktop" << milliseconds << "ms";
}

bool DesktopPlatform::openAllowedUrl(const QUrl &url)
{
    // The path of the store's address carries the session id: only the host is logged.
    qCInfo(lcPlatform) << "opening an address on" << url.host();
    return QDesktopServices::openUrl(url);
}

void DesktopPlatform::quitApp() { QCoreApplication::quit(); }

bool DesktopPlatform::shareText(const QString &text)
{
    qCInfo(lcPlatform) << "no share sheet on a desktop; a text of" << text.size() << "characters stays unshared";
    return false;
}

bool DesktopPlatform::sharePicture(const QString &localPath)
{
    qCInfo(lcPlatform) << "no share sheet on a desktop; the picture stays in the data folder:"
                       << QFileInfo(localPath).fileName();
    return false;
}

void DesktopPlatform::configureFirebase(const nlohmann::ordered_json &config)
{
    qCDebug(lcPlatform) << "no cloud client on a desktop; configuration of" << config.size() << "keys kept unused";
}

// The file dialog is a widget: an app run without widgets keeps the sample.
bool DesktopPlatform::hasGalleryPicker() const
{
    return m_pictures == PictureSource::FileDialog && qobject_cast<QApplication *>(QCoreApplication::instance());
}

void DesktopPlatform::openGalleryPicker()
{
    if (!hasGalleryPicker()) {
        QTimer::singleShot(0, this, [this] { emit galleryPickFinished({}); });
        return;
    }
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // Opened without waiting for it: the screen that asked may be gone by the time the merchant chooses.
    auto *dialog = new QFileDialog(nullptr,
        PICTURE_DIALOG_TITLE,
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        pictureNameFilter());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QFileDialog::fileSelected, this, &DesktopPlatform::deliverPictureFile);
    connect(dialog, &QFileDialog::rejected, this, [this] { deliverPictureFile({}); });
    m_dialog = dialog;
    // Made native first, so that the window it stands over is known before it shows.
    dialog->winId();
    if (m_window && dialog->windowHandle())
        dialog->windowHandle()->setTransientParent(m_window);
    dialog->open();
}

void DesktopPlatform::deliverPictureFile(const QString &path)
{
    if (path.isEmpty()) {
        m_gallery.deliver(GalleryPickDelivery::Outcome::NothingPicked, {});
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "the chosen picture cannot be read:" << file.errorString();
        m_gallery.deliver(GalleryPickDelivery::Outcome::Unreadable, {});
        return;
    }
    m_gallery.deliver(GalleryPickDelivery::Outcome::Picked, file.readAll());
}

void DesktopPlatform::requestPushToken() { qCInfo(lcPlatform) << "no push messaging on a desktop"; }

void DesktopPlatform::publishToGallery(const QString &localPath, const QString &album, const QString &fileName)
{
    Q_UNUSED(album)
    Q_UNUSED(fileName)
    qCInfo(lcPlatform) << "the picture stays in the data folder:" << QFileInfo(localPath).fileName();
    QTimer::singleShot(0, this, [this] { emit galleryPublishFinished(true, {}); });
}
