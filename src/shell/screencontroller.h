#pragma once

#include "apimanager.h"
#include "clock.h"
#include "densityscale.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The logic of one screen: its page creates it, hands it the services, and draws what it
// exposes. Everything a screen decides lives in its controller, so a test drives a screen
// without drawing it. A controller missing some of its services stays inert rather than crash.
class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(ApiManager *api READ api WRITE setApi NOTIFY servicesChanged)
    Q_PROPERTY(SceneTransition *transition READ transition WRITE setTransition NOTIFY servicesChanged)
    Q_PROPERTY(Platform *platform READ platform WRITE setPlatform NOTIFY servicesChanged)
    Q_PROPERTY(Clock *clock READ clock WRITE setClock NOTIFY servicesChanged)
    Q_PROPERTY(PauseFlag *pause READ pause WRITE setPause NOTIFY servicesChanged)
    Q_PROPERTY(DensityScale *metrics READ metrics CONSTANT)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
public:
    ScreenController(DensityScale::Rule rule, std::vector<DensityScale::Metric> metrics, QObject *parent = nullptr);

    ApiManager *api() const { return m_api; }
    void setApi(ApiManager *api);
    SceneTransition *transition() const { return m_transition; }
    void setTransition(SceneTransition *transition);
    Platform *platform() const { return m_platform; }
    void setPlatform(Platform *platform);
    Clock *clock() const { return m_clock; }
    void setClock(Clock *clock);
    PauseFlag *pause() const { return m_pause; }
    void setPause(PauseFlag *pause);
    DensityScale *metrics() { return &m_metrics; }
    const DensityScale *metrics() const { return &m_metrics; }
    QSizeF viewSize() const { return m_viewSize; }
    void setViewSize(QSizeF size);

    // Starts the screen by hand when it is not created by a page (tests).
    void start();
    bool isStarted() const { return m_started; }

    // The back request, in two steps: first whatever lies on top of the screen (its dialogs,
    // drawers, a focused field); answer true when something was closed. Then, when nothing
    // was open and no overlay either, leaving the screen.
    virtual bool closeTopLayer() { return false; }
    virtual void leaveOnBack() { }

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void servicesChanged();
    void viewSizeChanged();

protected:
    // Called once, when the page is complete; the services are set by then.
    virtual void onStart() { }
    // The window changed size: metrics are computed again before this is called.
    virtual void onViewResized() { }
    void _compute_ui_scale();
    // Goes to another screen through the fade.
    void goTo(const char *screen, double waitSeconds);

private:
    QPointer<ApiManager> m_api;
    QPointer<SceneTransition> m_transition;
    QPointer<Platform> m_platform;
    QPointer<Clock> m_clock;
    QPointer<PauseFlag> m_pause;
    DensityScale m_metrics;
    QSizeF m_viewSize;
    bool m_started = false;
};
