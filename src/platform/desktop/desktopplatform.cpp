#include "desktopplatform.h"

#include "platformlogging.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

void DesktopPlatform::attachWindow(QWindow *window)
{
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

void DesktopPlatform::openGalleryPicker()
{
    QTimer::singleShot(0, this, [this] { emit galleryPickFinished({}); });
}

void DesktopPlatform::requestPushToken() { qCInfo(lcPlatform) << "no push messaging on a desktop"; }

void DesktopPlatform::publishToGallery(const QString &localPath, const QString &album, const QString &fileName)
{
    Q_UNUSED(album)
    Q_UNUSED(fileName)
    qCInfo(lcPlatform) << "the picture stays in the data folder:" << QFileInfo(localPath).fileName();
    QTimer::singleShot(0, this, [this] { emit galleryPublishFinished(true, {}); });
}
