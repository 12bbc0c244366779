#pragma once

#include "storeglance.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The dashboard's card under the employee switch: today's new orders and complaints, the
// conversations left and the days left on the package, and a warning with the way to recharge
// when the balance runs low or the package is about to end. Nothing shows before the first load.
class StoreAtAGlance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the dashboard controller")
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Each tile as { value, label, spoken }.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(bool warningShown READ warningShown NOTIFY changed)
    Q_PROPERTY(QString warningText READ warningText NOTIFY changed)
    Q_PROPERTY(QString rechargeLabel READ rechargeLabel CONSTANT)
    Q_PROPERTY(QString rechargeName READ rechargeName CONSTANT)
public:
    using QObject::QObject;

    void setFigures(const StoreGlance::Figures &figures);

    bool loaded() const { return m_loaded; }
    QVariantList tiles() const;
    bool warningShown() const { return m_figures.chatsLow || m_figures.packageEnding; }
    QString warningText() const;
    static QString rechargeLabel();
    static QString rechargeName();

signals:
    void changed();

private:
    StoreGlance::Figures m_figures;
    bool m_loaded = false;
};
