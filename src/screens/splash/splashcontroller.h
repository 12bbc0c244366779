#pragma once

#include "screencontroller.h"
#include "statusline.h"

#include <QPointer>

class HttpChannel;

// The first screen: checks that the device is online, restores the session, loads the
// merchant's data when there is a session, and hands over to the dashboard or the login.
class SplashController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY stateChanged)
    Q_PROPERTY(bool is_retrying READ is_retrying NOTIFY stateChanged)
public:
    static constexpr int RETRY_DELAY_MS = 400;
    // The probe sets a limit of its own so that a silent network ends like a failed probe.
    static constexpr int PROBE_TIME_LIMIT_MS = 15000;

    explicit SplashController(QObject *parent = nullptr);

    StatusLine *status() { return &m_status; }
    bool panelShown() const { return m_panelShown; }
    bool is_retrying() const { return m_retrying; }

    // Tests hand in a probe channel of their own; by default the screen makes one.
    void setProbeChannel(HttpChannel *channel);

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
    QPointer<HttpChannel> m_probe;
    StatusLine m_status;
    bool m_panelShown = false;
    bool m_retrying = false;
    bool m_waitingForData = false;

    void _run_connectivity_check();
    void _on_probe_completed(int result, int status);
    void _route();
    void _on_global_data_updated(bool success);
    void _show_panel();
    void _hide_panel();
};
