/*
 * Exposes the dashboard to QML as one object that owns its parts by value. The page reads state
 * through read-only properties and asks for changes by calling the invokable methods; a NOTIFY
 * signal tells its bindings when to read again. Some properties share a signal, so the store's
 * name, networks flag and catalogue flag refresh together, as do the two widths, and the logout
 * flag with its text. The parts, such as the employee switch and the store logo, are constant
 * pointers, and a change inside one reaches the page through that part's own properties and
 * signals.
 */
#pragma once

#include "accountstatsmodel.h"
#include "botlinkcontroller.h"
#include "dashboardbuttonmodel.h"
#include "datarefresh.h"
#include "employeeswitch.h"
#include "screencontroller.h"
#include "statusline.h"
#include "storeataglance.h"
#include "storelogocontroller.h"
#include "tutorialcontent.h"

// The sizes of the screen, from the screen's DPI.
#define DASHBOARD_METRICS(METRIC)                                                                                      \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_STORE_NAME, Whole, 26.0, 15)                                                                           \
    METRIC(FONT_STATUS, Whole, 14.0, 9)                                                                                \
    METRIC(FONT_BODY, Whole, 16.0, 10)                                                                                 \
    METRIC(FONT_BUTTON, Whole, 15.0, 10)                                                                               \
    METRIC(FONT_SECTION, Whole, 17.0, 11)                                                                              \
    METRIC(FONT_SMALL, Whole, 13.0, 9)                                                                                 \
    METRIC(FONT_DIALOG_TITLE, Whole, 20.0, 12)                                                                         \
    METRIC(FONT_TUTORIAL_TITLE, Whole, 22.0, 13)                                                                       \
    METRIC(FONT_ICON, Whole, 24.0, 13)                                                                                 \
    METRIC(SEPARATION, Whole, 13.0, 6)                                                                                 \
    METRIC(MARGIN, Whole, 16.0, 8)                                                                                     \
    METRIC(DIALOG_MARGIN, Whole, 24.0, 10)                                                                             \
    METRIC(CORNER_RADIUS_LG, Whole, 18.0, 8)                                                                           \
    METRIC(CORNER_RADIUS, Whole, 12.0, 6)                                                                              \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(STRIPE, Whole, 5.0, 3)                                                                                      \
    METRIC(BUTTON_HEIGHT, Real, 46.0)                                                                                  \
    METRIC(HEADER_MIN_HEIGHT, Real, 88.0)                                                                              \
    METRIC(LOGO_SIZE, Real, 68.0)                                                                                      \
    METRIC(EMOJI_HOLDER, Real, 48.0)                                                                                   \
    METRIC(WARNING_ICON, Real, 52.0)                                                                                   \
    METRIC(MENU_BUTTON, Real, 44.0)                                                                                    \
    METRIC(FONT_LINK, Whole, 14.0, 10)                                                                                 \
    METRIC(FONT_CARD_TITLE, Whole, 16.0, 11)                                                                           \
    METRIC(CARD_PADDING, Whole, 12.0, 6)                                                                               \
    METRIC(CARD_SPACING, Whole, 8.0, 4)                                                                                \
    METRIC(CARD_RADIUS, Whole, 14.0, 8)                                                                                \
    METRIC(CARD_BORDER, Whole, 1.5, 1)                                                                                 \
    METRIC(LINK_RADIUS, Whole, 10.0, 6)                                                                                \
    METRIC(QR_MARGIN, Whole, 14.0, 6)                                                                                  \
    METRIC(QR_SIDE, Real, 240.0)                                                                                       \
    METRIC(DRAWER_WIDTH, Real, 300.0)                                                                                  \
    METRIC(DIALOG_WIDTH, Real, 420.0)

// The sizes come from the list macro above, which hands every row to whatever macro is passed in
// as METRIC. Whole rows carry two numbers and Real rows one, as in FONT_BODY with 16.0 and 10
// against BUTTON_HEIGHT with 46.0, so that macro has to accept both lengths. A new size is one
// more row there, and each row but the last needs its trailing backslash to stay part of the
// macro.
class DashboardMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(DASHBOARD_METRICS)
public:
    // rows() is evaluated as an argument of the base constructor, before the base or any member of
    // this object exists, so it must not depend on instance state.
    DashboardMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The merchant's home screen: the store's name and figures, the AI employee switch, the ways to
