#pragma once

#include "apppalette.h"
#include "screenpart.h"
#include <QColor>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class StatusLine;
class Timer;

// The AI employee switch of the dashboard. Switching on needs the store data the bot answers
// from; switching off is always sent, so a merchant can always stop the bot. The backend's
// answer is the confirmation: a refusal turns the switch back. A confirmed switch-off can be undone
// for a few seconds, by the same request that switches the bot on.
class EmployeeSwitch : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
    Q_PROPERTY(bool is_active READ is_active NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool undo_offered READ undo_offered NOTIFY undoChanged)
    Q_PROPERTY(QString undo_line READ undo_line CONSTANT)
    Q_PROPERTY(QString undo_button READ undo_button CONSTANT)
    Q_PROPERTY(QString undo_button_name READ undo_button_name CONSTANT)
public:
    static constexpr int WARNING_SHOWN_MS = 2500;
    static constexpr int ANSWER_SHOWN_MS = 3500;
    static constexpr int UNDO_OFFERED_MS = 5000;

    EmployeeSwitch(StatusLine *status, QObject *parent = nullptr);
    ~EmployeeSwitch() override;

    bool is_active() const { return m_active; }
    bool enabled() const { return m_enabled; }
    QColor tint() const { return AppPalette::color(m_tint); }
    QString hint() const { return m_hint; }
    static QString title();
    bool undo_offered() const { return m_undoOffered; }
    static QString undo_line();
    static QString undo_button();
    static QString undo_button_name();

    // A press on the switch or on the title: flips it, unless a change is waiting for the backend.
    Q_INVOKABLE void flip();
    // Switches the bot on again while the undo is offered; nothing once it is withdrawn.
    Q_INVOKABLE void undo_switch_off();
    void _on_employee_toggle_requested(bool is_active);
    void _on_employee_toggle_confirmed(bool success, const QString &server_message = {});

signals:
    void changed();
    void undoChanged();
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
    bool m_undoOffered = false;
    std::unique_ptr<Timer> m_undoTimer;

    // Takes the cached state and listens for the answers.
    void _setup_employee_toggle_ui();
    void setActive(bool is_active);
    void setUndoOffered(bool offered);
    void _update_toggle_color(bool is_active);
    void _update_employee_status_hint(bool is_active);
};
