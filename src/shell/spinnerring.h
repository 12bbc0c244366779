#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The ring a loading button turns: white, its opacity running twice from faint to full
// around the circle, so that turning it reads as motion.
class SpinnerRing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QImage ring READ ring CONSTANT)
public:
    using QObject::QObject;

    static QImage image(int size = 64);
    QImage ring() const;
};
