#include "apimanager.h"
#include "fakehttpchannel.h"
#include "fuzzenvironment.h"
#include "jsonread.h"
#include "testsettings.h"

#include <QFile>
#include <array>

// The bytes as the answer of every channel of the client, each to a request that was really
// sent, since the client hands an answer to its handler only when it names the request in flight:
// - the store logo's chain: the logo upload answered by the file store, then its "logo-update";
// - a product picture's chain: the picture upload, then its "product-add" and the reload after it;
// - the route the bytes name (any other bytes go to a route chosen by their length, to be
//   refused): its request sent, then answered, and what its handler sends next answered alike.
// One JSON object can be a file-store record and a route's answer at once, so an input goes
// through a whole chain. Each chain ends its wait exactly once, and no request is left out.
namespace {

struct Sender {
    const char *route;
    void (*send)(ApiManager &api);
};

// One public call per route that sends it; "logo-update" goes out from the logo chain.
const std::array<Sender, 15> SENDERS { {
    { "login", [](ApiManager &api) { api.login_merchant("777123456", "pw", "967"); } },
    { "register",
        [](ApiManager &api) {
            api.register_new_merchant("أحمد", "متجر", "phones", "777123456", "pw", 2, "جواب", "967");
        } },
    { "request-otp", [](ApiManager &api) { api.request_otp("967", "777123456"); } },
    { "request-otp-login", [](ApiManager &api) { api.request_otp_to_login("777123456", "967", "pw"); } },
    { "verify-otp", [](ApiManager &api) { api.verify_otp("967", "777123456", "123456"); } },
    { "add-instantiate", [](ApiManager &api) { api.request_add_instantiate(); } },
    { "refresh-qr", [](ApiManager &api) { api.refresh_whatsapp_qr(); } },
    { "check-auth", [](ApiManager &api) { api.check_whatsapp_auth_status(); } },
    { "products-get", [](ApiManager &api) { api.fetch_all_data_to_cache(true); } },
    { "product-add", [](ApiManager &api) { api.add_product("هاتف", 120.5, "{}", {}); } },
    { "product-delete", [](ApiManager &api) { api.delete_product(7); } },
    { "merchant-profile-update",
        [](ApiManager &api) {
            api.update_merchant_profile({ .business_name = "متجر",
                .business_phone = "1",
                .whatsapp_linked = "2",
                .management_phone = "3",
                .address = "عنوان",
                .working_hours = "9-5",
                .financial_info = "{}",
                .has_delivery = true });
        } },
    { "recharge-request",
        [](ApiManager &api) { api.submit_recharge_request("package", "الباقة", 500, "TX1", "جيب", 100); } },
    { "employee-toggle", [](ApiManager &api) { api.toggle_employee(true); } },
    { "logout", [](ApiManager &api) { api.logout_merchant(); } },
} };

const Sender &senderFor(const QByteArray &body)
{
    if (const auto answer = JsonRead::parseObject(body)) {
        const QString named = JsonRead::text(*answer, "route", {});
        for (const Sender &sender : SENDERS) {
            if (named == QLatin1String(sender.route))
                return sender;
        }
    }
    return SENDERS.at(std::size_t(body.size()) % SENDERS.size());
}

// The answer to every request the client sends next on the main webhook (the reload after a
// change), a few at most.
void answerMain(FakeHttpChannel &main, const QByteArray &body)
{
    for (int answer = 0; answer < 3 && main.isBusy(); ++answer)
        main.respond(0, 200, body);
}

QString pictureFile(const FuzzEnvironment &environment)
{
    static const QString path = [&] {
        QString file = environment.folder() + QStringLiteral("/picture.png");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write("picture bytes") < 0)
            std::abort();
        return file;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment &environment = FuzzEnvironment::get();
    const QByteArray body = fuzzBytes(data, size);
    const QString picture = pictureFile(environment);

    auto *main = new FakeHttpChannel;
    auto *logo = new FakeHttpChannel;
    auto *product = new FakeHttpChannel;
    ApiManager api(TestSettings::at(QStringLiteral("http://127.0.0.1:9")),
        DataFolder(environment.folder()),
        nullptr,
        ApiManager::Channels { main, logo, product },
        nullptr);
    api.save_local_session(QStringLiteral("777123456"),
        QStringLiteral("fuzz-session"),
        QStringLiteral("phones"),
        false,
        QStringLiteral("967"));
    api.check_auto_login();

    int logoEnds = 0;
    int productEnds = 0;
    QObject::connect(&api, &ApiManager::logo_upload_finished, [&logoEnds] { ++logoEnds; });
    QObject::connect(&api, &ApiManager::product_action_finished, [&productEnds] { ++productEnds; });

    // Whatever the answers, each chain ends its wait once and leaves nothing out.
    api.upload_image_to_pocketbase(picture);
    logo->respond(0, 201, body);
    answerMain(*main, body);
    FUZZ_REQUIRE(logoEnds == 1 && !main->isBusy());

    api.add_product_with_chain(QStringLiteral("هاتف"), 120.5, QStringLiteral("{}"), picture);
    product->respond(0, 201, body);
    answerMain(*main, body);
    FUZZ_REQUIRE(productEnds == 1 && !main->isBusy());

    senderFor(body).send(api);
    answerMain(*main, body);
    FUZZ_REQUIRE(!main->isBusy());
    return 0;
}
