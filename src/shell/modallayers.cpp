/*
 * Keeps the list of layers now showing and signals when it turns from empty to non-empty or back.
 */
#include "modallayers.h"

void ModalLayers::follow(QQuickItem *layer)
{
    if (!layer)
        return;
    if (!layer->isVisible()) {
        uncover(layer);
        return;
    }
    if (m_layers.contains(layer))
        return;
    auto layers = m_layers;
    layers.append(layer);
    // A layer destroyed without saying so stops counting too.
    connect(layer, &QObject::destroyed, this, [this, layer] { uncover(layer); });
    setLayers(std::move(layers));
}

QList<QQuickItem *> ModalLayers::layers() const
{
    QList<QQuickItem *> shown;
    for (const QPointer<QQuickItem> &layer : m_layers) {
        if (layer)
            shown << layer.get();
    }
    return shown;
}

void ModalLayers::uncover(QQuickItem *layer)
{
    auto layers = m_layers;
    // A destroyed layer's QPointer is already null when its signal arrives, so null entries are
    // dropped along with the named one.
    layers.removeIf([layer](const QPointer<QQuickItem> &shown) { return shown.isNull() || shown == layer; });
    if (layer)
        disconnect(layer, &QObject::destroyed, this, nullptr);
    setLayers(std::move(layers));
}

void ModalLayers::setLayers(QList<QPointer<QQuickItem>> layers)
{
    // Only a change between none and some is announced: a second dialog opening over the first
    // emits nothing.
    const bool wasCovered = covered();
    m_layers = std::move(layers);
    if (covered() != wasCovered)
        emit coveredChanged();
}
