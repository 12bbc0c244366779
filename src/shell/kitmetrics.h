#pragma once

#include "densityscale.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

class QQuickItem;

// The metrics a kit control takes its sizes from: a page sets `KitMetrics.scale` once, on its
// root, and every kit control inside reads it from the nearest item above it that has one, so
// that no page hands each field and button its sizes. Ancestors that are reparented later (a list
// places its rows after making them) are followed, and the scale is found again.
class KitMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KitMetrics is an attached property: a page sets KitMetrics.scale on its root.")
    QML_ATTACHED(KitMetrics)
    Q_PROPERTY(DensityScale *scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    explicit KitMetrics(QObject *owner);
    static KitMetrics *qmlAttachedProperties(QObject *owner) { return new KitMetrics(owner); }

    // The scale set here, or else the nearest one set above; null when none is.
    DensityScale *scale() const;
    void setScale(DensityScale *scale);

signals:
    void scaleChanged();

private:
    void findSource();
    void forgetSource();
    static void findAgainBelow(QQuickItem *item);

    QQuickItem *m_item;
    QPointer<DensityScale> m_own;
    QPointer<KitMetrics> m_source;
    std::vector<QMetaObject::Connection> m_watched;
};
