#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The app's logo, drawn at a few sizes beside the full 512-pixel drawing. A page that decodes
// it at a given size takes the smallest drawing at least that large: the splash's first frame
// waits for its logo, and decoding the full drawing to scale it down costs that frame several
// milliseconds on a screen of ordinary density.
class AppLogo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The drawing to decode at `pixels` wide and high.
    Q_INVOKABLE QUrl sourceFor(qreal pixels) const;
    // The logo decoded at `pixels` wide and high, from that drawing. Drawn by a painted item, the
    // logo gets a texture of its own: an image item would place it in the scene's shared atlas,
    // whose 2 MiB the first small picture allocates and no screen after the splash needs.
    Q_INVOKABLE QImage pictureAt(qreal pixels) const;
};
