#pragma once

#include "gallerypickdelivery.h"
#include "platform.h"

#include <QPointer>

class QFileDialog;
class QWindow;

// A desktop has no virtual keyboard, push messaging or media store: those either do nothing or
// succeed at once. Its gallery is the system's file dialog for pictures, whose pick is shaped as a
// phone's; without it the screens fall back to their packaged samples.
class DesktopPlatform : public Platform {
    Q_OBJECT
public:
    // Where a merchant's picture comes from. The tests and runs without a display keep the packaged
    // sample, which asks nobody.
    enum class PictureSource { PackagedSample, FileDialog };

    explicit DesktopPlatform(PictureSource pictures = PictureSource::PackagedSample, QObject *parent = nullptr);
    ~DesktopPlatform() override;

    void attachWindow(QWindow *window) override;

    qreal screenDpi() const override;
    bool hasVirtualKeyboard() const override { return false; }
    qreal keyboardHeight() const override { return 0; }
    void hideKeyboard() override { }
    QMarginsF safeArea() const override { return {}; }
    void copyToClipboard(const QString &text) override;
    void vibrate(int milliseconds) override;
    bool openAllowedUrl(const QUrl &url) override;
    void quitApp() override;
    bool hasShareSheet() const override { return false; }
    bool shareText(const QString &text) override;
    bool sharePicture(const QString &localPath) override;
    void configureFirebase(const nlohmann::ordered_json &config) override;
    bool hasGalleryPicker() const override;
    void setGalleryPickerOptions(const GalleryPickerOptions &options) override { m_gallery.setOptions(options); }
    void openGalleryPicker() override;
    // The file the merchant chose, read and handed on as a phone's pick; an empty path when the dialog
    // was closed without one.
    void deliverPictureFile(const QString &path);
    bool hasPushMessaging() const override { return false; }
    void requestPushToken() override;
    void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureSource m_pictures;
    GalleryPickDelivery m_gallery;
    QPointer<QWindow> m_window;
    QPointer<QFileDialog> m_dialog;
};
