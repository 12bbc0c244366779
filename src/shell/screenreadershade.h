#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps a screen reader inside what is open on top: while active, every item of the window but
// the kept one and what lies in it is left out of the accessibility tree, and each is put back
// as it was once the shade lifts. Qt leaves the children of an ignored item in the tree, so the
// shade marks every item that a screen reader would reach, not the page that holds them, and
// marks again before each frame the rows a list behind it made meanwhile. Two shades over one
// item keep it hidden until both have lifted, and a dialog opened over another is the one reached.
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
    void shadeWindow();
    void shade(QQuickItem *item);
    void mark(QObject *attached);
    void hideAgain(QObject *attached, bool &hidden);
    void release(QObject *attached, bool hidden);
    // Gives back what this shade hid inside a dialog opened over it.
    void unshadeWithin(const QQuickItem *subtree);
    // Whether an item is the one a shade cast after this one keeps.
    bool keptAbove(const QQuickItem *item);

    QPointer<QQuickItem> m_keep;
    bool m_active = false;
    bool m_cast = false;
    // Each Accessible object this shade has met, and whether it was this shade that hid it.
    QHash<QObject *, bool> m_marked;
    QMetaObject::Connection m_eachFrame;
};
