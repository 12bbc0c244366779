/*
 * An event filter stamps a frame's first update request, and the swap handler turns that stamp
 * into a duration and the distance from the previous swap into a gap. Samples gather only between
 * start() and stop(), while cut() hands out a span without ending the run. One lock guards the
 * stamps and samples that both sides touch.
 */
#include "frametimer.h"

#include <QEvent>
#include <QQuickWindow>
#include <algorithm>

FrameTimer::FrameTimer(QQuickWindow *window)
    : QObject(window)
{
    m_clock.start();
    window->installEventFilter(this);
    // The swap may happen on the render thread.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameTimer::swapped, Qt::DirectConnection);
}

void FrameTimer::start()
{
    const std::lock_guard guard(m_lock);
    m_running = true;
    m_frameStartNs = -1;
    m_lastSwapNs = -1;
    m_framesMs.clear();
    m_gapsMs.clear();
}

FrameTimer::Figures FrameTimer::stop()
{
    const std::lock_guard guard(m_lock);
    m_running = false;
    return figures();
}

FrameTimer::Figures FrameTimer::cut()
{
    const std::lock_guard guard(m_lock);
    Figures span = figures();
    // A frame under way when the span is cut counts for the next span.
    m_framesMs.clear();
    // m_lastSwapNs outlives the cut, so the next span's first gap reaches back to the swap before
    // it.
    m_gapsMs.clear();
    return span;
}

FrameTimer::Figures FrameTimer::figures() const
{
    Figures figures;
    figures.frames = int(m_framesMs.size());
    // Without frames there is no maximum to read, and the share would divide by zero.
    if (m_framesMs.empty())
        return figures;
    figures.longestMs = *std::max_element(m_framesMs.begin(), m_framesMs.end());
    figures.shareOver16Ms
        = double(std::count_if(m_framesMs.begin(), m_framesMs.end(), [](double ms) { return ms > 16.0; }))
        / double(m_framesMs.size());
    figures.over700Ms = int(std::count_if(m_framesMs.begin(), m_framesMs.end(), [](double ms) { return ms > 700.0; }));
    if (!m_gapsMs.empty())
        figures.longestGapMs = *std::max_element(m_gapsMs.begin(), m_gapsMs.end());
    return figures;
}

bool FrameTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        const std::lock_guard guard(m_lock);
        // Further requests before the swap keep the earliest stamp.
        if (m_running && m_frameStartNs < 0)
            m_frameStartNs = m_clock.nsecsElapsed();
    }
    return QObject::eventFilter(watched, event);
}

void FrameTimer::swapped()
{
    const std::lock_guard guard(m_lock);
    if (!m_running)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    // A swap with no request since the previous one yields no frame, though its gap still counts.
    if (m_frameStartNs >= 0)
        m_framesMs.push_back(double(now - m_frameStartNs) / 1e6);
    if (m_lastSwapNs >= 0)
        m_gapsMs.push_back(double(now - m_lastSwapNs) / 1e6);
    m_frameStartNs = -1;
    m_lastSwapNs = now;
}
