#pragma once

#include "screenpart.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ApiManager;
class AppearanceSetting;
class AssistantEntry;
class Clock;
class DownloadService;
class NotificationManager;
class PauseFlag;
class Platform;
class QJSEngine;
class QQmlEngine;
class SceneTransition;
Q_MOC_INCLUDE("apimanager.h")
Q_MOC_INCLUDE("appearancesetting.h")
Q_MOC_INCLUDE("assistantentry.h")
Q_MOC_INCLUDE("clock.h")
Q_MOC_INCLUDE("downloadservice.h")
Q_MOC_INCLUDE("notificationmanager.h")
Q_MOC_INCLUDE("pauseflag.h")
Q_MOC_INCLUDE("platform.h")
Q_MOC_INCLUDE("scenetransition.h")

// The services of a run in one handle. The app builds it and publishes it on its engine, where QML
// reads it as the singleton `AppServices`: a page hands it to its controller in one line, and the
// controller takes from it what it uses. The singleton is looked up on the engine it is read on,
// so each engine (the app's, a test's) has the services it was given, and QML never makes one.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ApiManager *api READ api CONSTANT)
    Q_PROPERTY(SceneTransition *transition READ transition CONSTANT)
    Q_PROPERTY(NotificationManager *notifications READ notifications CONSTANT)
    Q_PROPERTY(Platform *platform READ platform CONSTANT)
    Q_PROPERTY(Clock *clock READ clock CONSTANT)
    Q_PROPERTY(PauseFlag *pause READ pause CONSTANT)
    Q_PROPERTY(DownloadService *downloads READ downloads CONSTANT)
    Q_PROPERTY(AssistantEntry *chat READ chat CONSTANT)
    Q_PROPERTY(AppearanceSetting *appearance READ appearance CONSTANT)
public:
    struct Services {
        ApiManager *api = nullptr;
        SceneTransition *transition = nullptr;
        NotificationManager *notifications = nullptr;
        Platform *platform = nullptr;
        Clock *clock = nullptr;
        PauseFlag *pause = nullptr;
        DownloadService *downloads = nullptr;
        AssistantEntry *chat = nullptr;
        AppearanceSetting *appearance = nullptr;
    };

    explicit AppServices(const Services &services, QObject *parent = nullptr);

    ApiManager *api() const;
    SceneTransition *transition() const;
    NotificationManager *notifications() const;
    Platform *platform() const;
    Clock *clock() const;
    PauseFlag *pause() const;
    DownloadService *downloads() const;
    AssistantEntry *chat() const;
    AppearanceSetting *appearance() const;
    // What a screen hands on to its parts.
    ScreenServices forParts() const;

    // Makes this the handle QML reads on `engine`; before the engine loads anything that reads it.
    void publishTo(QQmlEngine &engine);
    // The handle published on `engine`, null when none was or it is gone.
    static AppServices *publishedOn(const QQmlEngine *engine);
    static AppServices *create(QQmlEngine *engine, QJSEngine *);

private:
    QPointer<ApiManager> m_api;
    QPointer<SceneTransition> m_transition;
    QPointer<NotificationManager> m_notifications;
    QPointer<Platform> m_platform;
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    QPointer<DownloadService> m_downloads;
    QPointer<AssistantEntry> m_chat;
    QPointer<AppearanceSetting> m_appearance;
};
