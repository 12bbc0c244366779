/*
 * Runs the sandbox executable as a child process and checks what it answers over HTTP: the webhook
 * routes, file store, assistant, developer pages, fault injection, and its conduct under hostile
 * connections. init starts a fresh process before each case and cleanup stops it and searches its
 * log for secrets; a test that needs other arguments calls stop and then start itself. start
 * learns the port from the line the process prints, and send uses that port for each blocking
 * request, with route and merchantChat built on top of it. The process, its port and the collected
 * log are shared through members.
 */
#include "demomerchants.h"
#include "passwordhasher.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {
using DemoMerchants::FURNITURE_SHOP;
using DemoMerchants::HONEY_SHOP;
using DemoMerchants::NETWORK;
using DemoMerchants::PHONE_SHOP;
using DemoMerchants::SHOWROOM;

// start writes it into the deployment file and route adds it to each request. Some raw bodies in
// the data rows spell it out, so they have to change along with it.
const QString secretToken = "test-secret-token";
// Given to the sandbox as its link delay. The linking test also measures against it, so it must be
// long enough for a request to finish before the link comes up.
constexpr int linkDelayMs = 300;

QByteArray pictureBytes(Qt::GlobalColor colour, const char *format)
{
    return TestPictures::encoded(format, colour, { 16, 12 });
}

QByteArray jsonBody(const QJsonObject &fields) { return QJsonDocument(fields).toJson(QJsonDocument::Compact); }

// A status of 0 means that no HTTP answer arrived. json() gives an empty object for a body that
// isn't a JSON object, so a missing key then fails the comparison and crashes nothing.
struct Reply {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};
}

// Starts the real sandbox executable on a free port and talks to it over HTTP, as the app does.
class TestSandbox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function, and around each data row of one, so no
    // case inherits another's running sandbox.
    void init();
    void cleanup();

    void rejectsRequestsItCannotServe_data();
    void rejectsRequestsItCannotServe();
    void registersThroughTheOneTimeCode();
    void signsInThroughTheOneTimeCode();
    void limitsWrongCodeAttempts();
    void answersTheStoreDataOfEachSeededMerchant();
    void seedsTheDigestsOfThePublishedDemoSecrets();
    void addsAndDeletesProductsWithinTheAllowance();
    void keepsEachSectorsCatalogueWithItsColumns();
    void seedsCataloguesInTheShapesTheListReads();
    void refusesDataRoutesWithoutTheMerchantsSession_data();
    void refusesDataRoutesWithoutTheMerchantsSession();
    void switchesTheEmployeeOnlyWithChatsLeft();
    void acceptsOneRechargeRequestPerPaymentReference();
    void storesAndServesUploadedFiles();
    void refusesUploadsItCannotStore_data();
    void refusesUploadsItCannotStore();
    void linksWhatsAppAfterTheDelay();
    void appliesFaultsBeforeTheRoute();
    void recordsRequestsMaskedAndBounded();
    void closesIdleAndTricklingConnections();
    void keepsServingARealClientUnderAttack_data();
    void keepsServingARealClientUnderAttack();
    void refusesMalformedHeadsAtOnce_data();
    void refusesMalformedHeadsAtOnce();
    void survivesDeepNestingAndKeepsServing();
    void limitsCodeRequestsPerPhone();
    void servesOthersWhileAPasswordIsHashed();
    void keepsStateInTheDatabaseFileAndResets();
    void resetsOnlyAfterAChange();
    void refusesCommandLinesItCannotRun_data();
    void refusesCommandLinesItCannotRun();
    void registersPushTokens();
    void servesConversationsOfManyCustomers();
    void keepsTheViewersSwitchAndAttractionMessage();
    void refusesConversationRequestsItCannotServe_data();
    void refusesConversationRequestsItCannotServe();
    void savedProfileCompletesTheStoreData();
    void answersTheAssistantWithEveryMessageKind();
    void assistantHonoursFaults();

private:
    bool start(const QStringList &extraArguments = {});
    bool stop();
    Reply send(const QByteArray &method,
        const QString &path,
        const QByteArray &body = {},
        const QByteArray &contentType = "application/json",
        int timeoutMs = 5000);
    Reply route(const QString &name, QJsonObject fields = {});
    Reply merchantChat(const QJsonObject &request);
    QJsonObject demoSession(const DemoMerchant &merchant = PHONE_SHOP) const;
    QJsonObject sessionFields(const QString &phone, const QString &session, const QString &sector) const;
    QString uploadProductPicture(const QString &phone);
    QString lastCodeFor(const QString &phone);
    QByteArray serverLog();
    QByteArray sandboxStatus(const QByteArray &field) const;
    qint64 sandboxCpuMs() const;
    qint64 probeWithinASecond() const;
    std::vector<std::unique_ptr<QTcpSocket>> openConnections(int count) const;

    // One folder for the whole run. A database file that one test leaves in it is still there for
    // a later test.
    QTemporaryDir m_folder;
    // Null while no sandbox is up; stop deletes it.
    QProcess *m_process = nullptr;
    QNetworkAccessManager m_network;
    // Set by start. The system picks the port, so a restart usually changes it and an address
    // built earlier no longer fits.
    quint16 m_port = 0;
    // Collects the error output over every restart within a case, until cleanup has searched it.
    QByteArray m_serverLog;
    // When set, the sandbox is started with this many file descriptors at most.
    rlim_t m_descriptorLimit = 0;
};

void TestSandbox::init()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(start());
}

void TestSandbox::cleanup()
{
    // Passwords and token that the tests send, to be looked for in the log. A test that brings in
    // another secret has to be added here to be covered.
    QList<QByteArray> secrets { secretToken.toUtf8(), QByteArray(PHONE_SHOP.password), QByteArray("Sidr2024") };
    // The one-time codes it "sends" are shown on its outbox page alone.
    if (m_process && m_process->state() == QProcess::Running) {
        // Must happen while the process still runs, as the codes are asked from it over HTTP. Each
        // is searched for with the text put before it here, so the same digits elsewhere in the
        // log don't count.
        for (const auto &entry : QJsonDocument::fromJson(send("GET", "/dev/outbox.json").body).array())
            secrets << "هو: " + entry.toObject()["code"].toString().toUtf8();
    }
    serverLog();
    // A sandbox that does not end by itself with exit code 0 fails the case, even if its own
    // checks passed.
    QVERIFY(stop());
    // Otherwise the next case would start its sandbox with the low descriptor limit too.
    m_descriptorLimit = 0;
    // The log never holds a secret: not the shared token, not a password, not a one-time code.
    for (const QByteArray &secret : secrets)
        QVERIFY2(!m_serverLog.contains(secret), secret.constData());
    m_serverLog.clear();
}

// Answers false at the first step that fails. The process object stays in m_process in that case,
// so stop can still clear it away.
bool TestSandbox::start(const QStringList &extraArguments)
{
    const QString deploymentPath = m_folder.filePath("deployment.json");
    QFile deployment(deploymentPath);
    if (!deployment.open(QIODevice::WriteOnly))
        return false;
    deployment.write(QJsonDocument(QJsonObject { { "N8N_BASE_URL", "http://127.0.0.1:9/webhook/rudeviviz" },
                                       { "POCKETBASE_URL", "http://127.0.0.1:9" },
                                       { "SECRET_TOKEN", secretToken } })
                         .toJson());
    // Closing writes the buffered text out, so the file is complete before the child reads it.
    deployment.close();

    m_process = new QProcess(this);
    // Keeps the announcement on standard output apart from the log on standard error, which is
    // read separately.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    if (m_descriptorLimit != 0) {
        // Runs in the child between fork and exec, so the limit binds the sandbox and leaves the
        // test's own sockets alone.
        m_process->setChildProcessModifier([limit = m_descriptorLimit] {
            const rlimit descriptors { limit, limit };
            setrlimit(RLIMIT_NOFILE, &descriptors);
        });
    }
    // Port 0 lets the system choose a free one, so runs side by side don't collide. The extra
    // arguments come last.
    m_process->start(KAVORA_SANDBOX_BINARY,
        QStringList { "--deployment", deploymentPath, "--port", "0", "--link-delay-ms", QString::number(linkDelayMs) }
            + extraArguments);
    if (!m_process->waitForStarted(5000))
        return false;
    static const QRegularExpression announcement("^kavora-sandbox listening on http://127\\.0\\.0\\.1:(\\d+)$");
    QElapsedTimer waited;
    waited.start();
    // Waits until a whole line is there, since output may arrive in pieces. After ten seconds the
    // line read is empty, doesn't match, and start fails.
    while (!m_process->canReadLine() && waited.elapsed() < 10000)
        m_process->waitForReadyRead(100);
    const auto match = announcement.match(QString::fromUtf8(m_process->readLine()).trimmed());
    if (!match.hasMatch())
        return false;
    // toUShort answers 0 for a number out of range, which counts as a failed start.
    m_port = match.captured(1).toUShort();
    return m_port != 0;
}

// True when there was nothing to stop or when the process ended normally with code 0 within five
// seconds of being asked. Safe to call twice, since m_process is null afterwards.
bool TestSandbox::stop()
{
    if (!m_process)
        return true;
    // On Unix this sends SIGTERM, so the sandbox has to handle that signal to leave with code 0.
    m_process->terminate();
    const bool stopped = m_process->waitForFinished(5000);
    // The rest of the log has to be taken before the process object is deleted below.
    m_serverLog += m_process->readAllStandardError();
    const bool clean = stopped && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    // The verdict is already fixed at this point; killing only makes sure no process is left
    // behind.
    if (!stopped)
        m_process->kill();
    m_process->waitForFinished(1000);
    delete m_process;
    m_process = nullptr;
    return clean;
}

// Sends one request and blocks until it is answered, fails or times out. The wait runs an event
// loop, so timers, sockets and other replies of the test go on meanwhile.
Reply TestSandbox::send(const QByteArray &method,
    const QString &path,
    const QByteArray &body,
    const QByteArray &contentType,
    int timeoutMs)
{
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // When this runs out, the reply is aborted with OperationCanceledError and no status, which is
    // how the tests recognise a request left unanswered.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // An aborted reply is no longer open, so its body is taken as empty instead of being read.
    Reply result { reply->error(),
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
        reply->isOpen() ? reply->readAll() : QByteArray() };
    reply->deleteLater();
    return result;
}

