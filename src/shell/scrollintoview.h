#pragma once

#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Brings an item of a Flickable's content into view. The request is carried out when the
// window lays out the next frame, since a text that just changed has not moved the column it
// stands in yet; until that frame has been shown, a move of the item is followed as well.
class ScrollIntoView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
    // How long the move to the new offset takes, easing out; 0 jumps there.
    Q_PROPERTY(int moveMs READ moveMs WRITE setMoveMs NOTIFY moveMsChanged)
public:
    explicit ScrollIntoView(QQuickItem *parent = nullptr);

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);
    int moveMs() const { return m_moveMs; }
    void setMoveMs(int ms);

    Q_INVOKABLE void reveal();

signals:
    void flickableChanged();
    void targetChanged();
    void marginChanged();
    void moveMsChanged();

protected:
    void updatePolish() override;

private:
    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickItem> m_target;
    qreal m_margin = 0;
    int m_moveMs = 0;
    QPointer<QPropertyAnimation> m_move;
    bool m_following = false;

    void followTarget();
    void moveTo(qreal contentY);
};
