/*
 * Ties the profile form to the backend client. Edits come in through the invokables and land in
 * the form model, a press of submit locks the form and hands its entries to the client, and the
 * client's answer unlocks it and sets the status line. Two flags steer this: one marks a save on
 * its way, the other keeps a background reload from replacing what was typed. The start hook has
 * to run first, because it picks the sector's layout, subscribes to the client and fills the form.
 */
#pragma once

#include "buttonloadingstate.h"
#include "datarefresh.h"
#include "screencontroller.h"
#include "statusline.h"
#include "storeprofileformmodel.h"

// The sizes of the screen, from the screen's DPI.
#define STORE_PROFILE_METRICS(METRIC)                                                                                  \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(FONT_BODY, Whole, 15.0, 11)                                                                                 \
    METRIC(FONT_HINT, Whole, 13.0, 10)                                                                                 \
    METRIC(FONT_BUTTON, Whole, 16.0, 11)                                                                               \
    METRIC(MARGIN, Whole, 16.0, 8)                                                                                     \
    METRIC(SEPARATION, Whole, 10.0, 5)                                                                                 \
    METRIC(SECTION_GAP, Whole, 18.0, 8)                                                                                \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(CORNER_RADIUS, Whole, 10.0, 5)                                                                              \
    METRIC(FIELD_HEIGHT, Real, 44.0)                                                                                   \
    METRIC(CHECK_SIZE, Real, 22.0)                                                                                     \
    METRIC(BUTTON_HEIGHT, Real, 50.0)                                                                                  \
    METRIC(MAX_CONTENT_WIDTH, Real, 560.0)

class StoreProfileMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(STORE_PROFILE_METRICS)
public:
    StoreProfileMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The store profile editor: the facts of the store the AI employee answers from. The form's
// controls follow the merchant's sector; it is filled from the profile cache on every visit and
// a save hands everything to the backend client, which keeps the profile cache.
class StoreProfileController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoreProfileMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(StoreProfileFormModel *form READ form CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(QString submitText READ submitText NOTIFY lockedChanged)
    Q_PROPERTY(QString busyText READ busyText CONSTANT)
public:
    static constexpr double DASHBOARD_WAIT_SECONDS = 0.5;

    explicit StoreProfileController(QObject *parent = nullptr);

    // The cast holds because the constructor gives the base a StoreProfileMetrics; another scale
    // passed there would break it.
    StoreProfileMetrics *metrics() const { return static_cast<StoreProfileMetrics *>(densityScale()); }
    StatusLine *status() { return &m_status; }
    DataRefresh *refresh() { return &m_refresh; }
    StoreProfileFormModel *form() { return &m_form; }
    const StoreProfileFormModel *form() const { return &m_form; }
    bool locked() const { return m_locked; }
    // _set_ui_lock_state moves m_submit before it emits lockedChanged, so a binding that rereads
    // this on the signal gets the new text.
    QString submitText() const { return m_submit.text(); }
    static QString busyText() { return StoreProfileLayout::submitBusyText(); }
    StoreProfileLayout::SectorClass sectorClass() const { return m_sectorClass; }

    // The model answers true only when a stored value changed, so a field that echoes back the
    // text it was filled with doesn't count as an edit. The |= keeps an earlier edit marked when a
    // later call changes nothing.
    Q_INVOKABLE void setFieldText(int row, const QString &text) { m_edited |= m_form.setText(row, text); }
    Q_INVOKABLE void setChecked(int row, bool checked) { m_edited |= m_form.setChecked(row, checked); }
    // A missing WhatsApp number ends the press before the lock, so the form stays open for
    // correction. The lock is set before the client is called, since an answer that finds the form
    // unlocked is ignored.
    Q_INVOKABLE void _on_btn_submit_pressed();

signals:
    void lockedChanged();

protected:
    void onStart() override;
    void leaveOnBack() override;

private:
    StatusLine m_status;
    DataRefresh m_refresh;
    StoreProfileFormModel m_form;
    ButtonLoadingState m_submit { StoreProfileLayout::submitText() };
    // Chosen in onStart and used twice: for the form's layout and for the shape of the update a
    // save sends. It stays Plain when there is no client.
    StoreProfileLayout::SectorClass m_sectorClass = StoreProfileLayout::SectorClass::Plain;
    bool m_locked = false;
    // Whether the merchant has changed the form since it was filled.
    bool m_edited = false;

    // Replaces the entries as a whole and clears m_edited, so call it only when nothing typed has
    // to be kept. It needs a client.
    void _load_merchant_data_from_cache();
    void _on_store_data_loaded(bool success);
    void _on_profile_upload_finished(bool success);
    // The one place that changes the lock, which keeps m_locked, the form's own flag and the
    // button in step.
    void _set_ui_lock_state(bool locked);
    void _show_status(const QString &text, StatusLine::Kind kind);
};