// Takes the fields by value because it adds to them. A "route" or "secret_token" already among
// them is overwritten, so a test for a wrong token has to call send itself.
Reply TestSandbox::route(const QString &name, QJsonObject fields)
{
    fields.insert("route", name);
    fields.insert("secret_token", secretToken);
    return send("POST", "/webhook/rudeviviz", QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

// This endpoint gets no shared token; the tests name the store by putting a session id into
// store_id.
Reply TestSandbox::merchantChat(const QJsonObject &request)
{
    return send("POST", "/webhook/devovar_merchant_chat", QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// The seeded merchants have fixed session ids, so a test can act as one of them without signing
// in.
QJsonObject TestSandbox::demoSession(const DemoMerchant &merchant) const
{
    return sessionFields(merchant.phone, merchant.sessionId, merchant.sector);
}

// The number goes under both user_phone and phone, so the same fields serve all the routes the
// tests call.
QJsonObject TestSandbox::sessionFields(const QString &phone, const QString &session, const QString &sector) const
{
    return { { "session_id", session }, { "user_phone", phone }, { "phone", phone }, { "sector", sector } };
}

// Uploads a picture to the file store as the app does and answers its public address.
QString TestSandbox::uploadProductPicture(const QString &phone)
{
    const QByteArray jpeg = pictureBytes(Qt::darkYellow, "JPEG");
    // A multipart body by hand with "b" as the boundary: a blank line ends each part's headers, a
    // line break precedes each delimiter, and the last delimiter carries two more dashes.
    const QByteArray body = "--b\r\nContent-Disposition: form-data; name=\"merchant_phone\"\r\n\r\n" + phone.toUtf8()
        + "\r\n--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"temp_product_image.jpg\""
          "\r\nContent-Type: image/jpeg\r\n\r\n"
        + jpeg + "\r\n--b--\r\n";
    const QJsonObject record
        = send("POST", "/api/collections/products_images/records", body, "multipart/form-data; boundary=b").json();
    // The first arg call fills %1 with the port, and the second fills the other three in a single
    // pass.
    return QString("http://127.0.0.1:%1/api/files/%2/%3/%4")
        .arg(m_port)
        .arg(record["collectionId"].toString(), record["id"].toString(), record["file"].toString());
}

QByteArray TestSandbox::serverLog()
{
    // Takes only what has already come through the pipe and does not wait, so a line just written
    // may be missing. Callers that need it retry.
    if (m_process)
        m_serverLog += m_process->readAllStandardError();
    return m_serverLog;
}

// Goes through the whole outbox and keeps the last match, which is the newest code as long as the
// outbox lists codes in the order sent. Empty when the phone has none.
QString TestSandbox::lastCodeFor(const QString &phone)
{
    const QJsonArray outbox = QJsonDocument::fromJson(send("GET", "/dev/outbox.json").body).array();
    QString code;
    for (const auto &entry : outbox) {
        if (entry.toObject()["phone"].toString() == phone)
            code = entry.toObject()["code"].toString();
    }
    return code;
}

void TestSandbox::rejectsRequestsItCannotServe_data()
{
    // Token faults give 403, an unknown route with the right token 404, and a body that is no JSON
    // object 400.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // The route exists and the phone is a seeded one, so the token alone is what gets refused.
    QTest::newRow("wrong token") << jsonBody(
        { { "route", "login" }, { "secret_token", "guess" }, { "phone", PHONE_SHOP.phone } })
                                 << 403;
    QTest::newRow("no token") << jsonBody({ { "route", "products-get" }, { "session_id", PHONE_SHOP.sessionId } })
                              << 403;
    QTest::newRow("unknown route") << QByteArray(R"({"route":"products-list","secret_token":"test-secret-token"})")
                                   << 404;
    QTest::newRow("not JSON") << QByteArray("route=login&secret_token=test-secret-token") << 400;
    QTest::newRow("JSON but no object") << QByteArray(R"(["login"])") << 400;
}

void TestSandbox::rejectsRequestsItCannotServe()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const Reply reply = send("POST", "/webhook/rudeviviz", body);
    QCOMPARE(reply.status, status);
    // Refusals keep the shape of an answer: JSON with success false and a text that can be shown.
    QVERIFY(reply.contentType.startsWith("application/json"));
    QCOMPARE(reply.json()["success"], QJsonValue(false));
    QVERIFY(!reply.json()["error"].toString().isEmpty());
}

// Follows one new number from asking for a code to signing in, and tries each step a second time
// where a repeat must be refused.
void TestSandbox::registersThroughTheOneTimeCode()
{
    const QJsonObject phone { { "phone_number", "771234567" }, { "country_code", "967" } };
    Reply reply = route("request-otp", phone);
    QCOMPARE(reply.json()["status"], QJsonValue("success"));
    QCOMPARE(reply.json()["route"], QJsonValue("request-otp"));
    const QString code = lastCodeFor("771234567");
    QVERIFY(QRegularExpression("^\\d{6}$").match(code).hasMatch());
    // The log comes through a pipe and may lag behind the HTTP answer, hence the retry. It may
    // show that a message went out, but not the code.
    QTRY_VERIFY(serverLog().contains("[simulated WhatsApp → +967 771234567]"));
    QVERIFY(!serverLog().contains(code.toUtf8()));

    QJsonObject verify = phone;
    // Picks a code that is certainly wrong, whatever the real one happens to be.
    verify["otp_code"] = code == "000000" ? "111111" : "000000";
    QCOMPARE(route("verify-otp", verify).json()["status"], QJsonValue("error"));
    // The right code still works after one wrong try.
    verify["otp_code"] = code;
    reply = route("verify-otp", verify);
    QCOMPARE(reply.json()["status"], QJsonValue("success"));
    // This route reports through "status" alone; "success" belongs to other routes.
    QVERIFY(!reply.json().contains("success"));
    // The code was used up by the check before, so the same one is refused now.
    QCOMPARE(route("verify-otp", verify).json()["status"], QJsonValue("error"));

    const QJsonObject registration { { "owner_name", "سعيد الحداد" },
        { "business_name", "عسل الجبل" },
        { "sector", "honey" },
        { "phone", "771234567" },
        { "password", "Sidr2024" },
        { "question_index", 2 },
        { "security_answer", "عصيد" },
        { "country_code", "967" } };
    reply = route("register", registration);
    QJsonObject answer = reply.json();
    QCOMPARE(answer["success"], QJsonValue(true));
    QCOMPARE(answer["phone"], QJsonValue("771234567"));
    QCOMPARE(answer["sector"], QJsonValue("honey"));
    // A new account is marked as first; signing in to a seeded one gives false in the next test.
    QCOMPARE(answer["is_first"], QJsonValue(true));
    QCOMPARE(answer["country_code"], QJsonValue("967"));
    const QString session = answer["session_id"].toString();
    QVERIFY(!session.isEmpty());

    // The same registration again is refused with this exact text, and the number can no longer
    // ask for a registration code either.
    answer = route("register", registration).json();
    QCOMPARE(answer["success"], QJsonValue(false));
    QCOMPARE(answer["error"], QJsonValue("رقم الهاتف مسجل مسبقاً!"));
    QCOMPARE(route("request-otp", phone).json()["status"], QJsonValue("error"));

    // The session from registering works without a separate sign-in, and the new store starts
    // empty under its business name.
    answer = route("products-get", sessionFields("771234567", session, "phones")).json();
    QCOMPARE(answer["success"], QJsonValue(true));
    QCOMPARE(answer["products"].toArray().size(), 0);
    QCOMPARE(answer["business_name"], QJsonValue("عسل الجبل"));

    answer = route("login", { { "phone", "771234567" }, { "country_code", "967" }, { "password", "Sidr2024" } }).json();
    QCOMPARE(answer["success"], QJsonValue(true));
    // Signing in opens a new session and does not hand out the one from registration.
    QVERIFY(answer["session_id"].toString() != session);
}

void TestSandbox::signsInThroughTheOneTimeCode()
{
    QJsonObject request { { "phone_number", PHONE_SHOP.phone },
        { "country_code", PHONE_SHOP.countryCode },
        { "password", "wrong1" } };
    // A wrong password is refused before any code goes out, so the outbox stays empty for this
    // phone.
    Reply reply = route("request-otp-login", request);
    QCOMPARE(reply.json()["status"], QJsonValue("error"));
    QVERIFY(!reply.json()["message"].toString().isEmpty());
    QVERIFY(lastCodeFor(PHONE_SHOP.phone).isEmpty());

    request["password"] = PHONE_SHOP.password;
    QCOMPARE(route("request-otp-login", request).json()["status"], QJsonValue("success"));
    const QString first = lastCodeFor(PHONE_SHOP.phone);
    QVERIFY(!first.isEmpty());
    // The code modal's resend goes through the registration route, without the password.
    QCOMPARE(route("request-otp", { { "phone_number", PHONE_SHOP.phone }, { "country_code", PHONE_SHOP.countryCode } })
                 .json()["status"],
        QJsonValue("success"));
    // The number belongs to a registered account, for which request-otp fails in the test above;
    // here it follows an accepted sign-in request and succeeds.
    const QString resent = lastCodeFor(PHONE_SHOP.phone);
    QCOMPARE(route("verify-otp",
                 { { "phone_number", PHONE_SHOP.phone },
                     { "country_code", PHONE_SHOP.countryCode },
                     { "otp_code", resent } })
                 .json()["status"],
        QJsonValue("success"));

    QJsonObject answer = route("login",
        { { "phone", PHONE_SHOP.phone },
            { "country_code", PHONE_SHOP.countryCode },
            { "password", PHONE_SHOP.password } })
                             .json();
    QCOMPARE(answer["route"], QJsonValue("login"));
    QCOMPARE(answer["success"], QJsonValue(true));
    QCOMPARE(answer["phone"], QJsonValue(PHONE_SHOP.phone));
    QCOMPARE(answer["sector"], QJsonValue("phones"));
    QCOMPARE(answer["is_first"], QJsonValue(false));
    QCOMPARE(answer["country_code"], QJsonValue(PHONE_SHOP.countryCode));
    QCOMPARE(answer["is_connected"], QJsonValue(true));
    const QString session = answer["session_id"].toString();
    // A lower bound on the length only; the form of the id is left open.
    QVERIFY(session.size() >= 16);
    QCOMPARE(route("products-get", sessionFields(PHONE_SHOP.phone, session, PHONE_SHOP.sector)).json()["success"],
        QJsonValue(true));

    // Logging out ends exactly this session: the same id is refused right after it, while the
    // seeded session of the same merchant goes on working.
    QCOMPARE(route("logout", sessionFields(PHONE_SHOP.phone, session, PHONE_SHOP.sector)).json()["success"],
        QJsonValue(true));
    QCOMPARE(route("products-get", sessionFields(PHONE_SHOP.phone, session, PHONE_SHOP.sector)).json()["success"],
        QJsonValue(false));
    // Another device's session outlives this logout.
    QCOMPARE(route("products-get", demoSession()).json()["success"], QJsonValue(true));

    // One thing is wrong in each: the password, the country code, the phone. All three are refused
    // with a text.
    for (const auto &[phone, code, password] : { std::tuple { PHONE_SHOP.phone, PHONE_SHOP.countryCode, "demo12345" },
             std::tuple { PHONE_SHOP.phone, "966", PHONE_SHOP.password },
             std::tuple { "777999999", PHONE_SHOP.countryCode, PHONE_SHOP.password } }) {
        answer = route("login", { { "phone", phone }, { "country_code", code }, { "password", password } }).json();
        QCOMPARE(answer["success"], QJsonValue(false));
        QVERIFY(!answer["error"].toString().isEmpty());
    }
}

void TestSandbox::limitsWrongCodeAttempts()
{
    const QJsonObject phone { { "phone_number", "770000222" }, { "country_code", "967" } };
    QCOMPARE(route("request-otp", phone).json()["status"], QJsonValue("success"));
    const QString code = lastCodeFor("770000222");
    // Again a code that is sure to differ from the real one.
    const QString wrong = code == "123456" ? "654321" : "123456";
    // Five wrong tries use up the code, so the right one, sent afterwards, must fail as well.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QJsonObject verify = phone;
        verify["otp_code"] = wrong;
        QCOMPARE(route("verify-otp", verify).json()["status"], QJsonValue("error"));
    }
    QJsonObject verify = phone;
    verify["otp_code"] = code;
    const QJsonObject answer = route("verify-otp", verify).json();
    QCOMPARE(answer["status"], QJsonValue("error"));
    QVERIFY(!answer["message"].toString().isEmpty());
    // A code counts only for the phone it was sent to; this second number never asked for one.
    QCOMPARE(route("verify-otp", { { "phone_number", "770000333" }, { "country_code", "967" }, { "otp_code", code } })
                 .json()["status"],
        QJsonValue("error"));
}

void TestSandbox::answersTheStoreDataOfEachSeededMerchant()
{
    QJsonObject shop = route("products-get", demoSession()).json();
    QCOMPARE(shop["route"], QJsonValue("products-get"));
    QCOMPARE(shop["success"], QJsonValue(true));
    const QJsonArray products = shop["products"].toArray();
    QCOMPARE(products.size(), 8);
    // Enough records for the log to load in three batches, in each of the layouts the bot's sheets use.
    const QJsonArray complaints = shop["complaints"].toArray();
    const QJsonArray orders = shop["orders"].toArray();
    QCOMPARE(complaints.size(), 7);
    QCOMPARE(orders.size(), 24);
    // Collects which of the three record layouts occur: data under "fields", under "attributes",
    // or at the top level. The set has to hold all three, so seeding that drops a layout fails
    // here.
    QSet<QString> layouts;
    for (const QJsonArray &records : { complaints, orders }) {
        for (const auto &value : records) {
            const QJsonObject record = value.toObject();
            layouts << (record["fields"].isObject()   ? "fields"
                    : record["attributes"].isObject() ? "attributes"
                                                      : "top");
        }
    }
    QCOMPARE(layouts, (QSet<QString> { "fields", "attributes", "top" }));
    // The numbers from here on mirror the demo data and have to change with it.
    QCOMPARE(shop["employee_status"], QJsonValue(true));
    QCOMPARE(shop["business_name"], QJsonValue("متجر النور للهواتف"));
    QCOMPARE(shop["package_expiry"], QJsonValue("2027-03-31"));
    QCOMPARE(shop["remaining_chats"], QJsonValue(340));
    QCOMPARE(shop["total_chats_all_time"], QJsonValue(1000));
    QCOMPARE(shop["total_products"], QJsonValue(8));
    QCOMPARE(shop["max_products_allowed"], QJsonValue(50));
    const QJsonObject profile = shop["merchant_profile"].toObject();
    QVERIFY(!profile["address"].toString().trimmed().isEmpty());
    QVERIFY(!profile["management_phone"].toString().trimmed().isEmpty());

    int underFields = 0;
    for (const auto &value : products) {
        const QJsonObject record = value.toObject();
        // Records carry their number under "id" or "ID", and it must be a JSON number, not text.
        QVERIFY(record["id"].isDouble() || record["ID"].isDouble());
        const QJsonObject data = record.contains("fields") ? record["fields"].toObject() : record;
        underFields += record.contains("fields");
        QVERIFY(!data["phone_model"].toString().isEmpty());
    }
    // Adding the bool counts the nested records. Both forms must occur, so neither none nor all of
    // the eight may be nested.
    QVERIFY(underFields > 0 && underFields < products.size());

    // The address is absolute, but send adds host and port itself, so only the path is passed on.
    const Reply logo = send("GET", QUrl(shop["logo_url"].toString()).path());
    QCOMPARE(logo.status, 200);
    QCOMPARE(logo.contentType, QByteArray("image/png"));

    // The network shop is the bare case: no products, no records, the employee switched off and a
    // profile without an address.
    QJsonObject network = route("products-get", demoSession(NETWORK)).json();
    QCOMPARE(network["success"], QJsonValue(true));
    QCOMPARE(network["products"].toArray().size(), 0);
    QCOMPARE(network["employee_status"], QJsonValue(false));
    QCOMPARE(network["business_name"], QJsonValue("شبكة السحاب"));
    QVERIFY(network["merchant_profile"].toObject()["address"].toString().isEmpty());
    QVERIFY(network["complaints"].toArray().isEmpty());
    QVERIFY(network["orders"].toArray().isEmpty());

    const QJsonObject showroom = route("products-get", demoSession(SHOWROOM)).json();
    QCOMPARE(showroom["complaints"].toArray().size(), 1);
    QCOMPARE(showroom["orders"].toArray().size(), 2);
}

// The demo data carries each account's digests, worked out ahead so a reset hashes nothing; they must be those of
// the secrets the sandbox's README publishes, and the secrets themselves stay out of the data.
void TestSandbox::seedsTheDigestsOfThePublishedDemoSecrets()
{
    // Per phone, the password and the security answer whose digests the demo data must hold.
    const QHash<QString, std::pair<QString, QString>> published {
        { PHONE_SHOP.phone, { PHONE_SHOP.password, "مدرسة الثورة" } },
        { NETWORK.phone, { NETWORK.password, "سلتة" } },
        { SHOWROOM.phone, { SHOWROOM.password, "عدن" } },
        { HONEY_SHOP.phone, { HONEY_SHOP.password, "دوعن" } },
        { FURNITURE_SHOP.phone, { FURNITURE_SHOP.password, "بنت الصحن" } },
    };
    // Read from the Qt resources built into the test, not from a file on disk.
    QFile file(":/demodata.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(!data.contains(PHONE_SHOP.password));
    const QJsonArray accounts = QJsonDocument::fromJson(data).object()["merchants"].toArray();
    // Equal counts, together with the lookup of each phone below, catch both a missing account and
    // an extra one.
    QCOMPARE(accounts.size(), published.size());

    // The two lists run in parallel: entry i of the work is compared with stored digest i.
    QList<PasswordHasher::Work> work;
    QList<QByteArray> stored;
    for (const auto &entry : accounts) {
        const QJsonObject account = entry.toObject();
        const QString phone = account["phone"].toString();
        QVERIFY2(published.contains(phone), qPrintable(phone));
        const auto &[password, answer] = published[phone];
        for (const auto &[key, secret] :
            { std::pair { "password", password }, std::pair { "security_answer", answer } }) {
            // A secret written as plain text would be a JSON string and fail here, before any
            // digest is worked out.
            QVERIFY(account[key].isObject());
            const QJsonObject digest = account[key].toObject();
            // The salt is stored as hex and hashed as raw bytes; the last member is left empty for
            // the digest.
            work.append({ secret, QByteArray::fromHex(digest["salt"].toString().toLatin1()), {} });
            stored.append(digest["digest"].toString().toLatin1());
        }
    }
    // The results must come back in the order given, since they are matched by index below.
    work = PasswordHasher::digestAllAtOnce(work);
    for (qsizetype i = 0; i < work.size(); ++i)
        QCOMPARE(work[i].digest.toHex(), stored[i]);
}

void TestSandbox::addsAndDeletesProductsWithinTheAllowance()
{
    // The sector's own columns travel as JSON inside a text field, not as a nested object.
    const QString details = R"({"card_description":"صالح 30 يوماً","card_name":"باقة 10 جيجا","card_praice":"1500"})";
    QJsonObject add = demoSession(NETWORK);
    add["sector"] = "networks";
    add["product_name"] = "باقة 10 جيجا";
    add["price"] = 1500.0;
    add["details"] = details;
    add["image_url"] = "";
    QCOMPARE(route("product-add", add).json()["success"], QJsonValue(true));

    QJsonArray products = route("products-get", demoSession(NETWORK)).json()["products"].toArray();
    QCOMPARE(products.size(), 1);
    const QJsonObject record = products.first().toObject();
    // The same details come back twice: unpacked into columns under "fields", and as the untouched
    // text.
    QCOMPARE(record["fields"].toObject()["card_name"], QJsonValue("باقة 10 جيجا"));
    QCOMPARE(record["details"], QJsonValue(details));
    const int id = record["id"].toInt();
    // The id must lie above 8, the number of products seeded for the phone shop.
    QVERIFY(id > 8);

    // Another merchant's session cannot delete it.
    QCOMPARE(
        route("product-delete", { { "session_id", PHONE_SHOP.sessionId }, { "product_id", id } }).json()["success"],
        QJsonValue(false));
    // The owner's delete works once; repeating it finds nothing and fails.
    QCOMPARE(route("product-delete", { { "session_id", NETWORK.sessionId }, { "product_id", id } }).json()["success"],
        QJsonValue(true));
    QCOMPARE(route("product-delete", { { "session_id", NETWORK.sessionId }, { "product_id", id } }).json()["success"],
        QJsonValue(false));

    // The catalogue is empty again after the delete, so twenty additions fill the allowance and
    // the next one is refused with a text.
    for (int i = 0; i < 20; ++i) {
        add["product_name"] = QString("كرت %1").arg(i);
        add["details"] = "{}";
        QCOMPARE(route("product-add", add).json()["success"], QJsonValue(true));
    }
    const QJsonObject refused = route("product-add", add).json();
    QCOMPARE(refused["success"], QJsonValue(false));
    QVERIFY(!refused["error"].toString().isEmpty());
    // Still twenty, so the refused product left nothing behind.
    products = route("products-get", demoSession(NETWORK)).json()["products"].toArray();
    QCOMPARE(products.size(), 20);
    // A product added without sector columns keeps the name and price it was sent with.
    QCOMPARE(products.last().toObject()["fields"].toObject()["product_name"], QJsonValue("كرت 19"));
    // Comes back as a number here, since it was taken from the price field and not from a text
    // column.
    QCOMPARE(products.last().toObject()["fields"].toObject()["price"], QJsonValue(1500));
}

void TestSandbox::keepsEachSectorsCatalogueWithItsColumns()
{
    // The picture has to be uploaded first, because the product only carries its address.
    const QString address = uploadProductPicture(SHOWROOM.phone);
    QVERIFY(address.contains("/api/files/"));
    // What the add-product form sends for a car with only its name and price filled in.
    const QString details = R"({"brand_model":"مرسيدس C200 2023","currency":"ر.س","description":"","mileage":"",)"
                            R"("price":"210000 ر.س","year":""})";
    QJsonObject add = demoSession(SHOWROOM);
    add["product_name"] = "مرسيدس C200 2023";
    add["price"] = 210000.0;
    add["details"] = details;
    add["image_url"] = address;
    QCOMPARE(route("product-add", add).json()["success"], QJsonValue(true));

    const QJsonObject answer = route("products-get", demoSession(SHOWROOM)).json();
    const QJsonArray cars = answer["products"].toArray();
    // The showroom's five seeded cars and the new one.
    QCOMPARE(cars.size(), 6);
    QCOMPARE(answer["total_products"], QJsonValue(6));
    const QJsonObject added = cars.last().toObject();
    QVERIFY(added["id"].isDouble());
    QCOMPARE(added["details"], QJsonValue(details));
    const QJsonObject fields = added["fields"].toObject();
    // QJsonObject lists its keys in sorted order, so the expected list is sorted too. It holds the
    // six columns of the details, the empty ones included, and image_url.
    QCOMPARE(fields.keys(),
        (QStringList { "brand_model", "currency", "description", "image_url", "mileage", "price", "year" }));
    // The column keeps the text with its currency; the plain number 210000 sent as price does not
    // replace it.
    QCOMPARE(fields["price"], QJsonValue("210000 ر.س"));
    QCOMPARE(fields["image_url"], QJsonValue(address));
    const Reply picture = send("GET", QUrl(address).path());
    QCOMPARE(picture.status, 200);
    QCOMPARE(picture.contentType, QByteArray("image/jpeg"));

    // Another sector's catalogue of the same merchant is a different one.
    QJsonObject other = sessionFields(SHOWROOM.phone, SHOWROOM.sessionId, "honey");
    // The same session and phone with another sector see an empty catalogue, so sector and
    // merchant together select the products.
    QCOMPARE(route("products-get", other).json()["products"].toArray().size(), 0);
    // The id is real, but it belongs to the cars and can't be deleted through the honey catalogue.
    other["product_id"] = added["id"];
    QCOMPARE(route("product-delete", other).json()["success"], QJsonValue(false));
    // A sector the backend does not know falls back to the merchant's own.
    QCOMPARE(route("products-get", sessionFields(SHOWROOM.phone, SHOWROOM.sessionId, "شبكات"))
                 .json()["products"]
                 .toArray()
                 .size(),
        6);
}

void TestSandbox::seedsCataloguesInTheShapesTheListReads()
{
    const QJsonArray honey = route("products-get", demoSession(HONEY_SHOP)).json()["products"].toArray();
    QVERIFY(honey.size() >= 4);
    // Three spellings that the honey records have to contain between them. Each flag is raised by
    // any one record, so the order of the records doesn't matter.
    bool capitalised = false;
    bool perKilo = false;
    bool pictureList = false;
    for (const auto &value : honey) {
        const QJsonObject record = value.toObject();
        const QJsonObject data = record.contains("fields") ? record["fields"].toObject() : record;
        capitalised |= data.contains("Product_Name") && record["ID"].isDouble();
        perKilo |= !data["price per kg"].toString().isEmpty();
        // The picture column comes in two spellings, and the capital one is preferred when
        // present.
        const QString image = data.contains("IMAGE_URL") ? data["IMAGE_URL"].toString() : data["image_url"].toString();
        // A field can hold several pictures as a JSON list written as text, which then starts with
        // a bracket and a quote.
        pictureList |= image.startsWith("[\"http");
        // Every picture the catalogue names is served by the file store.
        static const QRegularExpression addresses("http://127\\.0\\.0\\.1:\\d+(/api/files/[^\"\\]]+)");
        // Visits each address in the field, single or listed, and takes only its path, up to the
        // closing quote or bracket.
        for (const auto &match : addresses.globalMatch(image)) {
            const Reply picture = send("GET", match.captured(1));
            QCOMPARE(picture.status, 200);
            QVERIFY(picture.contentType.startsWith("image/"));
        }
    }
    QVERIFY(capitalised && perKilo && pictureList);

    const QJsonObject furniture = route("products-get", demoSession(FURNITURE_SHOP)).json();
    // This shop is seeded exactly at its allowance.
    QCOMPARE(furniture["total_products"], furniture["max_products_allowed"]);
}

void TestSandbox::refusesDataRoutesWithoutTheMerchantsSession_data()
{
    QTest::addColumn<QString>("routeName");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("phone");
    // Ten routes with three bad sessions each make thirty rows.
    for (const char *name : { "products-get",
             "product-add",
             "merchant-profile-update",
             "recharge-request",
             "employee-toggle",
             "logo-update",
             "logout",
             "add-instantiate",
             "refresh-qr",
             "check-auth" }) {
        QTest::newRow(QByteArray(name) + ", unknown session") << name << "sess-unknown" << PHONE_SHOP.phone;
        // The session is real but belongs to the phone shop, while the phone is the network
        // shop's; the two have to agree.
        QTest::newRow(QByteArray(name) + ", another merchant's phone") << name << PHONE_SHOP.sessionId << NETWORK.phone;
        QTest::newRow(QByteArray(name) + ", no session") << name << "" << PHONE_SHOP.phone;
    }
}

void TestSandbox::refusesDataRoutesWithoutTheMerchantsSession()
{
    QFETCH(QString, routeName);
    QFETCH(QString, session);
    QFETCH(QString, phone);
    // One body serves all the routes, so it mixes fields that different routes take.
    const QJsonObject answer = route(routeName,
        { { "session_id", session },
            { "user_phone", phone },
            { "phone", phone },
            { "product_name", "x" },
            { "price", 1 },
            { "employee_status", false },
            { "transaction_id", "T1" },
            { "network_name", "jeeb" },
            { "logo_url", "http://127.0.0.1/x.png" } })
                                   .json();
    // Even a refusal names the route it answers.
    QCOMPARE(answer["route"], QJsonValue(routeName));
    QCOMPARE(answer["success"], QJsonValue(false));
    QVERIFY(!answer["error"].toString().isEmpty());
}

void TestSandbox::switchesTheEmployeeOnlyWithChatsLeft()
{
    // The phone shop has chats left in the demo data, so its switch goes through and shows in the
    // store data.
    QJsonObject toggle = demoSession();
    toggle["user_sector"] = "phones";
    toggle["employee_status"] = false;
    QCOMPARE(route("employee-toggle", toggle).json()["success"], QJsonValue(true));
    QCOMPARE(route("products-get", demoSession()).json()["employee_status"], QJsonValue(false));

    QJsonObject network = demoSession(NETWORK);
    network["employee_status"] = true;
    // The network shop asks to switch on, is refused with a message, and its store data still says
    // off.
    const QJsonObject refused = route("employee-toggle", network).json();
    QCOMPARE(refused["success"], QJsonValue(false));
    QVERIFY(!refused["message"].toString().isEmpty());
    QCOMPARE(route("products-get", demoSession(NETWORK)).json()["employee_status"], QJsonValue(false));
}

void TestSandbox::storesAndServesUploadedFiles()
{
    // Bytes are appended after the end of the image that look like a delimiter. The upload must
    // keep them, since only the exact boundary may split the body.
    QByteArray png = pictureBytes(Qt::darkCyan, "PNG");
    // The boundary ends in dashes and the bytes contain CRLF, which a naive split would cut.
    png += "\r\n--not-the-boundary\r\n";
    // The closing delimiter is the boundary plus two dashes, so a parser that looks for dashes
    // alone would stop at the wrong place.
    const QByteArray boundary = "Kv0r4--Logo--";
    const QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"merchant_phone\"\r\n\r\n"
        + PHONE_SHOP.phone + "\r\n--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"logo\"; filename=\"store_logo.png\"\r\n"
          "Content-Type: image/png\r\n\r\n"
        + png + "\r\n--" + boundary + "--\r\n";
    const Reply upload
        = send("POST", "/api/collections/stores/records", body, "multipart/form-data; boundary=" + boundary);
    QCOMPARE(upload.status, 200);
    const QJsonObject record = upload.json();
    QCOMPARE(record["collectionName"], QJsonValue("stores"));
    QCOMPARE(record["merchant_phone"], QJsonValue(PHONE_SHOP.phone));
    QCOMPARE(record["id"].toString().size(), 15);
    QVERIFY(record["logo"].toString().endsWith(".png"));
    QVERIFY(record.contains("created") && record.contains("updated"));

    // The file's address is made of the collection id, the record id and the stored file name.
    const QString path = "/api/files/" + record["collectionId"].toString() + "/" + record["id"].toString() + "/"
        + record["logo"].toString();
    const Reply file = send("GET", path);
    QCOMPARE(file.status, 200);
    QCOMPARE(file.contentType, QByteArray("image/png"));
    // Byte for byte the same, so the store neither re-encodes nor trims.
    QCOMPARE(file.body, png);
    // A single extra character in the name must give 404, so the whole name counts and not just
    // the record.
    QCOMPARE(send("GET", path + "x").status, 404);

    const QString address = QString("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    QJsonObject logo = demoSession();
    logo["logo_url"] = address;
    // Only the address is stored with the merchant, and the store data gives it back unchanged.
    QCOMPARE(route("logo-update", logo).json()["success"], QJsonValue(true));
    QCOMPARE(route("products-get", demoSession()).json()["logo_url"], QJsonValue(address));

    // A second collection gets an id of its own, stable for the run.
    const QByteArray productBody = QByteArray("--b\r\nContent-Disposition: form-data; name=\"merchant_phone\"\r\n\r\n")
        + PHONE_SHOP.phone
        + "\r\n--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"product_image.png\""
          "\r\nContent-Type: image/png\r\n\r\n"
        + png + "\r\n--b--\r\n";
    const QJsonObject first
        = send("POST", "/api/collections/products_images/records", productBody, "multipart/form-data; boundary=b")
              .json();
    // The same body again with the boundary in quotes, a form HTTP allows and the sandbox must
    // read the same way.
    const QJsonObject second
        = send("POST", "/api/collections/products_images/records", productBody, "multipart/form-data; boundary=\"b\"")
              .json();
    // Two uploads share the collection's id but get different record ids, and another collection
    // has another id.
    QCOMPARE(first["collectionId"], second["collectionId"]);
    QVERIFY(first["collectionId"] != record["collectionId"]);
    QVERIFY(first["id"] != second["id"]);
    QVERIFY(!first["file"].toString().isEmpty());
}

void TestSandbox::refusesUploadsItCannotStore_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    const QByteArray phonePart = QByteArray("--b\r\nContent-Disposition: form-data; name=\"merchant_phone\"\r\n\r\n")
        + PHONE_SHOP.phone + "\r\n";
    // Begins with the signature of a PNG file and goes on with filler, so it is enough to look
    // like a picture.
    const QByteArray logoPart = "--b\r\nContent-Disposition: form-data; name=\"logo\"; filename=\"a.png\"\r\n\r\n"
                                "\x89PNG\r\n\x1a\nrest\r\n";
    QTest::newRow("unknown collection") << "users" << phonePart + logoPart + "--b--\r\n" << 404;
    QTest::newRow("no file part") << "stores" << phonePart + "--b--\r\n" << 400;
    // The part is named "logo", while this collection takes its file under "file".
    QTest::newRow("file under another field") << "products_images" << phonePart + logoPart + "--b--\r\n" << 400;
    QTest::newRow("not a picture") << "stores"
                                   << phonePart
            + "--b\r\nContent-Disposition: form-data; name=\"logo\"; filename=\"a.png\"\r\n\r\nhello\r\n--b--\r\n"
                                   << 400;
    // The closing delimiter is missing, as when an upload breaks off.
    QTest::newRow("unterminated body") << "stores" << phonePart + logoPart << 400;
}

void TestSandbox::refusesUploadsItCannotStore()
{
    QFETCH(QString, collection);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const Reply reply
        = send("POST", "/api/collections/" + collection + "/records", body, "multipart/form-data; boundary=b");
    QCOMPARE(reply.status, status);
    // The file store repeats the status in its JSON body.
    QCOMPARE(reply.json()["code"], QJsonValue(status));
}

void TestSandbox::linksWhatsAppAfterTheDelay()
{
    QJsonObject network = demoSession(NETWORK);
    network["country_code"] = NETWORK.countryCode;
    QCOMPARE(route("check-auth", network).json()["is_connected"], QJsonValue(false));

    QJsonObject answer = route("add-instantiate", network).json();
    QCOMPARE(answer["success"], QJsonValue(true));
    QCOMPARE(answer["is_first"], QJsonValue(false));
    QVERIFY(QRegularExpression("^[A-Z0-9]{8}$").match(answer["pairing_code"].toString()).hasMatch());
    // Here the picture is bare base64, while refresh-qr below sends it as a data address.
    const QImage qr = QImage::fromData(QByteArray::fromBase64(answer["qr_base64"].toString().toLatin1()), "PNG");
    QVERIFY(!qr.isNull());
    QCOMPARE(qr.width(), qr.height());

    // Asked right after linking began, so this holds only while the request takes less than the
    // link delay.
    answer = route("check-auth", network).json();
    QCOMPARE(answer["success"], QJsonValue(true));
    QCOMPARE(answer["is_connected"], QJsonValue(false));
    // The macro evaluates its expression again on each try, so every try sends a new check-auth.
    QTRY_COMPARE_WITH_TIMEOUT(route("check-auth", network).json()["is_connected"], QJsonValue(true), 3000);
    QCOMPARE(
        route("login",
            { { "phone", NETWORK.phone }, { "country_code", NETWORK.countryCode }, { "password", NETWORK.password } })
            .json()["is_first"],
        QJsonValue(false));

    // Cuts the link through a developer page, which the next check must show at once.
    QCOMPARE(send("GET", QStringLiteral("/dev/break?phone=") + NETWORK.phone).status, 200);
    QCOMPARE(route("check-auth", network).json()["is_connected"], QJsonValue(false));
    // A broken link does not heal by itself: it stays broken past the delay a scan takes.
    QVERIFY(!QTest::qWaitFor([&] { return route("check-auth", network).json()["is_connected"] == QJsonValue(true); },
        linkDelayMs + 100));

    // Asking for a new code starts the delay over, after which the store is linked again.
    answer = route("refresh-qr", network).json();
    const QString dataUrl = answer["qr_base64"].toString();
    QVERIFY(dataUrl.startsWith("data:image/png;base64,"));
    // The prefix checked above is 22 characters long; the rest is the base64 text.
    QVERIFY(!QImage::fromData(QByteArray::fromBase64(dataUrl.mid(22).toLatin1()), "PNG").isNull());
    QVERIFY(answer["pairing_code"].toString().size() == 8);
    // is_first comes only with add-instantiate, not with a refresh.
    QVERIFY(!answer.contains("is_first"));
    QTRY_COMPARE_WITH_TIMEOUT(route("check-auth", network).json()["is_connected"], QJsonValue(true), 3000);

    QCOMPARE(send("GET", QStringLiteral("/dev/break?phone=") + NETWORK.phone).status, 200);
    // Links without the delay: the check right after it already says connected. A phone without an
    // account gives 404.
    QCOMPARE(send("GET", QStringLiteral("/dev/link?phone=") + NETWORK.phone).status, 200);
    QCOMPARE(route("check-auth", network).json()["is_connected"], QJsonValue(true));
    QCOMPARE(send("GET", "/dev/link?phone=700000000").status, 404);
}

void TestSandbox::acceptsOneRechargeRequestPerPaymentReference()
{
    // Builds a request that differs only in the merchant and the payment reference, so the
    // reference alone decides the outcomes below.
    const auto recharge = [this](const QJsonObject &session, const QString &transaction) {
        QJsonObject request = session;
        request["sector"] = "phones";
        request["request_type"] = "balance";
        request["package_name"] = "";
        request["chat_count"] = 120;
        request["transaction_id"] = transaction;
        request["network_name"] = "جيب";
        request["max_products_allowed"] = 100;
        request["now_data_count"] = 50;
        request["remaining_chats"] = 340;
        return route("recharge-request", request).json();
    };
    const QJsonObject accepted = recharge(demoSession(), "TX-1001");
    QCOMPARE(accepted["route"], QJsonValue("recharge-request"));
    QCOMPARE(accepted["success"], QJsonValue(true));
    QVERIFY(!accepted["message"].toString().isEmpty());

    // The reference is taken without its surrounding spaces and is unique across merchants: both
    // the shop that used it and the showroom are refused.
    for (const QJsonObject &session : { demoSession(), demoSession(SHOWROOM) }) {
        const QJsonObject refused = recharge(session, "  TX-1001 ");
        QCOMPARE(refused["success"], QJsonValue(false));
        QVERIFY(!refused["message"].toString().isEmpty());
    }
    // Spaces alone count as no reference.
    QCOMPARE(recharge(demoSession(), "   ")["success"], QJsonValue(false));
    QCOMPARE(recharge(demoSession(), "TX-1002")["success"], QJsonValue(true));

    QCOMPARE(
        send("POST",
            "/dev/fault",
            QJsonDocument(QJsonObject { { "target", "recharge-request" }, { "status", 502 }, { "times", 1 } }).toJson())
            .status,
        200);
    QJsonObject request = demoSession();
    request["transaction_id"] = "TX-1003";
    request["network_name"] = "جيب";
    // A request that fails with an injected fault must not use up its reference, so the same one
    // is accepted on the next line.
    QCOMPARE(route("recharge-request", request).status, 502);
    QCOMPARE(recharge(demoSession(), "TX-1003")["success"], QJsonValue(true));
}

void TestSandbox::appliesFaultsBeforeTheRoute()
{
    const auto fault = [this](const QJsonObject &settings) {
        return send("POST", "/dev/fault", QJsonDocument(settings).toJson()).status;
    };
    // With times set to 1, the fault hits one request and the next is served normally.
    QCOMPARE(fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } }), 200);
    QCOMPARE(route("products-get", demoSession()).status, 500);
    QCOMPARE(route("products-get", demoSession()).status, 200);

    QJsonObject add = demoSession();
    add["product_name"] = "منتج لا يصل";
    add["price"] = 10;
    // No count is given here, and the fault is cleared by hand below.
    QCOMPARE(fault({ { "target", "product-add" }, { "no_answer", true } }), 200);
    add["route"] = "product-add";
    add["secret_token"] = secretToken;
    // Sent by hand because route offers no timeout. After 400 ms without an answer the client
    // gives up.
    const Reply lost = send("POST", "/webhook/rudeviviz", QJsonDocument(add).toJson(), "application/json", 400);
    QCOMPARE(lost.error, QNetworkReply::OperationCanceledError);
    QCOMPARE(send("POST", "/dev/fault/clear").status, 200);
    // Still the eight seeded products, so the fault took hold before the product was stored.
    QCOMPARE(route("products-get", demoSession()).json()["products"].toArray().size(), 8);

    QCOMPARE(fault({ { "target", "filestore" }, { "malformed", true } }), 200);
    // The body has no file and would otherwise be refused with 400. The fault comes first and
    // gives a 200 whose body is no JSON.
    const Reply malformed
        = send("POST", "/api/collections/stores/records", "--b--\r\n", "multipart/form-data; boundary=b");
    QCOMPARE(malformed.status, 200);
    QCOMPARE(QJsonDocument::fromJson(malformed.body).isNull(), true);

    // Two delayed answers, then a normal one, show that the count runs down per request.
    QCOMPARE(fault({ { "target", "probe" }, { "delay_ms", 250 }, { "times", 2 } }), 200);
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(send("GET", "/probe").status, 200);
    // Ten milliseconds less than the delay, as room for timers that fire slightly early.
    QVERIFY(elapsed.elapsed() >= 240);
    QCOMPARE(send("GET", "/probe").status, 200);
    elapsed.restart();
    QCOMPARE(send("GET", "/probe").status, 200);
    QVERIFY(elapsed.elapsed() < 240);

    // Faults are checked as well: an unknown target and a count of zero are refused, not ignored.
    QCOMPARE(fault({ { "target", "nowhere" } }), 400);
    QCOMPARE(fault({ { "target", "login" }, { "times", 0 } }), 400);
}

