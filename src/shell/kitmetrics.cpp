/*
 * Links each attached object to the nearest one above it, so that scale reads climb this chain and
 * changes come down it.
 */
#include "kitmetrics.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

KitMetrics::KitMetrics(QObject *owner)
    : QObject(owner)
{
    auto *item = qobject_cast<QQuickItem *>(owner);
    // Passing false looks without creating, so items without a KitMetrics are stepped over.
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above && !m_above; above = above->parentItem())
        m_above = qobject_cast<KitMetrics *>(qmlAttachedPropertiesObject<KitMetrics>(above, false));
    if (m_above) {
        connect(m_above, &KitMetrics::scaleChanged, this, [this] {
            // A scale set here hides changes from above.
            if (!m_own)
                emit scaleChanged();
        });
    }
}

DensityScale *KitMetrics::scale() const
{
    if (m_own)
        return m_own;
    return m_above ? m_above->scale() : nullptr;
}

void KitMetrics::setScale(DensityScale *scale)
{
    if (m_own == scale)
        return;
    m_own = scale;
    emit scaleChanged();
}
