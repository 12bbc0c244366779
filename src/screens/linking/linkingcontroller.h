#pragma once

#include "screencontroller.h"
#include "statusline.h"

#include <QImage>
#include <memory>

class Timer;

// The sizes of the screen, from the screen's DPI.
#define LINKING_METRICS(METRIC)                                                                                        \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_TITLE, Whole, 26.0, 15)                                                                                \
    METRIC(FONT_PAIRING_CODE, Whole, 32.0, 18)                                                                         \
    METRIC(FONT_HEADING, Whole, 18.0, 12)                                                                              \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_BADGE, Whole, 13.0, 9)                                                                                 \
    METRIC(FONT_STATUS, Whole, 16.0, 11)                                                                               \
    METRIC(FONT_BUTTON, Whole, 16.0, 11)                                                                               \
    METRIC(MARGIN_TOP, Whole, 40.0, 10)                                                                                \
    METRIC(MARGIN_BOTTOM, Whole, 32.0, 8)                                                                              \
    METRIC(MARGIN_SIDE, Whole, 22.0, 6)                                                                                \
    METRIC(SEPARATION, Whole, 16.0, 6)                                                                                 \
    METRIC(SEPARATION_SM, Whole, 8.0, 4)                                                                               \
    METRIC(CARD_PADDING, Whole, 20.0, 6)                                                                               \
    METRIC(CORNER_RADIUS_LG, Whole, 24.0, 10)                                                                          \
    METRIC(CORNER_RADIUS, Whole, 14.0, 7)                                                                              \
    METRIC(SHADOW_MD, Whole, 10.0, 3)                                                                                  \
    METRIC(BORDER, Whole, 2.0, 1)                                                                                      \
    METRIC(DIALOG_PADDING, Whole, 24.0, 10)                                                                            \
    METRIC(LOGO_SIZE, Real, 44.0)                                                                                      \
    METRIC(BADGE_SIZE, Real, 24.0)                                                                                     \
    METRIC(QR_SIZE, Real, 230.0)                                                                                       \
    METRIC(BUTTON_WIDTH, Real, 320.0)                                                                                  \
    METRIC(BUTTON_HEIGHT, Real, 46.0)                                                                                  \
    METRIC(DIALOG_WIDTH, Real, 420.0)                                                                                  \
    METRIC(CODE_BOX_HEIGHT, Real, 64.0)

class LinkingMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(LINKING_METRICS)
public:
    LinkingMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The linking screen: shows the QR code and the pairing code that link the store's WhatsApp,
// counts down the shown QR's validity, lets the merchant ask for a new one, and checks the
// link every 15 s until it is live; then it reloads the merchant's data and opens the dashboard.
class LinkingController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LinkingMetrics *metrics READ metrics CONSTANT)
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
    static constexpr double MIN_PAGE_SCALE = 0.55;

    explicit LinkingController(QObject *parent = nullptr);

    LinkingMetrics *metrics() const { return static_cast<LinkingMetrics *>(densityScale()); }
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
    QString formattedPairingCode() const;
    bool pairingDialogOpen() const { return m_dialogOpen; }
    bool pairingDialogClosing() const { return m_dialogClosing; }
    bool codeCopied() const { return m_codeCopied; }
    QString copyButtonText() const;
    qreal qrSide() const;
    qreal buttonWidth() const;
    qreal dialogWidth() const;

    // Each character followed by two spaces, the last by nothing; dashes while there is no code.
    static QString formatPairingCode(const QString &code);

    Q_INVOKABLE void _on_refresh_qr_pressed();
    Q_INVOKABLE void _show_pairing_code_dialog();
    Q_INVOKABLE void copyPairingCode();
    // The close button, a press outside the dialog's panel or the back request.
    Q_INVOKABLE void closePairingDialog();

    // The screen itself stays on the back request; only its dialog closes.
    bool closeTopLayer() override;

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
    void restartPolling();
    void hideQr();
    void removePairingDialog();
};