void TestSandbox::recordsRequestsMaskedAndBounded()
{
    // Empties the record so that the entries below can be addressed by index.
    QCOMPARE(send("POST", "/dev/requests/clear").status, 200);
    // The odd number and the unsorted keys are there for the check on the recorded text below.
    const QByteArray body = R"({"secret_token":"wrong","route":"check-auth","price":1.50,"z":1,"a":2})";
    QCOMPARE(send("POST", "/webhook/rudeviviz", body).status, 403);
    QCOMPARE(send("GET", "/probe").status, 200);
    QCOMPARE(send("POST", "/api/collections/stores/records", "--b--\r\n", "multipart/form-data; boundary=b").status,
        400);
    route("login",
        { { "phone", PHONE_SHOP.phone },
            { "country_code", PHONE_SHOP.countryCode },
            { "password", PHONE_SHOP.password } });
    // A body of over 100,000 bytes, for which the record must keep only a summary.
    const QByteArray large = "{\"route\":\"check-auth\",\"pad\":\"" + QByteArray(100000, 'p') + "\"}";
    QCOMPARE(send("POST", "/webhook/rudeviviz", large).status, 403);

    const Reply log = send("GET", "/dev/requests.json");
    QVERIFY(!log.body.contains("wrong"));
    QVERIFY(!log.body.contains(PHONE_SHOP.password));
    QVERIFY(!log.body.contains(secretToken.toUtf8()));
    // Far smaller than the large request alone, so its body was not stored.
    QVERIFY(log.body.size() < 8000);
    const QJsonArray entries = QJsonDocument::fromJson(log.body).array();
    // The five requests sent since the clearing; the calls to the developer pages themselves are
    // not recorded.
    QCOMPARE(entries.size(), 5);
    const QJsonObject refused = entries[0].toObject();
    QCOMPARE(refused["endpoint"], QJsonValue("main"));
    QCOMPARE(refused["route"], QJsonValue("check-auth"));
    QCOMPARE(refused["status"], QJsonValue(403));
    QVERIFY(QDateTime::fromString(refused["time"].toString(), Qt::ISODateWithMs).isValid());
    QCOMPARE(refused["body"].toObject()["secret_token"], QJsonValue("***"));
    // Key order is kept as received.
    QVERIFY(log.body.contains(R"("route":"check-auth","price":1.5,"z":1,"a":2)"));
    QCOMPARE(entries[1].toObject()["endpoint"], QJsonValue("probe"));
    QCOMPARE(entries[2].toObject()["endpoint"], QJsonValue("filestore"));
    QCOMPARE(entries[2].toObject()["route"], QJsonValue("stores"));
    QCOMPARE(entries[2].toObject()["status"], QJsonValue(400));
    const QJsonObject summary = entries[2].toObject()["body"].toObject();
    // The upload's body is seven bytes long. It is recorded as its size and SHA-256, not as its
    // content.
    QCOMPARE(summary["size"], QJsonValue(7));
    QCOMPARE(summary["sha256"].toString(),
        QString::fromLatin1(QCryptographicHash::hash("--b--\r\n", QCryptographicHash::Sha256).toHex()));
    // The password of an accepted sign-in is masked just like the token of a refused one.
    QCOMPARE(entries[3].toObject()["body"].toObject()["password"], QJsonValue("***"));
    QCOMPARE(entries[4].toObject()["body"].toObject()["size"], QJsonValue(large.size()));
}

