#include "startwaits.h"

#include "firstframereport.h"
#include "scenetransition.h"

#include <QNetworkReply>

StartWaits::StartWaits(SceneTransition *transition, QObject *parent)
    : QObject(parent)
{
    // The splash's hand-over runs from the first change of scene (the layer showing) to the
    // replacement; what the next screen does after it is the app's own work.
    connect(transition, &SceneTransition::layerChanged, this, [this, transition] {
        if (transition->layerVisible() && !m_handingOver && !m_handedOver) {
            m_handingOver = true;
            begin();
        }
    });
    connect(transition, &SceneTransition::sceneReplaced, this, [this] {
        if (!m_handingOver || m_handedOver)
            return;
        m_handedOver = true;
        if (m_open > 0)
            m_waitedNs += FirstFrameReport::monotonicNs() - m_openSinceNs;
        m_open = 0;
    });
}

void StartWaits::watch(QNetworkReply *reply)
{
    if (m_handedOver)
        return;
    begin();
    connect(reply, &QNetworkReply::finished, this, [this] { end(); });
}

qint64 StartWaits::waitedNs() const
{
    return m_waitedNs + (m_open > 0 ? FirstFrameReport::monotonicNs() - m_openSinceNs : 0);
}

void StartWaits::begin()
{
    if (m_open++ == 0)
        m_openSinceNs = FirstFrameReport::monotonicNs();
}

void StartWaits::end()
{
    if (m_handedOver || m_open == 0)
        return;
    if (--m_open == 0)
        m_waitedNs += FirstFrameReport::monotonicNs() - m_openSinceNs;
}
