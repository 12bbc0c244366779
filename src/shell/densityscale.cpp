/*
 * Turns a DPI into one clamped factor, refills the values row by row from it, and signals after
 * the last row, so listeners read a table that is wholly new.
 */
#include "densityscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

DensityScale::DensityScale(Rule rule, std::vector<Metric> metrics, QObject *parent)
    : QObject(parent)
    , m_rule(rule)
    , m_metrics(std::move(metrics))
    , m_values(m_metrics.size(), 0.0)
{
    // A DPI of 0 falls back to the reference DPI, so values exist before a real one is given.
    compute(0);
}

double DensityScale::scaleFor(double dpi, const Rule &rule)
{
    const double effectiveDpi = dpi > 0 ? dpi : rule.referenceDpi;
    return std::clamp(effectiveDpi / rule.referenceDpi, rule.minScale, rule.maxScale);
}

double DensityScale::derive(const Metric &metric, double scale)
{
    double value = metric.reference * scale;
    if (metric.kind == Kind::Whole)
        value = std::trunc(value);
    else if (metric.kind == Kind::Nearest)
        value = std::round(value);
    // Bounds apply after rounding: 18 at scale 0.6 with floor 12 goes 10.8, 10, 12. A ceiling
    // below the floor wins.
    value = std::max(metric.floor, value);
    return metric.ceiling > 0 ? std::min(metric.ceiling, value) : value;
}

void DensityScale::compute(double dpi)
{
    m_scale = scaleFor(dpi, m_rule);
    for (size_t i = 0; i < m_metrics.size(); ++i)
        m_values[i] = derive(m_metrics[i], m_scale);
    emit scaleChanged();
}

double DensityScale::metric(const char *name) const
{
    for (size_t i = 0; i < m_metrics.size(); ++i) {
        if (std::strcmp(m_metrics[i].name, name) == 0)
            return m_values[i];
    }
    return 0;
}

int DensityScale::px(double value) const
{
    const double scaled = value * m_scale;
    // Nearest lifts even 0 to 1; Cut may return 0, as for 1 at scale 0.5.
    if (m_rule.unnamedSizes == Rounding::Nearest)
        return std::max(1, static_cast<int>(std::lround(scaled)));
    return static_cast<int>(std::trunc(scaled));
}
