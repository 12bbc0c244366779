#pragma once

#include "platform.h"

#include <QByteArray>

// Gives a picture from the gallery the form the screen asked for: turned upright, no larger
// than the limits, in the asked format and quality. Bytes that do not decode stay as they
// are, so the screen judges them itself.
class PickedPictureShaper {
public:
    static QByteArray shaped(const QByteArray &picture, const Platform::GalleryPickerOptions &options);
};
