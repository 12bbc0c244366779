#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWindow>
#include <nlohmann/json.hpp>

// What the app asks of the phone. Every platform has an implementation, even one that
// does nothing; the app never holds a null platform.
class Platform : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)
    Q_PROPERTY(QMarginsF safeArea READ safeArea NOTIFY safeAreaChanged)
    Q_PROPERTY(bool hasVirtualKeyboard READ hasVirtualKeyboard CONSTANT)
public:
    using QObject::QObject;

    // The app's window: the platform turns its keys into the back request and reports its focus.
    virtual void attachWindow(QWindow *window) = 0;

    // The DPI of the screen in the app's layout units, or 0 when the platform does not know.
    virtual qreal screenDpi() const = 0;

    virtual bool hasVirtualKeyboard() const = 0;
    virtual qreal keyboardHeight() const = 0;
    Q_INVOKABLE virtual void hideKeyboard() = 0;
    virtual QMarginsF safeArea() const = 0;

    Q_INVOKABLE virtual void copyToClipboard(const QString &text) = 0;
    Q_INVOKABLE virtual void vibrate(int milliseconds) = 0;
    // Opens an address with its default handler (a browser, or WhatsApp for click-to-chat),
    // when AddressPolicy allows it; false for a refused address.
    Q_INVOKABLE bool openUrl(const QUrl &url);
    // The build's own bases, whose addresses open whatever their scheme (AddressPolicy).
    void setTrustedAddressBases(const QStringList &bases);
    Q_INVOKABLE virtual void quitApp() = 0;

    // The phone's share sheet; absent on a desktop, where the link is copied and the picture saved.
    // False when the sheet could not be opened.
    virtual bool hasShareSheet() const = 0;
    virtual bool shareText(const QString &text) = 0;
    // A PNG picture of the data folder.
    virtual bool sharePicture(const QString &localPath) = 0;

    // The cloud project configuration, handed over once at start.
    virtual void configureFirebase(const nlohmann::ordered_json &config) = 0;

    // The gallery picker (a desktop's is its file dialog for pictures); where it is absent, screens use their
    // packaged sample.
    // A screen sets the options it wants once, before it opens the gallery.
    struct GalleryPickerOptions {
        QByteArray imageFormat = "jpg";
        int imageQuality = 90;
        // 0: no limit; a larger picture is scaled down to fit, its aspect kept.
        int maxWidth = 0;
        int maxHeight = 0;
        bool autoRotate = true;
    };
    virtual bool hasGalleryPicker() const = 0;
    virtual void setGalleryPickerOptions(const GalleryPickerOptions &options) = 0;
    virtual void openGalleryPicker() = 0;

    // Push messaging; absent on a desktop.
    virtual bool hasPushMessaging() const = 0;
    virtual void requestPushToken() = 0;

    // Whether the system asks apps to draw themselves dark (a phone's night mode). A desktop has no
    // such setting the app follows: there the merchant's own choice alone decides.
    virtual bool systemNightMode() const { return false; }

    // Publishes a picture of the data folder to the phone's gallery under `album` as `fileName`.
    // Completion through galleryPublishFinished.
    virtual void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) = 0;

protected:
    // Hands an address AddressPolicy allowed to the phone.
    virtual bool openAllowedUrl(const QUrl &url) = 0;

private:
    QStringList m_trustedAddressBases;

signals:
    // The system back request: the back key or gesture, Escape on a desktop.
    void backRequested();
    void keyboardHeightChanged();
    void safeAreaChanged();
    void windowFocusChanged(bool focused);
    void systemNightModeChanged();
    // The picked pictures' bytes; an empty list when the gallery answered without a picture. A pick the
    // merchant backed out of reports nothing: the screens tell it by the window's return.
    void galleryPickFinished(const QList<QByteArray> &pictures);
    // The gallery answered with something that is not a picture's bytes.
    void galleryPickUnreadable();
    void pushTokenReceived(const QString &token);
    void pushTokenFailed(const QString &reason);
    void galleryPublishFinished(bool published, const QString &message);
};
