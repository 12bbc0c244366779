#pragma once

#include "densityscale.h"
#include "screenpart.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <vector>

class ApiManager;
class AppServices;
class AssistantEntry;
class Clock;
class DownloadService;
class NotificationManager;
class PauseFlag;
class Platform;
class SceneTransition;
Q_MOC_INCLUDE("appservices.h")

// The logic of one screen: its page creates it, hands it the services, and draws what it
// exposes. Everything a screen decides lives in its controller, so a test drives a screen
// without drawing it. A controller missing some of its services stays inert rather than crash.
//
// Services reach a screen one way: the page hands the controller the app's services handle, the
// controller takes from it what it uses and hands the parts it owns theirs (ScreenPart::attach)
// when it starts.
class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight WRITE setNaturalHeight NOTIFY pageScaleChanged)
    Q_PROPERTY(qreal pageScale READ pageScale NOTIFY pageScaleChanged)
    Q_PROPERTY(qreal scaledPageHeight READ scaledPageHeight NOTIFY pageFitChanged)
    Q_PROPERTY(bool pageScrolls READ pageScrolls NOTIFY pageFitChanged)
public:
    // Takes ownership of the screen's metrics.
    explicit ScreenController(DensityScale *metrics, QObject *parent = nullptr);

    AppServices *services() const;
    void setServices(AppServices *services);
    // The services the handle holds, null while the controller has none.
    ApiManager *api() const;
    SceneTransition *transition() const;
    NotificationManager *notifications() const;
    Platform *platform() const;
    Clock *clock() const;
    PauseFlag *pause() const;
    DownloadService *downloads() const;
    AssistantEntry *chat() const;
    DensityScale *densityScale() const { return m_metrics; }
    QSizeF viewSize() const { return m_viewSize; }
    void setViewSize(QSizeF size);

    // Fit to screen: the page reports its column's height with its margins and the room its end
    // keeps free, and a page taller than the window is shrunk, never below the screen's least scale;
    // what is still taller scrolls. The scale is worked out in the same layout pass that reported
    // the height, and it is never raised again while the screen lives, so a press never lands on a
    // page that grows back under the finger.
    qreal naturalHeight() const { return m_naturalHeight; }
    void setNaturalHeight(qreal height);
    qreal pageScale() const { return m_pageScale; }
    qreal scaledPageHeight() const { return m_naturalHeight * m_pageScale; }
    // Still taller than the window once shrunk: the page scrolls.
    bool pageScrolls() const;

    // Starts the screen by hand when it is not created by a page (tests).
    void start();
    bool isStarted() const { return m_started; }
    // Asked for another screen already: a screen leaves once.
    bool isLeaving() const { return m_leaving; }

    // The back request, in two steps: first whatever lies on top of the screen (its dialogs,
    // drawers, a focused field); answer true when something was closed. Then, when nothing
    // was open and no overlay either, leaving the screen.
    virtual bool closeTopLayer() { return false; }
    virtual void leaveOnBack() { }

    void classBegin() override { }
    void componentComplete() override;

signals:
    void servicesChanged();
    void viewSizeChanged();
    void pageScaleChanged();
    void pageFitChanged();

protected:
    // Called once, as soon as the page is complete, also when it is built ahead of its turn
    // (SceneTransition::holdsStart), and before onStart: what the page lays out from its first
    // frame, built with the page. It sends nothing and starts no timer. The services are set by then.
    virtual void onPageBuilt() { }
    // Called once, when the screen starts; the services are set by then.
    virtual void onStart() { }
    // The window changed size: metrics are computed again before this is called.
    virtual void onViewResized() { }
    void _compute_ui_scale();
    // Leaves for another screen through the fade, once: a second request while the fade runs
    // would replace the next screen again. False, with nothing done, when leaving already.
    bool goTo(const char *screen, double waitSeconds);
    // The same without the fade, for a screen that answers at once.
    bool replaceWith(const char *screen);
    // A part the controller owns; it is attached with the controller's services on start, before onStart.
    void addPart(ScreenPart *part) { m_parts.push_back(part); }
    // Screens whose page is fitted to the window name the least scale; others keep 1.
    void setMinPageScale(qreal scale) { m_minPageScale = scale; }
    void _apply_fit_to_screen_scale();
    // A size that is a metric, or a share of the window's width when that is smaller; the metric
    // alone while the window is not measured yet.
    qreal metricOrShare(qreal metric, qreal shareOfWidth) const;

private:
    QPointer<AppServices> m_services;
    std::vector<ScreenPart *> m_parts;
    DensityScale *m_metrics;
    QSizeF m_viewSize;
    qreal m_naturalHeight = 0;
    qreal m_pageScale = 1.0;
    qreal m_minPageScale = 1.0;
    bool m_pageBuilt = false;
    bool m_started = false;
    bool m_leaving = false;

    void pageBuilt();
};
