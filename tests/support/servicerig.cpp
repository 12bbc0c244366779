/*
 * Builds a client with its surroundings for a test, over real network channels or fakes, and hands
 * screens their services. The constructors wire the clock, the address bases and the record of
 * scenes; signIn() and loadStore() then bring the client to the state a test starts from.
 */
#include "servicerig.h"

#include "addresspolicy.h"
#include "networkhttpchannel.h"
#include "sessionfile.h"
#include "testsettings.h"

#include <QSignalSpy>

ServiceRig::ServiceRig(const DeploymentSettings &settings, const QString &folder)
    : ServiceRig(settings, folder, &clock)
{
}

ServiceRig::ServiceRig(const DeploymentSettings &settings, RealTimeLimits)
    : ServiceRig(settings, {}, nullptr)
{
}

// Member order matters: dir, clock, platform and network are declared before api, so they exist
// when it is built and outlive it.
ServiceRig::ServiceRig(const DeploymentSettings &settings, const QString &folder, Clock *timeLimits)
    : path(folder.isEmpty() ? dir.path() : folder)
    , api(std::make_unique<ApiManager>(settings,
          DataFolder(path),
          &platform,
          ApiManager::Channels { new NetworkHttpChannel(&network, nullptr, timeLimits),
              new NetworkHttpChannel(&network, nullptr, timeLimits),
              new NetworkHttpChannel(&network, nullptr, timeLimits) },
          nullptr))
{
    platform.setTrustedAddressBases(AddressPolicy::trustedBases(settings));
    // The client gets the manual clock even when timeLimits is null; only the channels then run on
    // the system's time.
    api->setClock(&clock);
    QObject::connect(&transition, &SceneTransition::sceneReplaced, [this](const QString &id) { scenes << id; });
}

ServiceRig::ServiceRig(FakeBackend)
    : path(dir.path())
    , main(new FakeHttpChannel)
    , logo(new FakeHttpChannel)
    , product(new FakeHttpChannel)
    , api(std::make_unique<ApiManager>(TestSettings::at(QStringLiteral("http://backend.test")),
          DataFolder(path),
          &platform,
          ApiManager::Channels { main, logo, product },
          nullptr))
{
    platform.setTrustedAddressBases(AddressPolicy::trustedBases(api->settings()));
    api->setClock(&clock);
    QObject::connect(&transition, &SceneTransition::sceneReplaced, [this](const QString &id) { scenes << id; });
}

void ServiceRig::signIn(const QString &phone, const QString &sessionId, const QString &sector, bool isFirst) const
{
    restore({ phone, sessionId, sector, QStringLiteral("967"), isFirst });
}

void ServiceRig::signIn(const DemoMerchant &merchant, bool isFirst) const { restore(merchant.session(isFirst)); }

void ServiceRig::restore(const MerchantSession &session) const
{
    // The session goes into the folder the client was built on, before the client is asked to look
    // for one.
    SessionFile::save(folder(), session);
    api->check_auto_login();
}

AppServices::Services ServiceRig::handed()
{
    return { api.get(), &transition, &notifications, &platform, &clock, &pause, &downloads, chat };
}

AppServices *ServiceRig::services()
{
    // Swapping `chat` makes a new handle at the next call; the old one stays in m_handles.
    if (!m_own || m_own->chat() != chat)
        m_own = services(handed());
    return m_own;
}

AppServices *ServiceRig::services(const AppServices::Services &given)
{
    // A growing vector moves the unique_ptrs, not the AppServices, so pointers returned earlier
    // stay valid.
    m_handles.push_back(std::make_unique<AppServices>(given));
    return m_handles.back().get();
}

bool ServiceRig::loadStore() const
{
    QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
    api->fetch_all_data_to_cache(true);
    // A timeout and a load reported as failed both give false.
    return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
}
