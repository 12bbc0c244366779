/*
 * Rotates, shrinks and re-encodes a picked picture according to the picker's options, and returns
 * the original bytes when decoding or encoding fails.
 */
#include "pickedpictureshaper.h"

#include <QBuffer>
#include <QImageReader>

QByteArray PickedPictureShaper::shaped(const QByteArray &picture, const Platform::GalleryPickerOptions &options)
{
    QBuffer source;
    source.setData(picture);
    QImageReader reader(&source);
    reader.setAutoTransform(options.autoRotate);
    QImage image = reader.read();
    if (image.isNull())
        return picture;
    // A limit of 0 or less means none, so the picture's own size stands in: 4000x3000 with a width
    // limit of 1000 alone becomes 1000x750. Smaller pictures are not enlarged.
    const QSize limit(options.maxWidth > 0 ? options.maxWidth : image.width(),
        options.maxHeight > 0 ? options.maxHeight : image.height());
    if (image.width() > limit.width() || image.height() > limit.height())
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray out;
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    return image.save(&target, options.imageFormat.constData(), options.imageQuality) ? out : picture;
}
