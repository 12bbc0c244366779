#include "screencontroller.h"

#include "apimanager.h"
#include "clock.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"

ScreenController::ScreenController(DensityScale::Rule rule, std::vector<DensityScale::Metric> metrics, QObject *parent)
    : QObject(parent)
    , m_metrics(rule, std::move(metrics))
{
}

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

void ScreenController::setViewSize(QSizeF size)
{
    if (size == m_viewSize)
        return;
    m_viewSize = size;
    emit viewSizeChanged();
    if (m_started) {
        _compute_ui_scale();
        onViewResized();
    }
}

void ScreenController::_compute_ui_scale() { m_metrics.compute(m_platform ? m_platform->screenDpi() : 0.0); }

void ScreenController::start()
{
    if (m_started)
        return;
    m_started = true;
    _compute_ui_scale();
    if (m_transition)
        m_transition->screenStarted(this);
    onStart();
}

void ScreenController::goTo(const char *screen, double waitSeconds)
{
    if (m_transition)
        m_transition->change_scene(QString::fromLatin1(screen), waitSeconds);
}
