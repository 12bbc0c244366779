/*
 * Picks the smallest logo drawing that covers a requested size and decodes it to a square of that
 * size. For example, 240 takes the first drawing, 241 the 360 one, and 600 the 512 one.
 */
#include "applogo.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Drawing {
    int pixels;
    const char *source;
};

// Smallest first; the last is the full drawing, which larger sizes scale up from.
constexpr std::array DRAWINGS { Drawing { 240, "qrc:/qt/qml/Kavora/Shell/assets/app_logo_240.png" },
    Drawing { 360, "qrc:/qt/qml/Kavora/Shell/assets/app_logo_360.png" },
    Drawing { 512, "qrc:/qt/qml/Kavora/Shell/assets/app_logo.png" } };

} // namespace

QUrl AppLogo::sourceFor(qreal pixels) const
{
    for (const Drawing &drawing : DRAWINGS) {
        if (pixels <= drawing.pixels)
            return { QString::fromLatin1(drawing.source) };
    }
    return { QString::fromLatin1(DRAWINGS.back().source) };
}

QImage AppLogo::pictureAt(qreal pixels) const
{
    // Rounds to whole pixels and keeps at least 1, so a zero size still gives a valid square.
    const int side = std::max(1, int(std::lround(pixels)));
    QImageReader reader(QLatin1Char(':') + sourceFor(side).path());
    reader.setScaledSize(QSize(side, side));
    return reader.read();
}
