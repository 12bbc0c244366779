#include "statusline.h"

#include "timer.h"

StatusLine::StatusLine(QObject *parent)
    : QObject(parent)
{
}

StatusLine::~StatusLine() = default;

void StatusLine::setTimeSource(Clock *clock, PauseFlag *pause)
{
    m_clearTimer = std::make_unique<Timer>(clock, pause);
    connect(m_clearTimer.get(), &Timer::timeout, this, &StatusLine::clear);
}

void StatusLine::show(const QString &text, const QColor &color)
{
    if (m_clearTimer)
        m_clearTimer->stop();
    m_text = text;
    m_color = color;
    emit changed();
}

void StatusLine::showFor(const QString &text, const QColor &color, int milliseconds)
{
    show(text, color);
    if (m_clearTimer)
        m_clearTimer->start(milliseconds);
}

void StatusLine::clear()
{
    if (m_clearTimer)
        m_clearTimer->stop();
    if (m_text.isEmpty())
        return;
    m_text.clear();
    emit changed();
}
