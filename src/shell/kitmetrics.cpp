#include "kitmetrics.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

KitMetrics::KitMetrics(QObject *owner)
    : QObject(owner)
    , m_item(qobject_cast<QQuickItem *>(owner))
{
    findSource();
}

DensityScale *KitMetrics::scale() const
{
    if (m_own)
        return m_own;
    return m_source ? m_source->scale() : nullptr;
}

void KitMetrics::setScale(DensityScale *scale)
{
    if (m_own == scale)
        return;
    m_own = scale;
    emit scaleChanged();
    // Controls made before this page's scale was set found none above them.
    if (m_item)
        findAgainBelow(m_item);
}

void KitMetrics::findAgainBelow(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *below = qobject_cast<KitMetrics *>(qmlAttachedPropertiesObject<KitMetrics>(child, false)))
            below->findSource();
        findAgainBelow(child);
    }
}

void KitMetrics::forgetSource()
{
    for (const QMetaObject::Connection &connection : m_watched)
        disconnect(connection);
    m_watched.clear();
    m_source = nullptr;
}

// Walks up from the owner to the first item whose attached metrics exist, watching every item on
// the way for a new parent, and follows that one's scale.
void KitMetrics::findSource()
{
    const DensityScale *before = scale();
    forgetSource();
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        m_watched.push_back(connect(item, &QQuickItem::parentChanged, this, &KitMetrics::findSource));
        if (item == m_item)
            continue;
        auto *found = qobject_cast<KitMetrics *>(qmlAttachedPropertiesObject<KitMetrics>(item, false));
        if (found) {
            m_source = found;
            m_watched.push_back(connect(found, &KitMetrics::scaleChanged, this, [this] {
                if (!m_own)
                    emit scaleChanged();
            }));
            break;
        }
    }
    if (scale() != before)
        emit scaleChanged();
}
