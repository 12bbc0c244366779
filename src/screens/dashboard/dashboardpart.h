#pragma once

#include "apimanager.h"
#include "clock.h"
#include "pauseflag.h"
#include "platform.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A piece of the dashboard that the dashboard owns in C++: it is handed the dashboard's
// services when the dashboard starts, and QML reaches it only through the dashboard.
class DashboardPart : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    // Takes the host's services and starts; a later call changes nothing, and without a
    // backend client or a platform the piece stays inert.
    void attach(ApiManager *api, Platform *platform, Clock *clock, PauseFlag *pause);
    bool isAttached() const { return m_attached; }

protected:
    virtual void onAttached() = 0;

    ApiManager *api() const { return m_api; }
    Platform *platform() const { return m_platform; }
    Clock *clock() const { return m_clock; }
    PauseFlag *pause() const { return m_pause; }

private:
    QPointer<ApiManager> m_api;
    QPointer<Platform> m_platform;
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    bool m_attached = false;
};
