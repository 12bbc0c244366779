#pragma once

#include <QObject>

// The app-wide pause: while the assistant overlay is open the screen below stands still.
// Screen timers and page animations follow it.
class PauseFlag : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
public:
    using QObject::QObject;

    bool paused() const { return m_paused; }
    void setPaused(bool paused);

signals:
    void pausedChanged(bool paused);

private:
    bool m_paused = false;
};
