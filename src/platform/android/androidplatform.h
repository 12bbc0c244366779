#pragma once

#include "backkeyfilter.h"
#include "gallerypickdelivery.h"
#include "gallerypublisher.h"
#include "platform.h"
#include "windowinsets.h"
#include "windowinsetstracker.h"

#include <QString>

class QWindow;

// The phone: Qt's JNI bridge to the app's Java glue (org.kavora.console.KavoraBridge), which
// holds the gallery picker, push messaging, vibration, the window's insets and the media store.
// What can be decided without a phone lives in the plain parts it holds, which a desktop tests.
class AndroidPlatform : public Platform {
    Q_OBJECT
public:
    explicit AndroidPlatform(QObject *parent = nullptr);
    ~AndroidPlatform() override;

    void attachWindow(QWindow *window) override;

    qreal screenDpi() const override;
    bool hasVirtualKeyboard() const override { return true; }
    qreal keyboardHeight() const override { return m_insets.keyboardHeight(); }
    void hideKeyboard() override;
    QMarginsF safeArea() const override { return m_insets.safeArea(); }
    void copyToClipboard(const QString &text) override;
    void vibrate(int milliseconds) override;
    bool openAllowedUrl(const QUrl &url) override;
    void quitApp() override;
    bool hasShareSheet() const override { return true; }
    bool shareText(const QString &text) override;
    bool sharePicture(const QString &localPath) override;
    void configureFirebase(const nlohmann::ordered_json &config) override;
    bool hasGalleryPicker() const override { return true; }
    void setGalleryPickerOptions(const GalleryPickerOptions &options) override { m_gallery.setOptions(options); }
    void openGalleryPicker() override;
    bool hasPushMessaging() const override { return true; }
    void requestPushToken() override;
    void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) override;
    bool systemNightMode() const override { return m_nightMode; }

    // Called from the Java glue, on the app's thread.
    void deliverGalleryResult(int outcome, const QByteArray &picture);
    void deliverWindowInsets(const WindowInsets &insets);
    void deliverPushToken(const QString &token) { emit pushTokenReceived(token); }
    void deliverPushFailure(const QString &reason) { emit pushTokenFailed(reason); }
    void deliverStoragePermission(bool granted) { m_publisher.writePermissionAnswered(granted); }

private:
    qreal devicePixelRatio() const;
    void refreshNightMode();

    bool m_nightMode = false;
    BackKeyFilter m_backKey;
    WindowInsetsTracker m_insets;
    GalleryPickDelivery m_gallery;
    GalleryPublisher m_publisher;
};
