#pragma once

#include <QString>
#include <optional>

// The app's private data folder and the fixed names of the files it keeps there.
// Stored files outlive versions of the app, so the names never change.
class DataFolder {
public:
    static constexpr auto SESSION_FILE = "user_session.cfg";
    static constexpr auto PROFILE_CACHE_FILE = "merchant_profile_cache.json";
    static constexpr auto NOTIFICATION_SETTINGS_FILE = "notification_settings.cfg";
    static constexpr auto STORE_LOGO_FILE = "cached_store_logo.jpg";
    static constexpr auto BOT_QR_FILE = "bot_qr.png";
    static constexpr auto TUTORIAL_FILE = "tutorial_viewed.cfg";
    static constexpr auto PRODUCT_IMAGE_FILE = "temp_product_image.jpg";
    static constexpr auto RECHARGE_LOCK_FILE = "recharge_lock.dat";
    static constexpr auto CHAT_HISTORY_FILE = "chat_history.json";
    static constexpr auto DAILY_CHAT_LIMITS_FILE = "daily_chat_limits.cfg";

    explicit DataFolder(QString root);
    // The platform's app data location for the organisation and application names of the app.
    static DataFolder standard();

    const QString &root() const { return m_root; }
    QString filePath(const char *name) const;
    bool exists(const char *name) const;
    bool remove(const char *name) const;
    // "chat_history_<id>.json" and the like. Ids come from outside, so only a short plain name makes a
    // file: 1 to 128 ASCII letters, digits and "@ . + _ -", not starting with a dot; any other id gives nothing.
    std::optional<QString> perIdFilePath(const QString &prefix, const QString &id, const QString &suffix) const;
    // That rule alone: whether a name from outside may stand as one segment of a path or an address.
    static bool isPlainName(const QString &name);

private:
    QString m_root;
};