void TestSandbox::closesIdleAndTricklingConnections()
{
    // Restarted with a limit of 400 ms so that the test need not wait for the default one.
    QVERIFY(stop());
    QVERIFY(start({ "--idle-limit-ms", "400" }));
    QTcpSocket idle;
    QTcpSocket trickling;
    for (QTcpSocket *socket : { &idle, &trickling }) {
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(socket->waitForConnected(2000));
    }
    // The blank line that ends the head is missing, so the sandbox goes on waiting for the rest of
    // this request.
    trickling.write("POST /webhook/rudeviviz HTTP/1.1\r\nHost: x\r\n");
    QElapsedTimer elapsed;
    elapsed.start();
    // One socket never sent a byte and the other sent half a head. Both have to be closed by the
    // sandbox.
    QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QAbstractSocket::UnconnectedState, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(trickling.state(), QAbstractSocket::UnconnectedState, 5000);
    QVERIFY(elapsed.elapsed() < 4000);
    // Closing the two must not have harmed the service for others.
    QCOMPARE(send("GET", "/probe").status, 200);
}

// What the operating system says of the running sandbox (Linux).
QByteArray TestSandbox::sandboxStatus(const QByteArray &field) const
{
    QFile status(QString("/proc/%1/status").arg(m_process->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The value can carry a unit, as in "5120 kB", so callers that want a number split at the
        // space.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

qint64 TestSandbox::sandboxCpuMs() const
{
    QFile stat(QString("/proc/%1/stat").arg(m_process->processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's name, which is in parentheses and may hold spaces.
    const QByteArray text = stat.readAll();
    // The text after the parenthesis starts at the third field of the stat line, so positions 11
    // and 12 are fields 14 and 15: the time spent in user mode and in the kernel.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    // The kernel counts in clock ticks; at 100 ticks a second, 30 ticks make 300 ms.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// A real client on a connection of its own: the time to its answer, or -1 when none came within a second.
qint64 TestSandbox::probeWithinASecond() const
{
    // A fresh socket, not m_network, which may reuse a connection it already holds and would then
    // not show whether a newcomer gets in.
    QTcpSocket client;
    QElapsedTimer elapsed;
    elapsed.start();
    client.connectToHost(QHostAddress::LocalHost, m_port);
    // Written before the connection stands; the socket buffers it and sends it once connected.
    client.write("GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("\r\n\r\nok") && elapsed.elapsed() < 1000) {
        // Waits only for what is left of the second, and for at least 1 ms, so the timeout can't
        // drop to zero or below.
        client.waitForReadyRead(int(std::max<qint64>(1, 1000 - elapsed.elapsed())));
        answer += client.readAll();
    }
    return answer.startsWith("HTTP/1.1 200") && answer.contains("\r\n\r\nok") ? elapsed.elapsed() : -1;
}

// The connections stay open as long as the returned vector lives. Whether each one succeeded isn't
// checked, since under attack some may be turned away.
std::vector<std::unique_ptr<QTcpSocket>> TestSandbox::openConnections(int count) const
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, m_port);
    }
    // Runs the event loop, without which the connections would not progress.
    QTest::qWait(300);
    return sockets;
}

void TestSandbox::keepsServingARealClientUnderAttack_data()
{
    // The text selects the branch in the test below, so a new row needs its own branch.
    QTest::addColumn<QString>("attack");
    QTest::newRow("idle connections fill the table") << "idle flood";
    QTest::newRow("the attacker reconnects what was closed") << "reconnecting flood";
    QTest::newRow("out of file descriptors") << "descriptor exhaustion";
    QTest::newRow("file descriptors lowered while it runs") << "descriptors lowered";
    QTest::newRow("bodies held one byte short") << "half-sent bodies";
}

// An attacker on loopback holds what it can of the sandbox; a real client is still answered within a second, and the
// sandbox neither spins nor swells meanwhile.
void TestSandbox::keepsServingARealClientUnderAttack()
{
    QFETCH(QString, attack);
    // Declared before the sockets, whose handlers write to it, so it outlives them.
    int reconnects = 0;
    std::vector<std::unique_ptr<QTcpSocket>> attacker;
    QElapsedTimer attacking;
    attacking.start();
    if (attack == "idle flood") {
        attacker = openConnections(300);
    } else if (attack == "reconnecting flood") {
        attacker = openConnections(200);
        for (const auto &socket : attacker) {
            // Each socket the sandbox closes comes straight back. The shared cap of 5000 keeps the
            // flood from going on without end.
            connect(socket.get(), &QTcpSocket::disconnected, socket.get(), [this, socket = socket.get(), &reconnects] {
                if (++reconnects < 5000)
                    socket->connectToHost(QHostAddress::LocalHost, m_port);
            });
        }
        QTest::qWait(300);
    } else if (attack == "descriptor exhaustion" || attack == "descriptors lowered") {
        // The same limit reached two ways: set before the program starts, which needs a restart,
        // or lowered from outside on the running process.
        if (attack == "descriptor exhaustion") {
            QVERIFY(stop());
            m_descriptorLimit = 64;
            QVERIFY(start());
        } else {
            const rlimit descriptors { 64, 64 };
            QCOMPARE(prlimit(pid_t(m_process->processId()), RLIMIT_NOFILE, &descriptors, nullptr), 0);
        }
        // Two hundred connections against 64 descriptors leave the sandbox unable to accept them
        // all.
        attacker = openConnections(200);
        const qint64 cpuBefore = sandboxCpuMs();
        QTest::qWait(1000);
        // Processor time used during one second of waiting. A server that retries a failing accept
        // in a tight loop would use nearly all of it, so 300 ms is the line.
        const qint64 busyMs = sandboxCpuMs() - cpuBefore;
        QVERIFY2(busyMs < 300, QByteArray::number(busyMs).constData());
    } else if (attack == "half-sent bodies") {
        const qint64 rssBeforeKb = sandboxStatus("VmRSS").split(' ').first().toLongLong();
        // Sixteen bodies of this size make 496 MiB, about three times the growth allowed below, so
        // the sandbox can't pass by keeping them all.
        constexpr qsizetype bodyBytes = 31 * 1024 * 1024;
        attacker = openConnections(16);
        const QByteArray chunk(1024 * 1024, 'x');
        QHash<QTcpSocket *, qsizetype> sent;
        for (const auto &socket : attacker) {
            socket->write("POST /webhook/rudeviviz HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                          "Content-Length: "
                + QByteArray::number(bodyBytes) + "\r\n\r\n");
        }
        QElapsedTimer sending;
        sending.start();
        bool anyLeft = true;
        while (anyLeft && sending.elapsed() < 8000) {
            anyLeft = false;
            for (const auto &socket : attacker) {
                qsizetype &done = sent[socket.get()];
                // Stops one byte short of the announced length, so that no request ever completes
                // and the sandbox can't let go of it by answering.
                if (socket->state() != QAbstractSocket::ConnectedState || done >= bodyBytes - 1)
                    continue;
                anyLeft = true;
                // Adds a chunk only while little is waiting, so the test doesn't pile up the data
                // in its own memory when the sandbox reads slowly.
                if (socket->bytesToWrite() < 2 * chunk.size()) {
                    // After 30 full chunks 1,048,575 bytes are left, one less than a chunk; the
                    // sum then stops right before the last byte.
                    const qsizetype part = std::min<qsizetype>(chunk.size(), bodyBytes - 1 - done);
                    socket->write(chunk.left(part));
                    done += part;
                }
            }
            // The sockets write only while the event loop runs.
            QTest::qWait(1);
        }
        QTest::qWait(500);
        // The growth since before the attack, taken in kilobytes and compared in megabytes.
        const qint64 grownMb = (sandboxStatus("VmRSS").split(' ').first().toLongLong() - rssBeforeKb) / 1024;
        QVERIFY2(grownMb < 160, QByteArray::number(grownMb).constData());
    }
    // The attacking sockets are still held by the vector here, so the probe competes with them.
    const qint64 answeredMs = probeWithinASecond();
    QVERIFY2(answeredMs >= 0, qPrintable(attack + " locked the real client out"));
    QVERIFY(attacking.elapsed() < 15000);
}

void TestSandbox::refusesMalformedHeadsAtOnce_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray probe = "GET /probe HTTP/1.1\r\nHost: x\r\n";
    // 431 is HTTP's status for header fields that are too large. This row puts the size into one
    // line, and the next spreads 60,000 bytes over many short ones.
    QTest::newRow("a 100 KB header line") << probe + "X-Pad: " + QByteArray(100 * 1024, 'a') + "\r\n\r\n" << 431;
    QByteArray manyLines = probe;
    for (int i = 0; i < 10000; ++i)
        manyLines += "X: y\r\n";
    QTest::newRow("10,000 header lines") << manyLines + "\r\n" << 431;
    // Two lengths that disagree leave it open where the body ends, so the request is refused and
    // neither is picked.
    QTest::newRow("two Content-Length headers")
        << QByteArray("POST /probe HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\nok") << 400;
    // A number parser would take the sign, but HTTP allows only digits here.
    QTest::newRow("a signed Content-Length")
        << QByteArray("POST /probe HTTP/1.1\r\nHost: x\r\nContent-Length: +2\r\n\r\nok") << 400;
    QTest::newRow("bare line feeds") << QByteArray("GET /probe HTTP/1.1\nHost: x\n\n") << 400;
    QTest::newRow("a bare line feed among CRLFs") << QByteArray("GET /probe HTTP/1.1\r\nHost: x\nX: y\r\n\r\n") << 400;
    // A line starting with a space once continued the header before it; HTTP/1.1 lets a server
    // refuse that with 400.
    QTest::newRow("a folded header line") << probe + " folded\r\n\r\n" << 400;
    QTest::newRow("a header line without a colon") << probe + "X-Pad\r\n\r\n" << 400;
}

// Refused with the status HTTP/1.1 asks for, at once rather than at the connection's deadline.
void TestSandbox::refusesMalformedHeadsAtOnce()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(client.waitForConnected(2000));
    client.write(request);
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray answer;
    // The status line is enough. Closing the connection need not be waited for, but the line has
    // to come within a second.
    while (!answer.contains("\r\n") && elapsed.elapsed() < 1000) {
        client.waitForReadyRead(100);
        answer += client.readAll();
    }
    // Takes the second word of the status line, 431 from "HTTP/1.1 431 ...". No answer gives 0 and
    // fails the comparison.
    QCOMPARE(answer.left(answer.indexOf("\r\n")).split(' ').value(1).toInt(), status);
    QCOMPARE(probeWithinASecond() >= 0, true);
}

void TestSandbox::survivesDeepNestingAndKeepsServing()
{
    // A hundred thousand brackets opened and none closed: a parser that recursed without a limit
    // could overflow its stack and take the process down.
    const QByteArray deep = "{\"route\":\"login\",\"a\":" + QByteArray(100000, '[') + ",\"b\":1}";
    QCOMPARE(send("POST", "/webhook/rudeviviz", deep).status, 400);
    QCOMPARE(send("POST", "/webhook/devovar_merchant_chat", deep).status, 400);
    // The same process has to answer after both refusals.
    QCOMPARE(send("GET", "/probe").status, 200);
}

void TestSandbox::limitsCodeRequestsPerPhone()
{
    const QJsonObject request { { "phone_number", "771112299" }, { "country_code", "967" } };
    // Five codes are allowed with the default settings; the sixth request is refused with a text
    // that asks the user to wait.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(route("request-otp", request).json()["status"], QJsonValue("success"));
    const QJsonObject refused = route("request-otp", request).json();
    QCOMPARE(refused["status"], QJsonValue("error"));
    QVERIFY(refused["message"].toString().contains("انتظر"));
    // The count runs per phone, so a number one digit away is still served.
    QCOMPARE(route("request-otp", { { "phone_number", "771112298" }, { "country_code", "967" } }).json()["status"],
        QJsonValue("success"));
}

void TestSandbox::servesOthersWhileAPasswordIsHashed()
{
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/webhook/rudeviviz").arg(m_port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonObject login { { "route", "login" },
        { "secret_token", secretToken },
        { "phone", PHONE_SHOP.phone },
        { "country_code", PHONE_SHOP.countryCode },
        { "password", PHONE_SHOP.password } };
    // Sent without waiting; the event loop inside the following send carries both requests.
    QNetworkReply *signingIn = m_network.post(request, QJsonDocument(login).toJson(QJsonDocument::Compact));
    QElapsedTimer probe;
    probe.start();
    QCOMPARE(send("GET", "/probe").status, 200);
    const qint64 probeMs = probe.elapsed();
    // Checked before the time limit, because a sign-in already finished would mean that the probe
    // never ran beside the hashing.
    QVERIFY(!signingIn->isFinished());
    // The probe must not have waited for the hashing to end.
    QVERIFY2(probeMs < 150, QByteArray::number(probeMs).constData());
    QTRY_VERIFY_WITH_TIMEOUT(signingIn->isFinished(), 10000);
    QCOMPARE(QJsonDocument::fromJson(signingIn->readAll()).object()["success"], QJsonValue(true));
    signingIn->deleteLater();
}

