/*
 * Runs one merchant's whole visit against a sandbox server process: login, load, product and logo
 * changes, store settings, linking and logout. Qt Test runs the slots in the order they are
 * declared, and most share one manager, its folder and its session, so a slot relies on the state
 * left by those before it. Each slot calls an operation, waits for its signal, then compares the
 * last body the sandbox logged for that route with the expected one. Slots that need a failed
 * login or other settings build a manager of their own with a separate folder.
 */
#include "apimanager.h"
#include "atomicfile.h"
#include "demomerchants.h"
#include "fakeplatform.h"
#include "jsonread.h"
#include "manualclock.h"
#include "networkhttpchannel.h"
#include "sandboxprocess.h"
#include "waits.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each operation against the sandbox over real HTTP: the exact body the backend received,
// and the state and event that follow its answer.
class ApiRoutesTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    // The folder, platform and network are declared before the manager that uses them, so they are
    // destroyed after it. Moving the manager above them would leave it with dangling pointers
    // during teardown.
    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QNetworkAccessManager m_network;
    std::unique_ptr<ApiManager> m_api;
    // A copy of the session id taken right after login, so later bodies are compared with a fixed
    // value and not with whatever the manager holds by then.
    QString m_session;

    // Gives the newest logged body for a route, or an empty object if there is none, so a request
    // that was never sent shows up as a failed comparison and not as a crash.
    QJsonObject lastBody(const QString &route)
    {
        const auto bodies = m_sandbox.requestsFor(route);
        return bodies.isEmpty() ? QJsonObject() : bodies.last();
    }

    // The sandbox's log masks secrets; that it answered at all shows the token was right.
    static QJsonObject withEnvelope(const char *route, QJsonObject fields)
    {
        fields.insert("route", QString::fromLatin1(route));
        fields.insert("secret_token", "***");
        return fields;
    }

