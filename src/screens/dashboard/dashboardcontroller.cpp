/*
 * Drives the dashboard page: its buttons, account figures, badges, tutorial, drawer, dialogs and
 * logout. onPageBuilt fills the button models and shows a valid cache; onStart connects to the
 * backend client and either uses that cache or asks for a fetch. Both paths lead to
 * _show_cached_store, which copies the cache into the models and refreshes what depends on it.
 * User actions then go through openDestination, the dialog methods or the logout methods, while
 * closeTopLayer peels off one open layer per back request.
 */
#include "dashboardcontroller.h"

#include "addressopening.h"
#include "apimanager.h"
#include "atomicfile.h"
#include "clicktochat.h"
#include "clock.h"
#include "dashboardlabels.h"
#include "labeltext.h"
#include "lastvisits.h"
#include "newsincevisit.h"
#include "notificationmanager.h"
#include "platform.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "storedatarule.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcDashboard, "kavora.screens.dashboard")

namespace {

using Look = DashboardButtonModel::Look;

const QString ADD_PRODUCT = QStringLiteral("add_product");
const QString PRODUCTS = QStringLiteral("products");
const QString RECHARGE = QStringLiteral("recharge");
const QString COMPLAINTS = QStringLiteral("complaints");
const QString CONNECTION = QStringLiteral("connection");
const QString CONVERSATIONS = QStringLiteral("conversations");
const QString SOCIAL_MEDIA = QStringLiteral("social_media");
const QString UPDATE_DATA = QStringLiteral("update_data");
const QString FIRST_PRODUCT = QStringLiteral("first_product");

const QString SOCIAL_MEDIA_LABEL = QStringLiteral("🌐 حسابات التواصل");

// buttonId is a reference to one of the constants above, so the table holds no string copies;
// those constants must stay defined before it and live as long as it does.
struct Destination {
    const QString &buttonId;
    const char *screen;
    double waitSeconds;
};

// Buttons that simply lead to another screen. The social media and connection buttons are absent
// because openDestination handles them itself. Two ids may share a screen, as the two for adding a
// product do.
const Destination DESTINATIONS[] = {
    { ADD_PRODUCT, ScreenRegistry::ADD_PRODUCT, 0.5 },
    { PRODUCTS, ScreenRegistry::PRODUCTS, 0.5 },
    { RECHARGE, ScreenRegistry::RECHARGE, 0.5 },
    { COMPLAINTS, ScreenRegistry::COMPLAINTS, 0.5 },
    { CONVERSATIONS, ScreenRegistry::CHAT_VIEWER, 0.5 },
    { UPDATE_DATA, ScreenRegistry::PROFILE_EDITOR, 1.0 },
    { FIRST_PRODUCT, ScreenRegistry::ADD_PRODUCT, 0.5 },
};

constexpr double LOGOUT_WAIT_SECONDS = 2.0;
constexpr double MIN_PAGE_SCALE = 0.6;

} // namespace

// The employee switch is given the address of this controller's status line, so it writes there
// directly, whereas the logo and the bot link send their texts by signal to showPartStatus.
DashboardController::DashboardController(QObject *parent)
    : ScreenController(new DashboardMetrics, parent)
    , m_employee(&m_status)
{
    setMinPageScale(MIN_PAGE_SCALE);
    addPart(&m_employee);
    addPart(&m_storeLogo);
    addPart(&m_botLink);
    addPart(&m_refresh);
    connect(&m_employee, &EmployeeSwitch::storeDataMissing, this, &DashboardController::updateDataFlashRequested);
    connect(metrics(), &DensityScale::scaleChanged, this, &DashboardController::layoutChanged);
    connect(&m_storeLogo, &StoreLogoController::status_requested, this, &DashboardController::showPartStatus);
    connect(&m_botLink, &BotLinkController::status_requested, this, &DashboardController::showPartStatus);
}

