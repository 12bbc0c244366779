#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

// A screen's size factor from the screen's DPI, and the metrics derived from it.
// Each screen gives its own rule and table; the arithmetic lives here once. A screen's metrics
// are a subclass declared with KAVORA_METRICS from one table, so that every metric is a typed
// property QML tooling can check.
class DensityScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's metrics are made by its controller.")
    Q_PROPERTY(double ui_scale READ ui_scale NOTIFY scaleChanged)
    // The sizes the kit's controls take by default, from the rows every screen's table declares
    // (see KAVORA_METRICS): the text of fields, drop-downs and tabs, the text of buttons, the corners,
    // the frames and the room inside a field.
    Q_PROPERTY(int controlFont READ controlFont NOTIFY scaleChanged)
    Q_PROPERTY(int buttonFont READ buttonFont NOTIFY scaleChanged)
    Q_PROPERTY(int controlRadius READ controlRadius NOTIFY scaleChanged)
    Q_PROPERTY(int controlBorder READ controlBorder NOTIFY scaleChanged)
    Q_PROPERTY(int controlMargin READ controlMargin NOTIFY scaleChanged)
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
        Whole, // value × ui_scale cut toward zero, within [floor, ceiling]
        Nearest, // the nearest whole number of value × ui_scale, within [floor, ceiling]
        Real, // value × ui_scale, within [floor, ceiling]
    };
    struct Metric {
        const char *name;
        Kind kind;
        double reference;
        double floor = 0;
        // 0: no upper bound.
        double ceiling = 0;
    };

    DensityScale(Rule rule, std::vector<Metric> metrics, QObject *parent = nullptr);

    static double scaleFor(double dpi, const Rule &rule);
    static double derive(const Metric &metric, double scale);

    void compute(double dpi);
    double ui_scale() const { return m_scale; }
    // A metric by its name in the table; 0 for a name the table lacks.
    double metric(const char *name) const;
    // Sizes without a named metric, scaled where they are used.
    Q_INVOKABLE int px(double value) const;
    int controlFont() const { return wholeMetric("FONT_BODY"); }
    int buttonFont() const { return wholeMetric("FONT_BUTTON"); }
    int controlRadius() const { return wholeMetric("CORNER_RADIUS"); }
    int controlBorder() const { return wholeMetric("BORDER"); }
    int controlMargin() const { return wholeMetric("FIELD_CONTENT_MARGIN"); }

signals:
    void scaleChanged();

protected:
    double valueAt(int index) const { return m_values.at(static_cast<size_t>(index)); }

private:
    int wholeMetric(const char *name) const { return static_cast<int>(metric(name)); }

    Rule m_rule;
    std::vector<Metric> m_metrics;
    std::vector<double> m_values;
    double m_scale = 1.0;
};

// The metrics of one screen from one table. Each row gives the metric's name, its kind (Whole,
// Nearest or Real), its reference size and optionally its floor and its ceiling; a screen writes
// `#define SPLASH_METRICS(METRIC) METRIC(FONT_TITLE, Whole, 18.0, 12) METRIC(ICON_SIZE, Real, 64.0)`
// (a row per line), then a class `SplashMetrics : public DensityScale` with Q_OBJECT, QML_ELEMENT,
// QML_UNCREATABLE and `KAVORA_METRICS(SPLASH_METRICS)`, whose constructor hands its DPI rule and
// `rows()` to DensityScale. Every row becomes a property (int for Whole and Nearest, real for
// Real) that changes with the scale, so a misspelt metric in a page is a lint finding. Every table
// declares the kit's rows, FONT_BODY, FONT_BUTTON, CORNER_RADIUS, BORDER and FIELD_CONTENT_MARGIN, so
// that the kit's controls come in the screen's own sizes; a table without one of them does not build.
#define KAVORA_METRIC_TYPE_Whole int
#define KAVORA_METRIC_TYPE_Nearest int
#define KAVORA_METRIC_TYPE_Real qreal
#define KAVORA_METRIC_PROPERTY(name, kind, ...) Q_PROPERTY(KAVORA_METRIC_TYPE_##kind name READ name NOTIFY scaleChanged)
#define KAVORA_METRIC_INDEX(name, kind, ...) name,
#define KAVORA_METRIC_GETTER(name, kind, ...)                                                                          \
    KAVORA_METRIC_TYPE_##kind name() const { return static_cast<KAVORA_METRIC_TYPE_##kind>(valueAt(Index::name)); }
#define KAVORA_METRIC_ROW(name, kind, ...) DensityScale::Metric { #name, DensityScale::Kind::kind, __VA_ARGS__ },
#define KAVORA_METRICS(TABLE)                                                                                          \
    TABLE(KAVORA_METRIC_PROPERTY)                                                                                      \
public:                                                                                                                \
    struct Index {                                                                                                     \
        enum : int { TABLE(KAVORA_METRIC_INDEX) };                                                                     \
    };                                                                                                                 \
    TABLE(KAVORA_METRIC_GETTER)                                                                                        \
    static std::vector<DensityScale::Metric> rows() { return { TABLE(KAVORA_METRIC_ROW) }; }                           \
    static_assert(Index::FONT_BODY >= 0 && Index::FONT_BUTTON >= 0 && Index::CORNER_RADIUS >= 0 && Index::BORDER >= 0  \
            && Index::FIELD_CONTENT_MARGIN >= 0,                                                                       \
        "the kit's rows");                                                                                             \
                                                                                                                       \
private:
