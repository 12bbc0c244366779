#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QQuickWindow;

// For the start-up benchmarks: once the window has put on screen a frame that shows what
// `shows` asks for, prints "first-frame LABEL NS" (the swap on the monotonic clock, comparable
// with the start time the launching process took), waits `settleMs`, prints "rss-kb KB" (the
// resident memory then) and quits the app.
class FirstFrameReport : public QObject {
public:
    FirstFrameReport(QQuickWindow *window, QString label, std::function<bool()> shows, int settleMs);

    // Also prints "waited-ns NS" beside the first frame: how long of it the app spent waiting.
    void reportWaits(std::function<qint64()> waitedNs) { m_waitedNs = std::move(waitedNs); }

    // The monotonic clock in nanoseconds, the one the launching process reads too.
    static qint64 monotonicNs();
    // The resident memory of this process in kilobytes, 0 when the system does not say.
    static qint64 residentKilobytes();

private:
    QString m_label;
    std::function<bool()> m_shows;
    int m_settleMs;
    std::function<qint64()> m_waitedNs;
    // Set while a frame that shows the wanted page is being drawn, on the render thread.
    std::atomic_bool m_frameShows { false };
    std::atomic_bool m_reported { false };

    void report(qint64 swappedNs);
};
