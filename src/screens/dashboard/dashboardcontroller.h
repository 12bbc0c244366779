#pragma once

#include "accountstatsmodel.h"
#include "botlinkcontroller.h"
#include "dashboardbuttonmodel.h"
#include "employeeswitch.h"
#include "notificationmanager.h"
#include "screencontroller.h"
#include "statusline.h"
#include "storelogocontroller.h"
#include "tutorialcontent.h"

#include <QPointer>

// The merchant's home screen: the store's name and figures, the AI employee switch, the ways to
// every other screen, the store logo, the bot link with its QR card, the profile drawer with its
// dialogs and the first-run tutorial.
class DashboardController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotificationManager *notifications READ notifications WRITE setNotifications NOTIFY servicesChanged)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(EmployeeSwitch *employee READ employee CONSTANT)
    Q_PROPERTY(StoreLogoController *storeLogo READ storeLogo CONSTANT)
    Q_PROPERTY(BotLinkController *botLink READ botLink CONSTANT)
    Q_PROPERTY(DashboardButtonModel *gridButtons READ gridButtons CONSTANT)
    Q_PROPERTY(DashboardButtonModel *quickActions READ quickActions CONSTANT)
    Q_PROPERTY(AccountStatsModel *accountStats READ accountStats CONSTANT)
    Q_PROPERTY(TutorialContent *tutorial READ tutorial CONSTANT)
    Q_PROPERTY(QString storeName READ storeName NOTIFY storeChanged)
    Q_PROPERTY(bool isNetworks READ isNetworks NOTIFY storeChanged)
    Q_PROPERTY(bool catalogueEmpty READ catalogueEmpty NOTIFY storeChanged)
    Q_PROPERTY(QString firstProductLabel READ firstProductLabel CONSTANT)
    Q_PROPERTY(bool drawerOpen READ drawerOpen NOTIFY drawerOpenChanged)
    Q_PROPERTY(QString openDialog READ openDialog NOTIFY openDialogChanged)
    Q_PROPERTY(bool logoutBusy READ logoutBusy NOTIFY logoutBusyChanged)
    Q_PROPERTY(QString logoutStopText READ logoutStopText NOTIFY logoutBusyChanged)
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY tutorialShownChanged)
    Q_PROPERTY(qreal drawerWidth READ drawerWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight WRITE setNaturalHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal pageScale READ pageScale NOTIFY layoutChanged)
public:
    static constexpr auto SOCIAL_DIALOG = "social";
    static constexpr auto CONTACT_DIALOG = "contact";
    static constexpr auto LOGOUT_DIALOG = "logout";

    explicit DashboardController(QObject *parent = nullptr);

    NotificationManager *notifications() const { return m_notifications; }
    void setNotifications(NotificationManager *notifications);

    StatusLine *status() { return &m_status; }
    EmployeeSwitch *employee() { return &m_employee; }
    StoreLogoController *storeLogo() { return &m_storeLogo; }
    BotLinkController *botLink() { return &m_botLink; }
    DashboardButtonModel *gridButtons() { return &m_grid; }
    DashboardButtonModel *quickActions() { return &m_quickActions; }
    AccountStatsModel *accountStats() { return &m_accountStats; }
    TutorialContent *tutorial() { return &m_tutorial; }

    QString storeName() const { return m_storeName; }
    bool isNetworks() const { return m_isNetworks; }
    bool catalogueEmpty() const { return m_catalogueEmpty; }
    QString firstProductLabel() const;
    bool drawerOpen() const { return m_drawerOpen; }
    QString openDialog() const { return m_openDialog; }
    bool logoutBusy() const { return m_logoutBusy; }
    // The second logout choice reads what it is doing while the backend is asked.
    QString logoutStopText() const;
    bool tutorialShown() const { return m_tutorialShown; }
    qreal drawerWidth() const;
    qreal dialogWidth() const;
    qreal naturalHeight() const { return m_naturalHeight; }
    void setNaturalHeight(qreal height);
    qreal pageScale() const;

    // A navigation button, by its id in the grid or the quick actions, or the first-product button.
    Q_INVOKABLE void openDestination(const QString &buttonId);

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
    void storeChanged();
    void drawerOpenChanged();
    void openDialogChanged();
    void logoutBusyChanged();
    void tutorialShownChanged();
    void layoutChanged();
    // The page makes the update-data button flash once.
    void updateDataFlashRequested();

protected:
    void onStart() override;
    void onViewResized() override;

private:
    QPointer<NotificationManager> m_notifications;
    StatusLine m_status;
    EmployeeSwitch m_employee;
    StoreLogoController m_storeLogo;
    BotLinkController m_botLink;
    DashboardButtonModel m_grid;
    DashboardButtonModel m_quickActions;
    AccountStatsModel m_accountStats;
    TutorialContent m_tutorial;
    QString m_storeName;
    bool m_isNetworks = false;
    bool m_catalogueEmpty = false;
    bool m_drawerOpen = false;
    QString m_openDialog;
    bool m_logoutBusy = false;
    bool m_tutorialShown = false;
    bool m_leaving = false;
    qreal m_naturalHeight = 0;

    void _build_navigation_buttons();
    void _build_main_quick_actions();
    void _refresh_connection_button();
    QString connectionLabel() const;
    void _on_dashboard_data_loaded(bool success);
    void _check_and_show_tutorial();
    void _on_logout_finished(bool success);
    void setDialog(const QString &dialog);
    void openAddress(const QString &address);
    void leaveTo(const char *screen, double waitSeconds);
};