void TestSandbox::keepsStateInTheDatabaseFileAndResets()
{
    QVERIFY(stop());
    // The same arguments serve both starts, so the second one opens the file the first one left.
    const QStringList database { "--database", m_folder.filePath("kept.sqlite") };
    QVERIFY(start(database));
    QJsonObject add = demoSession();
    add["product_name"] = "سماعة رأس";
    add["price"] = 99.5;
    add["details"] = R"({"currency":"$","description":"","phone_model":"سماعة رأس","price":"99.5"})";
    add["image_url"] = uploadProductPicture(PHONE_SHOP.phone);
    QCOMPARE(route("product-add", add).json()["success"], QJsonValue(true));
    QCOMPARE(route("request-otp", { { "phone_number", "771112223" }, { "country_code", "967" } }).json()["status"],
        QJsonValue("success"));

    QVERIFY(stop());
    QVERIFY(start(database));
    const QJsonArray kept = route("products-get", demoSession()).json()["products"].toArray();
    // The eight seeded products and the added one, so starting on an existing file does not seed
    // it again.
    QCOMPARE(kept.size(), 9);
    // Its picture is served at the address of the file store as it now listens.
    const QUrl picture(kept.last().toObject()["fields"].toObject()["image_url"].toString());
    // The port usually changes with the restart, so the stored address has to be given out with
    // the current one.
    QCOMPARE(picture.port(), int(m_port));
    QCOMPARE(send("GET", picture.path()).status, 200);
    // The outbox is kept as well, both as JSON and on its page.
    QVERIFY(!lastCodeFor("771112223").isEmpty());
    QVERIFY(send("GET", "/dev/outbox").body.contains("771112223"));

    // A reset brings back the seeded state in the kept file too: eight products and no code for
    // this phone.
    QCOMPARE(send("POST", "/dev/reset").status, 200);
    QCOMPARE(route("products-get", demoSession()).json()["products"].toArray().size(), 8);
    QVERIFY(lastCodeFor("771112223").isEmpty());
}

