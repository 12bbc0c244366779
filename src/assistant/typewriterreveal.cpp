/*
 * Turns a count of visible characters into a reveal time.
 */
#include "typewriterreveal.h"

#include <algorithm>
#include <cmath>

namespace TypewriterReveal {

int durationMs(int visibleCharacters)
{
    if (visibleCharacters <= 0)
        return 0;
    // 5 characters give 100 ms, 50 give 600, 200 give 1600.
    const double seconds
        = std::clamp(visibleCharacters * TYPEWRITER_SECONDS_PER_CHAR, TYPEWRITER_MIN_SECONDS, TYPEWRITER_MAX_SECONDS);
    return int(std::lround(seconds * 1000));
}

} // namespace TypewriterReveal
