/*
 * Hands a dashboard piece its services once, stored before onAttached() so it can use them there.
 */
#include "dashboardpart.h"

void DashboardPart::attach(ApiManager *api, Platform *platform, Clock *clock, PauseFlag *pause)
{
    if (m_attached || !api || !platform)
        return;
    m_api = api;
    m_platform = platform;
    m_clock = clock;
    m_pause = pause;
    m_attached = true;
    onAttached();
}
