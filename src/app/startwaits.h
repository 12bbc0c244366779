#pragma once

#include <QObject>

class QNetworkReply;
class SceneTransition;

// For the start-up benchmarks: how long the start, up to the first screen after the splash, spent
// waiting on what is not the app's own work: the backend's answers and the fade and hold of the
// splash's hand-over, which it keeps on purpose. Waits that overlap count once.
class StartWaits : public QObject {
public:
    explicit StartWaits(SceneTransition *transition, QObject *parent = nullptr);

    // Counts the time `reply` is out, while the splash is on show.
    void watch(QNetworkReply *reply);
    // Up to now, or up to the hand-over once it happened.
    qint64 waitedNs() const;

private:
    int m_open = 0;
    qint64 m_openSinceNs = 0;
    qint64 m_waitedNs = 0;
    bool m_handingOver = false;
    bool m_handedOver = false;

    void begin();
    void end();
};
