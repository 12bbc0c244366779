#include "scenetransition.h"

#include "overlaylayer.h"
#include "screencontroller.h"
#include "shelllogging.h"
#include "timer.h"

#include <cmath>
#include <utility>

SceneTransition::SceneTransition(Clock *clock, ScreenRegistry screens, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_registry(std::move(screens))
{
}

SceneTransition::~SceneTransition() = default;

bool SceneTransition::layerCovering() const
{
    return std::any_of(m_sequences.begin(), m_sequences.end(), [](const Sequence &sequence) {
        return sequence.phase != Phase::FadingOut;
    });
}

void SceneTransition::change_scene(const QString &target_scene_path, double wait_time)
{
    const int holdMs = static_cast<int>(std::lround(std::max(0.0, wait_time) * 1000.0));
    // The transition layer is not a screen timer: it runs on while the assistant pauses the app.
    m_sequences.push_back(
        Sequence { target_scene_path, holdMs, Phase::FadingIn, std::make_unique<Timer>(m_clock, nullptr) });
    auto sequence = std::prev(m_sequences.end());
    connect(sequence->timer.get(), &Timer::timeout, this, [this, sequence] { advance(sequence); });
    sequence->timer->start(FADE_MS);
    emit layerChanged();
    updateComingScene();
}

void SceneTransition::advance(std::list<Sequence>::iterator sequence)
{
    switch (sequence->phase) {
    case Phase::FadingIn:
        sequence->phase = Phase::Holding;
        sequence->timer->start(sequence->holdMs);
        break;
    case Phase::Holding:
        sequence->phase = Phase::FadingOut;
        replace_scene(sequence->target);
        sequence->timer->start(FADE_MS);
        emit layerChanged();
        break;
    case Phase::FadingOut:
        // The timer that is firing belongs to this sequence: let it finish before it goes.
        sequence->timer.release()->deleteLater();
        m_sequences.erase(sequence);
        emit layerChanged();
        break;
    }
}

void SceneTransition::replace_scene(const QString &target_scene_path)
{
    if (!m_registry.contains(target_scene_path)) {
        qCWarning(lcShell) << "no screen" << target_scene_path;
        return;
    }
    m_currentScene = target_scene_path;
    m_currentScreen.clear();
    // Before the root swaps the page: a page it builds now, not ahead, starts at once.
    updateComingScene();
    QPointer<ScreenController> built;
    if (m_heldScene == target_scene_path) {
        built = std::exchange(m_heldScreen, nullptr);
        m_heldScene.clear();
    }
    emit sceneReplaced(target_scene_path);
    // The root has shown the page built ahead, if it kept it, and let the screen before it go.
    if (built)
        built->start();
}

void SceneTransition::updateComingScene()
{
    QString coming;
    for (const Sequence &sequence : m_sequences) {
        if (sequence.phase != Phase::FadingOut)
            coming = sequence.target;
    }
    if (coming == m_comingScene)
        return;
    m_comingScene = coming;
    emit comingPageChanged();
}

bool SceneTransition::holdsStart(ScreenController *screen)
{
    // Only a page root makes a controller, and the page on show started long before: a page that
    // completes while another is coming is the one built ahead.
    if (m_comingScene.isEmpty() || !m_currentScreen || m_currentScreen == screen)
        return false;
    m_heldScreen = screen;
    m_heldScene = m_comingScene;
    return true;
}

void SceneTransition::screenStarted(ScreenController *screen) { m_currentScreen = screen; }

ScreenController *SceneTransition::currentScreen() const { return m_currentScreen; }

void SceneTransition::deliver_back_request()
{
    if (m_currentScreen && m_currentScreen->closeTopLayer())
        return;
    if (m_overlay && m_overlay->isOverlayOpen()) {
        m_overlay->closeOverlay();
        return;
    }
    if (m_currentScreen)
        m_currentScreen->leaveOnBack();
}