private slots:
    // Starts the sandbox and signs in the shared manager. If a check fails here, Qt Test skips the
    // other slots, which matters because they use the manager without testing the pointer.
    void initTestCase()
    {
        QVERIFY(m_sandbox.start(200));
        m_api = std::make_unique<ApiManager>(m_sandbox.settings(), DataFolder(m_dir.path()), &m_platform, &m_network);
        QSignalSpy login(m_api.get(), &ApiManager::login_finished);
        m_api->login_merchant(DemoMerchants::PHONE_SHOP.phone,
            DemoMerchants::PHONE_SHOP.password,
            DemoMerchants::PHONE_SHOP.countryCode);
        QTRY_COMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(0).toBool(), true);
        QCOMPARE(login.at(0).at(1).toString(), QStringLiteral("welcome_back"));
        m_session = m_api->session_id();
    }

    // Checks the login already made in initTestCase, so it must run before another slot logs in
    // and becomes the last logged body.
    void loginSendsItsFieldsAndStoresTheSession()
    {
        QCOMPARE(lastBody("login"),
            withEnvelope("login",
                { { "phone", DemoMerchants::PHONE_SHOP.phone }, { "password", "***" }, { "country_code", "967" } }));
        QVERIFY(!m_session.isEmpty());
        QCOMPARE(m_api->user_sector(), QStringLiteral("phones"));
        QVERIFY(!m_api->is_first());
        // A second manager on the same folder knows nothing but what is on disk, so getting the
        // same session id back proves that login saved it.
        ApiManager restored(m_sandbox.settings(), DataFolder(m_dir.path()), &m_platform, &m_network);
        QVERIFY(restored.check_auto_login());
        QCOMPARE(restored.session_id(), m_session);
    }

    // Uses its own folder, because the check that no session file exists would fail in the shared
    // one, where the successful login has left its file.
    void wrongPasswordIsRefusedWithTheBackendText()
    {
        QTemporaryDir dir;
        ApiManager other(m_sandbox.settings(), DataFolder(dir.path()), &m_platform, &m_network);
        QSignalSpy login(&other, &ApiManager::login_finished);
        other.login_merchant(DemoMerchants::PHONE_SHOP.phone, "wrong", "967");
        QTRY_COMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(0).toBool(), false);
        QVERIFY(!login.at(0).at(1).toString().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("user_session.cfg")));
    }

    void loadFillsTheCacheAndTheProfileFile()
    {
        QSignalSpy fetched(m_api.get(), &ApiManager::stores_fetched);
        QSignalSpy data(m_api.get(), &ApiManager::global_data_updated);
        // Passing true asks the backend even if the cache is valid; the call with false further
        // down may answer from the cache.
        m_api->fetch_all_data_to_cache(true);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(fetched.count(), 1);
        QCOMPARE(lastBody("products-get"),
            withEnvelope("products-get",
                { { "session_id", m_session },
                    { "user_phone", DemoMerchants::PHONE_SHOP.phone },
                    { "sector", "phones" } }));
        QVERIFY(m_api->is_cache_valid());
        QVERIFY(!m_api->cache_products()->empty());
        QCOMPARE(m_api->cache_business_name(), QStringLiteral("متجر النور للهواتف"));
        QVERIFY(m_api->is_updated());
        QVERIFY(AtomicFile::exists(m_dir.filePath("merchant_profile_cache.json")));

        // A valid cache answers at once, before the call returns, and sends nothing.
        m_sandbox.clearRequests();
        data.clear();
        m_api->fetch_all_data_to_cache(false);
        QCOMPARE(data.count(), 1);
        QVERIFY(m_sandbox.requestsFor("products-get").isEmpty());
    }

    // Adds a product and deletes it again, so the cache ends at the size it started with. It needs
    // the cache filled by the load slot before it.
    void productAddAndDeleteReloadBeforeTheirEvent()
    {
        QStringList order;
        // Both signals write into one list, because two separate spies could show the counts but
        // not which signal came first.
        auto a = connect(m_api.get(), &ApiManager::global_data_updated, this, [&order](bool) { order << "data"; });
        auto b
            = connect(m_api.get(), &ApiManager::product_action_finished, this, [&order](bool ok, const QString &kind) {
                  order << QStringLiteral("%1 %2").arg(kind).arg(ok);
              });
        const int before = static_cast<int>(m_api->cache_products()->size());
        m_api->add_product("سماعة لاسلكية", 49.5, R"({"brand":"X"})", {});
        QTRY_COMPARE(order, (QStringList { "data", "product-add 1" }));
        // The details travel as a string holding JSON, not as a nested object, and a product
        // without a picture sends an empty image_url and does not leave the field out.
        QCOMPARE(lastBody("product-add"),
            withEnvelope("product-add",
                { { "session_id", m_session },
                    { "user_phone", DemoMerchants::PHONE_SHOP.phone },
                    { "sector", "phones" },
                    { "product_name", "سماعة لاسلكية" },
                    { "price", 49.5 },
                    { "details", R"({"brand":"X"})" },
                    { "image_url", "" } }));
        // The size grows by one only because the reload has already refreshed the cache by the
        // time the product signal arrives.
        QCOMPARE(static_cast<int>(m_api->cache_products()->size()), before + 1);

        // The new product is expected last in the cache. Its id is looked up inside the record's
        // data first, then on the record itself; if neither has one the result is -1 and the check
        // below fails.
        const auto added = m_api->cache_products()->at(m_api->cache_products()->size() - 1);
        const qint64 id
            = JsonRead::wholeNumber(JsonRead::recordData(added), "id", JsonRead::wholeNumber(added, "id", -1));
        QVERIFY(id > 0);
        order.clear();
        m_api->delete_product(id);
        QTRY_COMPARE(order, (QStringList { "data", "product-delete 1" }));
        const QJsonObject deleted = lastBody("product-delete");
        // The delete body has no user_phone, unlike the add body. The comparison covers the whole
        // object, so an extra field would fail it.
        QCOMPARE(deleted,
            withEnvelope("product-delete",
                { { "session_id", m_session }, { "sector", "phones" }, { "product_id", id } }));
        // The id must go out as a JSON number, not as text.
        QVERIFY(deleted.value("product_id").isDouble());
        QCOMPARE(static_cast<int>(m_api->cache_products()->size()), before);
        // The shared manager outlives this slot while both lambdas hold the local list by
        // reference, so the connections have to end before the list does.
        disconnect(a);
        disconnect(b);
    }

    // The address the file store gives for the uploaded picture must appear in the product-add
    // body. Fetching that address then proves that it serves the same picture.
    void productWithAPictureUploadsFirst()
    {
        const QString picture = m_dir.filePath("product.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        QSignalSpy done(m_api.get(), &ApiManager::product_action_finished);
        m_api->add_product_with_chain("شاحن", 12, "{}", picture);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        const QJsonObject added = lastBody("product-add");
        const QString address = added.value("image_url").toString();
        QVERIFY(address.startsWith(m_sandbox.settings().POCKETBASE_URL + "/api/files/"));
        QCOMPARE(added.value("product_name").toString(), QStringLiteral("شاحن"));

        QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(address)));
        QTRY_VERIFY(reply->isFinished());
        QImage served;
        QVERIFY(served.loadFromData(reply->readAll()));
        // PNG is lossless, so the pixel can be compared exactly; a JPG could come back slightly
        // off.
        QCOMPARE(served.pixelColor(0, 0), QColor(Qt::red));
        reply->deleteLater();
    }

    // The signal is checked without waiting: an unreadable picture has to fail before the call
    // returns, and neither an upload nor a product-add may have left.
    void missingPictureEndsAtOnce()
    {
        m_sandbox.clearRequests();
        QSignalSpy done(m_api.get(), &ApiManager::product_action_finished);
        m_api->add_product_with_chain("شاحن", 12, "{}", m_dir.filePath("gone.png"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(m_sandbox.requests().isEmpty());
    }

    // Walks the two steps of a logo change, the upload and then the logo-update, through one
    // success and a failure at each step. The spy is not cleared between them, so the counts run
    // 1, 2, 3.
    void logoChainKeepsTheNewAddressOnlyWhenAccepted()
    {
        const QString logo = m_dir.filePath("logo.jpg");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(logo, "JPG"));
        QSignalSpy finished(m_api.get(), &ApiManager::logo_upload_finished);
        m_api->upload_image_to_pocketbase(logo);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        const QString accepted = finished.at(0).at(1).toString();
        QCOMPARE(m_api->store_logo_url(), accepted);
        QCOMPARE(lastBody("logo-update").value("logo_url").toString(), accepted);

        // Here the upload works and only the announcement fails. The new file is already stored,
        // yet the manager must keep the previously accepted address.
        m_sandbox.fault({ { "target", "logo-update" }, { "status", 500 }, { "times", 1 } });
        m_api->upload_image_to_pocketbase(logo);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toBool(), false);
        QCOMPARE(m_api->store_logo_url(), accepted);

        // Now the upload itself is refused, so the chain stops before there is a new address to
        // announce.
        m_sandbox.fault({ { "target", "filestore" }, { "status", 400 }, { "times", 1 } });
        m_api->upload_image_to_pocketbase(logo);
        QTRY_COMPARE(finished.count(), 3);
        QCOMPARE(finished.at(2).at(0).toBool(), false);
        QCOMPARE(m_api->store_logo_url(), accepted);
    }

    // Covers three store operations. Field names differ between routes: the toggle sends
    // user_sector where the recharge sends sector, so a body cannot be copied from one to the
    // other.
    void storeRoutesSendTheirFields()
    {
        QSignalSpy employee(m_api.get(), &ApiManager::employee_action_finished);
        m_api->toggle_employee(false);
        QTRY_COMPARE(employee.count(), 1);
        QCOMPARE(employee.at(0).at(0).toBool(), true);
        QCOMPARE(lastBody("employee-toggle"),
            withEnvelope("employee-toggle",
                { { "user_sector", "phones" },
                    { "session_id", m_session },
                    { "user_phone", DemoMerchants::PHONE_SHOP.phone },
                    { "employee_status", false } }));

        QSignalSpy recharge(m_api.get(), &ApiManager::recharge_requested);
        // Both values are read before the request because the body must carry the figures the
        // cache held at that time. The allowance goes out as now_data_count, while
        // max_products_allowed carries the 100 passed to the call.
        const int remaining = m_api->cache_remaining_chats();
        const int allowance = m_api->cache_max_products_allowed();
        m_api->submit_recharge_request("balance", "شحن رصيد", 500, "TX-9", "جيب", 100);
        QTRY_COMPARE(recharge.count(), 1);
        QCOMPARE(recharge.at(0).at(0).toBool(), true);
        QCOMPARE(lastBody("recharge-request"),
            withEnvelope("recharge-request",
                { { "session_id", m_session },
                    { "user_phone", DemoMerchants::PHONE_SHOP.phone },
                    { "sector", "phones" },
                    { "request_type", "balance" },
                    { "package_name", "شحن رصيد" },
                    { "chat_count", 500 },
                    { "transaction_id", "TX-9" },
                    { "network_name", "جيب" },
                    { "max_products_allowed", 100 },
                    { "now_data_count", allowance },
                    { "remaining_chats", remaining } }));

        QSignalSpy profile(m_api.get(), &ApiManager::merchant_profile_updated);
        QSignalSpy data(m_api.get(), &ApiManager::global_data_updated);
        m_api->update_merchant_profile({ "متجر النور للهواتف",
            "771",
            "777123456",
            "772",
            "صنعاء",
            "9-5",
            "{}",
            true,
            "صنعاء",
            "",
            "سنة",
            nlohmann::ordered_json::parse(R"({"delivery":true})") });
        QTRY_COMPARE(profile.count(), 1);
        QCOMPARE(profile.at(0).at(0).toBool(), true);
        // A saved profile is followed by a data signal as well, which may come after the profile
        // signal and so gets its own wait.
        QTRY_COMPARE(data.count(), 1);
        const QJsonObject sent = lastBody("merchant-profile-update");
        // The country code is not among the values passed above; it matches the one used at login.
        // The ui_state key must stay out of the body.
        QVERIFY(!sent.contains("ui_state"));
        QCOMPARE(sent.value("has_delivery"), QJsonValue(true));
        QCOMPARE(sent.value("country_code").toString(), QStringLiteral("967"));
    }

    void linkingRoutesDecodeTheQrAndReportTheLink()
    {
        QSignalSpy qr(m_api.get(), &ApiManager::registration_qr_received);
        m_api->refresh_whatsapp_qr();
        QTRY_COMPARE(qr.count(), 1);
        QVERIFY(!m_api->current_qr_texture().isNull());
        QCOMPARE(m_api->current_pairing_code().size(), 8);
        QCOMPARE(lastBody("refresh-qr"),
            withEnvelope("refresh-qr", { { "phone", DemoMerchants::PHONE_SHOP.phone }, { "session_id", m_session } }));

        // The sandbox counts the QR as scanned a moment after it went out: ask until it has.
        QSignalSpy linked(m_api.get(), &ApiManager::whatsapp_connected_successfully);
        QSignalSpy notYet(m_api.get(), &ApiManager::whatsapp_disconnected);
        // Each question gets exactly one of the two signals, so their sum equals the number asked.
        // If the third answer links, notYet holds 2 and linked 1, and the loop stops. The cap of
        // 100 keeps a sandbox that never links from looping forever.
        for (int asked = 1; linked.isEmpty() && asked <= 100; ++asked) {
            m_api->check_whatsapp_auth_status();
            QTRY_COMPARE(linked.count() + notYet.count(), asked);
        }
        QCOMPARE(linked.count(), 1);
    }

    // The last slot that uses the shared manager, since it removes the session that the earlier
    // ones depend on. The session file, the profile cache and the cached data must all be gone, so
    // nothing is left for an automatic login.
    void logoutEndsTheSessionOnBothSides()
    {
        QSignalSpy logout(m_api.get(), &ApiManager::logout_finished);
        m_api->logout_merchant();
        QTRY_COMPARE(logout.count(), 1);
        QCOMPARE(logout.at(0).at(0).toBool(), true);
        QVERIFY(m_api->user_phone().isEmpty());
        QVERIFY(!m_api->is_cache_valid());
        QVERIFY(!QFile::exists(m_dir.filePath("user_session.cfg")));
        QVERIFY(!AtomicFile::exists(m_dir.filePath("merchant_profile_cache.json")));
        QVERIFY(!m_api->check_auto_login());
    }

    // The limit of 1 second is measured on a manual clock: nothing may end at 999 ms, and one more
    // millisecond must end the request.
    void aRequestWithoutAnswerEndsAtTheTimeLimit()
    {
        DeploymentSettings settings = m_sandbox.settings();
        settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = 1;
        QTemporaryDir dir;
        ManualClock clock;
        ApiManager api(settings,
            DataFolder(dir.path()),
            &m_platform,
            ApiManager::Channels { new NetworkHttpChannel(&m_network, nullptr, &clock),
                new NetworkHttpChannel(&m_network, nullptr, &clock),
                new NetworkHttpChannel(&m_network, nullptr, &clock) },
            nullptr);
        m_sandbox.fault({ { "target", "login" }, { "no_answer", true }, { "times", 1 } });
        // The log already holds earlier logins, so the new one is recognised by the count going
        // up.
        const qsizetype loginsBefore = m_sandbox.requestsFor(QStringLiteral("login")).size();
        QSignalSpy login(&api, &ApiManager::login_finished);
        api.login_merchant(DemoMerchants::PHONE_SHOP.phone,
            DemoMerchants::PHONE_SHOP.password,
            DemoMerchants::PHONE_SHOP.countryCode);
        // The request must have reached the sandbox before the clock moves, or the advance could
        // happen before the limit has started to run.
        QTRY_VERIFY(m_sandbox.requestsFor(QStringLiteral("login")).size() > loginsBefore);
        clock.advance(999);
        QVERIFY(neverWithin(50, [&login] { return !login.isEmpty(); }));
        clock.advance(1);
        // The manual clock decides when the limit is reached, but the signal still travels through
        // the real event loop; the 5000 ms here is only patience for that.
        QTRY_COMPARE_WITH_TIMEOUT(login.count(), 1, 5000);
        QCOMPARE(login.at(0).at(1).toString(), QStringLiteral("انتهى وقت الطلب: خوادم Kavora-AI عليها ضغط حالياً"));
    }

    // Relies on nothing listening on port 1 of the local machine, so the connection is refused at
    // once and the transport text is shown in place of a status text.
    void aClosedPortIsACannotConnect()
    {
        DeploymentSettings settings = m_sandbox.settings();
        settings.N8N_BASE_URL = QStringLiteral("http://127.0.0.1:1/webhook/rudeviviz");
        QTemporaryDir dir;
        ApiManager api(settings, DataFolder(dir.path()), &m_platform, &m_network);
        QSignalSpy login(&api, &ApiManager::login_finished);
        api.login_merchant(DemoMerchants::PHONE_SHOP.phone,
            DemoMerchants::PHONE_SHOP.password,
            DemoMerchants::PHONE_SHOP.countryCode);
        QTRY_COMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(1).toString(),
            QStringLiteral("فشل الاتصال: تأكد من تشغيل الإنترنت أو أن خادم Kavora-AI يعمل"));
    }
};

QTEST_GUILESS_MAIN(ApiRoutesTest)
#include "tst_apiroutes.moc"
