#pragma once

// How long the assistant's new text takes to appear, character by character.
namespace TypewriterReveal {

constexpr double TYPEWRITER_SECONDS_PER_CHAR = 0.012;
constexpr double TYPEWRITER_MAX_SECONDS = 1.6;
constexpr double TYPEWRITER_MIN_SECONDS = 0.1;

// 0 for a text with nothing visible: it shows whole at once.
int durationMs(int visibleCharacters);

} // namespace TypewriterReveal
