/*
 * Runs the linking of a WhatsApp number by QR image or pairing code. One repeating timer asks the
 * backend whether the link is made, and another counts down the seconds a QR image stays valid.
 * The client's signals and the refresh button move the state between showing, expired, refreshing
 * and failed. Linked is final: the handlers for codes, failures, refreshes and further link
 * reports return at once in that state. Linking starts a full data reload, and its end opens the
 * dashboard.
 */
#include "linkingcontroller.h"

#include "apimanager.h"
#include "labeltext.h"
#include "platform.h"
#include "screenregistry.h"
#include "timer.h"

#include <algorithm>

namespace {

const QString WAITING = QStringLiteral("⏳ في انتظار توليد كود الـ QR...");
const QString READY = QStringLiteral("✅ الكود جاهز للمسح!\n(ينتهي بعد: %1 ثانية)");
const QString EXPIRED = QStringLiteral(
    "⚠️ انتهت صلاحية الكود!\nيرجى الضغط على زر التحديث لطلب كود جديد.");
const QString REFRESHING = QStringLiteral("⏳ جاري تحديث كود QR...");
const QString FAILED = QStringLiteral("⚠️ فشل، حاول مرة أخرى لاحقاً.");
const QString POLLING_TIMED_OUT = QStringLiteral(
    "⚠️ انتهت مهلة الفحص التلقائي. اضغط 'تحديث' لإعادة المحاولة.");
const QString LINKED = QStringLiteral("⏳ تم الربط بنجاح! جاري تهيئة لوحة التحكم ...");
const QString COPY = QStringLiteral("نسخ الرمز 📋");
const QString COPIED = QStringLiteral("تم النسخ بنجاح! ✅");
const QString NO_CODE = QStringLiteral("- - - -  - - - -");

} // namespace

LinkingController::LinkingController(QObject *parent)
    : ScreenController(new LinkingMetrics, parent)
{
    setMinPageScale(MIN_PAGE_SCALE);
}

LinkingController::~LinkingController() = default;

void LinkingController::onStart()
{
    // Without the client no timer is created, which is why _on_refresh_qr_pressed also checks
    // api() before it goes on to restart the polling.
    if (!api())
        return;
    m_pollingTimer = std::make_unique<Timer>(clock(), pause());
    m_pollingTimer->setSingleShot(false);
    m_pollingTimer->setInterval(POLLING_PERIOD_SECONDS * 1000);
    connect(m_pollingTimer.get(), &Timer::timeout, this, &LinkingController::_on_polling_tick);
    m_qrTimer = std::make_unique<Timer>(clock(), pause());
    m_qrTimer->setSingleShot(false);
    m_qrTimer->setInterval(1000);
    connect(m_qrTimer.get(), &Timer::timeout, this, &LinkingController::_on_timer_tick);

    connect(api(), &ApiManager::whatsapp_connected_successfully, this, &LinkingController::_on_whatsapp_connected);
    connect(api(), &ApiManager::registration_qr_received, this, &LinkingController::_on_qr_received);
    connect(api(), &ApiManager::qr_code_failed, this, &LinkingController::_on_qr_refresh_failed);
    connect(api(), &ApiManager::global_data_updated, this, &LinkingController::_on_reload_finished);
    restartPolling();

    // Shown before a held code is taken, because taking one with an image replaces this text with
    // the countdown.
    _show_status(WAITING, StatusLine::Kind::Warning);
    // An answer that came while the fade still covered the old screen is kept by the client.
    // A code without an image is taken too, or the merchant would wait with no way in.
    const QImage heldQr = api()->current_qr_texture();
    const QString heldCode = api()->current_pairing_code();
    if (!heldQr.isNull() || !heldCode.isEmpty())
        _on_qr_received(heldQr, heldCode);
    _apply_fit_to_screen_scale();
}

void LinkingController::onViewResized() { emit layoutChanged(); }

