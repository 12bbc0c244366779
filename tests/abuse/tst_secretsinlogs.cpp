/*
 * Records the log of one full app session and searches it for the secrets that session used. A
 * message handler installed before the run copies each message into a global list and passes it
 * on. The test then drives ApiManager against a local sandbox process, one step at a time,
 * collecting the one-time code and the session id on the way, and scans the list after the logout.
 */
#include "../e2e/e2eapp.h"
#include "demomerchants.h"

#include <QLoggingCategory>
#include <QSignalSpy>

// The app's whole diagnostic output over a full run against the sandbox (sign-in with a
// password and a one-time code, the data load, a linking request, the logout) holds neither the
// shared token, nor the password, nor the code, nor a session id.
namespace {

// Qt's message handler is a plain function without a user pointer, so the list and the previous
// handler have to be globals.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category is stored in front of the text and is scanned too. It may be null, which would
    // otherwise reach fromLatin1.
    g_log << QString::fromLatin1(context.category ? context.category : "") + u' ' + message;
    g_previous(type, context, message);
}

} // namespace

class SecretsInLogsTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start(1000));
        // Debug output is switched on for the app's categories, so a secret written only at debug
        // level is caught as well.
        QLoggingCategory::setFilterRules(QStringLiteral("kavora.*.debug=true\nkavora.debug=true"));
        g_previous = qInstallMessageHandler(keep);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void aFullRunLogsNoSecret()
    {
        const QString phone = QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone);
        const QString password = QString::fromLatin1(DemoMerchants::PHONE_SHOP.password);
        E2eApp e2e;
        e2e.start(m_sandbox.settings());
        QTRY_COMPARE_WITH_TIMEOUT(e2e.scene(), QStringLiteral("scenes/login_screen"), 10000);
        ApiManager &api = e2e.app->api();

        // Each spy is created before its request, so a signal that arrives quickly is not lost.
        QSignalSpy otpSent(&api, &ApiManager::otp_request_completed);
        api.request_otp_to_login(phone, QStringLiteral("967"), password);
        QVERIFY(otpSent.wait(10000));
        QVERIFY(otpSent.at(0).at(0).toBool());
        const QString code = m_sandbox.lastCodeFor(phone);
        // Every string contains the empty string, so an empty code would make the scan fail on the
        // first line. The session id is checked for the same reason.
        QVERIFY(!code.isEmpty());

        QSignalSpy verified(&api, &ApiManager::otp_verification_completed);
        api.verify_otp(QStringLiteral("967"), phone, code);
        QVERIFY(verified.wait(10000));

        QSignalSpy signedIn(&api, &ApiManager::login_finished);
        api.login_merchant(phone, password, QStringLiteral("967"));
        QVERIFY(signedIn.wait(10000));
        QVERIFY(signedIn.at(0).at(0).toBool());
        // Read while the merchant is still signed in, ahead of the logout at the end of the run.
        const QString sessionId = api.session_id();
        QVERIFY(!sessionId.isEmpty());

        QSignalSpy loaded(&api, &ApiManager::global_data_updated);
        api.fetch_all_data_to_cache(true);
        QVERIFY(loaded.wait(10000));
        QSignalSpy qr(&api, &ApiManager::registration_qr_received);
        api.request_add_instantiate();
        QVERIFY(qr.wait(10000));
        QSignalSpy loggedOut(&api, &ApiManager::logout_finished);
        api.logout_merchant();
        QVERIFY(loggedOut.wait(10000));

        // Without this, a handler that recorded nothing would let the scan pass on an empty list.
        QVERIFY2(g_log.size() > 5, "the run logged something to scan");
        const QStringList secrets { QString::fromLatin1(SandboxProcess::SECRET_TOKEN),
            password,
            code,
            sessionId,
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId) };
        for (const QString &line : std::as_const(g_log)) {
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(QStringLiteral("a secret in the log: ") + line));
        }
    }
};

QTEST_MAIN(SecretsInLogsTest)
#include "tst_secretsinlogs.moc"
