/*
 * Runs two merchants through one ApiManager and one data folder, with a sandbox backend that can
 * delay chosen routes. The first signs in and loads, then logs out while further requests are
 * outstanding; the second signs in and loads while the old answers may still be on their way. The
 * signals, the cached values and the profile file must then show the second merchant alone. A
 * second ApiManager over the same folder finally checks what a restart would find.
 */
#include "apimanager.h"
#include "atomicfile.h"
#include "demomerchants.h"
#include "fakeplatform.h"
#include "sandboxprocess.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One merchant signs out while a load, a switch and a status check are still out (held back by
// the backend), and another signs in on the same phone: the second sees only their own store.
class SessionSwitchTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void theNextMerchantSeesOnlyTheirOwnData()
    {
        QVERIFY(m_sandbox.start());
        QTemporaryDir dir;
        FakePlatform platform;
        QNetworkAccessManager network;
        ApiManager api(m_sandbox.settings(), DataFolder(dir.path()), &platform, &network);
        const DataFolder folder(dir.path());

        QSignalSpy login(&api, &ApiManager::login_finished);
        QSignalSpy data(&api, &ApiManager::global_data_updated);
        api.login_merchant(DemoMerchants::PHONE_SHOP.phone,
            DemoMerchants::PHONE_SHOP.password,
            DemoMerchants::PHONE_SHOP.countryCode);
        QTRY_COMPARE(login.count(), 1);
        api.fetch_all_data_to_cache(true);
        QTRY_COMPARE(data.count(), 1);
        const QString firstName = api.cache_business_name();
        const QString firstLogo = api.store_logo_url();
        QVERIFY(!firstLogo.isEmpty());

        // The delays are set after the first load, so they hit only the requests made next. Each
        // applies once, which leaves the second merchant's own load at normal speed.
        for (const char *route : { "products-get", "employee-toggle", "check-auth" })
            m_sandbox.fault({ { "target", route }, { "delay_ms", 1500 }, { "times", 1 } });
        QSignalSpy employee(&api, &ApiManager::employee_action_finished);
        // Drops the signals of the first sign-in and load, so the counts below cover only what the
        // logout ends.
        login.clear();
        data.clear();
        api.fetch_all_data_to_cache(true);
        api.toggle_employee(true);
        api.check_whatsapp_auth_status();
        api.logout();
        // Compared without waiting: by the time logout() returns, the pending load and the pending
        // switch must each have ended once, as failures, and login_finished must have fired once.
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toBool(), false);
        QCOMPARE(employee.count(), 1);
        QCOMPARE(employee.at(0).at(0).toBool(), false);
        QCOMPARE(login.count(), 1);
        QVERIFY(!folder.exists(DataFolder::PROFILE_CACHE_FILE));
        // The queued switch never went out with the old session.
        QVERIFY(m_sandbox.requestsFor("employee-toggle").isEmpty());

        login.clear();
        data.clear();
        api.login_merchant(DemoMerchants::NETWORK.phone,
            DemoMerchants::NETWORK.password,
            DemoMerchants::NETWORK.countryCode);
        QTRY_COMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(0).toBool(), true);
        api.fetch_all_data_to_cache(true);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toBool(), true);

        // Past the old answers' delay, nothing of the first merchant came back.
        QTRY_VERIFY_WITH_TIMEOUT(m_sandbox.everyRequestAnswered(), 10000);
        // Delivers events that are still queued, so a late answer from the first session would
        // show up as a second data signal below.
        QCoreApplication::processEvents();
        QCOMPARE(data.count(), 1);
        QVERIFY(api.cache_business_name() != firstName);
        QVERIFY(api.store_logo_url() != firstLogo);
        QCOMPARE(api.user_phone(), QString::fromLatin1(DemoMerchants::NETWORK.phone));
        // Memory and disk are checked separately, since a stale name left in the file would come
        // back at the next start.
        const auto profile = AtomicFile::read(folder.filePath(DataFolder::PROFILE_CACHE_FILE));
        QVERIFY(profile);
        QVERIFY(!profile->contains(firstName.toUtf8()));
        // Stands for the app starting again: this object has only the folder to go by, so
        // check_auto_login() must find the second merchant's session there.
        ApiManager restarted(m_sandbox.settings(), folder, &platform, &network);
        QVERIFY(restarted.check_auto_login());
        QCOMPARE(restarted.user_phone(), QString::fromLatin1(DemoMerchants::NETWORK.phone));
    }
};

QTEST_GUILESS_MAIN(SessionSwitchTest)
#include "tst_sessionswitch.moc"
