#include "storeprofilecontroller.h"

#include "apimanager.h"
#include "labeltext.h"
#include "platform.h"
#include "screenregistry.h"

StoreProfileController::StoreProfileController(QObject *parent)
    : ScreenController(new StoreProfileMetrics, parent)
{
    // The profile comes in with the rest of the store's data.
    addPart(&m_refresh);
    m_refresh.setSender([this] {
        api()->fetch_all_data_to_cache(true);
        return true;
    });
}

void StoreProfileController::onStart()
{
    m_status.setTimeSource(clock(), pause());
    if (!api()) {
        m_form.setLayout(m_sectorClass);
        return;
    }
    m_sectorClass = StoreProfileLayout::sectorClass(api()->user_sector());
    m_form.setLayout(m_sectorClass);
    connect(api(), &ApiManager::merchant_profile_updated, this, &StoreProfileController::_on_profile_upload_finished);
    connect(api(), &ApiManager::global_data_updated, this, &StoreProfileController::_on_store_data_loaded);
    _load_merchant_data_from_cache();
}

void StoreProfileController::_load_merchant_data_from_cache()
{
    m_form.setEntries(StoreProfileEntries::fromProfileCache(api()->load_merchant_profile_cache(), api()->user_phone()));
    m_edited = false;
}

void StoreProfileController::_on_store_data_loaded(bool success)
{
    if (!success) {
        m_refresh.settle();
        return;
    }
    m_refresh.broughtIn(api()->cache_loaded_at());
    // What the merchant typed, or a save on its way, is worth more than the backend's copy.
    if (!m_edited && !m_locked)
        _load_merchant_data_from_cache();
}

void StoreProfileController::_on_btn_submit_pressed()
{
    if (m_locked || !api())
        return;
    // The keyboard would cover the status line that answers the press.
    if (platform() && platform()->hasVirtualKeyboard())
        platform()->hideKeyboard();
    const StoreProfileEntries &entries = m_form.entries();
    if (!entries.hasWhatsAppNumber()) {
        _show_status(StoreProfileLayout::missingWhatsAppStatus(), StatusLine::Kind::Error);
        return;
    }
    _set_ui_lock_state(true);
    _show_status(StoreProfileLayout::savingStatus(), StatusLine::Kind::Progress);
    api()->update_merchant_profile(entries.profileUpdate(m_sectorClass));
}

void StoreProfileController::_on_profile_upload_finished(bool success)
{
    // The client's one channel also carries other screens' requests; only a save of this form unlocks it.
    if (!m_locked)
        return;
    _set_ui_lock_state(false);
    if (success)
        _show_status(StoreProfileLayout::savedStatus(), StatusLine::Kind::Success);
    else
        _show_status(StoreProfileLayout::saveFailedStatus(), StatusLine::Kind::Error);
}

void StoreProfileController::_set_ui_lock_state(bool locked)
{
    m_locked = locked;
    m_form.setLocked(locked);
    // The spinner stands in for the label while locked (the busy text is what a screen reader
    // hears); unlocking puts the label back.
    if (locked)
        m_submit.enter();
    else
        m_submit.leave();
    emit lockedChanged();
}

void StoreProfileController::_show_status(const QString &text, StatusLine::Kind kind)
{
    m_status.show(LabelText::forLabel(text), kind);
    m_status.reveal();
}

void StoreProfileController::leaveOnBack() { goTo(ScreenRegistry::DASHBOARD, DASHBOARD_WAIT_SECONDS); }
