#pragma once

#include <benchmark/benchmark.h>
#include <vector>

// Every figure of pure code is measured beside its floor, the least the same work can cost
// (the parse alone, std::stable_sort alone), and scripts/bench prints their ratio.
namespace BenchPairs {

// A frame of a 60 Hz display.
constexpr double FRAME_MS = 16.0;

struct Pair {
    const char *measured;
    const char *floor;
    const char *measure;
    // The ratio the figure should stay within; 0 when there is none.
    double goal;
    // Or the time it should stay within, in milliseconds.
    double goalMs = 0;
};

inline std::vector<Pair> &all()
{
    static std::vector<Pair> pairs;
    return pairs;
}

struct Registration {
    explicit Registration(Pair pair) { all().push_back(pair); }
};

} // namespace BenchPairs

// Registers two benchmark functions and the row that compares them.
#define KAVORA_BENCH_AGAINST_FLOOR(measured, floor, measureText, goalRatio)                                            \
    BENCHMARK(measured)->Unit(benchmark::kMillisecond);                                                                \
    BENCHMARK(floor)->Unit(benchmark::kMillisecond);                                                                   \
    static const BenchPairs::Registration measured##_row                                                               \
    {                                                                                                                  \
        {                                                                                                              \
#measured, #floor, measureText, goalRatio                                                                  \
        }                                                                                                              \
    }

// The same, for a figure whose goal is a display's frame, whatever its floor.
#define KAVORA_BENCH_WITHIN_FRAME(measured, floor, measureText)                                                        \
    BENCHMARK(measured)->Unit(benchmark::kMillisecond);                                                                \
    BENCHMARK(floor)->Unit(benchmark::kMillisecond);                                                                   \
    static const BenchPairs::Registration measured##_row                                                               \
    {                                                                                                                  \
        {                                                                                                              \
#measured, #floor, measureText, 0, BenchPairs::FRAME_MS                                                    \
        }                                                                                                              \
    }
