#pragma once

#include "conversationbook.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The answer to "get_chat". The backend has answered in several shapes over time; every one of
// them gives the switch state, the attraction message and a list of conversation messages.
struct ChatAnswer {
    bool employee_active = true;
    QString attraction_message;
    ConversationBook book;

    // Read as it is parsed, a message at a time, straight into the book: a big store's hundred
    // thousand messages are never all parsed values at once. Nothing when the body is not JSON
    // (or nests deeper than any answer does).
    static std::optional<ChatAnswer> read(const QByteArray &body);
};
