/*
 * Plays overlapping requests on fake channels, first on the bare request queue and then through a
 * manager with separate channels for the main webhook, logo uploads and product pictures. The
 * tests answer each channel by hand, which lets them choose which of several open requests ends
 * first. The main channel carries one request at a time and queues the rest, while an upload
 * starts at once on its own channel and queues its follow-up on the main one when it ends. The
 * last two slots check the limits the manager sets on each channel.
 */
#include "apifixture.h"
#include "failuremessages.h"
#include "jsonread.h"
#include "requestqueue.h"
#include "testsettings.h"

#include <QSignalSpy>
#include <QTest>

// Requests that overlap: the queue's order, a logout that ends the old session's traffic, and
// operations started while another of their kind is out.
class ApiTrafficTest : public QObject {
    Q_OBJECT

    static QString picture(ApiFixture &fixture, const QString &name, const QByteArray &bytes)
    {
        QString path = fixture.dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

    // A body that does not parse gives an empty route, so a comparison fails cleanly and does not
    // read from an empty optional.
    static QString routeOf(const FakeHttpChannel::Sent &sent)
    {
        return JsonRead::text(JsonRead::parseObject(sent.body).value_or(JsonRead::Json::object()), "route", {});
    }

private slots:
    // Request a leaves at once and b waits. Then c is placed in front, which puts it before b but
    // does not interrupt a, so the answer to a sends c.
    void queueKeepsOrderAndHandsBackWhatItDrops()
    {
        FakeHttpChannel channel;
        RequestQueue queue(&channel, QUrl("http://backend.test/webhook"));
        QStringList answered;
        queue.setAnswerHandler([&answered](const RequestQueue::Request &request, int, int, const QByteArray &) {
            answered << QString::fromStdString(request.route);
        });
        QStringList after;
        // The callback records the route and whether it was answered, which shows later that
        // dropped requests never had theirs run.
        const auto request = [&after](const char *route) {
            return RequestQueue::Request { route, { { "route", route } }, {}, [&after, route](bool answered) {
                                              after << QStringLiteral("%1 %2").arg(route).arg(answered);
                                          } };
        };
        queue.post(request("a"));
        queue.post(request("b"));
        queue.post(request("c"), RequestQueue::Place::Front);
        QCOMPARE(channel.sent.size(), 1);
        channel.respond(0, 200, "{}");
        QCOMPARE(answered, QStringList { "a" });
        QVERIFY(routeOf(channel.sent.at(1)) == u"c");

        // The request in flight, c, is handed back first and the waiting b after it. Their
        // callbacks are not run by the queue, so ending those waits is left to the caller.
        const auto dropped = queue.cancelAll();
        QCOMPARE(dropped.size(), std::size_t(2));
        QCOMPARE(dropped.at(0).route, std::string("c"));
        QCOMPARE(dropped.at(1).route, std::string("b"));
        QCOMPARE(channel.aborted, 1);
        QVERIFY(queue.isIdle());
        // Nothing answers a dropped request, and the channel takes the next one at once.
        channel.respond(0, 200, "{}");
        QCOMPARE(answered, QStringList { "a" });
        queue.post(request("d"));
        // The three sent are a, c and d; b was dropped before its turn.
        QCOMPARE(channel.sent.size(), 3);
        QCOMPARE(after, QStringList { "a 1" });
    }

    void aRequestTheChannelRefusesFailsOnceLater()
    {
        FakeHttpChannel channel;
        RequestQueue queue(&channel, QUrl("http://backend.test/webhook"));
        QList<int> results;
        queue.setAnswerHandler(
            [&results](const RequestQueue::Request &, int result, int, const QByteArray &) { results << result; });
        // Occupies the channel behind the queue's back. The queue believes it is idle, tries to
        // send and is refused.
        channel.post(QUrl("http://elsewhere.test"), {}, {});
        queue.post({ "a", {}, {}, {} });
        // The failure must not arrive inside post, where a caller might not yet be ready for it;
        // it comes once from the event loop.
        QVERIFY(results.isEmpty());
        QTRY_COMPARE(results, QList<int> { FailureMessages::RequestFailed });
    }

    // Opens work on all three channels before logging out: a load in flight with a toggle queued
    // behind it, a logo upload and a product picture upload.
    void logoutEndsTheOldSessionsTraffic()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy data(&api, &ApiManager::global_data_updated);
        QSignalSpy employee(&api, &ApiManager::employee_action_finished);
        QSignalSpy logo(&api, &ApiManager::logo_upload_finished);
        QSignalSpy product(&api, &ApiManager::product_action_finished);
        QSignalSpy login(&api, &ApiManager::login_finished);

        api.fetch_all_data_to_cache(true);
        api.toggle_employee(true);
        api.upload_image_to_pocketbase(picture(fixture, "logo.jpg", "logo"));
        api.add_product_with_chain("هاتف", 10, "{}", picture(fixture, "p.jpg", "picture"));
        QCOMPARE(fixture.main->sent.size(), 1);

        api.logout();
        QCOMPARE(fixture.main->aborted, 1);
        QCOMPARE(fixture.logo->aborted, 1);
        QCOMPARE(fixture.product->aborted, 1);
        // Each wait ends once with false, including the toggle that was never sent. The login
        // signal also tells that the session ended.
        for (QSignalSpy *spy : { &data, &employee, &logo, &product, &login }) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->at(0).at(0).toBool(), false);
        }
        QCOMPARE(login.at(0).at(1).toString(), FailureMessages::sessionEnded());

        // The old answers come too late: nothing of the old merchant comes back.
        fixture.main->respond(0,
            200,
            R"({"route":"products-get","success":true,"business_name":"old","logo_url":"http:\/\/old\/logo.png","merchant_profile":{"address":"old"}})");
        fixture.logo->respond(0, 200, R"({"collectionId":"c","id":"r","logo":"a.png"})");
        QVERIFY(!api.is_cache_valid());
        QVERIFY(api.store_logo_url().isEmpty());
        QVERIFY(!fixture.folder().exists(DataFolder::PROFILE_CACHE_FILE));
        // Still 1, so neither the queued toggle nor a follow-up to the late logo answer went out
        // after the logout.
        QCOMPARE(fixture.main->sent.size(), 1);

        // The next merchant's requests go out at once, with their own session.
        fixture.signIn("777000111", "s-2", "networks");
        api.toggle_employee(false);
        QCOMPARE(fixture.main->sent.size(), 2);
        QVERIFY(fixture.main->sent.at(1).body.contains("s-2"));
        // Still 1: the new toggle is unanswered, and the old one is not reported a second time.
        QCOMPARE(employee.count(), 1);
    }

    // The backend accepted the product, but the logout cuts off the reload its signal was waiting
    // for, so the wait ends with false. A reload that merely fails would still report success.
    void aLogoutDuringAProductReloadEndsTheProductWaitAsAFailure()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy product(&api, &ApiManager::product_action_finished);
        api.add_product("هاتف", 10, "{}", {});
        fixture.main->respond(0, 200, R"({"route":"product-add","success":true})");
        QCOMPARE(routeOf(fixture.main->sent.at(1)), QStringLiteral("products-get"));
        api.logout();
        QCOMPARE(product.count(), 1);
        QCOMPARE(product.at(0).at(0).toBool(), false);
    }

    // The first product's name, price and details are kept until its upload ends. The second call
    // must be refused without overwriting them, or the first picture would be saved under the
    // second product.
    void aSecondProductWhileAPictureUploadsIsRefusedUntouched()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy product(&api, &ApiManager::product_action_finished);
        api.add_product_with_chain("الأول", 10, R"({"a":1})", picture(fixture, "first.jpg", "first"));
        api.add_product_with_chain("الثاني", 20, R"({"b":2})", picture(fixture, "second.jpg", "second"));
        QCOMPARE(product.count(), 1);
        QCOMPARE(product.at(0).at(0).toBool(), false);
        QCOMPARE(fixture.product->sent.size(), 1);

        fixture.product->respond(0, 200, R"({"collectionId":"c1","id":"r1","file":"first.png"})");
        const auto sent = JsonRead::parseObject(fixture.main->sent.at(0).body);
        QCOMPARE(JsonRead::text(*sent, "product_name", {}), QStringLiteral("الأول"));
        QCOMPARE(JsonRead::real(*sent, "price", 0), 10.0);
        QCOMPARE(JsonRead::text(*sent, "details", {}), QString::fromLatin1(R"({"a":1})"));
        // The address is put together from the upload's answer: collection c1, record r1 and file
        // first.png after the api/files path.
        QCOMPARE(JsonRead::text(*sent, "image_url", {}),
            QStringLiteral("http://backend.test/api/files/c1/r1/first.png"));
    }

    // Follows two logo uploads whose announcements overlap, to show that each result carries its
    // own address.
    void eachLogoAnswerBelongsToItsOwnUpload()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy logo(&api, &ApiManager::logo_upload_finished);
        const QString file = picture(fixture, "logo.jpg", "logo");

        api.upload_image_to_pocketbase(file);
        api.upload_image_to_pocketbase(file);
        // The second call came while the first upload was still out, so it was refused at once and
        // never reached the channel.
        QCOMPARE(logo.count(), 1);
        QCOMPARE(logo.at(0).at(0).toBool(), false);
        QCOMPARE(fixture.logo->sent.size(), 1);

        // The first address is announced; a second upload overlaps its announcement.
        fixture.logo->respond(0, 200, R"({"collectionId":"c","id":"r1","logo":"first.png"})");
        // The toggle queues behind the first logo-update, and the second logo-update queues behind
        // the toggle. Both addresses are therefore known while the first announcement is still
        // unanswered.
        api.toggle_employee(true);
        api.upload_image_to_pocketbase(file);
        fixture.logo->respond(0, 200, R"({"collectionId":"c","id":"r2","logo":"second.png"})");
        fixture.main->respond(0, 200, R"({"route":"logo-update","success":true})");
        fixture.main->respond(0, 200, R"({"route":"employee-toggle","success":true})");
        QVERIFY(fixture.main->sent.at(2).body.contains("second.png"));
        fixture.main->respond(0, 200, R"({"route":"logo-update","success":false})");

        QCOMPARE(logo.count(), 3);
        QCOMPARE(logo.at(1).at(0).toBool(), true);
        // The first result must name first.png although second.png is already known. The refused
        // second announcement then leaves the accepted first address in place.
        QCOMPARE(logo.at(1).at(1).toString(), QStringLiteral("http://backend.test/api/files/c/r1/first.png"));
        QCOMPARE(logo.at(2).at(0).toBool(), false);
        QCOMPARE(api.store_logo_url(), QStringLiteral("http://backend.test/api/files/c/r1/first.png"));
    }

    // A slow upload may take longer than 5 seconds as long as data keeps moving, so uploads have
    // no total limit. The main webhook has a total limit of 5000 ms.
    void uploadsAreLimitedByProgressAndTheMainWebhookByTime()
    {
        ApiFixture fixture;
        QCOMPARE(fixture.main->timeLimitMs, 5000);
        QCOMPARE(fixture.logo->timeLimitMs, 0);
        QCOMPARE(fixture.logo->noProgressLimitMs, 5000);
        QCOMPARE(fixture.product->noProgressLimitMs, 5000);
        QVERIFY(fixture.logo->bodyLimitBytes > 0 && fixture.logo->bodyLimitBytes <= 8 * 1024 * 1024);
    }

    void aTimeLimitOfZeroSetsNone()
    {
        DeploymentSettings settings = TestSettings::at(QStringLiteral("http://backend.test"));
        settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = 0;
        auto *main = new FakeHttpChannel;
        auto *logo = new FakeHttpChannel;
        auto *product = new FakeHttpChannel;
        // Starts from a value the manager would not set, so the 0 checked below proves that it
        // wrote the limit and did not just leave a default.
        main->setTimeLimitMs(-1);
        QTemporaryDir dir;
        ApiManager api(settings, DataFolder(dir.path()), nullptr, { main, logo, product }, nullptr);
        QCOMPARE(main->timeLimitMs, 0);
        QCOMPARE(logo->noProgressLimitMs, 0);
        QCOMPARE(product->noProgressLimitMs, 0);
    }
};

QTEST_GUILESS_MAIN(ApiTrafficTest)
#include "tst_apitraffic.moc"
