#include "addproductcontroller.h"
#include "failuremessages.h"
#include "jsonread.h"
#include "labeltext.h"
#include "linkingcontroller.h"
#include "productdeletedialog.h"
#include "productscontroller.h"
#include "rechargecontroller.h"
#include "servicerig.h"
#include "storeprofilecontroller.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Answers no honest backend sends, to the six requests a merchant sends from a screen and waits
// on: adding and deleting a product, saving the store profile, asking for a recharge, and the
// two linking requests. Whatever comes (or nothing at all, until the time limit), the screen that
// sent the request leaves its wait exactly once and shows a bounded message, and a request of
// another screen queued behind it (the dashboard's switch) goes out untouched and gets its own
// answer.
namespace {

using Json = JsonRead::Json;

constexpr auto PHONE = "777123456";
constexpr auto SESSION = "s-1";
constexpr auto SECTOR = "phones";
constexpr qint64 PRODUCT_ID = 7;
// The size of the very large texts; a row names such a text "HUGE".
constexpr int FIFTY_MB = 50 * 1024 * 1024;

// What a screen shows once its request is over: its message first, then any other text of the
// answer it offers.
struct Outcome {
    bool waiting = true;
    bool accepted = false;
    QStringList shown;
};

// A screen that sends one route and waits on its answer.
class RouteScreen {
public:
    virtual ~RouteScreen() = default;
    virtual void start(ServiceRig &rig) = 0;
    virtual void send() = 0;
    virtual Outcome outcome() const = 0;
};

class AddProductScreen : public RouteScreen {
    std::unique_ptr<AddProductController> m_screen;

public:
    void start(ServiceRig &rig) override
    {
        m_screen = std::make_unique<AddProductController>();
        rig.wire(*m_screen);
        m_screen->setViewSize({ 412, 860 });
        m_screen->start();
        m_screen->setName(QStringLiteral("هاتف"));
        m_screen->setPrice(QStringLiteral("120"));
    }
    void send() override
    {
        m_screen->_on_btn_save_pressed();
        if (m_screen->openDialog() == QLatin1String(AddProductController::NUDGE_DIALOG))
            m_screen->saveWithoutPicture();
    }
    Outcome outcome() const override
    {
        const StatusLine &status = *m_screen->status();
        return { m_screen->saving(), status.kind() == StatusLine::Kind::Success, { status.text() } };
    }
};

class ProductsScreen : public RouteScreen {
    std::unique_ptr<ProductsController> m_screen;

public:
    void start(ServiceRig &rig) override
    {
        rig.transition.setOverlay(&rig.assistant);
        m_screen = std::make_unique<ProductsController>();
        rig.wire(*m_screen);
        m_screen->setViewSize({ 412, 860 });
        m_screen->start();
        m_screen->askDelete(0);
    }
    void send() override { m_screen->deleteDialog()->confirm(); }
    Outcome outcome() const override
    {
        const ProductDeleteDialog &dialog = *m_screen->deleteDialog();
        // A delete that went through closes the dialog; one that did not says so in it.
        if (!dialog.shown())
            return { dialog.waiting(), true, {} };
        return { dialog.waiting(), false, { dialog.title() + dialog.body() } };
    }
};

class ProfileScreen : public RouteScreen {
    std::unique_ptr<StoreProfileController> m_screen;

public:
    void start(ServiceRig &rig) override
    {
        m_screen = std::make_unique<StoreProfileController>();
        rig.wire(*m_screen);
        m_screen->setViewSize({ 412, 860 });
        m_screen->start();
    }
    void send() override { m_screen->_on_btn_submit_pressed(); }
    Outcome outcome() const override
    {
        const StatusLine &status = *m_screen->status();
        return { m_screen->locked(), status.kind() == StatusLine::Kind::Success, { status.text() } };
    }
};

class RechargeScreen : public RouteScreen {
    std::unique_ptr<RechargeController> m_screen;

public:
    void start(ServiceRig &rig) override
    {
        m_screen = std::make_unique<RechargeController>();
        rig.wire(*m_screen);
        m_screen->setViewSize({ 412, 860 });
        m_screen->start();
        m_screen->_on_network_method_selected(1);
        m_screen->setTransactionId(QStringLiteral("TX1"));
    }
    void send() override { m_screen->_on_btn_submit_pressed(); }
    Outcome outcome() const override
    {
        return { m_screen->sending(), m_screen->locked(), { m_screen->result()->text() } };
    }
};

// The status checker sends the first request while it opens the linking screen; the refresh
// button sends the next.
class LinkingScreen : public RouteScreen {
    std::unique_ptr<LinkingController> m_screen;
    ApiManager *m_api = nullptr;
    bool m_first;

public:
    explicit LinkingScreen(bool first)
        : m_first(first)
    {
    }
    void start(ServiceRig &rig) override
    {
        m_api = rig.api.get();
        m_screen = std::make_unique<LinkingController>();
        rig.wire(*m_screen);
        m_screen->setViewSize({ 412, 860 });
        m_screen->start();
    }
    void send() override
    {
        if (m_first)
            m_api->request_add_instantiate();
        else
            m_screen->_on_refresh_qr_pressed();
    }
    Outcome outcome() const override
    {
        using State = LinkingController::LinkingState;
        const State state = m_screen->linkingState();
        // A code without a picture leaves the status as it was and offers the code.
        const bool offersCode = m_screen->pairingButtonShown();
        const bool codeOnly = offersCode && state != State::Showing && state != State::Failed;
        Outcome outcome { (state == State::Waiting || state == State::Refreshing) && !codeOnly,
            state == State::Showing || codeOnly,
            { m_screen->status()->text() } };
        // What the pairing-code dialog shows.
        if (offersCode)
            outcome.shown << m_screen->formattedPairingCode();
        return outcome;
    }
};

std::unique_ptr<RouteScreen> screenFor(const QString &route)
{
    if (route == u"product-add")
        return std::make_unique<AddProductScreen>();
    if (route == u"product-delete")
        return std::make_unique<ProductsScreen>();
    if (route == u"merchant-profile-update")
        return std::make_unique<ProfileScreen>();
    if (route == u"recharge-request")
        return std::make_unique<RechargeScreen>();
    return std::make_unique<LinkingScreen>(route == u"add-instantiate");
}

bool isLinking(const QByteArray &route) { return route == "add-instantiate" || route == "refresh-qr"; }

QString qrBase64()
{
    QImage image(29, 29, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < 29; i += 2)
        image.setPixel(i, i, qRgb(0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// The answer an honest backend gives the route when it accepts.
Json honestAnswer(const QByteArray &route)
{
    Json answer = { { "route", route.toStdString() }, { "success", true } };
    if (isLinking(route)) {
        answer["qr_base64"] = qrBase64().toStdString();
        answer["pairing_code"] = "ABCD1234";
    } else if (route == "merchant-profile-update") {
        answer["business_name"] = "متجر الهواتف";
    } else if (route == "recharge-request") {
        answer["message"] = "تم استلام الطلب";
    }
    return answer;
}

// Every field the route's handler reads, and the usual failure texts, of a kind they never are.
Json wrongKinds(const QByteArray &route)
{
    Json answer
        = { { "route", route.toStdString() }, { "success", true }, { "error", 7 }, { "message", Json::array() } };
    if (isLinking(route)) {
        answer["qr_base64"] = Json::object();
        answer["pairing_code"] = 7;
        answer["is_first"] = "no";
    } else if (route == "merchant-profile-update") {
        answer["business_name"] = Json::array({ 1, 2 });
    }
    return answer;
}

// An answer that names the route, with the given fields after it.
QByteArray answerOf(const QByteArray &route, const QByteArray &fields)
{
    return "{\"route\":\"" + route + "\"," + fields + "}";
}

QByteArray nested(int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); }

QByteArray storeAnswer()
{
    return JsonRead::dump(Json { { "route", "products-get" },
        { "success", true },
        { "products", Json::array({ { { "id", PRODUCT_ID }, { "fields", { { "phone_model", "هاتف" } } } } }) },
        { "complaints", Json::array() },
        { "orders", Json::array() },
        { "total_products", 1 },
        { "max_products_allowed", 50 },
        { "remaining_chats", 100 } });
}

QString routeInFlight(const FakeHttpChannel &channel)
{
    if (!channel.isBusy())
        return {};
    return JsonRead::text(JsonRead::parseObject(channel.sent.constLast().body).value_or(Json::object()), "route", {});
}

} // namespace

class HostileRoutesTest : public QObject {
    Q_OBJECT

private slots:
    void aHostileAnswerEndsTheScreensWaitOnce_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // No answer at all: the request ends at the main webhook's time limit.
        QTest::addColumn<bool>("hangs");
        QTest::addColumn<bool>("accepted");

        for (const char *name : { "product-add",
                 "product-delete",
                 "merchant-profile-update",
                 "recharge-request",
                 "add-instantiate",
                 "refresh-qr" }) {
            const QByteArray route(name);
            const QByteArray honest = JsonRead::dump(honestAnswer(route));
            const auto add = [&](const char *what, int result, int status, const QByteArray &body, bool accepted) {
                QTest::addRow("%s: %s", name, what) << route << result << status << body << false << accepted;
            };
            add("an honest answer", 0, 200, honest, true);

            // Odd routes: the answer names no route, another one (the switch queued behind is one), or this
            // one misspelt.
            const QByteArray rest = honest.mid(honest.indexOf(','));
            for (const char *other :
                { "null", "[]", "\"products-get\"", "\"employee-toggle\"", "\"PRODUCT-ADD\"", "\"refresh-qr \"" })
                add(qPrintable(QStringLiteral("route %1").arg(QLatin1String(other))),
                    0,
                    200,
                    "{\"route\":" + QByteArray(other) + rest,
                    false);

            // Wrong types.
            add("success as text", 0, 200, answerOf(route, R"("success":"true")"), false);
            add("success as a number", 0, 200, answerOf(route, R"("success":1)"), false);
            add("success beyond any number", 0, 200, answerOf(route, R"("success":1e400)"), false);
            add("every other field of the wrong kind", 0, 200, JsonRead::dump(wrongKinds(route)), !isLinking(route));
            add("a refusal with texts of the wrong kind",
                0,
                200,
                answerOf(route, R"("success":false,"error":{"a":1},"message":[1])"),
                false);

            // Truncation.
            add("cut in half", 0, 200, honest.left(honest.size() / 2), false);
            add("an empty body", 0, 200, {}, false);

            // HTML.
            add("an HTML page", 0, 200, "<html><body><h1>502 Bad Gateway</h1></body></html>", false);
            add("a refusal in markup",
                0,
                200,
                answerOf(route,
                    "\"success\":false,\"error\":\"<img src=http://x/a.png><a "
                    "href=javascript:alert(1)>x</a>\",\"message\":\"<b>رفض</b>\""),
                false);

            // Broken encoding, and characters a label must not act on.
            add("a refusal in broken UTF-8",
                0,
                200,
                answerOf(route, "\"success\":false,\"message\":\"\xff\xfe\xc3(\xed\xa0\x80\""),
                false);
            add("a refusal with control and direction characters",
                0,
                200,
                answerOf(route, R"("success":false,"error":"\u0000\u202e\u2066x\u0007\ud800","message":"\u202e")"),
                false);

            // Deep nesting.
            add("100000 levels", 0, 200, nested(100000), false);
            add("100000 levels in a field",
                0,
                200,
                honest.left(honest.size() - 1) + ",\"extra\":" + nested(100000) + "}",
                false);

            // Very large texts.
            add("a refusal with 50 MB texts",
                0,
                200,
                answerOf(route, R"("success":false,"error":"HUGE","message":"HUGE")"),
                false);
            Json huge = honestAnswer(route);
            for (const char *key : { "message", "business_name", "pairing_code" })
                huge[key] = "HUGE";
            add("a success with 50 MB texts", 0, 200, JsonRead::dump(huge), true);

            // HTTP errors and failures of the transport.
            for (const int status : { 204, 302, 403, 404, 500 })
                add(qPrintable(QStringLiteral("HTTP %1").arg(status)), 0, status, honest, false);
            add("HTTP 201", 0, 201, honest, true);
            add("cannot connect", FailureMessages::CannotConnect, 0, {}, false);
            add("answer above the body limit", FailureMessages::BodySizeLimitExceeded, 0, {}, false);

            QTest::addRow("%s: no answer", name) << route << 0 << 0 << QByteArray() << true << false;
        }
    }

    void aHostileAnswerEndsTheScreensWaitOnce()
    {
        QFETCH(QByteArray, route);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, hangs);
        QFETCH(bool, accepted);
        // Built here rather than in the table, which holds every row at once.
        if (body.contains("\"HUGE\""))
            body.replace("\"HUGE\"", "\"" + QByteArray(FIFTY_MB, 'a') + '"');

        ServiceRig rig { ServiceRig::FakeBackend {} };
        rig.signIn(PHONE, SESSION, SECTOR);
        rig.main->keepTimeLimitOn(&rig.clock);
        rig.api->fetch_all_data_to_cache(true);
        rig.main->respond(0, 200, storeAnswer());
        QCOMPARE(rig.api->cache_products()->size(), std::size_t(1));
        ApiManager &api = *rig.api;

        std::unique_ptr<RouteScreen> screen = screenFor(QString::fromLatin1(route));
        screen->start(rig);
        QSignalSpy productDone(&api, &ApiManager::product_action_finished);
        QSignalSpy profileDone(&api, &ApiManager::merchant_profile_updated);
        QSignalSpy rechargeDone(&api, &ApiManager::recharge_requested);
        QSignalSpy qrReceived(&api, &ApiManager::registration_qr_received);
        QSignalSpy qrFailed(&api, &ApiManager::qr_code_failed);
        QSignalSpy switched(&api, &ApiManager::employee_action_finished);
        const auto ends = [&] {
            return productDone.count() + profileDone.count() + rechargeDone.count() + qrReceived.count()
                + qrFailed.count();
        };

        screen->send();
        QCOMPARE(routeInFlight(*rig.main), QString::fromLatin1(route));
        QVERIFY(screen->outcome().waiting);
        // The dashboard's switch, sent while the screen's request is out.
        api.toggle_employee(true);

        if (hangs)
            rig.clock.advance(qint64(api.settings().MAIN_WEBHOOK_TIMEOUT_SECONDS) * 1000);
        else
            rig.main->respond(result, status, body);
        // A change that went through reloads the store first; that reload fails here.
        while (routeInFlight(*rig.main) == u"products-get")
            rig.main->respond(0, 500, {});
        QCoreApplication::processEvents();

        QElapsedTimer reading;
        reading.start();
        const Outcome outcome = screen->outcome();
        // What the screen shows of any answer is ready within a few frames of the interface thread.
        QVERIFY2(reading.elapsed() < 100, qPrintable(QStringLiteral("%1 ms").arg(reading.elapsed())));
        QVERIFY(!outcome.waiting);
        QCOMPARE(ends(), 1);
        QCOMPARE(outcome.accepted, accepted);
        if (!accepted)
            QVERIFY(!outcome.shown.isEmpty() && !outcome.shown.constFirst().isEmpty());
        // Bounded: at most the label's cap, its ellipsis and the marks that set a Latin run apart.
        for (const QString &text : outcome.shown)
            QVERIFY2(text.size() <= LabelText::MAX_SHOWN_CHARACTERS + 8, qPrintable(text.left(200)));

        // The switch went out as it was sent, and only its own answer ends its wait.
        QCOMPARE(routeInFlight(*rig.main), QStringLiteral("employee-toggle"));
        const Json sentSwitch = JsonRead::parseObject(rig.main->sent.constLast().body).value_or(Json::object());
        QCOMPARE(JsonRead::flag(sentSwitch, "employee_status", false), true);
        QCOMPARE(JsonRead::text(sentSwitch, "session_id", {}), QString::fromLatin1(SESSION));
        QCOMPARE(switched.count(), 0);
        rig.main->respond(0, 200, R"({"route":"employee-toggle","success":true})");
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.at(0).at(0).toBool(), true);
        while (routeInFlight(*rig.main) == u"products-get")
            rig.main->respond(0, 500, {});

        // Nobody else's state moved: the session, the cached catalogue, the linking answer.
        QCOMPARE(api.user_phone(), QString::fromLatin1(PHONE));
        QCOMPARE(api.session_id(), QString::fromLatin1(SESSION));
        QCOMPARE(api.user_sector(), QString::fromLatin1(SECTOR));
        QCOMPARE(api.cache_products()->size(), std::size_t(1));
        if (!isLinking(route))
            QVERIFY(api.current_pairing_code().isEmpty() && api.current_qr_texture().isNull());

        // Past every time limit the screen still shows that one outcome.
        rig.clock.advance(3LL * api.settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000);
        QCoreApplication::processEvents();
        QCOMPARE(ends(), 1);
        QCOMPARE(screen->outcome().waiting, false);
        QCOMPARE(screen->outcome().accepted, accepted);
    }
};

QTEST_MAIN(HostileRoutesTest)
#include "tst_hostileroutes.moc"
