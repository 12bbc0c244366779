/*
 * Creates the services of a run from the bottom up, handing each one plain pointers to those made
 * before it, so the order of the statements matters. The constructor ends by asking the transition
 * for the splash scene, while no page exists yet. Afterwards loadMainPage publishes the services
 * and loads the root page.
 */
#include "appcomposition.h"

#include "addresspolicy.h"
#include "apimanager.h"
#include "appearancesetting.h"
#include "appscreens.h"
#include "appservices.h"
#include "movariaichat.h"
#include "networkdownloadservice.h"
#include "networkhttpchannel.h"
#include "notificationmanager.h"
#include "passwordfieldaccessible.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"
#include "systemclock.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

AppComposition::AppComposition(DeploymentSettings settings, DataFolder folder, std::unique_ptr<Platform> platform)
    : m_platform(std::move(platform))
    , m_clock(std::make_unique<SystemClock>())
    , m_pause(std::make_unique<PauseFlag>())
{
    m_downloads = std::make_unique<NetworkDownloadService>(&m_network);
    // Reads `settings` before the next line moves them away; the webhook address further down
    // therefore comes from m_api->settings().
    m_platform->setTrustedAddressBases(AddressPolicy::trustedBases(settings));
    m_api = std::make_unique<ApiManager>(std::move(settings), std::move(folder), m_platform.get(), &m_network);
    m_transition = std::make_unique<SceneTransition>(m_clock.get(), AppScreens::registry());
    m_notifications = std::make_unique<NotificationManager>(m_api.get(), m_platform.get(), &m_network);
    // The last entry is a factory: each call makes a new channel on the shared m_network. It
    // captures `this`, so it may be called only while this object lives.
    m_assistant = std::make_unique<MovariAiChat>(MovariAiChat::Services { m_api.get(),
        m_transition.get(),
        m_pause.get(),
        m_clock.get(),
        m_platform.get(),
        QUrl(m_api->settings().MOVARI_WEBHOOK_URL),
        [this] { return new NetworkHttpChannel(&m_network); } });
    m_transition->setOverlay(m_assistant.get());
    // Before the first page, so the splash already shows in the chosen scheme.
    m_appearance = std::make_unique<AppearanceSetting>(m_api->dataFolder(), m_platform.get());
    QObject::connect(m_platform.get(),
        &Platform::backRequested,
        m_transition.get(),
        &SceneTransition::deliver_back_request);

    m_services = std::make_unique<AppServices>(AppServices::Services { m_api.get(),
        m_transition.get(),
        m_notifications.get(),
        m_platform.get(),
        m_clock.get(),
        m_pause.get(),
        m_downloads.get(),
        m_assistant.get(),
        m_appearance.get() });

    m_transition->replace_scene(QString::fromLatin1(ScreenRegistry::SPLASH));
}

AppComposition::~AppComposition() = default;

QQuickWindow *AppComposition::loadMainPage(QQmlApplicationEngine &engine)
{
    PasswordFieldAccessible::install();
    // Publishing comes first because loading evaluates the page's bindings, which need the
    // services by then.
    m_services->publishTo(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kavora/App/qml/Main.qml")));
    // A page that fails to load leaves no root object: value(0) and the cast then give null, and
    // the platform gets no window.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (window)
        m_platform->attachWindow(window);
    return window;
}
