#include "conversationbubble.h"

#include <algorithm>

namespace ConversationBubble {

Style styleFor(ConversationMessage::Sender sender)
{
    switch (sender) {
    case ConversationMessage::Sender::Merchant:
        return { QStringLiteral("👨💼 أنت (التاجر)"), QStringLiteral("#16A34A"), true, true };
    case ConversationMessage::Sender::Ai:
        return { QStringLiteral("🤖 المساعد الذكي"), QStringLiteral("#1677FF"), true, true };
    case ConversationMessage::Sender::Customer:
        break;
    }
    return { QStringLiteral("👤 العميل"), QStringLiteral("#FFFFFF"), false, false };
}

double textWidth(double screenWidth, double minWidth, double narrowScreenWidth)
{
    const double share = screenWidth < narrowScreenWidth ? 0.84 : 0.72;
    return std::max(minWidth, screenWidth * share);
}

QSizeF pictureBox(double textWidth, double screenHeight, double minWidth)
{
    const double edge = std::max(minWidth, std::min(textWidth, screenHeight * 0.32));
    return { edge, edge * 0.72 };
}

} // namespace ConversationBubble
