#pragma once

#include "platform.h"

class QWindow;

// The phone: Qt's JNI bridge to the app's Java glue (org.kavora.console.KavoraBridge), which
// holds the gallery picker, push messaging, vibration and the media store.
class AndroidPlatform : public Platform {
    Q_OBJECT
public:
    explicit AndroidPlatform(QObject *parent = nullptr);
    ~AndroidPlatform() override;

    void attachWindow(QWindow *window) override;

    qreal screenDpi() const override;
    bool hasVirtualKeyboard() const override { return true; }
    qreal keyboardHeight() const override;
    void hideKeyboard() override;
    QMarginsF safeArea() const override;
    void copyToClipboard(const QString &text) override;
    void vibrate(int milliseconds) override;
    bool openAllowedUrl(const QUrl &url) override;
    void quitApp() override;
    void configureFirebase(const nlohmann::ordered_json &config) override;
    bool hasGalleryPicker() const override { return true; }
    void setGalleryPickerOptions(const GalleryPickerOptions &options) override { m_pickerOptions = options; }
    void openGalleryPicker() override;
    bool hasPushMessaging() const override { return true; }
    void requestPushToken() override;
    void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) override;

    // Called from the Java glue on the app's thread.
    void deliverGalleryPick(const QList<QByteArray> &pictures);
    void deliverPushToken(const QString &token) { emit pushTokenReceived(token); }
    void deliverPushFailure(const QString &reason) { emit pushTokenFailed(reason); }
    void deliverPublishResult(bool published, const QString &message)
    {
        emit galleryPublishFinished(published, message);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GalleryPickerOptions m_pickerOptions;
};
