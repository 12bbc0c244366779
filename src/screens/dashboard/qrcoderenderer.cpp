/*
 * Encodes a text as a QR code and paints its dark modules as squares over a light background,
 * which also forms the quiet zone.
 */
#include "qrcoderenderer.h"

#include "shelllogging.h"

#include <QPainter>
#include <qrcodegen/qrcodegen.hpp>
#include <stdexcept>

QImage QrCodeRenderer::render(const QString &text, int minSide, const QColor &dark, const QColor &light)
{
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;

    const QByteArray utf8 = text.toUtf8();
    const std::vector<std::uint8_t> bytes(utf8.cbegin(), utf8.cend());
    try {
        // The ECI segment comes first because it declares the encoding of the bytes that follow
        // it.
        const QrCode code = QrCode::encodeSegments({ QrSegment::makeEci(UTF8_ECI), QrSegment::makeBytes(bytes) },
            QrCode::Ecc::HIGH,
            1,
            40,
            -1,
            false);
        const int modules = code.getSize() + 2 * QUIET_ZONE_MODULES;
        // Rounds up so the picture is not smaller than minSide: 21 modules plus 8 quiet make 29,
        // and 240 pixels give (240 + 28) / 29 = 9 per module, 261 in all. A tiny minSide still
        // gets 1.
        const int moduleSide = std::max(1, (minSide + modules - 1) / modules);
        QImage image(modules * moduleSide, modules * moduleSide, QImage::Format_RGBA8888);
        image.fill(light);
        QPainter painter(&image);
        for (int y = 0; y < code.getSize(); ++y) {
            for (int x = 0; x < code.getSize(); ++x) {
                if (code.getModule(x, y))
                    painter.fillRect((x + QUIET_ZONE_MODULES) * moduleSide,
                        (y + QUIET_ZONE_MODULES) * moduleSide,
                        moduleSide,
                        moduleSide,
                        dark);
            }
        }
        return image;
    } catch (const qrcodegen::data_too_long &) {
        qCWarning(lcShell) << "a text of" << utf8.size() << "bytes does not fit in a QR code";
        return {};
    }
}
