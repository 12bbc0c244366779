/*
 * Replaces the phone with plain memory. Calls from the app land in public lists and counters that
 * a test reads afterwards, while the setters and the two public flags decide what the app is told
 * in return. No call here starts an answer by itself: a requested token or an opened picker is
 * only counted.
 */
#pragma once

#include "platform.h"

#include <QStringList>
#include <QUrl>
#include <optional>

// Records what the app asked of the phone; tests emit the phone's answers themselves.
class FakePlatform : public Platform {
    Q_OBJECT
public:
    using Platform::Platform;

    QList<QUrl> openedUrls;
    // What the phone's opener answers: false stands for a phone with no app to take the address.
    bool opensAddresses = true;
    QStringList copiedTexts;
    QList<int> vibrations;
    int quitRequests = 0;
    int keyboardHides = 0;
    int galleryOpens = 0;
    // Empty until the app sets options, so a test can tell "never set" from options left at their
    // defaults.
    std::optional<GalleryPickerOptions> galleryPickerOptions;
    int pushTokenRequests = 0;
    QStringList publishedPictures;
    QStringList sharedTexts;
    QStringList sharedPictures;
    // What the share sheet answers when the fake has one.
    bool sharesOpen = true;
    nlohmann::ordered_json firebaseConfig;

    // This setter and the three below emit nothing, so code that has already read the old value is
    // not told of the new one.
    void setDpi(qreal dpi) { m_dpi = dpi; }
    void setHasGalleryPicker(bool has) { m_gallery = has; }
    void setHasPushMessaging(bool has) { m_push = has; }
    void setHasShareSheet(bool has) { m_share = has; }
    void setKeyboardHeight(qreal height);
    void setSystemNightMode(bool night)
    {
        // Stored before the signal, so a slot that reads systemNightMode() gets the new value.
        m_night = night;
        emit systemNightModeChanged();
    }

    void attachWindow(QWindow *) override { }
    qreal screenDpi() const override { return m_dpi; }
    bool hasVirtualKeyboard() const override { return true; }
    qreal keyboardHeight() const override { return m_keyboardHeight; }
    // Only counts: keyboardHeight() keeps its value until the test calls setKeyboardHeight(0).
    void hideKeyboard() override { ++keyboardHides; }
    QMarginsF safeArea() const override { return {}; }
    void copyToClipboard(const QString &text) override { copiedTexts.append(text); }
    void vibrate(int milliseconds) override { vibrations.append(milliseconds); }
    bool openAllowedUrl(const QUrl &url) override
    {
        // Noted before the answer, so an address counts as asked for even when opensAddresses is
        // false.
        openedUrls.append(url);
        return opensAddresses;
    }
    void quitApp() override { ++quitRequests; }
    bool hasShareSheet() const override { return m_share; }
    bool shareText(const QString &text) override
    {
        // Recorded whatever hasShareSheet() says; sharesOpen alone decides the result.
        sharedTexts.append(text);
        return sharesOpen;
    }
    bool sharePicture(const QString &localPath) override
    {
        sharedPictures.append(localPath);
        return sharesOpen;
    }
    void configureFirebase(const nlohmann::ordered_json &config) override { firebaseConfig = config; }
    bool hasGalleryPicker() const override { return m_gallery; }
    void setGalleryPickerOptions(const GalleryPickerOptions &options) override { galleryPickerOptions = options; }
    void openGalleryPicker() override { ++galleryOpens; }
    bool hasPushMessaging() const override { return m_push; }
    void requestPushToken() override { ++pushTokenRequests; }
    void publishToGallery(const QString &localPath, const QString &album, const QString &fileName) override;
    bool systemNightMode() const override { return m_night; }

private:
    qreal m_dpi = 0;
    qreal m_keyboardHeight = 0;
    bool m_gallery = false;
    bool m_push = false;
    bool m_share = false;
    bool m_night = false;
};
