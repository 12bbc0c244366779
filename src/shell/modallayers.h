#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The page's layers that cover the whole window and take every press while they show: its
// dialogs and its drawer. What lies above every page, the assistant's floating button, steps back
// while one does, so the layer's promise holds and the button never lies over a dialog's buttons.
class ModalLayers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)
public:
    using QObject::QObject;

    bool covered() const { return !m_layers.isEmpty(); }
    // The layers that show, the oldest first.
    QList<QQuickItem *> layers() const;

    // A layer counts while it is visible, and stops counting when it goes with its page.
    Q_INVOKABLE void follow(QQuickItem *layer);
    Q_INVOKABLE void uncover(QQuickItem *layer);

signals:
    void coveredChanged();

private:
    void setLayers(QList<QPointer<QQuickItem>> layers);

    QList<QPointer<QQuickItem>> m_layers;
};
