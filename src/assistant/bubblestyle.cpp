#include "bubblestyle.h"

#include <algorithm>

BubbleStyle BubbleStyle::forSender(bool isUser)
{
    BubbleStyle style;
    if (isUser) {
        style.at_start = false;
        style.background = QStringLiteral("#E8F1FE");
        style.border_color = QStringLiteral("#C7DCFB");
        style.sharp_top_right = true;
        style.width_share = 0.78;
    } else {
        style.background = QStringLiteral("#FFFFFF");
        style.border_color = QStringLiteral("#E5E7EB");
        style.sharp_top_left = true;
    }
    return style;
}

double BubbleStyle::maxWidth(double screenWidth, double scale) const
{
    return std::max(280.0 * scale, screenWidth * width_share);
}
