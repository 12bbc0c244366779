#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ApiManager;
class Clock;
class DownloadService;
class PauseFlag;
class Platform;

// The services a screen was handed, as its controller passes them on to its parts.
struct ScreenServices {
    ApiManager *api = nullptr;
    Platform *platform = nullptr;
    Clock *clock = nullptr;
    PauseFlag *pause = nullptr;
    DownloadService *downloads = nullptr;
};

// A piece of a screen that its controller owns in C++ (the dashboard's employee switch, store logo
// and bot link, ...). Services reach every part the same way: the controller attaches its parts
// with its own services when it starts, and QML reaches a part only through its controller.
class ScreenPart : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    // Takes the host's services and starts; a later call changes nothing, and without a
    // backend client or a platform the part stays inert.
    void attach(const ScreenServices &services);
    bool isAttached() const { return m_attached; }

protected:
    virtual void onAttached() = 0;

    ApiManager *api() const;
    Platform *platform() const;
    Clock *clock() const;
    PauseFlag *pause() const;
    DownloadService *downloads() const;

private:
    QPointer<ApiManager> m_api;
    QPointer<Platform> m_platform;
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    QPointer<DownloadService> m_downloads;
    bool m_attached = false;
};
