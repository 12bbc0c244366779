/*
 * Answers main-webhook requests badly on a fake channel and counts the signals that come back. The
 * table-driven slot crosses the routes with the bad outcomes; each row builds a fresh fixture,
 * sends one request, plays one failure and then checks signals, message, session and the next
 * request. The remaining slots play fixed sequences: two requests sharing the one channel, the
 * reload that follows a new product, and requests made after the phone number is gone. Nothing
 * touches the network, so an answer arrives exactly when a test calls respond.
 */
#include "apifixture.h"
#include "failuremessages.h"
#include "jsonread.h"

#include <QSignalSpy>
#include <QTest>

// Every way a main-webhook request can fail ends the wait of the screen behind it exactly once.
class ApiFailuresTest : public QObject {
    Q_OBJECT

private slots:
    // Builds 269 rows. The 16 routes times 14 outcomes give 224, and 16 times 3 foreign route
    // names give 48, less the 3 pairs where the foreign name is the route itself. Every row has to
    // stream its values in the order and with the types of these columns.
    void everyFailureEndsTheWaitOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QStringList routes { "login",
            "register",
            "request-otp",
            "request-otp-login",
            "verify-otp",
            "add-instantiate",
            "refresh-qr",
            "check-auth",
            "products-get",
            "product-add",
            "product-delete",
            "merchant-profile-update",
            "recharge-request",
            "employee-toggle",
            "logo-update",
            "logout" };
        // A non-zero result means the transport failed, so status is 0 and the body is empty. With
        // result 0 an HTTP answer arrived, and status and body decide what is wrong with it.
        struct Outcome {
            const char *name;
            int result;
            int status;
            QByteArray body;
        };
        // The entries with status 200 fail through their body alone, even where it says success is
        // true. The last one opens 100000 arrays and must end like any other malformed answer.
        const Outcome outcomes[] = {
            { "refused", FailureMessages::CannotConnect, 0, {} },
            { "403", 0, 403, "{}" },
            { "404", 0, 404, "{}" },
            { "500", 0, 500, "{}" },
            { "time-out", FailureMessages::Timeout, 0, {} },
            { "not json", 0, 200, "<html>oops</html>" },
            { "unknown route", 0, 200, R"({"route":"something-else","success":true})" },
            { "array", 0, 200, "[1,2]" },
            { "route null", 0, 200, R"({"route":null,"success":true})" },
            { "route number", 0, 200, R"({"route":7,"success":true})" },
            { "route object", 0, 200, R"({"route":{"a":"logout"},"success":true})" },
            { "route array", 0, 200, R"({"route":["logout"],"success":true})" },
            { "no route", 0, 200, R"({"success":true})" },
            { "nested too deep", 0, 200, "{\"route\":\"x\",\"a\":" + QByteArray(100000, '[') + "}" },
        };
        for (const QString &route : routes) {
            // The backend always names the route it was asked; an answer naming another is
            // unusable, whichever route's handler it would have reached.
            for (const char *other : { "logout", "login", "products-get" }) {
                if (route == QLatin1String(other))
                    continue;
                // The body claims success and carries a session id and sector of its own. If a
                // handler accepted it, the later check that the session is still s-1 would fail.
                const QByteArray body = QByteArray("{\"route\":\"") + other
                    + "\",\"success\":true,\"phone\":\"1\",\"session_id\":\"attacker\",\"sector\":\"cars\"}";
                QTest::addRow("%s answered as %s", qPrintable(route), other)
                    << route << 0 << 200 << body << FailureMessages::malformedAnswer();
            }
            for (const Outcome &outcome : outcomes) {
                // The expected text follows the first thing that went wrong: transport first, then
                // HTTP status, then content. A time-out takes the transport text, a 404 the status
                // text, and a 200 with an array the malformed text.
                const QString message = outcome.result ? FailureMessages::forTransportOutcome(outcome.result)
                    : outcome.status != 200            ? FailureMessages::forHttpStatus(outcome.status)
                                                       : FailureMessages::malformedAnswer();
                QTest::addRow("%s %s", qPrintable(route), outcome.name)
                    << route << outcome.result << outcome.status << outcome.body << message;
            }
        }
    }

    // Plays one row. The spies are connected before the request goes out, so a signal emitted
    // inside send would be counted too.
    void everyFailureEndsTheWaitOnce()
    {
        QFETCH(QString, route);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);

        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy login(&api, &ApiManager::login_finished);
        QSignalSpy data(&api, &ApiManager::global_data_updated);
        QSignalSpy product(&api, &ApiManager::product_action_finished);
        QSignalSpy qr(&api, &ApiManager::qr_code_failed);
        QSignalSpy employee(&api, &ApiManager::employee_action_finished);
        QSignalSpy profile(&api, &ApiManager::merchant_profile_updated);
        QSignalSpy recharge(&api, &ApiManager::recharge_requested);
        QSignalSpy logo(&api, &ApiManager::logo_upload_finished);
        QSignalSpy logout(&api, &ApiManager::logout_finished);

        fixture.send(route);
        QCOMPARE(fixture.main->sent.size(), 1);
        fixture.main->respond(result, status, body);

        // Login and data signals are expected for every route, not just for login and
        // products-get, each once and with false. Only the login signal is checked for the
        // message.
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(0).toBool(), false);
        QCOMPARE(login.at(0).at(1).toString(), message);
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toBool(), false);

        // Compares a signal's count with its owners. For route product-add the product spy must
        // hold 1 and the logo spy 0, so a signal sent to the wrong screen fails as surely as a
        // missing one.
        const auto once = [&route](const QSignalSpy &spy, const QStringList &owners) {
            return spy.count() == (owners.contains(route) ? 1 : 0);
        };
        QVERIFY(once(product, { "product-add", "product-delete" }));
        QVERIFY(once(qr, { "add-instantiate", "refresh-qr" }));
        QVERIFY(once(employee, { "employee-toggle" }));
        QVERIFY(once(profile, { "merchant-profile-update" }));
        QVERIFY(once(recharge, { "recharge-request" }));
        QVERIFY(once(logo, { "logo-update" }));
        QVERIFY(once(logout, { "logout" }));
        // Logout drops the local session even though the backend never confirmed it. After any
        // other failure the session must survive in memory and also be restorable by
        // check_auto_login, hence the second comparison.
        if (route == u"logout") {
            QVERIFY(api.user_phone().isEmpty());
        } else {
            QCOMPARE(api.session_id(), QStringLiteral("s-1"));
            QVERIFY(api.check_auto_login());
            QCOMPARE(api.session_id(), QStringLiteral("s-1"));
        }
        if (route == u"product-add" || route == u"product-delete")
            QCOMPARE(product.at(0).at(1).toString(), route);
        if (route == u"logo-update")
            QVERIFY(api.store_logo_url().isEmpty());
        // The channel takes the next request after a failure.
        api.check_whatsapp_auth_status();
        // The sent list keeps its history, so a second request makes 2. After logout there is no
        // phone number left, so the status check sends nothing and the count stays 1.
        QCOMPARE(fixture.main->sent.size(), route == u"logout" ? 1 : 2);
    }

    // The second request stays in the queue until the first is answered; answering is what sends
    // it.
    void requestsWaitTheirTurn()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        api.check_whatsapp_auth_status();
        api.toggle_employee(true);
        QCOMPARE(fixture.main->sent.size(), 1);
        fixture.main->respond(0, 200, R"({"route":"check-auth","success":true,"is_connected":true})");
        QCOMPARE(fixture.main->sent.size(), 2);
        QVERIFY(fixture.main->sent.at(1).body.contains("employee-toggle"));
    }

    // The reload after an accepted product goes ahead of the employee-toggle that was already
    // waiting, and the product signal is held back until that reload has ended.
    void productEventFollowsTheReloadQueuedFirst()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QStringList order;
        connect(&api, &ApiManager::global_data_updated, this, [&order](bool ok) {
            order << (ok ? "data" : "no data");
        });
        connect(&api, &ApiManager::product_action_finished, this, [&order](bool ok, const QString &action) {
            order << (ok ? "done " : "failed ") + action;
        });
        api.add_product("هاتف", 10, "{}", {});
        api.toggle_employee(false);
        fixture.main->respond(0, 200, R"({"route":"product-add","success":true})");
        QCOMPARE(fixture.main->sent.size(), 2);
        QVERIFY(fixture.main->sent.at(1).body.contains("products-get"));
        fixture.main->respond(0, 500, "{}");
        // The failed reload does not turn the product into a failure: the backend had already
        // accepted it, so only the data signal reports false.
        QCOMPARE(order, (QStringList { "no data", "done product-add" }));
        QVERIFY(fixture.main->sent.at(2).body.contains("employee-toggle"));
    }

    void requestsNotSentForWantOfAPhoneStillEnd()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        api.logout();
        // The spies come after logout so that signals from the logout itself are not counted.
        QSignalSpy qr(&api, &ApiManager::qr_code_failed);
        QSignalSpy logout(&api, &ApiManager::logout_finished);
        api.refresh_whatsapp_qr();
        api.request_add_instantiate();
        api.logout_merchant();
        api.check_whatsapp_auth_status();
        QVERIFY(fixture.main->sent.isEmpty());
        // The failures may arrive later from the event loop, so the counts are waited for. Two QR
        // requests give 2, and the status check has no signal checked here.
        QTRY_COMPARE(qr.count(), 2);
        QTRY_COMPARE(logout.count(), 1);
        QCOMPARE(logout.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(ApiFailuresTest)
#include "tst_apifailures.moc"
