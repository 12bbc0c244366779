#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The ring a loading button turns: white, its opacity running twice from faint to full
// around the circle, so that turning it reads as motion. The splash turns it in the brand's
// colour, drawn without the controls' style, which its first frame would wait for.
class SpinnerRing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QImage ring READ ring CONSTANT)
public:
    using QObject::QObject;

    static QImage image(int size = 64, QColor color = Qt::white);
    QImage ring() const;
    Q_INVOKABLE QImage ringIn(const QColor &color) const { return image(64, color); }
};
