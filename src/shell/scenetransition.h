#pragma once

#include "screenregistry.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <list>
#include <memory>

class Clock;
class OverlayLayer;
class ScreenController;
class Timer;

// Replaces the current screen by another behind a full-screen fade: fade in, hold, replace,
// fade out. C++ decides when; the root page draws the layer and swaps the page.
// It also hands the back request to the screen on show.
class SceneTransition : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool layerVisible READ layerVisible NOTIFY layerChanged)
    Q_PROPERTY(bool layerCovering READ layerCovering NOTIFY layerChanged)
    Q_PROPERTY(QString currentScene READ currentScene NOTIFY sceneReplaced)
    Q_PROPERTY(QUrl currentPage READ currentPage NOTIFY sceneReplaced)
    // The page of the screen the layer is covering the current one for (the newest sequence still
    // fading in or holding), empty when none: the root builds it meanwhile.
    Q_PROPERTY(QUrl comingPage READ comingPage NOTIFY comingPageChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
public:
    static constexpr int FADE_MS = 400;

    SceneTransition(Clock *clock, ScreenRegistry screens, QObject *parent = nullptr);
    ~SceneTransition() override;

    void setOverlay(OverlayLayer *overlay) { m_overlay = overlay; }
    const ScreenRegistry &registry() const { return m_registry; }

    // Returns at once; the sequence runs on by itself. A second call during a running
    // sequence starts a second one beside it.
    Q_INVOKABLE void change_scene(const QString &target_scene_path, double wait_time = 1.2);
    // Replaces the screen at once, without the fade.
    Q_INVOKABLE void replace_scene(const QString &target_scene_path);

    bool layerVisible() const { return !m_sequences.empty(); }
    // The layer is fading in or holding (fully opaque once the fade-in ended).
    bool layerCovering() const;
    QString currentScene() const { return m_currentScene; }
    QUrl currentPage() const { return m_registry.pageFor(m_currentScene); }
    QUrl comingPage() const { return m_comingScene.isEmpty() ? QUrl() : m_registry.pageFor(m_comingScene); }
    int fadeMs() const { return FADE_MS; }
    int runningSequences() const { return static_cast<int>(m_sequences.size()); }

    // Asked by each screen's controller when its page is complete: a page built ahead, while the
    // layer covers the screen on show, starts only once it replaces that screen, so it sends
    // nothing, runs no timer and takes no back request before. True when `screen` waits.
    bool holdsStart(ScreenController *screen);
    // Called by each screen's controller when its page starts.
    void screenStarted(ScreenController *screen);
    ScreenController *currentScreen() const;

    // The back request: the screen's own layers first, then the overlay, then the screen's leave.
    Q_INVOKABLE void deliver_back_request();

signals:
    void layerChanged();
    void comingPageChanged();
    void sceneReplaced(const QString &id);

private:
    enum class Phase { FadingIn, Holding, FadingOut };
    struct Sequence {
        QString target;
        int holdMs;
        Phase phase;
        std::unique_ptr<Timer> timer;
    };

    Clock *m_clock;
    ScreenRegistry m_registry;
    OverlayLayer *m_overlay = nullptr;
    std::list<Sequence> m_sequences;
    QString m_currentScene;
    QPointer<ScreenController> m_currentScreen;
    QString m_comingScene;
    // The controller of the page built ahead for m_heldScene, waiting for its screen's turn.
    QPointer<ScreenController> m_heldScreen;
    QString m_heldScene;

    void advance(std::list<Sequence>::iterator sequence);
    void updateComingScene();
};
