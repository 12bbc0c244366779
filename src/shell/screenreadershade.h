#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// Keeps a screen reader inside what is open on top: while active, every item of the window but
// the kept one and what lies in it is left out of the accessibility tree, and each is put back
// as it was once the shade lifts. Qt leaves the children of an ignored item in the tree, so the
// shade marks every item that a screen reader would reach, not the page that holds them, and
// marks again before each frame the rows a list behind it made meanwhile. Two shades over one
// item (a dialog over a dialog) keep it hidden until both have lifted.
class ScreenReaderShade : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *keep READ keep WRITE setKeep NOTIFY keepChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit ScreenReaderShade(QObject *parent = nullptr);
    ~ScreenReaderShade() override;

    QQuickItem *keep() const { return m_keep; }
    void setKeep(QQuickItem *keep);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void keepChanged();
    void activeChanged();

private:
    void cast();
    void lift();
    void shade(QQuickItem *item);

    QPointer<QQuickItem> m_keep;
    bool m_active = false;
    // The Accessible objects this shade marked as ignored.
    QList<QPointer<QObject>> m_shaded;
    QSet<const QObject *> m_marked;
    QMetaObject::Connection m_eachFrame;
};
