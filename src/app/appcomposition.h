#pragma once

#include "datafolder.h"
#include "deploymentsettings.h"
#include "watchednetworkaccess.h"

#include <QUrl>
#include <memory>

class ApiManager;
class AppearanceSetting;
class AppServices;
class Clock;
class DownloadService;
class MovariAiChat;
class NotificationManager;
class PauseFlag;
class QQmlApplicationEngine;
class QQuickWindow;
class Platform;
class SceneTransition;

// Builds the services of one run, in the order the app needs them, wires them together and
// publishes them to QML, in one handle, on the engine that loads the root page. The app's main
// builds one; the end-to-end tests build their own, pointed at a sandbox.
class AppComposition {
public:
    AppComposition(DeploymentSettings settings, DataFolder folder, std::unique_ptr<Platform> platform);
    ~AppComposition();

    ApiManager &api() { return *m_api; }
    SceneTransition &transition() { return *m_transition; }
    NotificationManager &notifications() { return *m_notifications; }
    MovariAiChat &assistant() { return *m_assistant; }
    Platform &platform() { return *m_platform; }
    Clock &clock() { return *m_clock; }
    PauseFlag &pause() { return *m_pause; }
    DownloadService &downloads() { return *m_downloads; }

    // Tells `watcher` of every request the app sends (the start-up benchmarks time the backend's answers).
    void watchRequests(std::function<void(QNetworkReply *)> watcher) { m_network.setWatcher(std::move(watcher)); }

    // Loads the root page into `engine` and hands its window to the platform; null when the
    // page does not load.
    QQuickWindow *loadMainPage(QQmlApplicationEngine &engine);

private:
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<PauseFlag> m_pause;
    WatchedNetworkAccess m_network;
    std::unique_ptr<DownloadService> m_downloads;
    std::unique_ptr<ApiManager> m_api;
    std::unique_ptr<SceneTransition> m_transition;
    std::unique_ptr<NotificationManager> m_notifications;
    std::unique_ptr<MovariAiChat> m_assistant;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppearanceSetting> m_appearance;
};
