#pragma once

#include "platform.h"

class QWindow;

// A desktop has no virtual keyboard, gallery, push messaging or media store: those either
// do nothing or succeed at once, and the screens fall back to their desktop samples.
class DesktopPlatform : public Platform {
    Q_OBJECT
public:
    using Platform::Platform;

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
    bool hasGalleryPicker() const override { return false; }
    void setGalleryPickerOptions(const GalleryPickerOptions &) override { }
    void openGalleryPicker() override;
    bool hasPushMessaging() const override { return false; }
    void requestPushToken() override;
    void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
