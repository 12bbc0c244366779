#include "assistantanswer.h"
#include "benchpairs.h"
#include "jsonread.h"

namespace {

// An answer of the assistant webhook as a long reply comes: texts, a picture address, a product
// carousel and the suggestion chips, repeated to a few hundred elements.
const QByteArray &answer()
{
    static const QByteArray bytes = [] {
        JsonRead::Json list = JsonRead::Json::array();
        for (int i = 0; i < 100; ++i) {
            list.push_back("**نصيحة " + std::to_string(i) + "**: أضف صورة واضحة ووصفاً مختصراً.");
            list.push_back("https://example.com/pictures/" + std::to_string(i) + ".png");
            list.push_back({ { "type", "carousel" },
                { "items",
                    { { { "product_name", "هاتف" }, { "price", "210$" }, { "image_url", "https://example.com/a.png" } },
                        { { "product_name", "شاحن" }, { "price", 25 } } } },
                { "suggestion", { "نعم", " ", "أخبرني المزيد" } } });
            list.push_back(42);
        }
        return JsonRead::dump(list);
    }();
    return bytes;
}

void assistantAnswerNormalised(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AssistantAnswer::fromBody(answer()));
}

void assistantAnswerParsedAlone(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonRead::parse(answer()));
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(assistantAnswerNormalised,
    assistantAnswerParsedAlone,
    "assistant answer of 400 elements normalised (floor: parsing it)",
    2.0);
