#pragma once

#include "mediarules.h"
#include "remotepicture.h"

#include <QtQml/qqmlregistration.h>

// A picture of a message (an image, a product's picture, the product reply's preview). Nothing is
// kept: each drawing of a message fetches its pictures again.
class MessagePicture : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MessagePicture(QObject *parent = nullptr)
        : RemotePicture(MediaRules::PICTURE_DOWNLOAD_CAP_BYTES, parent)
    {
    }
};
