#pragma once

#include "datafolder.h"
#include "merchantsession.h"

#include <optional>

// user_session.cfg: one [auth] section with phone, session_id, sector, is_first and country_code.
// The password is never part of it.
namespace SessionFile {

// What the file holds, keys missing included (texts default to "", is_first to true);
// nothing when the file is absent or does not parse.
std::optional<MerchantSession> load(const DataFolder &folder);
bool save(const DataFolder &folder, const MerchantSession &session);

} // namespace SessionFile
