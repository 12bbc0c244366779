#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

// A screen's size factor from the screen's DPI, and the metrics derived from it.
// Each screen gives its own rule and table; the arithmetic lives here once.
class DensityScale : public QQmlPropertyMap {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double ui_scale READ ui_scale NOTIFY scaleChanged)
public:
    enum class Rounding {
        Cut, // the whole part of value × ui_scale
        Nearest, // the nearest whole number, at least 1
    };
    struct Rule {
        double referenceDpi;
        double minScale;
        double maxScale;
        Rounding unnamedSizes = Rounding::Cut;
    };
    enum class Kind {
        Whole, // max(floor, value × ui_scale cut)
        WholeNearest, // max(floor, nearest whole number of value × ui_scale)
        Real, // value × ui_scale
    };
    struct Metric {
        const char *name;
        double reference;
        Kind kind = Kind::Real;
        int floor = 0;
    };

    DensityScale(Rule rule, std::vector<Metric> metrics, QObject *parent = nullptr);

    static double scaleFor(double dpi, const Rule &rule);
    static double derive(const Metric &metric, double scale);

    void compute(double dpi);
    double ui_scale() const { return m_scale; }
    double metric(const char *name) const;
    // Sizes without a named metric, scaled where they are used.
    Q_INVOKABLE int px(double value) const;

signals:
    void scaleChanged();

private:
    Rule m_rule;
    std::vector<Metric> m_metrics;
    double m_scale = 1.0;
};
