#pragma once

#include "screencontroller.h"
#include "statusline.h"

#include <QPointer>

class DownloadReply;

// The sizes of the screen, from the screen's DPI.
#define SPLASH_METRICS(METRIC)                                                                                         \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(CORNER_RADIUS, Whole, 12.0, 6)                                                                              \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_TITLE, Whole, 18.0, 12)                                                                                \
    METRIC(FONT_BUTTON, Whole, 17.0, 11)                                                                               \
    METRIC(ICON_SIZE, Real, 64.0)                                                                                      \
    METRIC(BUTTON_HEIGHT, Real, 48.0)                                                                                  \
    METRIC(CORNER_RADIUS_LG, Whole, 16.0, 7)                                                                           \
    METRIC(SHADOW_MD, Whole, 7.0, 2)                                                                                   \
    METRIC(SEPARATION_LG, Whole, 16.0, 6)

class SplashMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(SPLASH_METRICS)
public:
    SplashMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The first screen: checks that the device is online, restores the session, loads the
// merchant's data when there is a session, and hands over to the dashboard or the login.
class SplashController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SplashMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY stateChanged)
    Q_PROPERTY(bool is_retrying READ is_retrying NOTIFY stateChanged)
public:
    static constexpr int RETRY_DELAY_MS = 400;
    // The probe sets a limit of its own so that a silent network ends like a failed probe.
    static constexpr int PROBE_TIME_LIMIT_MS = 15000;

    explicit SplashController(QObject *parent = nullptr);

    SplashMetrics *metrics() const { return static_cast<SplashMetrics *>(densityScale()); }

    StatusLine *status() { return &m_status; }
    bool panelShown() const { return m_panelShown; }
    bool is_retrying() const { return m_retrying; }

    Q_INVOKABLE void retry();

signals:
    void stateChanged();
    // The page plays the button's press feedback.
    void retryPressed();
    void panelRevealed();
    void panelConcealed();

protected:
    void onStart() override;

private:
    QPointer<DownloadReply> m_probe;
    StatusLine m_status;
    bool m_panelShown = false;
    bool m_retrying = false;
    bool m_waitingForData = false;

    void _run_connectivity_check();
    void _on_probe_completed(bool answered, int status);
    void _route();
    void _on_global_data_updated(bool success);
    void _show_panel();
    void _hide_panel();
};
