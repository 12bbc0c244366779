#include "densityscale.h"

#include <algorithm>
#include <cmath>

DensityScale::DensityScale(Rule rule, std::vector<Metric> metrics, QObject *parent)
    : QQmlPropertyMap(this, parent)
    , m_rule(rule)
    , m_metrics(std::move(metrics))
{
    compute(0);
}

double DensityScale::scaleFor(double dpi, const Rule &rule)
{
    const double effectiveDpi = dpi > 0 ? dpi : rule.referenceDpi;
    return std::clamp(effectiveDpi / rule.referenceDpi, rule.minScale, rule.maxScale);
}

double DensityScale::derive(const Metric &metric, double scale)
{
    const double scaled = metric.reference * scale;
    switch (metric.kind) {
    case Kind::Whole:
        return std::max<double>(metric.floor, std::trunc(scaled));
    case Kind::WholeNearest:
        return std::max<double>(metric.floor, std::round(scaled));
    case Kind::Real:
        break;
    }
    return scaled;
}

void DensityScale::compute(double dpi)
{
    m_scale = scaleFor(dpi, m_rule);
    insert(QStringLiteral("ui_scale"), m_scale);
    for (const Metric &metric : m_metrics)
        insert(QString::fromLatin1(metric.name), derive(metric, m_scale));
    emit scaleChanged();
}

double DensityScale::metric(const char *name) const { return value(QString::fromLatin1(name)).toDouble(); }

int DensityScale::px(double value) const
{
    const double scaled = value * m_scale;
    if (m_rule.unnamedSizes == Rounding::Nearest)
        return std::max(1, static_cast<int>(std::lround(scaled)));
    return static_cast<int>(std::trunc(scaled));
}
