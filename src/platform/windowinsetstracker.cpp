/*
 * Converts each report with its pixel ratio, hands the keyboard height to the KeyboardInset
 * member, whose change signal is passed on, and signals the safe area itself when it differs from
 * the last one.
 */
#include "windowinsetstracker.h"

WindowInsetsTracker::WindowInsetsTracker(QObject *parent)
    : QObject(parent)
{
    connect(&m_keyboard, &KeyboardInset::heightChanged, this, &WindowInsetsTracker::keyboardHeightChanged);
}

void WindowInsetsTracker::update(const WindowInsets &insets, qreal devicePixelRatio)
{
    m_keyboard.setHeight(insets.keyboardHeight(devicePixelRatio));
    const QMarginsF safeArea = insets.safeArea(devicePixelRatio);
    if (safeArea == m_safeArea)
        return;
    m_safeArea = safeArea;
    emit safeAreaChanged();
}
