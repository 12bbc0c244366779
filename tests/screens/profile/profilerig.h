#pragma once

#include "servicerig.h"

#include <QSignalSpy>

// A merchant of the sandbox signed in, with the store loaded as the dashboard leaves it when
// the merchant opens the profile editor.
struct ProfileRig : ServiceRig {
    ProfileRig(const DeploymentSettings &settings, const DemoMerchant &merchant)
        : ServiceRig(settings)
    {
        signIn(merchant);
    }

    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }
};
