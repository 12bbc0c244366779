/*
 * Stores the host's services once in guarded pointers, which turn null if a service is destroyed,
 * then lets the subclass begin.
 */
#include "screenpart.h"

#include "apimanager.h"
#include "clock.h"
#include "downloadservice.h"
#include "pauseflag.h"
#include "platform.h"

void ScreenPart::attach(const ScreenServices &services)
{
    // A refused call leaves the part open to a later one. Clock, pause and downloads may be null
    // even when attached.
    if (m_attached || !services.api || !services.platform)
        return;
    m_api = services.api;
    m_platform = services.platform;
    m_clock = services.clock;
    m_pause = services.pause;
    m_downloads = services.downloads;
    m_attached = true;
    onAttached();
}

ApiManager *ScreenPart::api() const { return m_api; }
Platform *ScreenPart::platform() const { return m_platform; }
Clock *ScreenPart::clock() const { return m_clock; }
PauseFlag *ScreenPart::pause() const { return m_pause; }
DownloadService *ScreenPart::downloads() const { return m_downloads; }
