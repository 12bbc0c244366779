#pragma once

#include "apimanager.h"
#include "appcomposition.h"
#include "appfonts.h"
#include "atomicfile.h"
#include "desktopplatform.h"
#include "kavoraqmlplugins_generated.h"
#include "quickitems.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "sessionfile.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The app as main starts it, pointed at a sandbox, with its data folder of its own.
struct E2eApp {
    static constexpr int SCENE_TIMEOUT_MS = 10000;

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

    // Starts with the merchant's session stored and the tutorial seen, and waits until the dashboard
    // has faded in. False when it never did.
    bool startSignedIn(const DeploymentSettings &settings, const MerchantSession &session)
    {
        const DataFolder folder(dataDir.path());
        SessionFile::save(folder, session);
        AtomicFile::write(folder.filePath(DataFolder::TUTORIAL_FILE), "viewed");
        start(settings);
        return settled(ScreenRegistry::DASHBOARD);
    }

    QString scene() const { return app->transition().currentScene(); }

    // True once `screen` is on show and its fade has ended: the layer, which takes every press while it
    // shows, has faded out.
    bool settled(const char *screen) const
    {
        return QTest::qWaitFor(
            [&] {
                return scene() == QLatin1String(screen) && !app->transition().layerVisible()
                    && !shown(QStringLiteral("transitionLayer"));
            },
            SCENE_TIMEOUT_MS);
    }

    QQuickItem *find(const char *objectName) const
    {
        return window ? QuickItems::find(window->contentItem(), QString::fromLatin1(objectName)) : nullptr;
    }

    QQuickItem *find(const QString &objectName) const { return find(objectName.toLatin1().constData()); }

    // Visible and laid out: an item made this frame has no size until its layout has run, and a
    // press on it would land beside it.
    bool shown(const QString &objectName) const
    {
        QQuickItem *item = find(objectName);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    bool waitShown(const QString &objectName, int timeoutMs = 5000) const
    {
        return QTest::qWaitFor([&] { return shown(objectName); }, timeoutMs);
    }

    // True once a dialog of the shell's kind has popped in whole, so that a press lands where its
    // button is drawn.
    bool waitOpened(const QString &dialogName, int timeoutMs = 5000) const
    {
        return QTest::qWaitFor(
            [&] {
                QQuickItem *dialog = find(dialogName);
                QQuickItem *panel = dialog ? QuickItems::find(dialog, QStringLiteral("dialogPanel")) : nullptr;
                return panel && panel->isVisible() && panel->opacity() == 1.0 && panel->scale() == 1.0;
            },
            timeoutMs);
    }

    // A screen's controller or any other object of the page, by its object name.
    QObject *object(const char *objectName) const
    {
        return window ? window->findChild<QObject *>(QString::fromLatin1(objectName)) : nullptr;
    }

    // Scrolls the form or list that holds a shown item until the item is in view, as the merchant
    // would before tapping it.
    static void reveal(QQuickItem *item)
    {
        QQuickItem *flickable = item->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        if (!flickable)
            return;
        const qreal top = item->mapToItem(flickable, QPointF(0, 0)).y();
        if (top >= 0 && top + item->height() <= flickable->height())
            return;
        const qreal contentY = flickable->property("contentY").toReal();
        const qreal originY = flickable->property("originY").toReal();
        const qreal highest
            = originY + std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
        const qreal wanted = contentY + top - flickable->height() / 3;
        flickable->setProperty("contentY", std::clamp(wanted, originY, highest));
    }

    // A mouse click at the centre of a shown item, as the merchant taps it, aimed once nothing moves
    // under it.
    bool press(const QString &objectName) const
    {
        if (!waitShown(objectName, 2000))
            return false;
        QQuickItem *item = find(objectName);
        reveal(item);
        if (!QuickItems::waitUntilStill(window, item))
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // Presses a dashboard button once and waits until the screen it leads to has faded in.
    bool openFromDashboard(const QString &buttonId, const char *screen) const
    {
        return settled(ScreenRegistry::DASHBOARD) && press(QStringLiteral("button_") + buttonId) && settled(screen);
    }

    // The system back request, as Escape gives it on a desktop.
    void back() const { QTest::keyClick(window, Qt::Key_Escape); }

    // Types into the focused input as a keyboard would, one character at a time, Arabic and emoji
    // included.
    void type(const QString &text) const
    {
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click,
                window,
                Qt::Key_unknown,
                QString::fromUcs4(&character, 1),
                Qt::NoModifier);
    }

    // Gives an input the focus and types into it.
    bool typeInto(const QString &objectName, const QString &text) const
    {
        QQuickItem *input = find(objectName);
        if (!input || !input->isVisible())
            return false;
        reveal(input);
        input->forceActiveFocus();
        type(text);
        return true;
    }

    void screenshot(const QString &name) const { QuickItems::saveScreenshot(window, name); }

    // After a sign-in or a registration was sent: confirms the number and types the code the sandbox
    // "sent" over WhatsApp, as its outbox page shows it. True once the code dialog holds the code.
    bool enterSentCode(SandboxProcess &sandbox, const QString &phone) const
    {
        if (!waitOpened(QStringLiteral("phoneConfirmDialog")) || !press(QStringLiteral("sendCodeButton"))
            || !waitOpened(QStringLiteral("otpDialog"), 10000))
            return false;
        QString code;
        if (!QTest::qWaitFor([&] { return !(code = sandbox.lastCodeFor(phone)).isEmpty(); }, 5000))
            return false;
        QObject *login = object("loginController");
        QObject *codeDialog = login ? login->property("codeDialog").value<QObject *>() : nullptr;
        return codeDialog && QMetaObject::invokeMethod(codeDialog, "editOtpCode", Q_ARG(QString, code));
    }
};
