#pragma once

#include "datafolder.h"

#include <nlohmann/json.hpp>

// The store profile that the bot quotes to customers, mirrored in merchant_profile_cache.json
// so the screens can read it before the first load.
class MerchantProfileStore {
public:
    using Json = nlohmann::ordered_json;

    explicit MerchantProfileStore(DataFolder folder);

    const Json &cache_merchant_profile() const { return m_profile; }
    bool is_updated() const { return m_isUpdated; }

    // The profile is complete enough for the bot when the address and the management phone,
    // trimmed, are both non-empty.
    static bool computeIsUpdated(const Json &profile);

    // A "merchant_profile" object of a "products-get" answer; an absent or empty one changes nothing.
    void synchroniseFromBackend(const Json *backendProfile);
    void setPending(Json payload, Json uiState);
    // The profile update was accepted: the pending values become the profile.
    void commitPending();
    // Reads the file when nothing is held in memory.
    const Json &load();
    void clear();

private:
    DataFolder m_folder;
    Json m_profile = Json::object();
    bool m_isUpdated = false;
    Json m_pendingPayload = Json::object();
    Json m_pendingUiState = Json::object();

    void storeAndWrite(Json profile);
};
