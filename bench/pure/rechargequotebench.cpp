#include "benchpairs.h"
#include "rechargepricing.h"

namespace {

// Every count the merchant types on the way to a thousand chats, for each database size: the
// quotes the price line shows while the field changes.
constexpr int LAST_COUNT = 1000;

void rechargeQuotes(benchmark::State &state)
{
    const RechargePricing::MerchantBalance balance { 340, 50, false, false };
    const auto &sizes = RechargePricing::databaseSizes();
    for (auto _ : state) {
        for (const auto &size : sizes) {
            for (int count = 0; count <= LAST_COUNT; ++count)
                benchmark::DoNotOptimize(RechargePricing::topUpQuote(count, size.value, balance));
        }
        for (const auto &package : RechargePricing::packagesFor(false))
            benchmark::DoNotOptimize(RechargePricing::packageQuote(package, balance));
    }
}

// The same number of price texts, each one formatted number: the least a quote can cost.
void priceTextsAlone(benchmark::State &state)
{
    const auto &sizes = RechargePricing::databaseSizes();
    const int packages = int(RechargePricing::packagesFor(false).size());
    for (auto _ : state) {
        for (qsizetype size = 0; size < sizes.size(); ++size) {
            for (int count = 0; count <= LAST_COUNT; ++count)
                benchmark::DoNotOptimize(QStringLiteral("السعر الإجمالي: %1 ريال").arg(qint64(count) * 45));
        }
        for (int package = 0; package < packages; ++package)
            benchmark::DoNotOptimize(QStringLiteral("السعر الإجمالي: %1 ريال").arg(package));
    }
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(rechargeQuotes,
    priceTextsAlone,
    "recharge quotes, every count to 1,000 for each size (floor: formatting one number each)",
    0);