// The code comes from the backend: its label shows a bounded text, so only as much of the code as
// the label can show is spaced out (a code of 50 MB took a second of the interface thread).
QString LinkingController::formattedPairingCode() const
{
    return LabelText::forLabel(formatPairingCode(m_pairingCode.left(LabelText::MAX_SHOWN_CHARACTERS)));
}

QString LinkingController::formatPairingCode(const QString &code)
{
    if (code.isEmpty())
        return NO_CODE;
    QString formatted;
    // Two spaces go between neighbours, so n characters need n + 2(n - 1) = 3n - 2 places: a code
    // of 8 takes 22 of the 24 reserved. "AB12" becomes "A  B  1  2".
    formatted.reserve(code.size() * 3);
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (i > 0)
            formatted += QStringLiteral("  ");
        formatted += code.at(i);
    }
    return formatted;
}

QString LinkingController::copyButtonText() const { return m_codeCopied ? COPIED : COPY; }

void LinkingController::_show_status(const QString &message, StatusLine::Kind kind)
{
    m_status.show(message, kind);
    emit stateChanged();
}

void LinkingController::_on_qr_received(const QImage &qr_texture, const QString &pairing_code)
{
    if (m_state == LinkingState::Linked)
        return;
    // The code and its button follow each answer, even one without an image; _display_qr_code then
    // leaves the state and the countdown alone. An empty code hides the button.
    m_pairingCode = pairing_code;
    m_pairingButtonShown = !pairing_code.isEmpty();
    emit stateChanged();
    _display_qr_code(qr_texture);
}

void LinkingController::_display_qr_code(const QImage &qr_texture)
{
    if (qr_texture.isNull())
        return;
    m_qrImage = qr_texture;
    m_qrShown = true;
    m_refreshShown = false;
    m_state = LinkingState::Showing;
    // Each new image gets the full time, also when it arrives while an earlier countdown is still
    // running.
    m_remainingTime = QR_VALID_TIME;
    m_qrTimer->start();
    _update_status_time();
    _apply_fit_to_screen_scale();
}

void LinkingController::_on_timer_tick()
{
    --m_remainingTime;
    // The last text shown says 1 second; reaching 0 goes straight to expiry.
    if (m_remainingTime > 0)
        _update_status_time();
    else
        _on_qr_expired();
}

void LinkingController::_update_status_time() { _show_status(READY.arg(m_remainingTime), StatusLine::Kind::Success); }

void LinkingController::_on_qr_expired()
{
    m_qrTimer->stop();
    m_remainingTime = 0;
    hideQr();
    m_pairingButtonShown = false;
    m_state = LinkingState::Expired;
    // The dialog goes at once, without the closing animation, since the code it shows has run out.
    removePairingDialog();
    _show_status(EXPIRED, StatusLine::Kind::Error);
    _apply_fit_to_screen_scale();
}

// Emits nothing itself: the callers finish with _show_status, whose stateChanged announces these
// fields together with the new state and text.
void LinkingController::hideQr()
{
    m_qrShown = false;
    m_qrImage = QImage();
    m_refreshShown = true;
}

void LinkingController::_on_refresh_qr_pressed()
{
    if (!api() || m_state == LinkingState::Linked)
        return;
    // The button stays away while a refresh is out and comes back on failure, on expiry or when
    // the polling runs out of time.
    m_refreshShown = false;
    m_state = LinkingState::Refreshing;
    emit stateChanged();
    api()->refresh_whatsapp_qr();
    _show_status(REFRESHING, StatusLine::Kind::Warning);
    // The request gets a full polling period of its own, and polling resumes if an earlier
    // time-out had stopped it.
    restartPolling();
}

void LinkingController::_on_qr_refresh_failed(const QString &)
{
    if (m_state == LinkingState::Linked)
        return;
    // Unlike expiry, a failure leaves the pairing button and an open dialog as they are.
    m_qrTimer->stop();
    m_remainingTime = 0;
    hideQr();
    m_state = LinkingState::Failed;
    _show_status(FAILED, StatusLine::Kind::Error);
}

