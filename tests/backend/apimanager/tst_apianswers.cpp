/*
 * Feeds prepared answers to an ApiManager through fake channels and checks the signals, messages
 * and stored state that result. Most tests make a fresh ApiFixture, start a request, answer it
 * with respond() and then compare. Tests of local checks also look at the channel's list of sent
 * requests, which must stay empty when input is refused before sending. The picture decoding and
 * boundary tests call static functions directly and need no fixture.
 */
#include "apifixture.h"
#include "failuremessages.h"
#include "jsonread.h"
#include "multipartbody.h"
#include "testpictures.h"

#include <QSignalSpy>
#include <QTest>

// How each answer is read: success tests, defaults, texts and the state that follows.
class ApiAnswersTest : public QObject {
    Q_OBJECT

    static QByteArray pngBase64() { return TestPictures::encoded("PNG", Qt::white, { 21, 21 }).toBase64(); }

private slots:
    // An answer without any text must give the route's own default message, while one with an
    // "error" or "message" text must give that text. The rows leave out the route, which the test
    // adds.
    void refusalsCarryTheAnswerTextOrTheDefault_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("login default") << "login" << QByteArray("{}") << "الحساب غير مسجل أو كلمة المرور خاطئة";
        QTest::newRow("login error") << "login" << QByteArray(R"({"error":"محظور"})") << "محظور";
        QTest::newRow("register default") << "register" << QByteArray("{}") << "رقم الهاتف مسجل مسبقاً!";
        QTest::newRow("register message") << "register" << QByteArray(R"({"message":"لا"})") << "لا";
        QTest::newRow("otp default") << "request-otp" << QByteArray("{}") << "فشل إرسال رمز OTP.";
        QTest::newRow("otp message") << "request-otp" << QByteArray(R"({"message":"انتظر"})") << "انتظر";
        // A success flag alone does not verify a code: this answer is still reported with the
        // default failure text.
        QTest::newRow("otp success flag is not status")
            << "verify-otp" << QByteArray(R"({"success":true})") << "فشل التحقق من رمز OTP.";
        QTest::newRow("add-instantiate default") << "add-instantiate" << QByteArray("{}") << "فشل طلب التفعيل";
        QTest::newRow("refresh-qr default") << "refresh-qr" << QByteArray("{}") << "حدث خطأ غير معروف في السيرفر.";
        QTest::newRow("employee default") << "employee-toggle" << QByteArray("{}") << "فشل في تغيير حالة الموظف الذكي";
        QTest::newRow("employee message") << "employee-toggle" << QByteArray(R"({"message":"لا رصيد"})") << "لا رصيد";
        QTest::newRow("recharge default") << "recharge-request" << QByteArray("{}") << "";
    }

    void refusalsCarryTheAnswerTextOrTheDefault()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        ApiFixture fixture;
        // A starting value that no row expects, so a missing signal fails the comparison even
        // where the expected message is empty.
        QString seen = QStringLiteral("<none>");
        ApiManager *api = fixture.api.get();
        // Routes report through different signals, so all of them write to the same variable and
        // one comparison serves each row. The last signal to arrive wins.
        connect(api, &ApiManager::login_finished, this, [&seen](bool, const QString &m) { seen = m; });
        connect(api, &ApiManager::otp_request_completed, this, [&seen](bool, const QString &m) { seen = m; });
        connect(api, &ApiManager::otp_verification_completed, this, [&seen](bool, const QString &m) { seen = m; });
        connect(api, &ApiManager::qr_code_failed, this, [&seen](const QString &m) { seen = m; });
        connect(api, &ApiManager::employee_action_finished, this, [&seen](bool, const QString &m) { seen = m; });
        connect(api, &ApiManager::recharge_requested, this, [&seen](bool, const QString &m) { seen = m; });
        fixture.send(route);
        // Fake answers name the route they belong to, so it is put into the parsed object before
        // the answer is written out again.
        auto body = JsonRead::parseObject(answer);
        (*body)["route"] = route.toStdString();
        fixture.main->respond(0, 200, JsonRead::dump(*body));
        QCOMPARE(seen, message);
    }

    void oneTimeCodeRoutesCheckLocally_data()
    {
        // 0 is request_otp, 1 is request_otp_to_login, 2 is verify_otp with a code and 3 is
        // verify_otp with an empty code.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("five digits") << 0 << "77712"
                                     << ""
                                     << "رمز الدولة أو رقم الهاتف غير صالح.";
        QTest::newRow("empty password") << 1 << "777123456"
                                        << ""
                                        << "كلمة المرور مطلوبة.";
        // Nine characters long, as a good number is here, and with a password given, so the blank
        // is the only reason to refuse it.
        QTest::newRow("blank in phone") << 1 << "777 12345"
                                        << "pw"
                                        << "رمز الدولة أو رقم الهاتف غير صالح.";
        QTest::newRow("verify bad phone") << 2 << "+"
                                          << ""
                                          << "البيانات المدخلة غير مكتملة أو غير صالحة.";
        QTest::newRow("verify empty code") << 3 << "777123456"
                                           << ""
                                           << "البيانات المدخلة غير مكتملة أو غير صالحة.";
    }

    void oneTimeCodeRoutesCheckLocally()
    {
        QFETCH(int, operation);
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, message);
        ApiFixture fixture;
        QSignalSpy requested(fixture.api.get(), &ApiManager::otp_request_completed);
        QSignalSpy verified(fixture.api.get(), &ApiManager::otp_verification_completed);
        if (operation == 0)
            fixture.api->request_otp("967", phone);
        else if (operation == 1)
            fixture.api->request_otp_to_login(phone, "967", password);
        else
            fixture.api->verify_otp("967", phone, operation == 3 ? QString() : QStringLiteral("123456"));
        // Operations 0 and 1 report on the request signal, 2 and 3 on the verification signal.
        QSignalSpy &spy = operation < 2 ? requested : verified;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(0).at(1).toString(), message);
        // The refusal is given without a request: nothing may have reached the main channel.
        QVERIFY(fixture.main->sent.isEmpty());
    }

    void qrDecoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decodes");
        const QString png = QString::fromLatin1(pngBase64());
        QTest::newRow("plain") << png << true;
        QTest::newRow("data url") << "data:image/png;base64," + png << true;
        // Breaks the text after 10 and after 30 characters, so the decoder has to skip white space
        // inside the data and not only around it.
        QTest::newRow("line breaks and blanks")
            << png.left(10) + "\r\n " + png.mid(10, 20) + "\n" + png.mid(30) << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("bad base64") << "@@@not base64@@@" << false;
        // The base64 itself is valid here, unlike in the row before; it is the decoded bytes that
        // are no picture.
        QTest::newRow("not a png") << QString::fromLatin1(QByteArray("GIF89a not really").toBase64()) << false;
    }

    void qrDecoding()
    {
        QFETCH(QString, text);
        QFETCH(bool, decodes);
        // A null image is how the decoder reports failure, so the test needs no signal or error
        // text.
        QCOMPARE(!ApiManager::_create_texture_from_base64(text).isNull(), decodes);
    }

    // Two answers run one after the other on the same manager, because the second part depends on
    // the pairing code that the first one left behind.
    void linkingAnswers()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        QSignalSpy received(&api, &ApiManager::registration_qr_received);
        QSignalSpy failed(&api, &ApiManager::qr_code_failed);
        api.request_add_instantiate();
        fixture.main->respond(0,
            200,
            "{\"route\":\"add-instantiate\",\"success\":true,\"qr_base64\":\"\",\"pairing_code\":\"AB12CD34\",\"is_"
            "first\":false}");
        QCOMPARE(received.count(), 1);
        // An empty picture is no failure when a pairing code comes with it: the signal still
        // fires, with a null image beside the code.
        QVERIFY(received.at(0).at(0).value<QImage>().isNull());
        QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("AB12CD34"));
        QVERIFY(!api.is_first());

        api.refresh_whatsapp_qr();
        // Checked before the answer arrives: asking for a new picture already drops the earlier
        // code AB12CD34, so it cannot be taken for the new one.
        QVERIFY(api.current_pairing_code().isEmpty());
        fixture.main->respond(0,
            200,
            "{\"route\":\"refresh-qr\",\"success\":true,\"qr_base64\":\"bm90IGEgcG5n\",\"pairing_code\":\"\"}");
        // A picture text that is present but cannot be decoded does fail, with a message made
        // locally, even though the answer reports success.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("فشل في تحويل بيانات الصورة محلياً."));
    }

    void checkAuthActsOnlyOn200()
    {
        ApiFixture fixture;
        QSignalSpy linked(fixture.api.get(), &ApiManager::whatsapp_connected_successfully);
        QSignalSpy unlinked(fixture.api.get(), &ApiManager::whatsapp_disconnected);
        fixture.api->check_whatsapp_auth_status();
        // The body says connected, but with status 201 neither signal may fire. The same route
        // with status 200 is then acted on.
        fixture.main->respond(0, 201, R"({"route":"check-auth","success":true,"is_connected":true})");
        QCOMPARE(linked.count() + unlinked.count(), 0);
        fixture.api->check_whatsapp_auth_status();
        fixture.main->respond(0, 200, R"({"route":"check-auth","success":true,"is_connected":false})");
        QCOMPARE(unlinked.count(), 1);
    }

    void signInWithAnUnusableSessionFails_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("login without session id") << "login" << QByteArray(R"({"phone":"777123456","sector":"cars"})");
        QTest::newRow("login without phone") << "login" << QByteArray(R"({"session_id":"attacker"})");
        // The id is a JSON number, not text, and must not be converted into a usable session id.
        QTest::newRow("login with a numeric session id") << "login" << QByteArray(R"({"phone":"1","session_id":5})");
        QTest::newRow("register without session id") << "register" << QByteArray(R"({"phone":"777123456"})");

        // What a hostile backend could have the app store and send again with every later request.
        const QByteArray huge(50 * 1024 * 1024, '7');
        // Joins the values into JSON text without escaping them, so a row must supply them already
        // escaped. The two characters \n in a row become a real line break only when the answer is
        // parsed.
        const auto answer = [](const QByteArray &phone,
                                const QByteArray &sessionId,
                                const QByteArray &sector,
                                const QByteArray &countryCode) {
            return "{\"phone\":\"" + phone + "\",\"session_id\":\"" + sessionId + "\",\"sector\":\"" + sector
                + "\",\"country_code\":\"" + countryCode + "\"}";
        };
        struct Row {
            const char *name;
            QByteArray phone, sessionId, sector, countryCode;
        };
        // Each row spoils one field and keeps the other three acceptable, so a refusal can only
        // come from the field in its name. Keep to this when adding rows.
        const Row rows[] = {
            { "a 50 MB phone", huge, "sess-1", "cars", "967" },
            { "a phone with a letter", "77712345x", "sess-1", "cars", "967" },
            { "a phone of five digits", "77712", "sess-1", "cars", "967" },
            { "a 50 MB session id", "777123456", huge, "cars", "967" },
            { "a session id one past the bound",
                "777123456",
                QByteArray(MerchantSession::MAX_TOKEN_LENGTH + 1, 'a'),
                "cars",
                "967" },
            { "a session id with a line break", "777123456", "s\\n[auth]\\nphone=\\\"1\\\"", "cars", "967" },
            { "a session id with a blank", "777123456", "sess 1", "cars", "967" },
            { "a session id with a control character", "777123456", "sess\\u0001", "cars", "967" },
            { "a session id in Arabic letters", "777123456", "جلسة", "cars", "967" },
            { "a 50 MB sector", "777123456", "sess-1", huge, "967" },
            { "a sector with a line break", "777123456", "sess-1", "cars\\nx=1", "967" },
            { "a 50 MB country code", "777123456", "sess-1", "cars", huge },
            { "a country code of letters", "777123456", "sess-1", "cars", "abc" },
        };
        // The 13 rows run for both routes, which gives 26 cases besides the four above, since
        // signing in and registering must apply the same checks.
        for (const char *route : { "login", "register" }) {
            for (const Row &row : rows)
                QTest::addRow("%s with %s", route, row.name)
                    << route << answer(row.phone, row.sessionId, row.sector, row.countryCode);
        }
    }

    // A success that opens no usable session is no success: nothing is stored, the old session stays.
    void signInWithAnUnusableSessionFails()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, answer);
        ApiFixture fixture;
        QSignalSpy login(fixture.api.get(), &ApiManager::login_finished);
        fixture.send(route);
        // Success is set to true for every row, so the refusal has to come from the session fields
        // and not from the answer's own verdict.
        auto body = JsonRead::parseObject(answer);
        (*body)["route"] = route.toStdString();
        (*body)["success"] = true;
        fixture.main->respond(0, 200, JsonRead::dump(*body));
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.at(0).at(0).toBool(), false);
        QCOMPARE(login.at(0).at(1).toString(), FailureMessages::malformedAnswer());
        // "s-1" is the session that the fixture opened before the refused answer.
        QCOMPARE(fixture.api->session_id(), QStringLiteral("s-1"));
        // Auto login must still succeed and give the same id, so the refused sign-in has neither
        // removed nor replaced the session it relies on.
        QVERIFY(fixture.api->check_auto_login());
        QCOMPARE(fixture.api->session_id(), QStringLiteral("s-1"));
    }

    // Three loads run on one manager, and each checks what the earlier ones left in the cache, so
    // their order matters.
    void loadAnswers()
    {
        ApiFixture fixture;
        ApiManager &api = *fixture.api;
        api.fetch_all_data_to_cache(true);
        fixture.main->respond(0,
            200,
            R"({"route":"products-get","success":true,"logo_url":"files.test/logo.png","merchant_profile":{"address":"صنعاء","management_phone":"7"}})");
        QCOMPARE(api.store_logo_url(), QStringLiteral("files.test/logo.png"));
        QVERIFY(api.is_updated());

        api.fetch_all_data_to_cache(true);
        fixture.main->respond(0,
            200,
            "{\"route\":\"products-get\",\"success\":true,\"logo_url\":\"\",\"remaining_chats\":\"12.9\"}");
        // An empty logo address does not wipe the one from the load before.
        QCOMPARE(api.store_logo_url(), QStringLiteral("files.test/logo.png"));
        // The count arrives as the text "12.9"; it is read as a number and cut to 12, not rounded
        // to 13.
        QCOMPARE(api.cache_remaining_chats(), 12);

        QSignalSpy data(&api, &ApiManager::global_data_updated);
        api.fetch_all_data_to_cache(true);
        fixture.main->respond(0, 200, R"({"route":"products-get","remaining_chats":99})");
        // An answer without a success flag counts as failed. The signal still fires once, with
        // false, the 99 is ignored and the cache keeps 12 and stays valid.
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toBool(), false);
        QCOMPARE(api.cache_remaining_chats(), 12);
        QVERIFY(api.is_cache_valid());
    }

    void logoutAnswerAlwaysSignsOut()
    {
        ApiFixture fixture;
        QSignalSpy logout(fixture.api.get(), &ApiManager::logout_finished);
        fixture.api->logout_merchant();
        fixture.main->respond(0, 200, R"({"route":"logout","success":false})");
        // The signal passes on the refusal as it came, yet the session is gone on this side and
        // auto login finds nothing to resume.
        QCOMPARE(logout.at(0).at(0).toBool(), false);
        QVERIFY(fixture.api->session_id().isEmpty());
        QVERIFY(!fixture.api->check_auto_login());
    }

    void uploadBodyIsByteForByte()
    {
        ApiFixture fixture;
        const QString file = fixture.dir.filePath("logo.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The length is given because the data contains a zero byte, where a plain C string would
        // end: 8 bytes of signature, the zero and 5 letters make 14. The literal is split because
        // the b of "bytes" is a hex digit and would otherwise be read as part of the \x00 escape.
        out.write(QByteArray("\x89PNG\r\n\x1a\n\x00"
                             "bytes",
            14));
        out.close();
        fixture.api->upload_image_to_pocketbase(file);
        QCOMPARE(fixture.logo->sent.size(), 1);
        // The expected body is kept as a file and compared whole, so a change to the boundary or
        // the part headers needs a new fixture file as well.
        QFile expected(QStringLiteral(KAVORA_FIXTURES "/logo_upload_body.bin"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(fixture.logo->sent.at(0).body, expected.readAll());
        QCOMPARE(fixture.logo->sent.at(0).url, QUrl("http://backend.test/api/collections/stores/records"));
        // The boundary named here has to be the one used inside the body, or the receiver cannot
        // split the parts.
        QCOMPARE(fixture.logo->sent.at(0).contentType,
            QByteArray("multipart/form-data; boundary=KavoraStoreLogoBoundary7f3a9c2e5b8d1f46a0"));
    }

    void boundaryNeverOccursInTheBytes()
    {
        const QByteArray preferred = "KavoraProductImageBoundary4e8b2d6a9c1f73b5";
        // Puts the preferred boundary in the middle of the data, which forces boundaryFor to
        // choose another.
        const QByteArray bytes = "prefix" + preferred + "suffix";
        const QByteArray boundary = MultipartBody::boundaryFor(preferred, bytes);
        QVERIFY(!bytes.contains(boundary));
        QVERIFY(boundary.size() >= 32);
        // Without a clash the preferred boundary comes back unchanged, which keeps request bodies
        // predictable enough to compare.
        QCOMPARE(MultipartBody::boundaryFor(preferred, "plain bytes"), preferred);
    }

    // Each part of the answer becomes a segment of the picture's address: a part missing, or one
    // that would climb out of the file store's files or add a query, fails the upload.
    void uploadAnswerWithoutPlainPartsFails_data()
    {
        QTest::addColumn<QString>("collectionId");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fileName");
        // Each row has one bad part and two plain ones, so it shows that this part is checked.
        QTest::newRow("no id") << "c1"
                               << ""
                               << "a.png";
        QTest::newRow("climbing file name") << "c1"
                                            << "r1"
                                            << "../../../dev/outbox";
        QTest::newRow("climbing id") << "c1"
                                     << ".."
                                     << "a.png";
        QTest::newRow("slash in the collection") << "c1/../x"
                                                 << "r1"
                                                 << "a.png";
        QTest::newRow("query in the file name") << "c1"
                                                << "r1"
                                                << "a.png?x=1";
        QTest::newRow("fragment in the file name") << "c1"
                                                   << "r1"
                                                   << "a.png#x";
        // There is no literal slash in this name, so looking for "/" alone would let it through;
        // the slash appears only once %2F is decoded.
        QTest::newRow("encoded slash") << "c1"
                                       << "r1"
                                       << "..%2Fa.png";
        QTest::newRow("backslash") << "c1"
                                   << "r1" << QStringLiteral("..") + QChar(u'\\') + QStringLiteral("a.png");
    }

    void uploadAnswerWithoutPlainPartsFails()
    {
        QFETCH(QString, collectionId);
        QFETCH(QString, id);
        QFETCH(QString, fileName);
        ApiFixture fixture;
        const QString file = fixture.dir.filePath("p.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("x");
        out.close();
        QSignalSpy done(fixture.api.get(), &ApiManager::product_action_finished);
        // The picture goes out first on the product channel; the request for the product itself
        // would follow on the main channel.
        fixture.api->add_product_with_chain("a", 1, "{}", file);
        // The status is 200 and the JSON is well formed, so only the parts themselves can make the
        // upload fail.
        fixture.product->respond(0,
            200,
            JsonRead::dump(JsonRead::Json { { "collectionId", collectionId.toStdString() },
                { "id", id.toStdString() },
                { "file", fileName.toStdString() } }));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        // The chain stops at the upload: no product may be sent with an address built from such
        // parts.
        QVERIFY(fixture.main->sent.isEmpty());
    }
};

// Runs on a QCoreApplication without a GUI; QImage works without one, so the picture tests need no
// display.
QTEST_GUILESS_MAIN(ApiAnswersTest)
#include "tst_apianswers.moc"
