#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class ApiManager;
class HttpChannel;
class Platform;
class QNetworkAccessManager;

// Registers the device's push token with the merchant-chat webhook under the store's id, so the
// backend can notify the merchant. A pair of token and id is sent until the backend has accepted
// it once, and never again after that. Showing incoming notifications is the platform's business.
class NotificationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString current_user_id READ current_user_id NOTIFY userChanged)
public:
    static constexpr auto SECTION = "Notifications";

    NotificationManager(ApiManager *api, Platform *platform, QNetworkAccessManager *network, QObject *parent = nullptr);

    QString current_user_id() const { return m_currentUserId; }

    // Starts, or starts again, the registration for `user_id`; returns at once and goes on with
    // the platform's push-token events.
    Q_INVOKABLE void setup_notifications_for_user(const QString &user_id);

signals:
    void userChanged();
    // A registration was answered (or could not be sent): accepted exactly when the backend said 200.
    void registration_finished(bool accepted);

private:
    struct Pair {
        QString token;
        QString userId;
    };

    QPointer<ApiManager> m_api;
    QPointer<Platform> m_platform;
    QNetworkAccessManager *m_network;
    QString m_currentUserId;
    bool m_listening = false;
    // Pairs whose registration is out, so a second token event meanwhile does not send it twice.
    QSet<QString> m_inFlight;

    void _on_token_received(const QString &token);
    void _on_token_failed(const QString &reason);
    void _check_and_send(const QString &token, const QString &user_id);
    void _on_registration_answered(HttpChannel *channel, const Pair &pair, int result, int status);
    bool isRegistered(const Pair &pair) const;
    void saveSettings(const Pair &pair, bool is_sent) const;
    QString settingsPath() const;
    static QString keyOf(const Pair &pair);
};
