#pragma once

#include "screencontroller.h"

// The sizes of the placeholder page, from the screen's DPI.
#define PENDING_METRICS(METRIC) METRIC(FONT_SCREEN_ID, Whole, 20.0, 14)

class PendingMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(PENDING_METRICS)
public:
    PendingMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// Stands for a screen that is not built yet. It has nothing of its own to show or close, so the
// back request leads to the dashboard as it does from every secondary screen: the merchant is
// never stuck on a page without a way out.
class PendingController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PendingMetrics *metrics READ metrics CONSTANT)
public:
    static constexpr double BACK_WAIT_SECONDS = 0.5;

    explicit PendingController(QObject *parent = nullptr);

    PendingMetrics *metrics() const { return static_cast<PendingMetrics *>(densityScale()); }

    void leaveOnBack() override;

private:
    bool m_leaving = false;
};
