#pragma once

#include "conversationmessage.h"

#include <QSizeF>
#include <QString>

// How a message bubble of the conversation viewer looks, by who wrote it, and how large it is.
// Sizes come in already scaled to the screen's density.
namespace ConversationBubble {

// Reference sizes in dp, for the screen's density table.
constexpr double REF_MIN_WIDTH = 96;
constexpr double REF_NARROW_SCREEN = 520;

// The bubble's fill follows its writer; the page takes it from the palette.
struct Style {
    QString senderLine;
    ConversationMessage::Sender sender = ConversationMessage::Sender::Customer;
    bool lightText = false;
    // In the right-to-left row the customer sits at the start (the right), the store at the end.
    bool atEnd = false;
};

Style styleFor(ConversationMessage::Sender sender);

// The text's wrapping width: a share of the screen (more of it on a narrow screen), never below minWidth.
double textWidth(double screenWidth, double minWidth, double narrowScreenWidth);
// The box a picture is fitted into, aspect kept: its long edge follows the text width within a
// share of the screen height, never below minWidth.
QSizeF pictureBox(double textWidth, double screenHeight, double minWidth);

} // namespace ConversationBubble