void DashboardController::showPartStatus(const QString &text, StatusLine::Kind kind, int clearAfterMs)
{
    // A duration of 1600 shows the text for that many milliseconds; zero or less shows it with no
    // time limit.
    if (clearAfterMs > 0)
        m_status.showFor(text, kind, clearAfterMs);
    else
        m_status.show(text, kind);
}

// The buttons are made with the page, before the screen starts: their delegates are most of
// what the page builds once it has its data.
void DashboardController::onPageBuilt()
{
    if (!api())
        return;
    // Must be settled before the two builders run, as both read m_isNetworks to place the social
    // media and conversation buttons.
    m_isNetworks = StoreDataRule::isNetworks(api()->user_sector());
    _build_navigation_buttons();
    _build_main_quick_actions();
    // A page built ahead, while the splash hands over, shows the store as the cache holds it
    // before it is on screen; the start then finds its figures as they are.
    if (api()->is_cache_valid())
        _show_cached_store();
    else
        emit storeChanged();
}

void DashboardController::onStart()
{
    if (!api())
        return;
    if (NotificationManager *notifications = this->notifications())
        notifications->setup_notifications_for_user(api()->session_id());
    // Set before any text is shown from here on, so the status line has its clock for timed texts.
    m_status.setTimeSource(clock(), pause());

    // Connected before the fetch below, so that its answer cannot be missed.
    connect(api(), &ApiManager::global_data_updated, this, &DashboardController::_on_dashboard_data_loaded);
    // The refresh part decides when to call this. The result is reported later through
    // global_data_updated, and the returned true says nothing about its success.
    m_refresh.setSender([this] {
        api()->fetch_all_data_to_cache(true);
        return true;
    });
    connect(api(), &ApiManager::logout_finished, this, &DashboardController::_on_logout_finished);

    // A valid cache is treated as a load that has just succeeded and runs the same handler, so no
    // request is sent. Otherwise the progress text stays until that handler clears it.
    if (api()->is_cache_valid()) {
        _on_dashboard_data_loaded(true);
    } else {
        m_status.show(QStringLiteral("⏳ جاري مزامنة بيانات المتجر من Kavora-AI..."), StatusLine::Kind::Progress);
        api()->fetch_all_data_to_cache(true);
    }
}

void DashboardController::onViewResized() { emit layoutChanged(); }

// ---- layout ----

void DashboardController::_build_navigation_buttons()
{
    // Needs api(), which onPageBuilt has checked. The connection button starts with the same label
    // and look that _refresh_connection_button applies later.
    std::vector<DashboardButtonModel::Button> buttons {
        { ADD_PRODUCT, QStringLiteral("➕ إضافة منتج"), Look::Tile },
        { PRODUCTS, QStringLiteral("📦 قاعدة المنتجات"), Look::Tile },
        { RECHARGE, QStringLiteral("💰 اشحن رصيد المساعد الذكي "), Look::Tile },
        { COMPLAINTS, QStringLiteral("📋 سجل الطلبات والشكاوى"), Look::Tile },
        { CONNECTION, connectionLabel(), api()->is_first() ? Look::Filled : Look::Outlined },
    };
    // The networks sector gets the social media button here in place of conversations; other
    // sectors find it among the quick actions. The id therefore appears in one of the two models,
    // not both.
    if (m_isNetworks)
        buttons.push_back({ SOCIAL_MEDIA, SOCIAL_MEDIA_LABEL, Look::Outlined });
    else
        buttons.push_back({ CONVERSATIONS, DashboardLabels::CONVERSATIONS, Look::Tile });
    m_grid.setButtons(std::move(buttons));
}

void DashboardController::_build_main_quick_actions()
{
    // The label is decided once per visit: a reload meanwhile leaves it as the merchant first saw it.
    const bool complete = StoreDataRule::isComplete(api()->user_sector(), api()->load_merchant_profile_cache());
    // Incomplete store data gets the filled look and the "add" label, complete data the outlined
    // look and the "update" label. The id is the same, so both open the profile editor.
    std::vector<DashboardButtonModel::Button> buttons {
        complete ? DashboardButtonModel::Button { UPDATE_DATA, DashboardLabels::UPDATE_STORE_DATA, Look::Outlined }
                 : DashboardButtonModel::Button { UPDATE_DATA, DashboardLabels::ADD_STORE_DATA, Look::Filled },
    };
    if (!m_isNetworks)
        buttons.push_back({ SOCIAL_MEDIA, SOCIAL_MEDIA_LABEL, Look::Outlined });
    m_quickActions.setButtons(std::move(buttons));
}

