#pragma once

#include "servicerig.h"

#include <QSignalSpy>

// A merchant of the sandbox signed in, with the store loaded as the dashboard leaves it when
// the merchant opens the profile editor.
struct ProfileRig : ServiceRig {
    struct Merchant {
        const char *phone;
        const char *session;
        const char *sector;
    };
    static constexpr Merchant PHONE_SHOP { "777123456", "demo-session-0001", "phones" };
    static constexpr Merchant NETWORK { "777000111", "demo-session-0002", "networks" };
    static constexpr Merchant SHOWROOM { "777000222", "demo-session-0003", "cars" };

    ProfileRig(const DeploymentSettings &settings, const Merchant &merchant)
        : ServiceRig(settings)
    {
        signIn(QString::fromLatin1(merchant.phone),
            QString::fromLatin1(merchant.session),
            QString::fromLatin1(merchant.sector));
    }

    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }
};
