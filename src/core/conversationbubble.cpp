/*
 * Chooses a bubble's look by its sender and works out its text width and picture box from the
 * screen's size.
 */
#include "conversationbubble.h"

#include <algorithm>

namespace ConversationBubble {

Style styleFor(ConversationMessage::Sender sender)
{
    switch (sender) {
    case ConversationMessage::Sender::Merchant:
        return { QStringLiteral("👨💼 أنت (التاجر)"), sender, true, true };
    case ConversationMessage::Sender::Ai:
        return { QStringLiteral("🤖 المساعد الذكي"), sender, true, true };
    case ConversationMessage::Sender::Customer:
        break;
    }
    return { QStringLiteral("👤 العميل"), ConversationMessage::Sender::Customer, false, false };
}

double textWidth(double screenWidth, double minWidth, double narrowScreenWidth)
{
    // With a limit of 520, a screen 400 wide gives 336 and one 600 wide gives 432.
    const double share = screenWidth < narrowScreenWidth ? 0.84 : 0.72;
    return std::max(minWidth, screenWidth * share);
}

QSizeF pictureBox(double textWidth, double screenHeight, double minWidth)
{
    // A text width of 432 on a height of 1000 gives an edge of 320.
    const double edge = std::max(minWidth, std::min(textWidth, screenHeight * 0.32));
    return { edge, edge * 0.72 };
}

} // namespace ConversationBubble
