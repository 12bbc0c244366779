#pragma once

#include "datafolder.h"

#include <optional>

// daily_chat_limits.cfg: the [limits] section with daily_count (whole number) and
// last_reset_time (Unix seconds, real). It counts the messages of one merchant and lives in that merchant's folder.
namespace DailyChatLimitsFile {

struct Window {
    int daily_count = 0;
    double last_reset_time = 0;
};

// Nothing when the file is missing or unreadable; a missing key reads as 0 for the count and
// as `now` for the window start, and a count below 0 as 0.
std::optional<Window> load(const DataFolder &folder, double now);
// Written later (AtomicFile::writeLater): every message the merchant sends rewrites it.
void save(const DataFolder &folder, const Window &window);

} // namespace DailyChatLimitsFile
