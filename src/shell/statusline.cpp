#include "statusline.h"

#include "apppalette.h"
#include "labeltext.h"
#include "timer.h"

StatusLine::StatusLine(QObject *parent)
    : QObject(parent)
{
    connect(AppPalette::instance(), &AppPalette::colorsChanged, this, &StatusLine::changed);
}

StatusLine::~StatusLine() = default;

QColor StatusLine::colorOf(Kind kind)
{
    switch (kind) {
    case Kind::Progress:
        return AppPalette::color(AppPalette::Primary);
    case Kind::Success:
        return AppPalette::color(AppPalette::Success);
    case Kind::Warning:
        return AppPalette::color(AppPalette::Warning);
    case Kind::Error:
        return AppPalette::color(AppPalette::Error);
    case Kind::Info:
        break;
    }
    return AppPalette::color(AppPalette::MutedText);
}

void StatusLine::setTimeSource(Clock *clock, PauseFlag *pause)
{
    m_clearTimer = std::make_unique<Timer>(clock, pause);
    connect(m_clearTimer.get(), &Timer::timeout, this, &StatusLine::clear);
}

void StatusLine::show(const QString &text, Kind kind)
{
    if (m_clearTimer)
        m_clearTimer->stop();
    m_text = LabelText::forLabel(text);
    m_kind = kind;
    emit changed();
}

void StatusLine::showFor(const QString &text, Kind kind, int milliseconds)
{
    show(text, kind);
    if (m_clearTimer && !m_text.isEmpty())
        m_clearTimer->start(milliseconds);
}

void StatusLine::clear()
{
    if (m_clearTimer)
        m_clearTimer->stop();
    if (m_text.isEmpty())
        return;
    m_text.clear();
    m_kind = Kind::Info;
    emit changed();
}
