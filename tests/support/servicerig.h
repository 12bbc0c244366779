#pragma once

#include "apimanager.h"
#include "fakeplatform.h"
#include "manualclock.h"
#include "pauseflag.h"
#include "scenetransition.h"
#include "screencontroller.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

// The services a screen is handed, pointed at a backend of the test's choice, with a data
// folder of its own. Time moves only when the test says.
struct ServiceRig {
    QTemporaryDir dir;
    ManualClock clock;
    PauseFlag pause;
    FakePlatform platform;
    QNetworkAccessManager network;
    SceneTransition transition { &clock };
    std::unique_ptr<ApiManager> api;
    // Every screen the transition replaced the current one with, in order.
    QStringList scenes;

    explicit ServiceRig(const DeploymentSettings &settings);

    DataFolder folder() const { return DataFolder(dir.path()); }
    // Stores a session as a sign-in would, and restores it into the client.
    void signIn(const QString &phone, const QString &sessionId, const QString &sector, bool isFirst = false);
    void wire(ScreenController &screen);
};