// every other screen, the store logo, the bot link with its QR card, the profile drawer with its
// dialogs and the first-run tutorial.
class DashboardController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(EmployeeSwitch *employee READ employee CONSTANT)
    Q_PROPERTY(StoreLogoController *storeLogo READ storeLogo CONSTANT)
    Q_PROPERTY(BotLinkController *botLink READ botLink CONSTANT)
    Q_PROPERTY(DashboardButtonModel *gridButtons READ gridButtons CONSTANT)
    Q_PROPERTY(DashboardButtonModel *quickActions READ quickActions CONSTANT)
    Q_PROPERTY(AccountStatsModel *accountStats READ accountStats CONSTANT)
    Q_PROPERTY(StoreAtAGlance *glance READ glance CONSTANT)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(TutorialContent *tutorial READ tutorial CONSTANT)
    Q_PROPERTY(QString storeName READ storeName NOTIFY storeChanged)
    Q_PROPERTY(bool isNetworks READ isNetworks NOTIFY storeChanged)
    Q_PROPERTY(bool catalogueEmpty READ catalogueEmpty NOTIFY storeChanged)
    Q_PROPERTY(QString firstProductLabel READ firstProductLabel CONSTANT)
    Q_PROPERTY(QString dialogBackText READ dialogBackText CONSTANT)
    Q_PROPERTY(bool drawerOpen READ drawerOpen NOTIFY drawerOpenChanged)
    Q_PROPERTY(QString openDialog READ openDialog NOTIFY openDialogChanged)
    Q_PROPERTY(bool logoutBusy READ logoutBusy NOTIFY logoutBusyChanged)
    Q_PROPERTY(QString logoutStopText READ logoutStopText NOTIFY logoutBusyChanged)
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY tutorialShownChanged)
    Q_PROPERTY(qreal drawerWidth READ drawerWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth NOTIFY layoutChanged)
