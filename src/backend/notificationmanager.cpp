#include "notificationmanager.h"

#include "apimanager.h"
#include "atomicfile.h"
#include "backendlogging.h"
#include "failuremessages.h"
#include "inifile.h"
#include "jsonread.h"
#include "networkhttpchannel.h"
#include "platform.h"

namespace {

const QString SECTION = QString::fromLatin1(NotificationManager::SECTION);
const QString TOKEN_KEY = QStringLiteral("fcm_token");
const QString USER_KEY = QStringLiteral("user_id");
const QString SENT_KEY = QStringLiteral("is_sent");

} // namespace

NotificationManager::NotificationManager(ApiManager *api,
    Platform *platform,
    QNetworkAccessManager *network,
    QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_platform(platform)
    , m_network(network)
{
}

void NotificationManager::setup_notifications_for_user(const QString &user_id)
{
    if (m_currentUserId != user_id) {
        m_currentUserId = user_id;
        emit userChanged();
    }
    if (!m_platform || !m_platform->hasPushMessaging()) {
        qCWarning(lcBackend) << "no push messaging on this device; the push token is not registered";
        return;
    }
    if (!m_listening) {
        m_listening = true;
        connect(m_platform, &Platform::pushTokenReceived, this, &NotificationManager::_on_token_received);
        connect(m_platform, &Platform::pushTokenFailed, this, &NotificationManager::_on_token_failed);
    }
    m_platform->requestPushToken();
}

void NotificationManager::_on_token_received(const QString &token) { _check_and_send(token, m_currentUserId); }

void NotificationManager::_on_token_failed(const QString &reason)
{
    qCWarning(lcBackend) << "push messaging gave no token:" << reason;
}

QString NotificationManager::settingsPath() const
{
    return m_api ? m_api->dataFolder().filePath(DataFolder::NOTIFICATION_SETTINGS_FILE) : QString();
}

QString NotificationManager::keyOf(const Pair &pair) { return pair.token + QLatin1Char('\n') + pair.userId; }

bool NotificationManager::isRegistered(const Pair &pair) const
{
    const auto bytes = AtomicFile::read(settingsPath());
    const auto ini = bytes ? IniFile::parse(*bytes) : std::nullopt;
    if (!ini)
        return false;
    return ini->text(SECTION, TOKEN_KEY) == pair.token && ini->text(SECTION, USER_KEY) == pair.userId
        && ini->flag(SECTION, SENT_KEY, false);
}

void NotificationManager::saveSettings(const Pair &pair, bool is_sent) const
{
    IniFile ini;
    ini.setValue(SECTION, TOKEN_KEY, pair.token);
    ini.setValue(SECTION, USER_KEY, pair.userId);
    ini.setValue(SECTION, SENT_KEY, is_sent);
    if (!AtomicFile::write(settingsPath(), ini.toBytes()))
        qCWarning(lcBackend) << "the notification settings could not be written";
}

void NotificationManager::_check_and_send(const QString &token, const QString &user_id)
{
    if (token.isEmpty() || !m_api)
        return;
    const Pair pair { token, user_id };
    if (isRegistered(pair) || m_inFlight.contains(keyOf(pair)))
        return;

    JsonRead::Json message = JsonRead::Json::object();
    message["action"] = "fcm";
    message["store_id"] = JsonRead::toStdString(user_id);
    message["fcm_token"] = JsonRead::toStdString(token);

    auto *channel = new NetworkHttpChannel(m_network, this);
    channel->setTimeLimitMs(m_api->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000);
    connect(channel, &HttpChannel::completed, this, [this, channel, pair](int result, int status) {
        _on_registration_answered(channel, pair, result, status);
    });
    if (!channel->post(QUrl(m_api->settings().MERCHANT_CHAT_WEBHOOK_URL),
            QByteArrayLiteral("application/json"),
            JsonRead::dump(message))) {
        qCWarning(lcBackend) << "the push-token registration could not be started";
        channel->deleteLater();
        saveSettings(pair, false);
        emit registration_finished(false);
        return;
    }
    m_inFlight.insert(keyOf(pair));
}

void NotificationManager::_on_registration_answered(HttpChannel *channel, const Pair &pair, int result, int status)
{
    channel->deleteLater();
    m_inFlight.remove(keyOf(pair));
    const bool accepted = result == FailureMessages::Success && status == 200;
    if (!accepted)
        qCWarning(lcBackend) << "the push-token registration was not accepted: outcome" << result << "status" << status;
    // Only an accepted registration counts as made, so a refused or lost one is sent again at the
    // next visit to the dashboard.
    saveSettings(pair, accepted);
    emit registration_finished(accepted);
}
