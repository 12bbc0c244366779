#pragma once

#include "remotepicture.h"

#include <QtQml/qqmlregistration.h>

// The picture of one product card, cut to cover the card's square box.
class ProductPicture : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
public:
    // Product pictures are phone photos the merchant uploaded; anything larger is not one.
    static constexpr qint64 MAX_PICTURE_BYTES = qint64(5) * 1024 * 1024;

    explicit ProductPicture(QObject *parent = nullptr)
        : RemotePicture(MAX_PICTURE_BYTES, parent)
    {
    }
};
