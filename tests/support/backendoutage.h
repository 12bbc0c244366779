#pragma once

#include "servicerig.h"

#include <QSignalSpy>

// Asks for the store with the backend down, as a screen would; true when the client found it out of reach.
inline bool failToReach(const ServiceRig &rig)
{
    QSignalSpy failed(rig.api.get(), &ApiManager::global_data_updated);
    rig.api->fetch_all_data_to_cache(true);
    return failed.wait(5000) && !failed.constFirst().constFirst().toBool() && rig.api->backend_unreachable();
}
