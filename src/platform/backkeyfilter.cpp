/*
 * Watches a window's key events and passes on everything except the back key.
 */
#include "backkeyfilter.h"

#include <QKeyEvent>

bool BackKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Back)
        return QObject::eventFilter(watched, event);
    const auto *back = static_cast<QKeyEvent *>(event);
    // A held key can send repeated releases; only the final one counts.
    if (event->type() == QEvent::KeyRelease && !back->isAutoRepeat())
        emit backRequested();
    return true;
}
