#pragma once

#include "keyboardinset.h"
#include "windowinsets.h"

#include <QMarginsF>
#include <QObject>

class QWindow;

// The phone's latest report of the window's insets, turned into the safe area and the keyboard's
// height in device-independent pixels, each signalled when it changes.
class WindowInsetsTracker : public QObject {
    Q_OBJECT
public:
    explicit WindowInsetsTracker(QObject *parent = nullptr);

    void attachWindow(QWindow *window) { m_keyboard.attachWindow(window); }
    void update(const WindowInsets &insets, qreal devicePixelRatio);

    QMarginsF safeArea() const { return m_safeArea; }
    qreal keyboardHeight() const { return m_keyboard.height(); }

signals:
    void safeAreaChanged();
    void keyboardHeightChanged();

private:
    KeyboardInset m_keyboard;
    QMarginsF m_safeArea;
};
