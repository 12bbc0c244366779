/*
 * Turns the inset report into device-independent sizes by subtracting the view's offset at each
 * edge and dividing by the pixel ratio.
 */
#include "windowinsets.h"

#include <algorithm>

namespace {

// An inset of 72 with the view 24 in, at ratio 3, covers (72 - 24) / 3 = 16; a view beyond the bar
// gives 0, not a negative margin.
qreal covered(int inset, int offset, qreal devicePixelRatio) { return std::max(0, inset - offset) / devicePixelRatio; }

} // namespace

QMarginsF WindowInsets::safeArea(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 0)
        return {};
    return { covered(bars.left(), viewOffset.left(), devicePixelRatio),
        covered(bars.top(), viewOffset.top(), devicePixelRatio),
        covered(bars.right(), viewOffset.right(), devicePixelRatio),
        covered(bars.bottom(), viewOffset.bottom(), devicePixelRatio) };
}

qreal WindowInsets::keyboardHeight(qreal devicePixelRatio) const
{
    return devicePixelRatio > 0 ? covered(keyboardBottom, viewOffset.bottom(), devicePixelRatio) : 0;
}
