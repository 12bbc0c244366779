#include "benchpairs.h"
#include "customerrecord.h"

#include <QDateTime>
#include <algorithm>

namespace {

constexpr int RECORDS = 10000;

// The complaints log as the sandbox's big data holds it: records under "fields" and flat, their
// dates in the forms the log reads (ISO, day first with a time, Unix seconds), in no order.
const CustomerRecord::Json &complaints()
{
    static const CustomerRecord::Json records = [] {
        CustomerRecord::Json list = CustomerRecord::Json::array();
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1798000000, Qt::UTC);
        for (int number = 0; number < RECORDS; ++number) {
            const QDateTime at = start.addSecs(-qint64((number * 7919) % RECORDS) * 977);
            const std::string date = number % 3 == 0 ? at.toString("dd/MM/yyyy hh:mm").toStdString()
                : number % 3 == 1                    ? at.toString(Qt::ISODate).toStdString()
                                                     : std::to_string(at.toSecsSinceEpoch());
            CustomerRecord::Json data
                = { { "ticket_type", "شكوى" }, { "date", date }, { "اسم العميل", "عميل " + std::to_string(number) } };
            list.push_back(number % 2 ? CustomerRecord::Json { { "fields", std::move(data) } } : std::move(data));
        }
        return list;
    }();
    return records;
}

// The log's sort on opening: the cache read the dates when the answer landed.
void recordsSorted(benchmark::State &state)
{
    const CustomerRecord::RecordDates dates(complaints());
    const CustomerRecord::RecordDates none;
    for (auto _ : state)
        benchmark::DoNotOptimize(CustomerRecord::_sort_items_descending(dates, none));
}

// The same records sorted on keys known beforehand, in a list of the records in their new order:
// what the sort costs without reading a single date.
void recordsStableSortAlone(benchmark::State &state)
{
    const CustomerRecord::Json &records = complaints();
    std::vector<std::pair<qint64, std::size_t>> keys;
    for (std::size_t i = 0; i < records.size(); ++i)
        keys.emplace_back(qint64((i * 7919) % RECORDS), i);
    for (auto _ : state) {
        auto order = keys;
        std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        std::vector<const CustomerRecord::Json *> sorted;
        sorted.reserve(order.size());
        for (const auto &key : order)
            sorted.push_back(&records[key.second]);
        benchmark::DoNotOptimize(sorted);
    }
}

} // namespace

KAVORA_BENCH_AGAINST_FLOOR(recordsSorted,
    recordsStableSortAlone,
    "sort of 10,000 records by their dates (floor: std::stable_sort on known keys)",
    3.0);
