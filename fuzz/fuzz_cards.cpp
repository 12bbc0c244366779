/*
 * Parses one body and uses it twice: its products go through ProductCard, its complaints and
 * orders through CustomerRecord's sort and readers. A body that does not parse ends the run early,
 * as there is nothing to read.
 */
#include "customerrecord.h"
#include "fuzzenvironment.h"
#include "jsonread.h"
#include "productcard.h"

namespace {

// Null stands for both a missing key and a value of another type, so callers need a single test.
const JsonRead::Json *arrayOf(const JsonRead::Json &answer, const char *key)
{
    const JsonRead::Json *list = JsonRead::member(answer, key);
    return list && list->is_array() ? list : nullptr;
}

} // namespace

// Any body as a "products-get" answer, read the way the products cards and the complaints log read
// its records: every lookup answers, and the log keeps every record, newest first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const auto answer = JsonRead::parse(fuzzBytes(data, size));
    if (!answer)
        return 0;
    if (const JsonRead::Json *products = arrayOf(*answer, "products")) {
        for (const auto &record : *products) {
            if (const auto card = ProductCard::fromRecord(record))
                FUZZ_REQUIRE(!card->assistantProduct.empty());
        }
    }
    // Stands in for a missing list. It is a named local because the references below may bind to
    // it and have to stay valid through the loop.
    const JsonRead::Json none = JsonRead::Json::array();
    const JsonRead::Json *complaints = arrayOf(*answer, "complaints");
    const JsonRead::Json *orders = arrayOf(*answer, "orders");
    const JsonRead::Json &complaintList = complaints ? *complaints : none;
    const JsonRead::Json &orderList = orders ? *orders : none;
    const std::vector<const JsonRead::Json *> sorted = CustomerRecord::_sort_items_descending(complaintList, orderList);
    FUZZ_REQUIRE(sorted.size() == complaintList.size() + orderList.size());
    // Starting at the maximum lets the first record pass whatever its time. Equal times are
    // allowed, so 9, 9, 4 holds and 4, 9 traps.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const JsonRead::Json *record : sorted) {
        CustomerRecord::card(*record);
        const qint64 timestamp = CustomerRecord::_parse_to_timestamp(CustomerRecord::_get_raw_date(*record));
        FUZZ_REQUIRE(timestamp <= previous);
        previous = timestamp;
    }
    return 0;
}
