/*
 * Drives NotificationManager through dashboard visits on a simulated phone and checks which
 * push-token registrations reach the sandbox backend. A visit starts the service for a user and
 * then emits the token; the service posts the pair unless its settings file says it was already
 * accepted, and registration_finished reports the answer. The tests prepare or read that file, and
 * count the requests the sandbox recorded. The sandbox and the network manager are shared between
 * tests, so recorded requests and faults are cleared before each one, while each test builds its
 * own device and folder.
 */
#include "apimanager.h"
#include "atomicfile.h"
#include "demomerchants.h"
#include "fakeplatform.h"
#include "inifile.h"
#include "notificationmanager.h"
#include "sandboxprocess.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SECTION = QString::fromLatin1(NotificationManager::SECTION);
const QString TOKEN = QStringLiteral("device-token-1");

// Mirrors the settings file. The flag belongs to the token and user together: once either differs
// from what is stored, it no longer means that the current pair was accepted.
struct Stored {
    QString token;
    QString userId;
    bool isSent = false;
};

} // namespace

// The push-token registration against the sandbox's merchant-chat webhook.
class NotificationsTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    QNetworkAccessManager m_network;

    // One device: its data folder, its platform and the service.
    struct Device {
        // The order of these members matters. They are destroyed in reverse, so the notification
        // service goes first, while the ApiManager and the platform it was given still exist, and
        // the folder goes last.
        QTemporaryDir dir;
        FakePlatform platform;
        std::unique_ptr<ApiManager> api;
        std::unique_ptr<NotificationManager> notifications;

        Device(const DeploymentSettings &settings, QNetworkAccessManager *network)
        {
            api = std::make_unique<ApiManager>(settings, DataFolder(dir.path()), &platform, network);
            notifications = std::make_unique<NotificationManager>(api.get(), &platform, network);
        }
        QString settingsPath() const { return api->dataFolder().filePath(DataFolder::NOTIFICATION_SETTINGS_FILE); }
        // Writes the file as an earlier run would have left it, under the same keys that stored()
        // reads. A failed QVERIFY here marks the test as failed but returns only from this method.
        void store(const Stored &stored) const
        {
            IniFile ini;
            ini.setValue(SECTION, QStringLiteral("fcm_token"), stored.token);
            ini.setValue(SECTION, QStringLiteral("user_id"), stored.userId);
            ini.setValue(SECTION, QStringLiteral("is_sent"), stored.isSent);
            QVERIFY(AtomicFile::write(settingsPath(), ini.toBytes()));
        }
        // Gives nullopt both when the file cannot be read and when it does not parse. A missing
        // is_sent reads as false, meaning not yet accepted.
        std::optional<Stored> stored() const
        {
            const auto bytes = AtomicFile::read(settingsPath());
            const auto ini = bytes ? IniFile::parse(*bytes) : std::nullopt;
            if (!ini)
                return std::nullopt;
            return Stored { ini->text(SECTION, QStringLiteral("fcm_token")),
                ini->text(SECTION, QStringLiteral("user_id")),
                ini->flag(SECTION, QStringLiteral("is_sent"), false) };
        }
        // A dashboard visit: the service starts and the phone hands over its token.
        void visit(const QString &userId)
        {
            // The service is set up before the token is emitted, so it already knows the user when
            // the token arrives. A phone without push messaging never gets a token.
            notifications->setup_notifications_for_user(userId);
            if (platform.hasPushMessaging())
                emit platform.pushTokenReceived(TOKEN);
        }
    };

    // Picks the merchant-chat bodies out of everything the sandbox has recorded since init() last
    // cleared it, keeping their order.
    QList<QJsonObject> registrations()
    {
        QList<QJsonObject> bodies;
        for (const auto &entry : m_sandbox.requests()) {
            const QJsonObject request = entry.toObject();
            if (request.value("endpoint").toString() == u"merchant-chat")
                bodies.append(request.value("body").toObject());
        }
        return bodies;
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // Qt Test runs this before each test function and also before each data row, so request counts
    // start from nothing and an unused fault cannot reach the next test.
    void init()
    {
        m_sandbox.clearRequests();
        m_sandbox.clearFaults();
    }

    void registration_data()
    {
        QTest::addColumn<bool>("hasPush");
        QTest::addColumn<QString>("storedUser"); // "": no settings file
        QTest::addColumn<bool>("storedSent");
        QTest::addColumn<bool>("sends");

        // Where a settings file exists it holds the same token as the visit, so the rows differ
        // only in user and flag. A phone with push skips sending in one case: same user, flag
        // true. A different user with the flag true, or the same user with it false, has to send.
        QTest::newRow("no push messaging") << false << "" << false << false;
        QTest::newRow("first registration") << true << "" << false << true;
        QTest::newRow("same pair accepted before")
            << true << QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId) << true << false;
        QTest::newRow("new session id") << true << "demo-session-0000" << true << true;
        QTest::newRow("same pair not accepted before")
            << true << QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId) << false << true;
    }
    void registration()
    {
        QFETCH(bool, hasPush);
        QFETCH(QString, storedUser);
        QFETCH(bool, storedSent);
        QFETCH(bool, sends);

        Device device(m_sandbox.settings(), &m_network);
        device.platform.setHasPushMessaging(hasPush);
        // The file is written after the service was constructed but before the visit, so the row
        // for an already accepted pair passes only if the service reads the file later than its
        // constructor.
        if (!storedUser.isEmpty())
            device.store({ TOKEN, storedUser, storedSent });
        QSignalSpy answered(device.notifications.get(), &NotificationManager::registration_finished);

        device.visit(QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId));
        // The platform is asked for its token once even when the pair turns out to be registered
        // already, because the token is needed for the comparison.
        QCOMPARE(device.platform.pushTokenRequests, hasPush ? 1 : 0);
        if (!sends) {
            QCOMPARE(answered.size(), 0);
            QVERIFY(registrations().isEmpty());
            return;
        }
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.constFirst().constFirst().toBool(), true);
        const QList<QJsonObject> sent = registrations();
        QCOMPARE(sent.size(), 1);
        // Compares the whole object, so an extra field fails the test just as a missing or wrong
        // one does.
        QCOMPARE(sent.constFirst(),
            (QJsonObject { { "action", "fcm" },
                { "store_id", DemoMerchants::PHONE_SHOP.sessionId },
                { "fcm_token", TOKEN } }));
        const auto stored = device.stored();
        QVERIFY(stored);
        QCOMPARE(stored->token, TOKEN);
        QCOMPARE(stored->userId, QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId));
        QVERIFY(stored->isSent);

        // The next visit within the session sends nothing new.
        device.visit(QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId));
        // The accepted answer set the stored flag, so the same pair is now skipped and the count
        // stays at 1.
        QCOMPARE(registrations().size(), 1);
    }

    void aRefusedRegistrationIsSentAgainAtTheNextVisit()
    {
        Device device(m_sandbox.settings(), &m_network);
        device.platform.setHasPushMessaging(true);
        QSignalSpy answered(device.notifications.get(), &NotificationManager::registration_finished);
        // The fault applies to one request only: the first registration gets a 500 and the one
        // from the next visit goes through.
        m_sandbox.fault({ { "target", "merchant-chat" }, { "status", 500 }, { "times", 1 } });

        device.visit(QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId));
        QVERIFY(answered.wait(5000));
        // takeFirst() empties the spy, so the same line after the second visit reads the second
        // answer and not this one.
        QCOMPARE(answered.takeFirst().constFirst().toBool(), false);
        QVERIFY(device.stored());
        // A refusal still leaves the settings file in place, but with the flag false, and that is
        // what makes the next visit send again.
        QVERIFY(!device.stored()->isSent);

        device.visit(QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId));
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.takeFirst().constFirst().toBool(), true);
        QVERIFY(device.stored()->isSent);
        QCOMPARE(registrations().size(), 2);
    }

    // visit() already emits the token once. The repeat comes before any answer has been waited
    // for, and an empty token follows it; neither may cause a request of its own.
    void aTokenArrivingTwiceWhileSendingGoesOutOnce()
    {
        Device device(m_sandbox.settings(), &m_network);
        device.platform.setHasPushMessaging(true);
        QSignalSpy answered(device.notifications.get(), &NotificationManager::registration_finished);
        device.visit(QString::fromLatin1(DemoMerchants::NETWORK.sessionId));
        emit device.platform.pushTokenReceived(TOKEN);
        emit device.platform.pushTokenReceived(QString());
        QVERIFY(answered.wait(5000));
        // A new token goes out after anything the first two left behind, so what reached the
        // backend before its answer is all the first two sent.
        emit device.platform.pushTokenReceived(TOKEN + QStringLiteral("-next"));
        // Two answers are expected for four emissions: one for the first token and one for the new
        // token.
        QTRY_COMPARE(answered.size(), 2);
        const QList<QJsonObject> sent = registrations();
        // A duplicate or an empty registration would raise this to three or more. The first body
        // must carry the original token, so the new one did not overtake or replace it.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.constFirst().value("fcm_token").toString(), TOKEN);
    }
};

QTEST_GUILESS_MAIN(NotificationsTest)
#include "tst_notifications.moc"
