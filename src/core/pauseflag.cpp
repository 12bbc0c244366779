/*
 * Stores the pause state and emits pausedChanged only when it really changes.
 */
#include "pauseflag.h"

void PauseFlag::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
}
