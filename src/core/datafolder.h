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
    // The installation's, not a merchant's: light, dark or the system's appearance.
    static constexpr auto APPEARANCE_FILE = "appearance_settings.cfg";
    static constexpr auto LAST_VISITS_FILE = "last_visits.cfg";
    // "chat_history_<customer id>.json"
    static constexpr auto CUSTOMER_HISTORY_PREFIX = "chat_history_";
    static constexpr auto CUSTOMER_HISTORY_SUFFIX = ".json";
    // Holds one folder per merchant who signed in on this device, named by the phone.
    static constexpr auto MERCHANTS_FOLDER = "merchants";

    explicit DataFolder(QString root);
    // The platform's app data location for the organisation and application names of the app.
    static DataFolder standard();

    // What the app keeps on the device about one merchant (the assistant's conversation and daily count,
    // the recharge lock, the customers' conversations, the last visits) lives in "merchants/<phone>/" under
    // the same fixed names, so signing out keeps it and another merchant never sees it. The phone comes from
    // the backend, so only a plain name (isPlainName) makes a folder: any other phone, and no phone, gives
    // none, and such a merchant keeps nothing on the device.
    //
    // Older versions kept the assistant's conversation and count, the recharge lock and the customers'
    // conversations at the top of the data folder for whoever was signed in. The first merchant whose
    // folder asks for one of those files while it has none of its own adopts it: the file is moved into
    // that merchant's folder, so nobody else is shown it.
    std::optional<DataFolder> merchantFolder(const QString &phone) const;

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
    // A merchant's folder: the data folder whose top held the shared form of its files; empty otherwise.
    QString m_sharedRoot;

    DataFolder(QString root, QString sharedRoot);
    QString pathOf(const QString &fileName) const;
};
