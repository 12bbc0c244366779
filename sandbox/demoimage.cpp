#include "demoimage.h"

#include <QBuffer>
#include <QImage>

namespace {
constexpr int side = 240;
}

QByteArray DemoImage::png(const QColor &from, const QColor &to) { return encode(from, to, "PNG"); }

QByteArray DemoImage::jpeg(const QColor &from, const QColor &to) { return encode(from, to, "JPEG"); }

QByteArray DemoImage::encode(const QColor &from, const QColor &to, const char *format)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double t = double(x + y) / double(2 * side - 2);
            row[x] = qRgb(int(from.red() + (to.red() - from.red()) * t),
                int(from.green() + (to.green() - from.green()) * t),
                int(from.blue() + (to.blue() - from.blue()) * t));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
