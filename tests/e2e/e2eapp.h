#pragma once

#include "apimanager.h"
#include "appcomposition.h"
#include "appfonts.h"
#include "desktopplatform.h"
#include "kavoraqmlplugins_generated.h"
#include "quickitems.h"
#include "sandboxprocess.h"
#include "scenetransition.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// The app as main starts it, pointed at a sandbox, with its data folder of its own.
struct E2eApp {
    QTemporaryDir dataDir;
    std::unique_ptr<AppComposition> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    // `folder` restarts the app on the data folder an earlier run left.
    void start(const DeploymentSettings &settings, const QString &folder = {})
    {
        AppFonts::load();
        app = std::make_unique<AppComposition>(settings,
            DataFolder(folder.isEmpty() ? dataDir.path() : folder),
            std::make_unique<DesktopPlatform>());
        engine = std::make_unique<QQmlApplicationEngine>();
        window = app->loadMainPage(*engine);
    }

    QString scene() const { return app->transition().currentScene(); }

    QQuickItem *find(const char *objectName) const
    {
        return window ? QuickItems::find(window->contentItem(), QString::fromLatin1(objectName)) : nullptr;
    }

    void screenshot(const QString &name) const { QuickItems::saveScreenshot(window, name); }
};
