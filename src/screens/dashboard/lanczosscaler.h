#pragma once

#include <QImage>
#include <QSize>

// Lanczos resampling (three lobes), separable: rows first, then columns. Colours are
// filtered premultiplied by their alpha, so transparent pixels do not bleed dark fringes
// into the edges of a logo.
class LanczosScaler {
public:
    static constexpr int LOBES = 3;

    // The image at `size`, as 8-bit RGBA; a null image for an empty input or size.
    static QImage scaled(const QImage &source, QSize size);
};
