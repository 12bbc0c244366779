#pragma once

#include "densityscale.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The metrics a kit control takes its sizes from: a page sets `KitMetrics.scale` once, on its
// root, and every kit control inside reads it from the nearest item above it that has one, so
// that no page hands each field and button its sizes. The nearest one is found when the control
// first reads it; QML places an item in its parent, a list's row and a loaded page too, before
// their bindings are first read.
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
    QPointer<DensityScale> m_own;
    QPointer<KitMetrics> m_above;
};
