/*
 * Stores the input as the session file, then loads, saves and loads again through that same path,
 * comparing the two sessions field by field.
 */
#include "atomicfile.h"
#include "fuzzenvironment.h"
#include "sessionfile.h"

// Any bytes as user_session.cfg. A session that loads is saved and loads again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const DataFolder folder(FuzzEnvironment::get().folder());
    if (!AtomicFile::write(folder.filePath(DataFolder::SESSION_FILE), fuzzBytes(data, size)))
        return 0;
    const auto session = SessionFile::load(folder);
    if (!session)
        return 0;
    session->isComplete();
    // Saving replaces the fuzzed bytes, so the second load reads what SessionFile wrote and not
    // the input.
    FUZZ_REQUIRE(SessionFile::save(folder, *session));
    const auto reloaded = SessionFile::load(folder);
    FUZZ_REQUIRE(reloaded.has_value());
    FUZZ_REQUIRE(reloaded->phone == session->phone && reloaded->session_id == session->session_id
        && reloaded->sector == session->sector && reloaded->country_code == session->country_code
        && reloaded->is_first == session->is_first);
    return 0;
}
