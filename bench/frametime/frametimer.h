#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <mutex>
#include <vector>

class QQuickWindow;

// Times the frames of a window through its own signals: a frame lasts from the update request
// that starts it (animations advance, items polish and delegates are made from there) to the
// swap of its picture. The gaps between swaps are kept too: a stall of the app's thread between
// frames (a model filled in one go) shows there.
class FrameTimer : public QObject {
    Q_OBJECT
public:
    struct Figures {
        int frames = 0;
        double longestMs = 0;
        double shareOver16Ms = 0;
        int over700Ms = 0;
        double longestGapMs = 0;
    };

    explicit FrameTimer(QQuickWindow *window);

    void start();
    Figures stop();
    // The figures since the start or the last cut; the timing goes on.
    Figures cut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_clock;
    std::mutex m_lock;
    bool m_running = false;
    qint64 m_frameStartNs = -1;
    qint64 m_lastSwapNs = -1;
    std::vector<double> m_framesMs;
    std::vector<double> m_gapsMs;

    void swapped();
    Figures figures() const; // with m_lock held
};
