#include "atomicfile.h"
#include "fuzzenvironment.h"
#include "jsonread.h"
#include "merchantprofilestore.h"

// Any bytes as merchant_profile_cache.json, read by a fresh store; then the same bytes as the
// backend's "merchant_profile", which the store writes: a later start reads back what it wrote.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const DataFolder folder(FuzzEnvironment::get().folder());
    const QByteArray bytes = fuzzBytes(data, size);
    if (!AtomicFile::write(folder.filePath(DataFolder::PROFILE_CACHE_FILE), bytes))
        return 0;
    MerchantProfileStore stored(folder);
    MerchantProfileStore::computeIsUpdated(stored.load());
    stored.is_updated();

    const auto backendProfile = JsonRead::parse(bytes);
    if (!backendProfile)
        return 0;
    MerchantProfileStore synchronised(folder);
    synchronised.synchroniseFromBackend(&*backendProfile);
    if (synchronised.cache_merchant_profile().empty())
        return 0;
    MerchantProfileStore restarted(folder);
    FUZZ_REQUIRE(JsonRead::dump(restarted.load()) == JsonRead::dump(synchronised.cache_merchant_profile()));
    FUZZ_REQUIRE(restarted.is_updated() == synchronised.is_updated());
    return 0;
}