void LinkingController::restartPolling()
{
    m_elapsedSeconds = 0;
    m_pollingTimer->start();
    emit stateChanged();
}

void LinkingController::_on_polling_tick()
{
    // Time is counted in ticks of one period each. The tick that reaches the limit stops the timer
    // without asking the backend again and offers the refresh button.
    m_elapsedSeconds += POLLING_PERIOD_SECONDS;
    if (m_elapsedSeconds >= MAX_POLLING_SECONDS) {
        m_pollingTimer->stop();
        m_refreshShown = true;
        _show_status(POLLING_TIMED_OUT, StatusLine::Kind::Error);
        return;
    }
    emit stateChanged();
    api()->check_whatsapp_auth_status();
}

void LinkingController::_on_whatsapp_connected()
{
    // A repeated report would otherwise start the reload a second time.
    if (m_state == LinkingState::Linked)
        return;
    m_pollingTimer->stop();
    m_qrTimer->stop();
    m_state = LinkingState::Linked;
    _show_status(LINKED, StatusLine::Kind::Success);
    // Set before the fetch, so an end reported during the call itself is not missed.
    m_waitingForReload = true;
    api()->fetch_all_data_to_cache(true);
}

void LinkingController::_on_reload_finished()
{
    // The signal reports data loads in general, so one that ends before linking must not open the
    // dashboard.
    if (!m_waitingForReload)
        return;
    m_waitingForReload = false;
    // A failed reload still opens the dashboard, which reports its own load.
    goTo(ScreenRegistry::DASHBOARD, DASHBOARD_WAIT_SECONDS);
}

void LinkingController::_show_pairing_code_dialog()
{
    if (m_dialogOpen || !m_pairingButtonShown)
        return;
    m_dialogOpen = true;
    m_dialogClosing = false;
    m_codeCopied = false;
    emit pairingDialogChanged();
}

void LinkingController::copyPairingCode()
{
    if (!m_dialogOpen || m_dialogClosing || m_pairingCode.isEmpty() || !platform())
        return;
    // The clipboard gets the code as it arrived, without the spacing and the length limit of the
    // shown form.
    platform()->copyToClipboard(m_pairingCode);
    m_codeCopied = true;
    emit pairingDialogChanged();
}

void LinkingController::closePairingDialog()
{
    if (!m_dialogOpen || m_dialogClosing)
        return;
    // The dialog still counts as open during the animation, but copying and a second close are
    // refused.
    m_dialogClosing = true;
    emit pairingDialogChanged();
    // The page plays the closing animation meanwhile.
    Timer::singleShot(clock(), pause(), DIALOG_CLOSE_MS, this, [this] {
        // Expiry may have removed the dialog meanwhile, and it may even be open again. Both clear
        // this flag, so the late timer leaves the dialog alone.
        if (m_dialogClosing)
            removePairingDialog();
    });
}

bool LinkingController::closeTopLayer()
{
    // A dialog fading out still takes the request.
    if (!m_dialogOpen)
        return false;
    closePairingDialog();
    return true;
}

void LinkingController::removePairingDialog()
{
    // Expiry calls this whether or not a dialog is open; with none there is nothing to announce.
    if (!m_dialogOpen)
        return;
    m_dialogOpen = false;
    m_dialogClosing = false;
    m_codeCopied = false;
    emit pairingDialogChanged();
}

qreal LinkingController::qrSide() const { return metricOrShare(metrics()->QR_SIZE(), 0.62); }

qreal LinkingController::buttonWidth() const { return metricOrShare(metrics()->BUTTON_WIDTH(), 0.8); }

qreal LinkingController::dialogWidth() const { return metricOrShare(metrics()->DIALOG_WIDTH(), 0.86); }
