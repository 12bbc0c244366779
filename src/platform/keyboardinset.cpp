#include "keyboardinset.h"

#include <QVariant>

void KeyboardInset::setHeight(qreal height)
{
    height = std::max<qreal>(0, height);
    if (qFuzzyCompare(height + 1, m_height + 1))
        return;
    const bool hidden = m_height > 0 && height <= 0;
    m_height = height;
    if (hidden)
        releaseFocusedInput();
    emit heightChanged();
}

void KeyboardInset::releaseFocusedInput()
{
    // The window's focus object is a Qt Quick item; its focus property lets it go without this
    // library knowing Qt Quick.
    QObject *focused = m_window ? m_window->focusObject() : nullptr;
    if (focused && focused->metaObject()->indexOfProperty("focus") >= 0)
        focused->setProperty("focus", false);
}
