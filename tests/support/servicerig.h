#pragma once

#include "apimanager.h"
#include "appscreens.h"
#include "appservices.h"
#include "atomicfile.h"
#include "demomerchants.h"
#include "fakeassistant.h"
#include "fakehttpchannel.h"
#include "fakeplatform.h"
#include "manualclock.h"
#include "networkdownloadservice.h"
#include "notificationmanager.h"
#include "pauseflag.h"
#include "scenetransition.h"
#include "screencontroller.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The services a screen is handed, pointed at a backend of the test's choice (a sandbox, or
// fake channels the test answers), with a data folder of its own or, for a restart of the
// app, one that an earlier rig left. Time moves only when the test says, the client's time
// limits too: a request the backend holds ends when the test moves the clock past its limit.
struct ServiceRig {
    // A backend the test answers itself: the client's three channels are fakes.
    struct FakeBackend { };
    // A backend whose pace is the point (an answer that trickles in over real seconds): the
    // client's time limits run on the system's time.
    struct RealTimeLimits { };
    // The files the screens wrote later land before the data folder goes.
    ~ServiceRig() { AtomicFile::waitForWrites(); }

    QTemporaryDir dir;
    QString path;
    FakeHttpChannel *main = nullptr;
    FakeHttpChannel *logo = nullptr;
    FakeHttpChannel *product = nullptr;
    ManualClock clock;
    PauseFlag pause;
    FakePlatform platform;
    QNetworkAccessManager network;
    NetworkDownloadService downloads { &network };
    FakeAssistant assistant;
    // The assistant the screens are handed: the fake, unless a test puts the app's own in its place
    // (whose overlay the page harness then draws above the page, as the app does).
    AssistantEntry *chat = &assistant;
    // Whether a page harness draws the assistant's overlay above the page, as the app does: for the
    // app's own assistant, on a page that is not the overlay itself.
    bool assistantAbovePages = false;
    SceneTransition transition { &clock, AppScreens::registry() };
    std::unique_ptr<ApiManager> api;
    NotificationManager notifications { api.get(), &platform, &network };
    // Every screen the transition replaced the current one with, in order.
    QStringList scenes;

    explicit ServiceRig(const DeploymentSettings &settings, const QString &folder = {});
    ServiceRig(const DeploymentSettings &settings, RealTimeLimits);
    explicit ServiceRig(FakeBackend);

    DataFolder folder() const { return DataFolder(path); }
    // Stores a session as a sign-in would, and restores it into the client.
    void signIn(const QString &phone, const QString &sessionId, const QString &sector, bool isFirst = false) const;
    void signIn(const DemoMerchant &merchant, bool isFirst = false) const;
    // The services as the app hands them to its screens, the assistant the one in `chat`.
    AppServices::Services handed();
    // The handle a page or a test hands a controller: of the rig's services, or of those given. A
    // handle lives as long as the rig, so a screen keeps its own when the rig's assistant changes.
    AppServices *services();
    AppServices *services(const AppServices::Services &given);
    void wire(ScreenController &screen) { screen.setServices(services()); }
    // Loads the store into the client's cache as the splash screen does; true when it loaded.
    bool loadStore() const;

private:
    std::vector<std::unique_ptr<AppServices>> m_handles;
    AppServices *m_own = nullptr;

    // The client's time limits on `timeLimits`, the system's time when null.
    ServiceRig(const DeploymentSettings &settings, const QString &folder, Clock *timeLimits);
    void restore(const MerchantSession &session) const;
};
