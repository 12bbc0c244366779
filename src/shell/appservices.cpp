/*
 * Carries a run's service pointers to C++ and QML without owning them. The constructor puts them
 * into guarded pointers, so an accessor gives null once its service is destroyed. publishTo stores
 * the handle in a dynamic property of the engine, publishedOn reads it back, and create answers
 * QML's request for the singleton with it, so publishing has to come before QML's first read.
 */
#include "appservices.h"

#include "apimanager.h"
#include "appearancesetting.h"
#include "assistantentry.h"
#include "clock.h"
#include "downloadservice.h"
#include "notificationmanager.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

// The engine's dynamic property that holds the handle published on it.
constexpr auto PUBLISHED = "kavoraAppServices";

} // namespace

AppServices::AppServices(const Services &services, QObject *parent)
    : QObject(parent)
    , m_api(services.api)
    , m_transition(services.transition)
    , m_notifications(services.notifications)
    , m_platform(services.platform)
    , m_clock(services.clock)
    , m_pause(services.pause)
    , m_downloads(services.downloads)
    , m_chat(services.chat)
    , m_appearance(services.appearance)
{
}

// Out of line, so that the header does not need the services' definitions.
ApiManager *AppServices::api() const { return m_api; }
SceneTransition *AppServices::transition() const { return m_transition; }
NotificationManager *AppServices::notifications() const { return m_notifications; }
Platform *AppServices::platform() const { return m_platform; }
Clock *AppServices::clock() const { return m_clock; }
PauseFlag *AppServices::pause() const { return m_pause; }
DownloadService *AppServices::downloads() const { return m_downloads; }
AssistantEntry *AppServices::chat() const { return m_chat; }
AppearanceSetting *AppServices::appearance() const { return m_appearance; }

// The values are matched by position, so their order has to follow ScreenServices.
ScreenServices AppServices::forParts() const { return { m_api, m_platform, m_clock, m_pause, m_downloads }; }

void AppServices::publishTo(QQmlEngine &engine)
{
    // Publishing a second handle on the same engine replaces the first.
    engine.setProperty(PUBLISHED, QVariant::fromValue<QObject *>(this));
    // A handle that goes before its engine leaves nothing behind for a later read.
    connect(this, &QObject::destroyed, &engine, [&engine](QObject *handle) {
        // Clears the property only while it still names this handle: with A published and then B,
        // the end of A leaves B in place.
        if (engine.property(PUBLISHED).value<QObject *>() == handle)
            engine.setProperty(PUBLISHED, QVariant());
    });
}

AppServices *AppServices::publishedOn(const QQmlEngine *engine)
{
    return engine ? qobject_cast<AppServices *>(engine->property(PUBLISHED).value<QObject *>()) : nullptr;
}

AppServices *AppServices::create(QQmlEngine *engine, QJSEngine *)
{
    AppServices *published = publishedOn(engine);
    // The engine would otherwise own what a singleton factory returns and delete it; the handle
    // stays with C++.
    if (published)
        QJSEngine::setObjectOwnership(published, QJSEngine::CppOwnership);
    return published;
}
