#include "screencontroller.h"

#include "apimanager.h"
#include "assistantentry.h"
#include "clock.h"
#include "downloadservice.h"
#include "pauseflag.h"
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

// Out of line, so that the header does not need the services' definitions.
ApiManager *ScreenController::api() const { return m_api; }
SceneTransition *ScreenController::transition() const { return m_transition; }
Platform *ScreenController::platform() const { return m_platform; }
Clock *ScreenController::clock() const { return m_clock; }
PauseFlag *ScreenController::pause() const { return m_pause; }
DownloadService *ScreenController::downloads() const { return m_downloads; }
AssistantEntry *ScreenController::chat() const { return m_chat; }

ScreenServices ScreenController::services() const { return { m_api, m_platform, m_clock, m_pause, m_downloads }; }

void ScreenController::setApi(ApiManager *api)
{
    m_api = api;
    emit servicesChanged();
}

void ScreenController::setTransition(SceneTransition *transition)
{
    m_transition = transition;
    emit servicesChanged();
}

void ScreenController::setPlatform(Platform *platform)
{
    m_platform = platform;
    emit servicesChanged();
}

void ScreenController::setClock(Clock *clock)
{
    m_clock = clock;
    emit servicesChanged();
}

void ScreenController::setPause(PauseFlag *pause)
{
    m_pause = pause;
    emit servicesChanged();
}

void ScreenController::setDownloads(DownloadService *downloads)
{
    m_downloads = downloads;
    emit servicesChanged();
}

void ScreenController::setChat(AssistantEntry *chat)
{
    m_chat = chat;
    emit servicesChanged();
}

void ScreenController::setViewSize(QSizeF size)
{
    if (size == m_viewSize)
        return;
    m_viewSize = size;
    emit viewSizeChanged();
    if (m_started) {
        _compute_ui_scale();
        onViewResized();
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
    const qreal scale = std::clamp(available / m_naturalHeight, m_minPageScale, 1.0);
    if (scale >= m_pageScale)
        return;
    m_pageScale = scale;
    emit pageScaleChanged();
}

qreal ScreenController::metricOrShare(qreal metric, qreal shareOfWidth) const
{
    const qreal width = m_viewSize.width();
    return width > 0 ? std::min(metric, shareOfWidth * width) : metric;
}

void ScreenController::_compute_ui_scale() { m_metrics->compute(m_platform ? m_platform->screenDpi() : 0.0); }

void ScreenController::start()
{
    if (m_started)
        return;
    m_started = true;
    _compute_ui_scale();
    if (m_transition)
        m_transition->screenStarted(this);
    for (ScreenPart *part : m_parts)
        part->attach(services());
    onStart();
    _apply_fit_to_screen_scale();
    emit pageFitChanged();
}

bool ScreenController::goTo(const char *screen, double waitSeconds)
{
    if (std::exchange(m_leaving, true))
        return false;
    if (m_transition)
        m_transition->change_scene(QString::fromLatin1(screen), waitSeconds);
    return true;
}

bool ScreenController::replaceWith(const char *screen)
{
    if (std::exchange(m_leaving, true))
        return false;
    if (m_transition)
        m_transition->replace_scene(QString::fromLatin1(screen));
    return true;
}
