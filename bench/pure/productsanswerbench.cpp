/*
 * Times how long the client takes to turn a 10,000-product answer into its cache, against a bare
 * JSON parse of the same bytes. One cached byte array feeds every benchmark here. The handling
 * runs start a fetch on an ApiManager with fake channels, play the bytes in as the reply and read
 * the cache's size. A second handling run also gives freed memory back in each pass; it is
 * registered by hand, with the first handling run as its floor.
 */
#include "apimanager.h"
#include "benchpairs.h"
#include "fakehttpchannel.h"
#include "freedmemory.h"
#include "jsonread.h"
#include "testsettings.h"

#include <QTemporaryDir>

namespace {

constexpr int PRODUCTS = 10000;

// A "products-get" answer of the sandbox's shape: records with their data under "fields" or
// at their top level, the store's figures and profile.
QByteArray productsAnswer(int products)
{
    JsonRead::Json answer = { { "route", "products-get" }, { "success", true } };
    JsonRead::Json list = JsonRead::Json::array();
    for (int number = 1; number <= products; ++number) {
        // Prices run from 500 to 4999 and repeat: number 4499 gives 4999, number 4500 gives 500
        // again.
        JsonRead::Json data = { { "id", number },
            { "phone_model", "هاتف تجريبي رقم " + std::to_string(number) },
            { "price", std::to_string(500 + number % 4500) },
            { "currency", "ر.س" },
            { "storage", "256 جيجا" },
            { "ram", "8 جيجا" },
            { "condition", "جديد - ممتاز" },
            { "description", "منتج من الكتالوج الكبير لقياس أداء القوائم." },
            { "image_url", "" } };
        // Odd numbers nest their data under "fields" and repeat the id outside it, even ones stay
        // flat, so half of the list takes each shape: product 1 is nested, product 2 flat.
        if (number % 2)
            list.push_back({ { "id", number }, { "fields", std::move(data) } });
        else
            list.push_back(std::move(data));
    }
    answer["products"] = std::move(list);
    answer["complaints"] = JsonRead::Json::array();
    answer["orders"] = JsonRead::Json::array();
    answer["employee_status"] = true;
    answer["business_name"] = "متجر النور للهواتف";
    answer["package_expiry"] = "2027-03-31";
    answer["remaining_chats"] = 340;
    answer["total_chats_all_time"] = 1000;
    answer["total_products"] = products;
    answer["max_products_allowed"] = 50;
    answer["merchant_profile"]
        = { { "business_name", "متجر النور للهواتف" }, { "address", "صنعاء" }, { "management_phone", "967777123450" } };
    return JsonRead::dump(answer);
}

const QByteArray &bigAnswer()
{
    static const QByteArray bytes = productsAnswer(PRODUCTS);
    return bytes;
}

// The client handling the answer, then, when givingBack, handing the memory its parse freed back
// to the system, as it does once the screens have taken the answer in.
void handleProductsAnswer(benchmark::State &state, bool givingBack)
{
    QTemporaryDir folder;
    // Kept under its own name because the loop answers through this channel after api has been
    // given it.
    auto *main = new FakeHttpChannel;
    ApiManager api(TestSettings::at(QStringLiteral("http://127.0.0.1:9")),
        DataFolder(folder.path()),
        nullptr,
        ApiManager::Channels { main, new FakeHttpChannel, new FakeHttpChannel },
        nullptr);
    // Fetched before the loop, so that building the answer on first use stays out of the timed
    // passes.
    const QByteArray &bytes = bigAnswer();
    for (auto _ : state) {
        api.fetch_all_data_to_cache(true);
        main->respond(0, 200, bytes);
        if (givingBack)
            FreedMemory::giveBack();
        benchmark::DoNotOptimize(api.cache_products()->size());
    }
    // Checked once, after the timing. A run marked with an error is dropped by the reporter in
    // purebench.cpp, so a handling that failed quickly can't pass for a fast one.
    if (api.cache_products()->size() != PRODUCTS)
        state.SkipWithError("the answer did not fill the cache");
}

void productsAnswerHandled(benchmark::State &state) { handleProductsAnswer(state, false); }

void productsAnswerHandledAndGivenBack(benchmark::State &state) { handleProductsAnswer(state, true); }

void productsAnswerParsedAlone(benchmark::State &state)
{
    const QByteArray &bytes = bigAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonRead::parse(bytes));
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(productsAnswerHandled,
    productsAnswerParsedAlone,
    "10,000-product \"products-get\" answer handled by the client (floor: parsing it)",
    1.2);

// Its floor is the row above's figure, registered there already.
BENCHMARK(productsAnswerHandledAndGivenBack)->Unit(benchmark::kMillisecond);
// Both names must match the benchmark functions' names exactly, because the times are looked up by
// them. The closing 0 means no goal, which leaves that column empty.
static const BenchPairs::Registration givenBackRow { { "productsAnswerHandledAndGivenBack",
    "productsAnswerHandled",
    "the same answer handled, then its parse's freed memory given back (floor: handled alone)",
    0 } };
