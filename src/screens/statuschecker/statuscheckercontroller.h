#pragma once

#include "screencontroller.h"
#include "statusline.h"

#include <memory>

class Timer;

// The sizes of the screen, from the screen's DPI.
#define STATUS_CHECKER_METRICS(METRIC)                                                                                 \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_BUTTON, Whole, 16.0, 11)                                                                               \
    METRIC(CORNER_RADIUS, Whole, 12.0, 6)                                                                              \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_STATUS, Whole, 18.0, 12)                                                                               \
    METRIC(MARGIN_VERTICAL, Whole, 64.0, 20)                                                                           \
    METRIC(MARGIN_SIDE, Whole, 29.0, 10)                                                                               \
    METRIC(SEPARATION_LG, Whole, 16.0, 6)                                                                              \
    METRIC(ICON_SIZE, Real, 64.0)                                                                                      \
    METRIC(LABEL_WIDTH, Real, 380.0)

class StatusCheckerMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(STATUS_CHECKER_METRICS)
public:
    StatusCheckerMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// Opened by the dashboard's connection button: decides where the store's WhatsApp link stands
// and routes on. An account that never linked goes to the linking screen with its first QR;
// any other asks the backend once whether the link is live and goes back to the dashboard when
// it is, or to the linking screen with a fresh QR when it is not.
class StatusCheckerController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StatusCheckerMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(qreal labelWidth READ labelWidth NOTIFY layoutChanged)
public:
    static constexpr int FIRST_TIME_WAIT_MS = 1000;
    static constexpr int CHECK_TIMEOUT_MS = 10000;
    static constexpr int OUTCOME_WAIT_MS = 1500;
    static constexpr double LINKING_WAIT_SECONDS = 0.5;
    static constexpr double FAILURE_WAIT_SECONDS = 2.0;
    static constexpr double BACK_WAIT_SECONDS = 1.0;

    explicit StatusCheckerController(QObject *parent = nullptr);

    StatusCheckerMetrics *metrics() const { return static_cast<StatusCheckerMetrics *>(densityScale()); }
    ~StatusCheckerController() override;

    StatusLine *status() { return &m_status; }
    qreal labelWidth() const;

signals:
    void layoutChanged();

protected:
    void onStart() override;
    void onViewResized() override { emit layoutChanged(); }
    void leaveOnBack() override;

private:
    std::unique_ptr<Timer> m_checkTimeoutTimer;
    std::unique_ptr<Timer> m_stepTimer;
    StatusLine m_status;
    bool m_decided = false;

    void _run_first_time_flow();
    void _run_normal_check_flow();
    void _on_connected();
    void _on_disconnected();
    void _on_timeout();
    void onRequestFailed(bool success);
    // Runs `step` after `ms` unless the screen has started to leave by then.
    void after(int ms, std::function<void()> step);
    // A screen that leaves takes no further step.
    void stopTimers();
};
