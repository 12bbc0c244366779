#include "benchpairs.h"
#include "chatanswer.h"
#include "jsonread.h"

namespace {

constexpr int CUSTOMERS = 2000;
constexpr int MESSAGES_EACH = 50;

// A "get_chat" answer of the sandbox's shape for a store of 2,000 customers of 50 messages each.
const QByteArray &bigAnswer()
{
    static const QByteArray bytes = [] {
        JsonRead::Json messages = JsonRead::Json::array();
        for (int customer = 0; customer < CUSTOMERS; ++customer) {
            const std::string id = std::to_string(967790000000LL + customer);
            for (int message = 0; message < MESSAGES_EACH; ++message) {
                messages.push_back({ { "customer_id", id },
                    { "text", "سؤال رقم " + std::to_string(message) + ": هل يتوفر الجهاز بلون آخر؟" },
                    { "created_at", "2026-12-25T10:" + std::to_string(10 + message % 50) + ":00Z" },
                    { "from_ai", message % 2 == 1 },
                    { "is_merchant", false } });
            }
        }
        return JsonRead::dump(JsonRead::Json { { "success", true },
            { "employee_active", true },
            { "attraction_message", "" },
            { "messages", messages } });
    }();
    return bytes;
}

// What the conversation viewer does with the answer before it draws: read it, its messages
// grouped by customer as they are read, newest conversation first.
void chatAnswerGrouped(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<ChatAnswer> read = ChatAnswer::read(bigAnswer());
        benchmark::DoNotOptimize(read->book.contacts().size());
    }
}

void chatAnswerParsedAlone(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonRead::parse(bigAnswer()));
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(chatAnswerGrouped,
    chatAnswerParsedAlone,
    "\"get_chat\" answer of 2,000 customers × 50 messages grouped into contacts (floor: parsing it)",
    1.2);
