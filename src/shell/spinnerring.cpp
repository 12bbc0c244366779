#include "spinnerring.h"

#include <algorithm>
#include <cmath>

QImage SpinnerRing::image(int size, QColor color)
{
    QImage ring(size, size, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    const double centre = size / 2.0;
    const double radius = 0.4 * size;
    const double halfThickness = std::max(4.0, 0.12 * size) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double distance = std::hypot(dx, dy);
            // A one-pixel soft edge keeps the ring smooth at small sizes.
            const double coverage = std::clamp(halfThickness + 0.5 - std::abs(distance - radius), 0.0, 1.0);
            if (coverage <= 0.0)
                continue;
            const double angle = std::atan2(dy, dx);
            const double wave = 0.5 + 0.5 * std::cos(2.0 * angle);
            const double opacity = (0.1 + 0.9 * wave) * coverage;
            color.setAlphaF(static_cast<float>(opacity));
            ring.setPixel(x, y, qPremultiply(color.rgba()));
        }
    }
    return ring;
}

QImage SpinnerRing::ring() const
{
    static const QImage drawn = image();
    return drawn;
}
