#pragma once

#include "dailychatlimitsfile.h"
#include "datafolder.h"

#include <QObject>
#include <QString>
#include <functional>

class Clock;
class Timer;

// The assistant's usage limits: at most MAX_DAILY_MESSAGES messages in a rolling window counted
// on the device, and the hard locks of an expired package and a used-up chat balance. The state
// (lock, banner look and text, recharge button) is published for the overlay to bind to; every
// check lifts the lock first and sets it again while a rule still holds.
class UsageLimits : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool is_chat_locked READ is_chat_locked NOTIFY stateChanged)
    Q_PROPERTY(int daily_messages_count READ daily_messages_count NOTIFY stateChanged)
    Q_PROPERTY(BannerLook banner_look READ banner_look NOTIFY stateChanged)
    Q_PROPERTY(bool banner_visible READ banner_visible NOTIFY stateChanged)
    Q_PROPERTY(QString banner_text READ banner_text NOTIFY stateChanged)
    // The page colours the banner by it: the lock stands out from the warning.
    Q_PROPERTY(bool banner_is_lock READ banner_is_lock NOTIFY stateChanged)
    Q_PROPERTY(bool recharge_button_visible READ recharge_button_visible NOTIFY stateChanged)
public:
    enum class BannerLook { Hidden, HardLock, SoftWarning };
    Q_ENUM(BannerLook)

    static constexpr int MAX_DAILY_MESSAGES = 15;
    static constexpr int DAILY_SECONDS_LIMIT = 86400;
    static constexpr int RECHECK_SECONDS = 300;
    static constexpr int SOFT_WARNING_FROM = 3;

    // What the limits read of the merchant's account on every check.
    struct Account {
        QString package_expiry;
        int remaining_chats = 0;
    };
    using AccountReader = std::function<Account()>;

    // Reads the count file of the merchant's folder (writing a fresh one when it is missing or unreadable)
    // and starts the repeating re-check. Without an account reader only the daily limit applies.
    UsageLimits(Clock *clock, std::optional<DataFolder> folder, AccountReader account, QObject *parent = nullptr);
    ~UsageLimits() override;

    // Another merchant signed in, or none is: the count becomes theirs, read from their folder as at start.
    // Without a folder the count starts afresh and is kept nowhere.
    void setFolder(std::optional<DataFolder> folder);

    bool is_chat_locked() const { return m_state.locked; }
    int daily_messages_count() const { return m_window.daily_count; }
    double last_reset_time() const { return m_window.last_reset_time; }
    BannerLook banner_look() const { return m_state.look; }
    bool banner_visible() const { return m_state.look != BannerLook::Hidden; }
    QString banner_text() const { return m_state.text; }
    bool banner_is_lock() const { return m_state.look == BannerLook::HardLock; }
    bool recharge_button_visible() const { return m_state.rechargeButton; }

    // True when a message may be sent now.
    Q_INVOKABLE bool validate_and_update_limits();
    // The soft warning for the last few messages of the window, or no banner; nothing while locked.
    Q_INVOKABLE void update_counter_display();
    // Before a message is posted.
    void count_message();
    // After a failed or timed-out request: only answered messages stay counted.
    void give_back_message();

signals:
    void stateChanged();
    // Each time a check (re)sets a hard lock: the overlay shakes its panel on it.
    void chat_locked(const QString &message, bool show_recharge);

private:
    struct State {
        bool locked = false;
        BannerLook look = BannerLook::Hidden;
        QString text;
        bool rechargeButton = false;
        bool operator==(const State &) const = default;
    };

    Clock *m_clock;
    std::optional<DataFolder> m_folder;
    AccountReader m_account;
    Timer *m_recheck;
    DailyChatLimitsFile::Window m_window;
    State m_state;

    double now() const;
    void loadWindow();
    void save();
    void resetWindowWhenRunOut(double now);
    std::optional<State> hardLock(double now) const;
    State counterState() const;
    void publish(const State &state);
};
