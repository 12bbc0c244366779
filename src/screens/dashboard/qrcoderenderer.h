#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Turns a text into a QR picture: one byte segment marked as UTF-8 by its ECI designator,
// error-correction level H (so a badge may cover the middle), and a quiet zone around it.
class QrCodeRenderer {
public:
    static constexpr int UTF8_ECI = 26;
    static constexpr int QUIET_ZONE_MODULES = 4;

    // A square picture at least `minSide` pixels wide, every module the same whole number
    // of pixels. A null image when the text does not fit in a QR code.
    static QImage render(const QString &text, int minSide, const QColor &dark, const QColor &light);
};
