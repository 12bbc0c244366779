#include "scrollintoview.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

ScrollIntoView::ScrollIntoView(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ScrollIntoView::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    m_flickable = flickable;
    emit flickableChanged();
}

void ScrollIntoView::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target) {
        connect(m_target, &QQuickItem::yChanged, this, &ScrollIntoView::followTarget);
        connect(m_target, &QQuickItem::heightChanged, this, &ScrollIntoView::followTarget);
    }
    emit targetChanged();
}

void ScrollIntoView::setMargin(qreal margin)
{
    if (qFuzzyCompare(margin, m_margin))
        return;
    m_margin = margin;
    emit marginChanged();
}

void ScrollIntoView::setMoveMs(int ms)
{
    if (ms == m_moveMs)
        return;
    m_moveMs = ms;
    emit moveMsChanged();
}

void ScrollIntoView::reveal()
{
    if (!m_following && window()) {
        m_following = true;
        connect(
            window(),
            &QQuickWindow::frameSwapped,
            this,
            [this] { m_following = false; },
            Qt::SingleShotConnection);
    }
    polish();
}

void ScrollIntoView::followTarget()
{
    if (m_following)
        polish();
}

void ScrollIntoView::updatePolish()
{
    if (!m_flickable || !m_target || !m_target->isVisible())
        return;
    auto *content = m_flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    const QRectF area = m_target->mapRectToItem(content, m_target->boundingRect());
    const qreal viewHeight = m_flickable->height();
    const qreal contentY = m_flickable->property("contentY").toReal();
    const qreal maxY = std::max<qreal>(0, m_flickable->property("contentHeight").toReal() - viewHeight);
    qreal wanted = contentY;
    if (area.bottom() + m_margin > contentY + viewHeight)
        wanted = area.bottom() + m_margin - viewHeight;
    if (area.top() - m_margin < wanted)
        wanted = area.top() - m_margin;
    wanted = std::clamp<qreal>(wanted, 0, maxY);
    if (!qFuzzyCompare(wanted + 1, contentY + 1))
        moveTo(wanted);
}

void ScrollIntoView::moveTo(qreal contentY)
{
    // A move still running heads for an older place: the new one starts from where it stands.
    if (m_move)
        m_move->stop();
    if (m_moveMs <= 0) {
        m_flickable->setProperty("contentY", contentY);
        return;
    }
    const qreal from = m_flickable->property("contentY").toReal();
    // A shift of less than a pixel would only blur the page.
    if (std::abs(contentY - from) < 1)
        return;
    auto *move = new QPropertyAnimation(m_flickable, "contentY", this);
    move->setDuration(m_moveMs);
    move->setStartValue(from);
    move->setEndValue(contentY);
    move->setEasingCurve(QEasingCurve::OutCubic);
    m_move = move;
    move->start(QAbstractAnimation::DeleteWhenStopped);
}