// Also used for the tutorial, so its wording agrees with the button on the grid. Without a backend
// client it falls back to the check label.
QString DashboardController::connectionLabel() const
{
    return api() && api()->is_first() ? DashboardLabels::CONNECT_WHATSAPP : DashboardLabels::CHECK_CONNECTION;
}

void DashboardController::_refresh_connection_button()
{
    // Run after each load because is_first() may have changed; the model ignores the call when
    // label and look are the same.
    m_grid.update(CONNECTION, connectionLabel(), api()->is_first() ? Look::Filled : Look::Outlined);
}

QString DashboardController::firstProductLabel() const { return DashboardLabels::FIRST_PRODUCT; }

QString DashboardController::dialogBackText() { return DashboardLabels::DIALOG_BACK; }

qreal DashboardController::drawerWidth() const { return metricOrShare(metrics()->DRAWER_WIDTH(), 0.92); }

qreal DashboardController::dialogWidth() const { return metricOrShare(metrics()->DIALOG_WIDTH(), 0.86); }

// ---- data ----

void DashboardController::_on_dashboard_data_loaded(bool success)
{
    // Removes the progress text, or an older error, before the result is known to be good or bad.
    m_status.clear();
    // The refresh part must hear of both outcomes: a success passes on the time the cache was
    // loaded, a failure only settles it.
    if (success)
        m_refresh.broughtIn(api()->cache_loaded_at());
    else
        m_refresh.settle();
    // A failed load leaves before the cache is read, so the figures already on screen stay as they
    // were.
    if (!success) {
        m_status.show(
            QStringLiteral("⚠️ فشل تحديث البيانات، تحقق من اتصال السيرفر"),
            StatusLine::Kind::Error);
        return;
    }
    _show_cached_store();
}

// Copies the cache into what the page shows. It runs from onPageBuilt and again after each
// successful load, so every step has to bear repetition. Callers have checked api().
void DashboardController::_show_cached_store()
{
    m_storeName = LabelText::forLabel(api()->cache_business_name());
    m_accountStats.setFigures(api()->cache_remaining_chats(),
        api()->cache_total_chats_all_time(),
        api()->cache_max_products_allowed(),
        LabelText::forLabel(api()->cache_package_expiry()));
    // The glance figures are worked out against the current time, so without a clock they keep
    // their previous values.
    if (clock())
        m_glance.setFigures(StoreGlance::figures(api()->cache_order_dates(),
            api()->cache_complaint_dates(),
            api()->cache_remaining_chats(),
            api()->cache_package_expiry(),
            clock()->now()));
    // Set before the tutorial check at the end, which reads it to decide whether the catalogue is
    // empty.
    m_catalogueEmpty = api()->cache_products()->empty();
    emit storeChanged();
    _refresh_connection_button();
    _show_new_since_visits();
    _check_and_show_tutorial();
}

// The badges count what came in after the merchant's last look: the cached orders and complaints, and the
// customers of the conversation viewer's last answer when it gave one during this sign-in.
void DashboardController::_show_new_since_visits()
{
    const std::optional<DataFolder> folder = api()->merchantFolder();
    // Orders and complaints are counted together against one visit time, since both are read in
    // the same log and share its badge.
    const int records = NewSinceVisit::countNewRecords(api()->cache_complaint_dates(),
        api()->cache_order_dates(),
        LastVisits::lastVisit(folder, LastVisits::Place::OrdersLog));
    const int customers = NewSinceVisit::countNew(api()->customer_last_messages(),
        LastVisits::lastVisit(folder, LastVisits::Place::Conversations));
    m_grid.setBadge(COMPLAINTS, NewSinceVisit::badgeText(records));
    // On a networks grid no button has this id, so the call matches nothing.
    m_grid.setBadge(CONVERSATIONS, NewSinceVisit::badgeText(customers));
}

