/*
 * Takes a screen from built page to departure. componentComplete() builds the page and starts it,
 * unless the transition holds it back and calls start() later. Sizes may be reported before the
 * start; they are stored, and start() does the first fit. Services are looked up through the one
 * handle at each call.
 */
#include "screencontroller.h"

#include "appservices.h"
#include "platform.h"
#include "scenetransition.h"

#include <algorithm>
#include <utility>

ScreenController::ScreenController(DensityScale *metrics, QObject *parent)
    : QObject(parent)
    , m_metrics(metrics)
{
    m_metrics->setParent(this);
}

AppServices *ScreenController::services() const { return m_services; }

void ScreenController::setServices(AppServices *services)
{
    m_services = services;
    emit servicesChanged();
}

// Out of line, so that the header does not need the services' definitions.
ApiManager *ScreenController::api() const { return m_services ? m_services->api() : nullptr; }
SceneTransition *ScreenController::transition() const { return m_services ? m_services->transition() : nullptr; }
NotificationManager *ScreenController::notifications() const
{
    return m_services ? m_services->notifications() : nullptr;
}
Platform *ScreenController::platform() const { return m_services ? m_services->platform() : nullptr; }
Clock *ScreenController::clock() const { return m_services ? m_services->clock() : nullptr; }
PauseFlag *ScreenController::pause() const { return m_services ? m_services->pause() : nullptr; }
DownloadService *ScreenController::downloads() const { return m_services ? m_services->downloads() : nullptr; }
AssistantEntry *ScreenController::chat() const { return m_services ? m_services->chat() : nullptr; }

void ScreenController::setViewSize(QSizeF size)
{
    if (size == m_viewSize)
        return;
    m_viewSize = size;
    emit viewSizeChanged();
    if (m_started) {
        _compute_ui_scale();
        onViewResized();
        // Comes last, because the px(10) it takes off the height depends on the metrics just
        // computed.
        _apply_fit_to_screen_scale();
    }
    emit pageFitChanged();
}

void ScreenController::setNaturalHeight(qreal height)
{
    if (qFuzzyCompare(height, m_naturalHeight))
        return;
    m_naturalHeight = height;
    if (m_started)
        _apply_fit_to_screen_scale();
    emit pageFitChanged();
}

bool ScreenController::pageScrolls() const
{
    const qreal window = m_viewSize.height();
    return window > 0 && scaledPageHeight() > window;
}

void ScreenController::_apply_fit_to_screen_scale()
{
    const qreal available = m_viewSize.height() - m_metrics->px(10);
    if (available <= 0 || m_naturalHeight <= available)
        return;
    // With 800 available, a natural height of 1000 gives 0.8; a least scale of 0.9 would win over
    // that, and the default of 1 means no shrinking. The least scale must not exceed 1, since
    // std::clamp needs its bounds in order.
    const qreal scale = std::clamp(available / m_naturalHeight, m_minPageScale, 1.0);
    if (scale >= m_pageScale)
        return;
    m_pageScale = scale;
    emit pageScaleChanged();
}

// A metric of 300 with a share of 0.5 gives 250 in a window 500 wide.
qreal ScreenController::metricOrShare(qreal metric, qreal shareOfWidth) const
{
    const qreal width = m_viewSize.width();
    return width > 0 ? std::min(metric, shareOfWidth * width) : metric;
}

void ScreenController::_compute_ui_scale()
{
    const Platform *phone = platform();
    m_metrics->compute(phone ? phone->screenDpi() : 0.0);
}

void ScreenController::componentComplete()
{
    pageBuilt();
    SceneTransition *scenes = transition();
    if (scenes && scenes->holdsStart(this))
        return;
    start();
}

void ScreenController::pageBuilt()
{
    // The flag is set before the hook runs, so componentComplete() and a later start() build the
    // page once between them.
    if (std::exchange(m_pageBuilt, true))
        return;
    _compute_ui_scale();
    onPageBuilt();
}

void ScreenController::start()
{
    if (m_started)
        return;
    // Set first, so a size or height reported from the hooks below already refits the page.
    m_started = true;
    // Builds the page for a start by hand; after componentComplete() it does nothing.
    pageBuilt();
    // Registered before onStart(), so the transition already names this screen as the current one
    // while it runs.
    if (SceneTransition *scenes = transition())
        scenes->screenStarted(this);
    // Without a handle the parts get null services, which attach() turns away.
    const ScreenServices handed = m_services ? m_services->forParts() : ScreenServices {};
    for (ScreenPart *part : m_parts)
        part->attach(handed);
    onStart();
    // Catches up on a height that was reported before the start.
    _apply_fit_to_screen_scale();
    emit pageFitChanged();
}

bool ScreenController::goTo(const char *screen, double waitSeconds)
{
    // Shared with replaceWith(), so the first of the two wins. True means the request was the
    // first, even with no transition to carry it out.
    if (std::exchange(m_leaving, true))
        return false;
    if (SceneTransition *scenes = transition())
        scenes->change_scene(QString::fromLatin1(screen), waitSeconds);
    return true;
}

bool ScreenController::replaceWith(const char *screen)
{
    if (std::exchange(m_leaving, true))
        return false;
    if (SceneTransition *scenes = transition())
        scenes->replace_scene(QString::fromLatin1(screen));
    return true;
}
