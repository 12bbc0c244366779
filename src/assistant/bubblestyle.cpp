/*
 * Chooses a bubble's colours, side, sharp corner and width by sender, starting from defaults that
 * already suit the assistant in side and width.
 */
#include "bubblestyle.h"

#include "apppalette.h"

#include <algorithm>

BubbleStyle BubbleStyle::forSender(bool isUser)
{
    BubbleStyle style;
    style.text_color = AppPalette::hex(AppPalette::AssistantText);
    if (isUser) {
        style.at_start = false;
        style.background = AppPalette::hex(AppPalette::AssistantBubbleUser);
        style.border_color = AppPalette::hex(AppPalette::AssistantBubbleUserBorder);
        style.sharp_top_right = true;
        style.width_share = 0.78;
    } else {
        style.background = AppPalette::hex(AppPalette::Surface);
        style.border_color = AppPalette::hex(AppPalette::AssistantBorder);
        style.sharp_top_left = true;
    }
    return style;
}

double BubbleStyle::maxWidth(double screenWidth, double scale) const
{
    // At scale 1 a 400 wide screen gives the assistant 328 and the merchant 312; at 300 both
    // shares fall below 280, so 280 wins.
    return std::max(280.0 * scale, screenWidth * width_share);
}