void DashboardController::_check_and_show_tutorial()
{
    // Four things keep the tutorial away: it is already up, it was set aside on this visit, the
    // flag file exists, or the store has products. The first makes the repeated calls after each
    // load harmless.
    if (m_tutorialShown || m_tutorialAside || api()->dataFolder().exists(DataFolder::TUTORIAL_FILE)
        || !m_catalogueEmpty)
        return;
    // The version is chosen before tutorialShownChanged, so the page finds the right content when
    // it reacts.
    m_tutorial.setVersion(api()->user_sector(), connectionLabel());
    m_tutorialShown = true;
    emit tutorialShownChanged();
}

void DashboardController::dismissTutorial()
{
    if (!m_tutorialShown)
        return;
    // Only the existence of this file is tested when deciding to show the tutorial, not its
    // content. If the write fails the file is not there to hold it back, so a later visit may show
    // it again.
    if (api() && !AtomicFile::write(api()->dataFolder().filePath(DataFolder::TUTORIAL_FILE), "viewed"))
        qCWarning(lcDashboard) << "the tutorial flag could not be written; the tutorial closes anyway";
    m_tutorialShown = false;
    emit tutorialShownChanged();
}

void DashboardController::setTutorialAside()
{
    // Not dismissed: the tutorial comes back on the next visit, as it does until its start button.
    m_tutorialAside = true;
    m_tutorialShown = false;
    emit tutorialShownChanged();
}

// ---- navigation ----

void DashboardController::openDestination(const QString &buttonId)
{
    // Once a change of screen is under way further presses are dropped, so a double tap cannot
    // start a second one.
    if (isLeaving() || !api())
        return;
    if (buttonId == SOCIAL_MEDIA) {
        _show_social_media_dialog();
        return;
    }
    if (buttonId == CONNECTION) {
        // The status checker answers at once, so it opens without the fade.
        replaceWith(ScreenRegistry::STATUS_CHECKER);
        return;
    }
    const auto *destination = std::find_if(std::begin(DESTINATIONS),
        std::end(DESTINATIONS),
        [&buttonId](const Destination &candidate) { return candidate.buttonId == buttonId; });
    // An id that is not in the table is ignored without a message.
    if (destination != std::end(DESTINATIONS))
        goTo(destination->screen, destination->waitSeconds);
}

// Tries the layers in a fixed order: QR dialog, other dialog, tutorial, drawer. Each call handles
// one and returns true; false means nothing was open. With the QR dialog over the drawer, the
// first request closes the dialog and the second the drawer.
bool DashboardController::closeTopLayer()
{
    if (m_botLink.close_bot_qr_dialog())
        return true;
    // A dialog is closed, never quit from under. The logout that is stopping the subscription has
    // no way back, so the request is only taken.
    if (!m_openDialog.isEmpty()) {
        closeDialog();
        return true;
    }
    if (m_tutorialShown) {
        setTutorialAside();
        return true;
    }
    if (!m_drawerOpen)
        return false;
    _close_profile_drawer();
    return true;
}

void DashboardController::leaveOnBack()
{
    if (platform())
        platform()->quitApp();
}

// ---- drawer and dialogs ----

void DashboardController::_open_profile_drawer()
{
    if (m_drawerOpen)
        return;
    m_drawerOpen = true;
    emit drawerOpenChanged();
}

void DashboardController::_close_profile_drawer()
{
    if (!m_drawerOpen)
        return;
    m_drawerOpen = false;
    emit drawerOpenChanged();
}

// One string holds the open dialog's name, so opening another replaces the first and two cannot be
// open together. Empty means none.
void DashboardController::setDialog(const QString &dialog)
{
    if (m_openDialog == dialog)
        return;
    m_openDialog = dialog;
    emit openDialogChanged();
}

