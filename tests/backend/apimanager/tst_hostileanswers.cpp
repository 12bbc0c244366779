/*
 * Sends ApiManager and NetworkHttpChannel malformed, oversized, slow and stalled answers from a
 * local canned HTTP server and checks the signal that ends each request. In the table-driven part
 * a row names a route, the body to serve, the signal to expect and its success flag; the test sets
 * the body on the server, builds a new fixture, sends the route and waits for that signal. The
 * later slots cover the upload time limit, the channel's body limit and the mapping of one network
 * error. The slots share one server, which must be listening before settings are built from its
 * base address.
 */
#include "apifixture.h"
#include "cannedhttpserver.h"
#include "failuremessages.h"
#include "networkhttpchannel.h"
#include "testsettings.h"

#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

// Answers no honest backend sends, over the real network channel: each ends the wait behind it
// exactly once, as a failure or with a bounded value, and nothing crashes.
class HostileAnswersTest : public QObject {
    Q_OBJECT

    CannedHttpServer m_server;

    // nested(3) gives "[[[]]]", so the result is balanced, well-formed JSON at any depth. At
    // 100000 levels it is only 200000 bytes, which keeps the depth rows apart from the size rows.
    static QByteArray nested(int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); }

    // Finds a signal by bare name so that a data row can choose what to spy on. The search starts
    // at methodOffset(), which leaves out signals inherited from QObject, and stops at the first
    // match. An unknown name gives an invalid QMetaMethod, which hostileAnswers() rejects before
    // it builds the spy.
    static QMetaMethod signalNamed(const QByteArray &name)
    {
        const QMetaObject &meta = ApiManager::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal && meta.method(i).name() == name)
                return meta.method(i);
        }
        return {};
    }

    // Reads the server's base address at the time of the call, so it must run after initTestCase()
    // has opened the port. Each call returns its own copy, so a slot can shorten the limit without
    // changing it for the others.
    DeploymentSettings settings(int timeLimitSeconds = 5) const
    {
        DeploymentSettings settings = TestSettings::at(m_server.base());
        settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = timeLimitSeconds;
        return settings;
    }

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }

    void hostileAnswers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<bool>("success");
        const QByteArray load = R"({"route":"products-get","success":true)";
        // The value is spliced in without quotes, so the route arrives as a JSON null, number,
        // object or array and never as a string. The failure is still expected on the signal of
        // the route that was asked for.
        for (const char *route : { "null", "7", "{}", "[]", "1e400" })
            QTest::addRow("route %s", route)
                << "products-get"
                << "{\"route\":" + QByteArray(route) + "}" << QByteArray("global_data_updated") << false;
        // The envelope is valid and success is a real true, so the load is expected to succeed
        // although each field after it has the wrong kind. hostileAnswers() recognises this row by
        // the text NaN and then checks the fallback values.
        QTest::newRow("every load field of the wrong kind") << "products-get"
                                                            << load
                + R"(,"products":"x","complaints":{},"orders":7,"employee_status":"yes","business_name":12,"package_expiry":[],"remaining_chats":{},"total_chats_all_time":"NaN","total_products":"Infinity","max_products_allowed":"1e400","logo_url":5,"merchant_profile":[]})"
                                                            << QByteArray("global_data_updated") << true;
        // Text that reads "true" is not the JSON value true, and the load must count as failed.
        QTest::newRow("success as text") << "products-get" << QByteArray(R"({"route":"products-get","success":"true"})")
                                         << QByteArray("global_data_updated") << false;
        // 1e308 fits a double but no integer type, and the second number is beyond 64 bits. The
        // load still succeeds, with the chat count held at the largest int.
        QTest::newRow("huge numbers") << "products-get"
                                      << load
                + R"(,"remaining_chats":1e308,"total_chats_all_time":99999999999999999999999})"
                                      << QByteArray("global_data_updated") << true;
        QTest::newRow("50 MB text") << "products-get"
                                    << load + ",\"business_name\":\"" + QByteArray(50 * 1024 * 1024, 'a') + "\"}"
                                    << QByteArray("global_data_updated") << true;
        QByteArray records;
        const QByteArray record = "{\"fields\":{\"name\":\"" + QByteArray(5000, 'n') + "\"}},";
        // A record is 5023 bytes, so the loop stops after 10438 of them, just past 50 MB. Unlike
        // the row before it, the size comes from many small values and not from one long text.
        while (records.size() < 50 * 1024 * 1024)
            records += record;
        // Removes the comma after the last record. With it the array would be invalid JSON, and
        // the row would test a parse failure instead of a large load.
        records.chop(1);
        QTest::newRow("50 MB body") << "products-get" << load + R"(,"products":[)" + records + "]}"
                                    << QByteArray("global_data_updated") << true;
        // The depth sits inside a single record, yet the whole load is expected to fail, even with
        // success set to true in the envelope.
        QTest::newRow("100000 levels in a record")
            << "products-get" << load + R"(,"products":[{"fields":{"a":)" + nested(100000) + R"(,"b":1}}]})"
            << QByteArray("global_data_updated") << false;
        QTest::newRow("100000 levels in the profile")
            << "products-get" << load + R"(,"merchant_profile":{"address":)" + nested(100000) + R"(,"x":1}})"
            << QByteArray("global_data_updated") << false;

        struct Row {
            const char *route;
            const char *fields;
            const char *event;
        };
        // These rows echo their route correctly and spoil the fields beside it. Several carry a
        // genuine true for success, such as login with an array as session_id, and must still end
        // as failures: success alone is not enough when the fields it depends on are unusable.
        const Row rows[] = {
            { "login", R"("success":true,"phone":5,"session_id":[],"sector":{},"is_first":"no")", "login_finished" },
            { "register", R"("success":true,"phone":[],"session_id":{},"country_code":1)", "login_finished" },
            { "request-otp", R"("status":1,"message":{})", "otp_request_completed" },
            { "request-otp-login", R"("status":["success"],"message":null)", "otp_request_completed" },
            { "verify-otp", R"("status":true,"message":7)", "otp_verification_completed" },
            { "add-instantiate",
                R"("success":true,"qr_base64":{},"pairing_code":7,"is_first":"no")",
                "qr_code_failed" },
            { "refresh-qr", R"("success":true,"qr_base64":[1],"pairing_code":null)", "qr_code_failed" },
            { "check-auth", R"("success":1,"is_connected":"true")", "whatsapp_disconnected" },
            { "product-delete", R"("success":null)", "product_action_finished" },
            { "merchant-profile-update", R"("success":{},"business_name":[])", "merchant_profile_updated" },
            { "recharge-request", R"("success":1,"message":[])", "recharge_requested" },
            { "employee-toggle", R"("success":"yes","message":5)", "employee_action_finished" },
            { "logout", R"("success":"true")", "logout_finished" },
        };
        // Builds one body per row; product-delete, for example, becomes
        // {"route":"product-delete","success":null}. The success column is false for the whole
        // table.
        for (const Row &row : rows) {
            QTest::addRow("%s fields of the wrong kind", row.route)
                << row.route << "{\"route\":\"" + QByteArray(row.route) + "\"," + row.fields + "}"
                << QByteArray(row.event) << false;
        }
    }

    void hostileAnswers()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, event);
        QFETCH(bool, success);
        // The answer has to be in place before the send, and it replaces what the previous row
        // left at the same address.
        m_server.answer(QStringLiteral("/webhook/rudeviviz"), { 200, body });
        ApiFixture fixture(settings());
        const QMetaMethod signal = signalNamed(event);
        QVERIFY(signal.isValid());
        QSignalSpy spy(fixture.api.get(), signal);
        fixture.send(route);
        // The wait is far longer than for an ordinary answer because the 50 MB rows have to be
        // transferred and parsed first.
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() > 0, 60000);
        // Lets an emission that is already queued arrive before the count is compared; otherwise a
        // second signal for the same request could go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // The flag is compared only when the signal's first argument is a bool. For other signals,
        // arriving exactly once is itself the check.
        if (signal.parameterCount() > 0 && signal.parameterType(0) == QMetaType::Bool)
            QCOMPARE(spy.at(0).at(0).toBool(), success);
        ApiManager &api = *fixture.api;
        QVERIFY(api.cache_remaining_chats() >= 0);
        // Only the row with every load field of the wrong kind gets in here. A name sent as a
        // number and an expiry sent as an array give fixed default texts, counters sent as objects
        // or as "NaN" and "Infinity" give 0, and the product limit need only be non-negative.
        if (route == u"products-get" && success && body.contains("NaN")) {
            QCOMPARE(api.cache_business_name(), QStringLiteral(" Kavora"));
            QCOMPARE(api.cache_package_expiry(), QStringLiteral("غير محدد"));
            QCOMPARE(api.cache_remaining_chats(), 0);
            QCOMPARE(api.cache_total_chats_all_time(), 0);
            QCOMPARE(api.cache_total_products(), 0);
            QVERIFY(api.cache_max_products_allowed() >= 0);
            QVERIFY(api.cache_products()->empty());
            QVERIFY(api.store_logo_url().isEmpty());
        }
        // Too large a count is clamped to 2147483647; it neither wraps to a negative number nor
        // falls back to 0.
        if (body.contains("1e308"))
            QCOMPARE(api.cache_remaining_chats(), std::numeric_limits<int>::max());
    }

    void aPictureUploadThatKeepsMovingOutlastsTheTimeLimit_data()
    {
        QTest::addColumn<bool>("stalls");
        QTest::newRow("moving") << false;
        QTest::newRow("stalled") << true;
    }

    // The answer comes in pieces over two real seconds against a one-second limit on the system's
    // time: progress keeps the upload alive, silence ends it.
    void aPictureUploadThatKeepsMovingOutlastsTheTimeLimit()
    {
        QFETCH(bool, stalls);
        CannedHttpServer::Answer stored { 200, R"({"collectionId":"c","id":"r","logo":"a.png"})" };
        // Trailing spaces keep the JSON valid while making the body long enough to split. Twenty
        // pieces of roughly 100 bytes, 100 ms apart, take about two seconds, twice the limit set
        // below.
        stored.body += QByteArray(2000, ' ');
        stored.pieces = 20;
        stored.pieceIntervalMs = 100;
        stored.never = stalls;
        m_server.answer(QStringLiteral("/api/collections/stores/records"), stored);
        m_server.answer(QStringLiteral("/webhook/rudeviviz"), { 200, R"({"route":"logo-update","success":true})" });
        ApiFixture fixture(settings(1), ServiceRig::RealTimeLimits {});
        QSignalSpy logo(fixture.api.get(), &ApiManager::logo_upload_finished);
        fixture.send(QStringLiteral("logo-update"));
        QTRY_COMPARE_WITH_TIMEOUT(logo.count(), 1, 10000);
        // The moving row expects true and the stalled row false, each from a single signal.
        QCOMPARE(logo.at(0).at(0).toBool(), !stalls);
    }

    void anAnswerAboveTheBodyLimitIsAborted()
    {
        m_server.answer(QStringLiteral("/big"), { 200, QByteArray(64 * 1024, 'x') });
        QNetworkAccessManager network;
        NetworkHttpChannel channel(&network);
        // The body is 65536 bytes and the limit 16384, so the transfer is cut off partway. The
        // limit is set before get() so that it covers this request.
        channel.setBodyLimitBytes(16 * 1024);
        QSignalSpy done(&channel, &HttpChannel::completed);
        QVERIFY(channel.get(QUrl(m_server.base() + "/big")));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), int(FailureMessages::BodySizeLimitExceeded));
        // The part that arrived before the abort is not passed on: the body argument is empty, so
        // a caller cannot mistake a truncated answer for a whole one.
        QVERIFY(done.at(0).at(3).toByteArray().isEmpty());
    }

    // The mapping is a static function, so it is checked without a channel, a request or a real
    // loss of network.
    void anOfflinePhoneReadsCannotConnect()
    {
        QCOMPARE(NetworkHttpChannel::transportOutcomeFor(QNetworkReply::UnknownNetworkError),
            int(FailureMessages::CannotConnect));
    }
};

QTEST_GUILESS_MAIN(HostileAnswersTest)
#include "tst_hostileanswers.moc"
