#pragma once

#include "apppalette.h"
#include "screenpart.h"
#include <QColor>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StatusLine;

// The AI employee switch of the dashboard. Switching on needs the store data the bot answers
// from; switching off is always sent, so a merchant can always stop the bot. The backend's
// answer is the confirmation: a refusal turns the switch back.
class EmployeeSwitch : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
    Q_PROPERTY(bool is_active READ is_active NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
public:
    static constexpr int WARNING_SHOWN_MS = 2500;
    static constexpr int ANSWER_SHOWN_MS = 3500;

    EmployeeSwitch(StatusLine *status, QObject *parent = nullptr);

    bool is_active() const { return m_active; }
    bool enabled() const { return m_enabled; }
    QColor tint() const { return AppPalette::color(m_tint); }
    QString hint() const { return m_hint; }

    // A press on the switch or on the title: flips it, unless a change is waiting for the backend.
    Q_INVOKABLE void flip();
    void _on_employee_toggle_requested(bool is_active);
    void _on_employee_toggle_confirmed(bool success, const QString &server_message = {});

signals:
    void changed();
    // The store data is missing: the dashboard draws the merchant's eye to its update-data button.
    void storeDataMissing();

protected:
    void onAttached() override { _setup_employee_toggle_ui(); }

private:
    StatusLine *m_status;
    bool m_active = false;
    bool m_enabled = true;
    bool m_waiting = false;
    AppPalette::Role m_tint = AppPalette::EmployeeSwitchOff;
    QString m_hint;

    // Takes the cached state and listens for the answers.
    void _setup_employee_toggle_ui();
    void setActive(bool is_active);
    void _update_toggle_color(bool is_active);
    void _update_employee_status_hint(bool is_active);
};
