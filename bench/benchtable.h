#pragma once

#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

// The one table scripts/bench prints: every tool writes its rows as tab-separated lines
// "row, measure, value, floor, ratio, spread, goal", which the script lines up.
namespace BenchTable {

struct Row {
    QString measure;
    QString value;
    QString floor;
    // value / floor, the figure that holds on a noisy machine; empty where there is no floor.
    QString ratio;
    QString spread;
    QString goal;
};

inline void print(const Row &row)
{
    std::printf("row\t%s\t%s\t%s\t%s\t%s\t%s\n",
        qPrintable(row.measure),
        qPrintable(row.value),
        qPrintable(row.floor),
        qPrintable(row.ratio.isEmpty() ? QStringLiteral("-") : row.ratio),
        qPrintable(row.spread.isEmpty() ? QStringLiteral("-") : row.spread),
        qPrintable(row.goal.isEmpty() ? QStringLiteral("-") : row.goal));
    std::fflush(stdout);
}

// The value at `share` (0 to 1) of the sorted samples, interpolated between neighbours.
inline double quantile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const double position = share * double(samples.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (position - double(below));
}

inline double median(const std::vector<double> &samples) { return quantile(samples, 0.5); }

inline QString ratioText(double ratio) { return QString::number(ratio, 'f', 2) + QStringLiteral("×"); }

// "1.12×–1.31×": the middle half of the ratios measured.
inline QString spreadText(const std::vector<double> &ratios)
{
    return ratioText(quantile(ratios, 0.25)) + QStringLiteral("–") + ratioText(quantile(ratios, 0.75));
}

inline QString goalText(double ratio, double limit)
{
    return (ratio <= limit ? QStringLiteral("met (≤ ") : QStringLiteral("MISSED (≤ ")) + ratioText(limit)
        + QStringLiteral(")");
}

inline QString goalMsText(double ms, double limitMs)
{
    return (ms <= limitMs ? QStringLiteral("met (≤ ") : QStringLiteral("MISSED (≤ ")) + QString::number(limitMs)
        + QStringLiteral(" ms)");
}

} // namespace BenchTable
