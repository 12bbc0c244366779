/*
 * Runs the registered benchmarks and prints a table row for each pair that has times for both its
 * sides. The reporter gathers the repetitions' times under their function names while the library
 * runs; main then walks the registered pairs, divides measured by floor repetition by repetition
 * and prints the medians. Pairs with a side that didn't run, or ran only with errors, are passed
 * over.
 */
#include "benchpairs.h"
#include "benchtable.h"
#include "freedmemory.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <map>
#include <string>

namespace {

// Keeps each repetition's time per iteration; prints nothing itself.
class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, std::vector<double>> times;

    // Returning false here would tell the library not to run the benchmarks.
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions on, the library also reports aggregates such as the mean; counting
            // those as times would skew the medians. The adjusted time comes in the benchmark's
            // own unit, so the "ms" printed later needs benchmarks registered in milliseconds.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }
};

QString milliseconds(double ms) { return QString::number(ms, 'f', ms < 10 ? 2 : 1) + QStringLiteral(" ms"); }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The allocator as the app sets it.
    FreedMemory::keepLargeBlocksApart();
    QLoggingCategory::setFilterRules(QStringLiteral("kavora.*=false"));
    // Repeated and interleaved, so a figure and its floor share the machine's moods.
    std::vector<char *> arguments(argv, argv + argc);
    // The flags live in named strings because the argument list holds bare pointers into them.
    // They go in ahead of the user's arguments, so the same flag given on the command line is read
    // later and wins.
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.1";
    arguments.insert(arguments.begin() + 1, { repetitions.data(), interleaving.data(), minTime.data() });
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const BenchPairs::Pair &pair : BenchPairs::all()) {
        const auto &measured = reporter.times[pair.measured];
        const auto &floor = reporter.times[pair.floor];
        if (measured.empty() || floor.empty())
            continue;
        // The median of the ratios is not the ratio of the medians: times 10, 12, 30 over floors
        // 10, 20, 15 give 1, 0.6 and 2, so 1, where the medians would give 12 / 15 = 0.8.
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(measured.size(), floor.size()); ++i)
            ratios.push_back(measured[i] / floor[i]);
        const double ratio = BenchTable::median(ratios);
        // A goal in milliseconds takes precedence over a goal for the ratio; with neither above 0
        // the last column stays empty.
        BenchTable::print({ QString::fromUtf8(pair.measure),
            milliseconds(BenchTable::median(measured)),
            milliseconds(BenchTable::median(floor)),
            BenchTable::ratioText(ratio),
            BenchTable::spreadText(ratios),
            pair.goalMs > 0     ? BenchTable::goalMsText(BenchTable::median(measured), pair.goalMs)
                : pair.goal > 0 ? BenchTable::goalText(ratio, pair.goal)
                                : QString() });
    }
    benchmark::Shutdown();
    return 0;
}