public:
    // Values that openDialog can be compared with. They are plain C++ constants, not properties or
    // invokables, so the meta-object does not carry them and QML cannot refer to them by name. A
    // page that tests openDialog has to spell out the same text, and changing one here means
    // changing it there too.
    static constexpr auto SOCIAL_DIALOG = "social";
    static constexpr auto CONTACT_DIALOG = "contact";
    static constexpr auto LOGOUT_DIALOG = "logout";

    explicit DashboardController(QObject *parent = nullptr);

    // The cast is unchecked: it is valid only while the scale held by the base class really is a
    // DashboardMetrics. Giving the base another DensityScale would compile and then be undefined
    // behaviour here.
    DashboardMetrics *metrics() const { return static_cast<DashboardMetrics *>(densityScale()); }

    // This getter and those below return addresses of value members. The pointers therefore stay
    // the same for the controller's whole life, which is what CONSTANT promises to QML, and they
    // die with it: callers must neither delete them nor keep them longer.
    StatusLine *status() { return &m_status; }
    // Until this part has a backend client, a press on it changes nothing, because its request
    // path returns early when api() is null.
    EmployeeSwitch *employee() { return &m_employee; }
    StoreLogoController *storeLogo() { return &m_storeLogo; }
    BotLinkController *botLink() { return &m_botLink; }
    DashboardButtonModel *gridButtons() { return &m_grid; }
    DashboardButtonModel *quickActions() { return &m_quickActions; }
    AccountStatsModel *accountStats() { return &m_accountStats; }
    // It has no tiles until setFigures() has been called once, and it ignores figures equal to
    // those it already holds, so handing it the same cached store again causes no redraw.
    StoreAtAGlance *glance() { return &m_glance; }
    DataRefresh *refresh() { return &m_refresh; }
    TutorialContent *tutorial() { return &m_tutorial; }

    QString storeName() const { return m_storeName; }
    bool isNetworks() const { return m_isNetworks; }
    bool catalogueEmpty() const { return m_catalogueEmpty; }
    // Declared CONSTANT, so bindings are not told of a change: the text has to stay the same while
    // the page lives.
    QString firstProductLabel() const;
    static QString dialogBackText();
    // The property has no WRITE, so the page cannot assign it; opening and closing go through
    // _open_profile_drawer() and _close_profile_drawer().
    bool drawerOpen() const { return m_drawerOpen; }
    // One string names the open dialog, so two can't be open at once: setting another name
    // replaces the former one.
    QString openDialog() const { return m_openDialog; }
    bool logoutBusy() const { return m_logoutBusy; }
    // The second logout choice reads what it is doing while the backend is asked.
    QString logoutStopText() const;
    bool tutorialShown() const { return m_tutorialShown; }
    // Neither width is stored in a field here, so bindings read the values again only when
    // layoutChanged is emitted. Whatever the result depends on has to be followed by that signal.
    qreal drawerWidth() const;
    qreal dialogWidth() const;

    // A navigation button, by its id in the grid or the quick actions, or the first-product button.
    Q_INVOKABLE void openDestination(const QString &buttonId);

    // QML finds invokable methods by their exact name at run time, leading underscore included.
    // Renaming one therefore still compiles, and the page fails only when it makes the call.
    Q_INVOKABLE void _open_profile_drawer();
    Q_INVOKABLE void _close_profile_drawer();

    Q_INVOKABLE void _show_social_media_dialog();
    Q_INVOKABLE void _show_contact_us_dialog();
    Q_INVOKABLE void _show_fancy_logout_dialog();
    Q_INVOKABLE void closeDialog();

    Q_INVOKABLE void open_facebook();
    Q_INVOKABLE void openInstagram();
    Q_INVOKABLE void openTiktok();
    Q_INVOKABLE void contactAssistant();
    Q_INVOKABLE void contactSupport();

    // The two ways out of the logout dialog: this device only, or stopping the subscription.
    Q_INVOKABLE void logoutFromDevice();
    Q_INVOKABLE void logoutAndStopAssistant();

    Q_INVOKABLE void dismissTutorial();

    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    // Covers storeName, isNetworks and catalogueEmpty. Directly connected bindings read the
    // getters during the emit itself, so all three fields must hold their new values first;
    // emitting between two assignments would show a mix of old and new.
    void storeChanged();
    void drawerOpenChanged();
    void openDialogChanged();
    // Also the notifier of logoutStopText, so the button's text is read again in the same step as
    // the flag that disables or enables things around it.
    void logoutBusyChanged();
    void tutorialShownChanged();
    void layoutChanged();
    // The page makes the update-data button flash once.
    void updateDataFlashRequested();

protected:
    void onPageBuilt() override;
    void onStart() override;
    void onViewResized() override;

private:
    // Members are built in the order they are declared and destroyed in reverse. EmployeeSwitch
    // takes a StatusLine pointer in its constructor and keeps it without owning it, so the status
    // line stands first: it exists before the switch is built and is still there when the switch
    // goes. Keep it above any part that is given its address.
    StatusLine m_status;
    EmployeeSwitch m_employee;
    StoreLogoController m_storeLogo;
    BotLinkController m_botLink;
    DashboardButtonModel m_grid;
    DashboardButtonModel m_quickActions;
    AccountStatsModel m_accountStats;
    StoreAtAGlance m_glance;
    DataRefresh m_refresh;
    TutorialContent m_tutorial;
    QString m_storeName;
    bool m_isNetworks = false;
    bool m_catalogueEmpty = false;
    bool m_drawerOpen = false;
    QString m_openDialog;
    bool m_logoutBusy = false;
    // Kept apart from m_tutorialAside: this is what the page sees now, while the other remembers a
    // back request after the tutorial has gone.
    bool m_tutorialShown = false;
    // Closed by the back request: not shown again during this visit.
    bool m_tutorialAside = false;

    void _build_navigation_buttons();
    void _build_main_quick_actions();
    void _refresh_connection_button();
    QString connectionLabel() const;
    void _on_dashboard_data_loaded(bool success);
    // The store's name, figures, badges and tutorial from what the cache holds.
    void _show_cached_store();
    void _check_and_show_tutorial();
    void _show_new_since_visits();
    void setTutorialAside();
    void _on_logout_finished(bool success);
    void setDialog(const QString &dialog);
    void openAddress(const QUrl &address);
    void showPartStatus(const QString &text, StatusLine::Kind kind, int clearAfterMs);
};