// Tests reset before each case; one that only read leaves nothing to undo, and a kept database is never trusted.
void TestSandbox::resetsOnlyAfterAChange()
{
    const QByteArray onlyIfChanged = R"({"only_if_changed":true})";
    // Nothing was changed since the start, so the sandbox reports that it skipped the reset.
    QCOMPARE(send("POST", "/dev/reset", onlyIfChanged).json()["reset"], QJsonValue(false));
    QCOMPARE(route("products-get", demoSession()).json()["products"].toArray().size(), 8);
    QVERIFY(!merchantChat({ { "action", "get_chat" }, { "store_id", PHONE_SHOP.sessionId } })
                 .json()["messages"]
                 .toArray()
                 .isEmpty());
    // Reading products and conversations in between must not count as a change.
    QCOMPARE(send("POST", "/dev/reset", onlyIfChanged).json()["reset"], QJsonValue(false));

    // An upload alone counts as a change, though no product refers to it; after the reset its file
    // is gone.
    const QString picture = uploadProductPicture(PHONE_SHOP.phone);
    QCOMPARE(send("GET", QUrl(picture).path()).status, 200);
    QCOMPARE(send("POST", "/dev/reset", onlyIfChanged).json()["reset"], QJsonValue(true));
    QCOMPARE(send("GET", QUrl(picture).path()).status, 404);
    // A reset leaves the state unchanged again, so asking twice resets once.
    QCOMPARE(send("POST", "/dev/reset", onlyIfChanged).json()["reset"], QJsonValue(false));
    // Without the condition it resets even when nothing has changed.
    QCOMPARE(send("POST", "/dev/reset").json()["reset"], QJsonValue(true));

    QVERIFY(stop());
    const QStringList database { "--database", m_folder.filePath("kept.sqlite") };
    // Opened, closed and opened again, so the last process finds a file it didn't make itself.
    QVERIFY(start(database));
    QVERIFY(stop());
    QVERIFY(start(database));
    // No request changed anything in this run, yet a file from an earlier one has to be reset.
    QCOMPARE(send("POST", "/dev/reset", onlyIfChanged).json()["reset"], QJsonValue(true));
}