void DashboardController::_show_social_media_dialog() { setDialog(QString::fromLatin1(SOCIAL_DIALOG)); }

void DashboardController::_show_contact_us_dialog()
{
    // The drawer is closed first so that the dialog does not open with it still out; closing is a
    // no-op when the dialog was asked for elsewhere.
    _close_profile_drawer();
    setDialog(QString::fromLatin1(CONTACT_DIALOG));
}

void DashboardController::_show_fancy_logout_dialog()
{
    _close_profile_drawer();
    setDialog(QString::fromLatin1(LOGOUT_DIALOG));
}

void DashboardController::closeDialog()
{
    // Once the subscription is being stopped there is no way back.
    if (!m_logoutBusy)
        setDialog({});
}

void DashboardController::openAddress(const QUrl &address)
{
    // Nothing happens without a platform or with an empty address. AddressOpening gets the status
    // line for its message, and a true result ends here, leaving the dialog open.
    if (!platform() || address.isEmpty() || AddressOpening::open(platform(), address, m_status))
        return;
    // The dialog would hide the status line that says why nothing opened.
    closeDialog();
}

void DashboardController::open_facebook()
{
    if (api())
        openAddress(QUrl(api()->settings().FACEBOOK_URL));
}

void DashboardController::openInstagram()
{
    if (api())
        openAddress(QUrl(api()->settings().INSTAGRAM_URL));
}

void DashboardController::openTiktok()
{
    if (api())
        openAddress(QUrl(api()->settings().TIKTOK_URL));
}

void DashboardController::contactAssistant()
{
    if (!api())
        return;
    const DeploymentSettings &settings = api()->settings();
    // The last argument is the message text passed along with the number when the chat address is
    // built.
    openAddress(ClickToChat::address(settings.CLICK_TO_CHAT_BASE,
        settings.AI_ASSISTANT_WHATSAPP_NUMBER,
        QStringLiteral("مرحباً، أريد التحدث مع المساعد الذكي")));
}

void DashboardController::contactSupport()
{
    if (!api())
        return;
    const DeploymentSettings &settings = api()->settings();
    openAddress(ClickToChat::address(settings.CLICK_TO_CHAT_BASE,
        settings.SUPPORT_WHATSAPP_NUMBER,
        QStringLiteral("مرحباً، أحتاج إلى مساعدة تقنية في تطبيق Kavora-AI")));
}

// ---- logout ----

QString DashboardController::logoutStopText() const
{
    return m_logoutBusy ? QStringLiteral("⏳ جاري إيقاف الجلسة والسيرفر...")
                        : QStringLiteral("🛑 إلغاء الاشتراك وإيقاف المساعد الذكي");
}

void DashboardController::logoutFromDevice()
{
    if (!api() || m_logoutBusy || isLeaving())
        return;
    // The logo file is removed while the session is still in place, ahead of the logout call. This
    // route then leaves at once, without waiting for logout_finished.
    m_storeLogo.delete_logo_file();
    api()->logout();
    goTo(ScreenRegistry::LOGIN, LOGOUT_WAIT_SECONDS);
}

void DashboardController::logoutAndStopAssistant()
{
    if (!api() || m_logoutBusy || isLeaving())
        return;
    // Raised before the request, because _on_logout_finished acts only while it is set. It also
    // blocks a second logout and keeps closeDialog from closing the dialog during the wait.
    m_logoutBusy = true;
    emit logoutBusyChanged();
    // Deleted before the request, since the session is gone by the time the answer is handled.
    m_storeLogo.delete_logo_file();
    api()->logout_merchant();
}

void DashboardController::_on_logout_finished(bool success)
{
    Q_UNUSED(success)
    // The backend client has wiped the session whatever the answer; the merchant signs in again.
    if (m_logoutBusy)
        goTo(ScreenRegistry::LOGIN, LOGOUT_WAIT_SECONDS);
}
