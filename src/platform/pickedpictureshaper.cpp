#include "pickedpictureshaper.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

constexpr qint64 BYTES_PER_DECODED_PIXEL = 4;

// A phone camera's photo can be larger than Qt lets one decode take (QImageReader's allocation limit, about
// 32 megapixels by default): such a picture is decoded scaled down within the limit instead of not at all.
void scaleDecodeWithinLimit(QImageReader &reader)
{
    const QSize stored = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!stored.isValid() || limitBytes <= 0)
        return;
    const qint64 bytes = qint64(stored.width()) * stored.height() * BYTES_PER_DECODED_PIXEL;
    if (bytes <= limitBytes)
        return;
    // A JPEG decodes scaled by a power of two no smaller than the size asked for, so half of the side that
    // fits keeps that decode within the limit too.
    const double factor = std::sqrt(double(limitBytes) / double(bytes)) / 2;
    reader.setScaledSize(QSize(std::max(1, int(stored.width() * factor)), std::max(1, int(stored.height() * factor))));
}

bool formatKeepsTransparency(const QByteArray &format)
{
    const QByteArray lower = format.toLower();
    return lower != "jpg" && lower != "jpeg";
}

// A format without transparency would draw the transparent parts black: they become white, as on paper.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

QByteArray PickedPictureShaper::shaped(const QByteArray &picture, const Platform::GalleryPickerOptions &options)
{
    QBuffer source;
    source.setData(picture);
    QImageReader reader(&source);
    reader.setAutoTransform(options.autoRotate);
    scaleDecodeWithinLimit(reader);
    QImage image = reader.read();
    if (image.isNull())
        return picture;
    const QSize limit(options.maxWidth > 0 ? options.maxWidth : image.width(),
        options.maxHeight > 0 ? options.maxHeight : image.height());
    if (image.width() > limit.width() || image.height() > limit.height())
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!formatKeepsTransparency(options.imageFormat))
        image = onWhite(image);
    QByteArray out;
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    return image.save(&target, options.imageFormat.constData(), options.imageQuality) ? out : picture;
}
