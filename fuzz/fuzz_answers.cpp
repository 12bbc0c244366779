#include "apimanager.h"
#include "fakehttpchannel.h"
#include "fuzzenvironment.h"
#include "testsettings.h"

// The bytes as the answer of every channel of the client: the main webhook (whose answer
// names its own route, so one input reaches any handler) and the two file-store uploads.
// A handler that sends a follow-up request (the reload after a product change) gets the same
// bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment &environment = FuzzEnvironment::get();
    const QByteArray body = fuzzBytes(data, size);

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

    api.fetch_all_data_to_cache(true);
    for (int answer = 0; answer < 3 && main->isBusy(); ++answer)
        main->respond(0, 200, body);
    logo->respond(0, 201, body);
    product->respond(0, 201, body);
    for (int answer = 0; answer < 3 && main->isBusy(); ++answer)
        main->respond(0, 200, body);
    return 0;
}
