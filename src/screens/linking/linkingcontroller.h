#pragma once

#include "screencontroller.h"
#include "statusline.h"

#include <QImage>
#include <memory>

class Timer;

// The linking screen: shows the QR code and the pairing code that link the store's WhatsApp,
// counts down the shown QR's validity, lets the merchant ask for a new one, and checks the
// link every 15 s until it is live; then it reloads the merchant's data and opens the dashboard.
class LinkingController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LinkingState linkingState READ linkingState NOTIFY stateChanged)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(QImage qrImage READ qrImage NOTIFY stateChanged)
    Q_PROPERTY(bool qrShown READ qrShown NOTIFY stateChanged)
    Q_PROPERTY(bool refreshShown READ refreshShown NOTIFY stateChanged)
    Q_PROPERTY(bool pairingButtonShown READ pairingButtonShown NOTIFY stateChanged)
    Q_PROPERTY(int remaining_time READ remaining_time NOTIFY stateChanged)
    Q_PROPERTY(int elapsed_seconds READ elapsed_seconds NOTIFY stateChanged)
    Q_PROPERTY(QString current_pairing_code READ current_pairing_code NOTIFY stateChanged)
    Q_PROPERTY(QString formattedPairingCode READ formattedPairingCode NOTIFY stateChanged)
    Q_PROPERTY(bool pairingDialogOpen READ pairingDialogOpen NOTIFY pairingDialogChanged)
    Q_PROPERTY(bool pairingDialogClosing READ pairingDialogClosing NOTIFY pairingDialogChanged)
    Q_PROPERTY(bool codeCopied READ codeCopied NOTIFY pairingDialogChanged)
    Q_PROPERTY(QString copyButtonText READ copyButtonText NOTIFY pairingDialogChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight WRITE setContentHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal pageScale READ pageScale NOTIFY layoutChanged)
    Q_PROPERTY(qreal qrSide READ qrSide NOTIFY layoutChanged)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth NOTIFY layoutChanged)
public:
    enum class LinkingState { Waiting, Showing, Expired, Refreshing, Failed, Linked };
    Q_ENUM(LinkingState)

    static constexpr int QR_VALID_TIME = 40;
    static constexpr int POLLING_PERIOD_SECONDS = 15;
    static constexpr int MAX_POLLING_SECONDS = 60;
    static constexpr double DASHBOARD_WAIT_SECONDS = 1.0;
    static constexpr int DIALOG_CLOSE_MS = 150;
    // Two frames, so that the page has laid out what was just shown or hidden.
    static constexpr int LAYOUT_SETTLE_MS = 32;
    static constexpr double MIN_PAGE_SCALE = 0.55;

    explicit LinkingController(QObject *parent = nullptr);
    ~LinkingController() override;

    LinkingState linkingState() const { return m_state; }
    StatusLine *status() { return &m_status; }
    QImage qrImage() const { return m_qrImage; }
    bool qrShown() const { return m_qrShown; }
    bool refreshShown() const { return m_refreshShown; }
    bool pairingButtonShown() const { return m_pairingButtonShown; }
    int remaining_time() const { return m_remainingTime; }
    int elapsed_seconds() const { return m_elapsedSeconds; }
    QString current_pairing_code() const { return m_pairingCode; }
    QString formattedPairingCode() const { return formatPairingCode(m_pairingCode); }
    bool pairingDialogOpen() const { return m_dialogOpen; }
    bool pairingDialogClosing() const { return m_dialogClosing; }
    bool codeCopied() const { return m_codeCopied; }
    QString copyButtonText() const;
    qreal contentHeight() const { return m_contentHeight; }
    void setContentHeight(qreal height);
    qreal pageScale() const { return m_pageScale; }
    qreal qrSide() const;
    qreal buttonWidth() const;
    qreal dialogWidth() const;

    // Each character followed by two spaces, the last by nothing; dashes while there is no code.
    static QString formatPairingCode(const QString &code);

    Q_INVOKABLE void _on_refresh_qr_pressed();
    Q_INVOKABLE void _show_pairing_code_dialog();
    Q_INVOKABLE void copyPairingCode();
    // The close button or a press outside the dialog's panel.
    Q_INVOKABLE void closePairingDialog();

signals:
    void stateChanged();
    void pairingDialogChanged();
    void layoutChanged();

protected:
    void onStart() override;
    void onViewResized() override;

private:
    std::unique_ptr<Timer> m_pollingTimer;
    std::unique_ptr<Timer> m_qrTimer;
    LinkingState m_state = LinkingState::Waiting;
    StatusLine m_status;
    QImage m_qrImage;
    bool m_qrShown = false;
    bool m_refreshShown = false;
    int m_remainingTime = 0;
    int m_elapsedSeconds = 0;
    QString m_pairingCode;
    bool m_pairingButtonShown = false;
    bool m_dialogOpen = false;
    bool m_dialogClosing = false;
    bool m_codeCopied = false;
    bool m_waitingForReload = false;
    qreal m_contentHeight = 0;
    qreal m_pageScale = 1.0;

    void _on_qr_received(const QImage &qr_texture, const QString &pairing_code = {});
    void _display_qr_code(const QImage &qr_texture);
    void _on_timer_tick();
    void _update_status_time();
    void _on_qr_expired();
    void _on_qr_refresh_failed(const QString &error_msg);
    void _on_polling_tick();
    void _on_whatsapp_connected();
    void _on_reload_finished();
    void _show_status(const QString &message, StatusLine::Kind kind);
    void _apply_fit_to_screen_scale();
    void fitToScreen();
    void restartPolling();
    void hideQr();
    void removePairingDialog();
    qreal visibleWidth() const;
};
