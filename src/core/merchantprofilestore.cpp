#include "merchantprofilestore.h"

#include "atomicfile.h"
#include "jsonread.h"

MerchantProfileStore::MerchantProfileStore(DataFolder folder)
    : m_folder(std::move(folder))
{
}

bool MerchantProfileStore::computeIsUpdated(const Json &profile)
{
    const auto filled = [&profile](const char *key) { return !JsonRead::text(profile, key, {}).trimmed().isEmpty(); };
    return filled("address") && filled("management_phone");
}

void MerchantProfileStore::storeAndWrite(Json profile)
{
    m_isUpdated = computeIsUpdated(profile);
    profile["is_updated"] = m_isUpdated;
    m_profile = std::move(profile);
    AtomicFile::writeLater(m_folder.filePath(DataFolder::PROFILE_CACHE_FILE), JsonRead::dump(m_profile));
}

void MerchantProfileStore::synchroniseFromBackend(const Json *backendProfile)
{
    if (!backendProfile || !backendProfile->is_object() || backendProfile->empty())
        return;
    storeAndWrite(*backendProfile);
}

void MerchantProfileStore::setPending(Json payload, Json uiState)
{
    m_pendingPayload = std::move(payload);
    m_pendingUiState = std::move(uiState);
}

void MerchantProfileStore::commitPending()
{
    Json profile = m_pendingPayload;
    profile["ui_state"] = m_pendingUiState;
    storeAndWrite(std::move(profile));
}

const MerchantProfileStore::Json &MerchantProfileStore::load()
{
    if (m_profile.empty()) {
        if (const auto bytes = AtomicFile::read(m_folder.filePath(DataFolder::PROFILE_CACHE_FILE))) {
            if (auto stored = JsonRead::parseObject(*bytes)) {
                m_isUpdated = JsonRead::flag(*stored, "is_updated", false);
                m_profile = std::move(*stored);
            }
        }
    }
    return m_profile;
}

void MerchantProfileStore::clear()
{
    m_profile = Json::object();
    m_isUpdated = false;
    m_pendingPayload = Json::object();
    m_pendingUiState = Json::object();
}