void TestSandbox::refusesCommandLinesItCannotRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Every case but the first names the deployment, so the option at fault is the only one.
    const auto with = [this](const QStringList &arguments) {
        return QStringList { "--deployment", m_folder.filePath("deployment.json") } + arguments;
    };
    QTest::newRow("no deployment") << QStringList { "--port", "0" } << "--deployment FILE is required";
    // One above the highest port number.
    QTest::newRow("port out of range") << with({ "--port", "65536" }) << "--port must be a number from 0 to 65535";
    QTest::newRow("negative link delay") << with({ "--link-delay-ms", "-1" })
                                         << "--link-delay-ms must be a whole number of milliseconds, 0 or more";
    QTest::newRow("no idle limit") << with({ "--idle-limit-ms", "0" })
                                   << "--idle-limit-ms must be a whole number of milliseconds, 1 or more";
    QTest::newRow("code limit in words") << with({ "--code-limit", "many" })
                                         << "--code-limit must be a whole number, 1 or more";
    QTest::newRow("fractional products") << with({ "--seed-products", "2.5" })
                                         << "--seed-products must be a whole number, 0 or more";
    QTest::newRow("negative complaints") << with({ "--seed-complaints", "-3" })
                                         << "--seed-complaints must be a whole number, 0 or more";
    // The value must be customers and messages joined by an x; a single number isn't enough, and
    // neither is a zero on one side.
    QTest::newRow("conversations without a size")
        << with({ "--seed-conversations", "2000" })
        << "--seed-conversations must be two whole numbers of 1 or more, as in 2000x50";
    QTest::newRow("conversations without messages")
        << with({ "--seed-conversations", "2000x0" })
        << "--seed-conversations must be two whole numbers of 1 or more, as in 2000x50";
    // This wording comes from the general handling of unknown options and not from a check of one
    // value.
    QTest::newRow("unknown option") << with({ "--colour", "blue" }) << "Unknown option 'colour'.";
}

void TestSandbox::refusesCommandLinesItCannotRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // A separate process beside the one init started, which goes on running untouched.
    QProcess refused;
    refused.start(KAVORA_SANDBOX_BINARY, arguments);
    // If the arguments were accepted, the sandbox would keep running and this would time out.
    QVERIFY(refused.waitForFinished(5000));
    // Exit code 2 is kept apart from 0, which stop demands of a clean shutdown.
    QCOMPARE(refused.exitCode(), 2);
    QVERIFY2(refused.readAllStandardError().contains(error.toUtf8()), qPrintable(error));
}

void TestSandbox::registersPushTokens()
{
    // Sends raw bytes, because the last case isn't JSON and can't go through merchantChat.
    const auto post = [this](const QByteArray &body) { return send("POST", "/webhook/devovar_merchant_chat", body); };
    Reply reply = post(
        jsonBody({ { "action", "fcm" }, { "store_id", PHONE_SHOP.sessionId }, { "fcm_token", "device-token-1" } }));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json()["success"], QJsonValue(true));
    // Both the missing device token and an action the endpoint doesn't know give 400, although the
    // store is valid.
    QCOMPARE(post(jsonBody({ { "action", "fcm" }, { "store_id", PHONE_SHOP.sessionId } })).status, 400);
    QCOMPARE(post(jsonBody({ { "action", "get_conversations" }, { "store_id", PHONE_SHOP.sessionId } })).status, 400);
    QCOMPARE(post("not json").status, 400);
}

