/*
 * Draws a text's QR code into a grayscale image and encodes that as PNG in memory.
 */
#include "qrimage.h"

#include <QBuffer>
#include <QImage>

#include <qrcodegen.hpp>

namespace {
constexpr int moduleSize = 8;
constexpr int quietZone = 4;
}

QByteArray QrImage::png(const QString &text)
{
    const auto code = qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    // The margin counts on both sides: a code of 21 modules gives (21 + 8) * 8 = 232 pixels.
    const int side = (code.getSize() + 2 * quietZone) * moduleSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (!code.getModule(x, y))
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                // Each row is fetched by `scanLine`, since QImage may pad rows beyond their width.
                uchar *row = image.scanLine((y + quietZone) * moduleSize + dy);
                std::fill_n(row + (x + quietZone) * moduleSize, moduleSize, uchar(0));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
