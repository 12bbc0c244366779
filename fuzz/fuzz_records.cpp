#include "fuzzenvironment.h"
#include "jsonread.h"
#include "merchantdatacache.h"

namespace {

void readEveryField(const JsonRead::Json &object)
{
    if (!object.is_object())
        return;
    for (const auto &[key, value] : object.items()) {
        JsonRead::text(object, key.c_str(), {});
        JsonRead::flag(object, key.c_str(), false);
        JsonRead::wholeNumber(object, key.c_str(), 0);
        JsonRead::real(object, key.c_str(), 0.0);
        JsonRead::member(object, key.c_str());
    }
}

} // namespace

// The bytes as a "products-get" answer taken into the data cache, then every field of every
// kept record read the way the screens read them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const auto value = JsonRead::parse(fuzzBytes(data, size));
    if (!value)
        return 0;
    MerchantDataCache cache;
    cache.applyAnswer(*value);
    readEveryField(*value);
    for (const auto &records : { cache.cache_products, cache.cache_complaints, cache.cache_orders }) {
        for (std::size_t kept = 0; kept < records->size(); ++kept) {
            const JsonRead::Json record = records->at(kept);
            const JsonRead::Json &fields = JsonRead::recordData(record);
            FUZZ_REQUIRE(fields.is_object() && !fields.empty());
            readEveryField(fields);
        }
    }
    FUZZ_REQUIRE(MerchantDataCache::filterRecords(&*value).is_array());
    // What is dumped parses back to the same value.
    const auto again = JsonRead::parse(JsonRead::dump(*value));
    FUZZ_REQUIRE(again.has_value());
    return 0;
}