void TestSandbox::servesConversationsOfManyCustomers()
{
    const Reply reply = merchantChat({ { "action", "get_chat" }, { "store_id", PHONE_SHOP.sessionId } });
    QCOMPARE(reply.status, 200);
    const QJsonObject answer = reply.json();
    QCOMPARE(answer["employee_active"], QJsonValue(true));
    QVERIFY(!answer["attraction_message"].toString().isEmpty());
    const QJsonArray messages = answer["messages"].toArray();
    QSet<QString> customers;
    QHash<QString, int> perCustomer;
    int fromAi = 0;
    int fromMerchant = 0;
    QStringList pictures;
    for (const auto &entry : messages) {
        const QJsonObject message = entry.toObject();
        // Trimmed before counting, so the same id with spaces around it is one customer. Messages
        // without an id are left out of the count but still checked.
        const QString customer = message["customer_id"].toString().trimmed();
        if (!customer.isEmpty()) {
            customers.insert(customer);
            ++perCustomer[customer];
        }
        fromAi += message["from_ai"].toBool();
        fromMerchant += message["is_merchant"].toBool();
        if (message.contains("image_url"))
            pictures << message["image_url"].toString();
        QVERIFY(message.contains("created_at"));
    }
    QVERIFY2(customers.size() > 30, "enough customers for the list to page");
    // At least one customer needs fifty messages or more, which gives one long conversation beside
    // the many customers.
    QVERIFY(std::any_of(perCustomer.begin(), perCustomer.end(), [](int count) { return count >= 50; }));
    QVERIFY(fromAi > 0 && fromMerchant > 0);
    QVERIFY(!pictures.isEmpty());
    for (const QString &picture : pictures) {
        // The addresses have to carry the port of this run, and each has to lead to a picture that
        // decodes.
        QVERIFY2(picture.startsWith(QString("http://127.0.0.1:%1/api/files/").arg(m_port)), qPrintable(picture));
        const Reply image = send("GET", QUrl(picture).path());
        QCOMPARE(image.status, 200);
        QVERIFY(!QImage::fromData(image.body).isNull());
    }
    // A small store with four messages and one with none cover the other end of the scale.
    QCOMPARE(merchantChat({ { "action", "get_chat" }, { "store_id", SHOWROOM.sessionId } })
                 .json()["messages"]
                 .toArray()
                 .size(),
        4);
    QVERIFY(merchantChat({ { "action", "get_chat" }, { "store_id", NETWORK.sessionId } })
                .json()["messages"]
                .toArray()
                .isEmpty());
}

void TestSandbox::keepsTheViewersSwitchAndAttractionMessage()
{
    const QJsonObject store { { "store_id", NETWORK.sessionId } };
    // Adds the store to the fields of each request, so the calls below show only what they change.
    const auto with = [&store](QJsonObject fields) {
        for (auto it = store.begin(); it != store.end(); ++it)
            fields.insert(it.key(), it.value());
        return fields;
    };
    QCOMPARE(merchantChat(with({ { "action", "set_employee_status" }, { "employee_active", false } })).status, 200);
    QCOMPARE(
        merchantChat(with({ { "action", "set_attraction_message" }, { "attraction_message", "أهلاً بكم" } })).status,
        200);
    // Both settings are read back through the chat answer, the same way a viewer would get them.
    QJsonObject answer = merchantChat(with({ { "action", "get_chat" } })).json();
    QCOMPARE(answer["employee_active"], QJsonValue(false));
    QCOMPARE(answer["attraction_message"], QJsonValue("أهلاً بكم"));
    // The dashboard's AI employee switch is another setting.
    QCOMPARE(route("products-get", demoSession(NETWORK)).json()["employee_status"], QJsonValue(false));
    QCOMPARE(merchantChat(with({ { "action", "set_employee_status" }, { "employee_active", true } })).status, 200);
    QCOMPARE(merchantChat(with({ { "action", "get_chat" } })).json()["employee_active"], QJsonValue(true));

    QCOMPARE(
        send("POST",
            "/dev/fault",
            QJsonDocument(QJsonObject { { "target", "merchant-chat" }, { "status", 503 }, { "times", 1 } }).toJson())
            .status,
        200);
    // The fault answers in place of the endpoint, so the switch must still be on when it is read
    // next.
    QCOMPARE(merchantChat(with({ { "action", "set_employee_status" }, { "employee_active", false } })).status, 503);
    QCOMPARE(merchantChat(with({ { "action", "get_chat" } })).json()["employee_active"], QJsonValue(true));

    QCOMPARE(send("POST", "/dev/reset").status, 200);
    answer = merchantChat(with({ { "action", "get_chat" } })).json();
    // After the reset this store has no attraction message, which is an empty text and not a
    // missing key.
    QCOMPARE(answer["attraction_message"], QJsonValue(""));
}

void TestSandbox::refusesConversationRequestsItCannotServe_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // An unknown store and a missing one both count as not found, while faults in the action
    // itself give 400.
    QTest::newRow("unknown store") << QByteArray(R"({"action":"get_chat","store_id":"nobody"})") << 404;
    QTest::newRow("no store") << QByteArray(R"({"action":"get_chat"})") << 404;
    QTest::newRow("unknown action") << jsonBody({ { "action", "send_message" }, { "store_id", PHONE_SHOP.sessionId } })
                                    << 400;
    // The new state has to be sent; a missing one isn't taken as off.
    QTest::newRow("switch without a state")
        << jsonBody({ { "action", "set_employee_status" }, { "store_id", PHONE_SHOP.sessionId } }) << 400;
    // A number is refused and not turned into text.
    QTest::newRow("attraction message not text") << jsonBody(
        { { "action", "set_attraction_message" }, { "store_id", PHONE_SHOP.sessionId }, { "attraction_message", 5 } })
                                                 << 400;
}

void TestSandbox::refusesConversationRequestsItCannotServe()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QCOMPARE(send("POST", "/webhook/devovar_merchant_chat", body).status, status);
}

void TestSandbox::savedProfileCompletesTheStoreData()
{
    const QJsonObject network = demoSession(NETWORK);
    QJsonObject update = network;
    // Fields left empty in the form are still sent, as empty text.
    for (const char *field : { "business_name", "business_phone", "address", "working_hours", "warranty_info" })
        update[field] = "";
    update["whatsapp_linked"] = QString(NETWORK.countryCode) + NETWORK.phone;
    update["management_phone"] = "967777000119";
    update["financial_info"] = "{}";
    update["has_delivery"] = false;
    update["delivery_coverage"] = "لا يوجد توصيل";
    update["additional_info"] = "تركيب المودمات مجاني";
    update["country_code"] = NETWORK.countryCode;
    const QJsonObject saved = route("merchant-profile-update", update).json();
    QCOMPARE(saved["success"], QJsonValue(true));
    // An empty business name does not wipe the stored one.
    QCOMPARE(saved["business_name"], QJsonValue("شبكة السحاب"));
    // Reads the profile back through the store data, so the test covers what was stored and not
    // only the answer to the update.
    const QJsonObject profile = route("products-get", network).json()["merchant_profile"].toObject();
    QCOMPARE(profile["management_phone"], QJsonValue("967777000119"));
    QCOMPARE(profile["additional_info"], QJsonValue("تركيب المودمات مجاني"));
    QCOMPARE(profile["delivery_coverage"], QJsonValue("لا يوجد توصيل"));
    // Must come back as false itself; a missing key would read as undefined and fail.
    QCOMPARE(profile["has_delivery"], QJsonValue(false));
}

void TestSandbox::answersTheAssistantWithEveryMessageKind()
{
    // Gives the status and the list of messages together. A body that isn't a JSON array becomes
    // an empty list.
    const auto ask = [this](const QByteArray &body) {
        const Reply reply = send("POST", "/webhook/Movari", body);
        return std::pair { reply.status, QJsonDocument::fromJson(reply.body).array() };
    };
    // This wording asks for one message of each kind. The exact order matters, as the checks below
    // take messages by position.
    const auto [status, every] = ask(R"({"message":"أرني كل الأنواع","context_id":0})");
    QCOMPARE(status, 200);
    QStringList kinds;
    for (const QJsonValue message : every)
        kinds << message["type"].toString();
    QCOMPARE(kinds, (QStringList { "text", "image", "file", "audio", "video", "buttons", "product", "carousel" }));
    // Suggestions come with the last message of the answer.
    QVERIFY(!every.last()["suggestion"].toArray().empty());
    QVERIFY(every.first()["text"].toString().contains("**"));

    const auto [productStatus, product] = ask(
        R"({"message":"اكتب منشور تسويقي لهذا المنتج","context_id":1,"target_product":{"product_name":"سماعة","price":"10"}})");
    QCOMPARE(productStatus, 200);
    // The answer has to mention the product that was sent along, and it ends with a product
    // message.
    QVERIFY(product.first()["text"].toString().contains(QStringLiteral("سماعة")));
    QCOMPARE(product.last()["type"].toString(), QStringLiteral("product"));
    QCOMPARE(ask(R"({"message":"سؤال","context_id":3})").second.last()["type"].toString(), QStringLiteral("buttons"));
    // A message of spaces alone counts as empty and is refused like a body that isn't JSON.
    QCOMPARE(ask(R"({"message":"  "})").first, 400);
    QCOMPARE(send("POST", "/webhook/Movari", "not json").status, 400);

    // Position 1 is the picture, 3 the sound and 7 the carousel, by the order checked above.
    const Reply picture = send("GET", QUrl(every[1]["url"].toString()).path());
    QCOMPARE(picture.status, 200);
    QVERIFY(!QImage::fromData(picture.body, "PNG").isNull());
    const Reply sound = send("GET", QUrl(every[3]["url"].toString()).path());
    QCOMPARE(sound.status, 200);
    QCOMPARE(sound.contentType, QByteArray("audio/mpeg"));
    QCOMPARE(sound.body.left(2), QByteArray("\xFF\xFB"));
    // Each card of the carousel must name a picture that is really served.
    for (const QJsonValue item : every[7]["items"].toArray())
        QCOMPARE(send("GET", QUrl(item["image_url"].toString()).path()).status, 200);
    QCOMPARE(send("GET", "/assistant/media/missing.png").status, 404);
}

void TestSandbox::assistantHonoursFaults()
{
    // A failing check inside a lambda leaves only the lambda, so the test itself would go on after
    // it.
    const auto fault = [this](const QByteArray &body) { QCOMPARE(send("POST", "/dev/fault", body).status, 200); };
    fault(R"({"target":"assistant","status":503,"times":1})");
    QCOMPARE(send("POST", "/webhook/Movari", R"({"message":"مرحبا"})").status, 503);
    fault(R"({"target":"assistant","malformed":true,"times":1})");
    const Reply malformed = send("POST", "/webhook/Movari", R"({"message":"مرحبا"})");
    QCOMPARE(malformed.status, 200);
    // The status says success while the body can't be parsed, which is the case a client has to
    // cope with.
    QVERIFY(QJsonDocument::fromJson(malformed.body).isNull());
    fault(R"({"target":"assistant","no_answer":true,"times":1})");
    // No answer within the 500 ms allowed, so there is no HTTP status and send reports 0.
    QCOMPARE(send("POST", "/webhook/Movari", R"({"message":"مرحبا"})", "application/json", 500).status, 0);
    // Each fault was set for one request, so the assistant answers normally again.
    QCOMPARE(send("POST", "/webhook/Movari", R"({"message":"مرحبا"})").status, 200);
}

// The guiless main creates no window-system application, so the suite runs without a display;
// encoding and decoding images works without one.
QTEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
