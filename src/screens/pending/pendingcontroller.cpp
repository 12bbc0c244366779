#include "pendingcontroller.h"

#include "screenregistry.h"

PendingController::PendingController(QObject *parent)
    : ScreenController(new PendingMetrics, parent)
{
}

void PendingController::leaveOnBack()
{
    // One fade to the dashboard: a second request while it runs does not start another.
    if (m_leaving)
        return;
    m_leaving = true;
    goTo(ScreenRegistry::DASHBOARD, BACK_WAIT_SECONDS);
}
