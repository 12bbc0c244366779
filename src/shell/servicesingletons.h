#pragma once

#include "apimanager.h"
#include "assistantentry.h"
#include "clock.h"
#include "downloadservice.h"
#include "notificationmanager.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

class QQmlEngine;

// The services of the run, published to QML as the instances that main built. QML never
// makes its own: each create() hands back the one instance, owned by C++.
template <typename Service> struct ServiceSingleton {
    static inline Service *s_instance = nullptr;
    static Service *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }
};

struct ApiManagerSingleton : ServiceSingleton<ApiManager> {
    Q_GADGET
    QML_FOREIGN(ApiManager)
    QML_SINGLETON
    QML_NAMED_ELEMENT(ApiManager)
};

struct SceneTransitionSingleton : ServiceSingleton<SceneTransition> {
    Q_GADGET
    QML_FOREIGN(SceneTransition)
    QML_SINGLETON
    QML_NAMED_ELEMENT(SceneTransition)
};

struct NotificationManagerSingleton : ServiceSingleton<NotificationManager> {
    Q_GADGET
    QML_FOREIGN(NotificationManager)
    QML_SINGLETON
    QML_NAMED_ELEMENT(NotificationManager)
};

struct PlatformSingleton : ServiceSingleton<Platform> {
    Q_GADGET
    QML_FOREIGN(Platform)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppPlatform)
};

struct ClockSingleton : ServiceSingleton<Clock> {
    Q_GADGET
    QML_FOREIGN(Clock)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppClock)
};

struct PauseFlagSingleton : ServiceSingleton<PauseFlag> {
    Q_GADGET
    QML_FOREIGN(PauseFlag)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppPause)
};

struct DownloadServiceSingleton : ServiceSingleton<DownloadService> {
    Q_GADGET
    QML_FOREIGN(DownloadService)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppDownloads)
};

// Screens reach the assistant overlay through its face in the shell, never through the assistant's module.
struct AssistantEntrySingleton : ServiceSingleton<AssistantEntry> {
    Q_GADGET
    QML_FOREIGN(AssistantEntry)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppAssistant)
};

// The instances QML is handed; publishing an empty set withdraws them.
struct PublishedServices {
    ApiManager *api = nullptr;
    SceneTransition *transition = nullptr;
    NotificationManager *notifications = nullptr;
    Platform *platform = nullptr;
    Clock *clock = nullptr;
    PauseFlag *pause = nullptr;
    DownloadService *downloads = nullptr;
    AssistantEntry *assistant = nullptr;
};

inline void publishServices(const PublishedServices &services)
{
    ApiManagerSingleton::s_instance = services.api;
    SceneTransitionSingleton::s_instance = services.transition;
    NotificationManagerSingleton::s_instance = services.notifications;
    PlatformSingleton::s_instance = services.platform;
    ClockSingleton::s_instance = services.clock;
    PauseFlagSingleton::s_instance = services.pause;
    DownloadServiceSingleton::s_instance = services.downloads;
    AssistantEntrySingleton::s_instance = services.assistant;
}
