/*
 * Decides whether the conversation's list should be pinned to its newest row. Chat signals and the
 * page's scroll reports set the held flag, and geometry reports that change a size turn a held
 * list into endRequested. Nothing here moves the list: the page does, and its new position comes
 * back through the setters.
 */
#include "newestmessagehold.h"

NewestMessageHold::NewestMessageHold(QObject *parent)
    : QObject(parent)
{
}

void NewestMessageHold::setChat(MovariAiChat *chat)
{
    if (chat == m_chat)
        return;
    // The old chat's connections go first, or its messages would still move this list.
    if (m_chat)
        disconnect(m_chat, nullptr, this, nullptr);
    m_chat = chat;
    emit chatChanged();
    if (!chat)
        return;
    connect(chat, &MovariAiChat::message_added, this, &NewestMessageHold::messageAdded);
    connect(chat, &MovariAiChat::scroll_to_end_requested, this, &NewestMessageHold::toEnd);
    connect(chat, &MovariAiChat::sendingChanged, this, [this] {
        if (m_chat->sending())
            toEnd();
    });
    connect(chat, &MovariAiChat::openChanged, this, [this] {
        if (m_chat->is_open() && !m_chat->closing())
            toEnd();
    });
}

bool NewestMessageHold::atBottom() const
{
    // Content that fits the view counts as being at the end. Otherwise, with content 1000, view
    // 400 and origin 0, the end is at 600 and any position from 560 on counts.
    return m_contentHeight <= m_viewHeight || m_contentY >= m_contentHeight - m_viewHeight - NEAR_END_PX + m_originY;
}

void NewestMessageHold::setContentY(qreal y) { moveTo(m_contentY, y, false); }
void NewestMessageHold::setContentHeight(qreal height) { moveTo(m_contentHeight, height, true); }
void NewestMessageHold::setViewHeight(qreal height) { moveTo(m_viewHeight, height, true); }
void NewestMessageHold::setOriginY(qreal y) { moveTo(m_originY, y, false); }

// A change of size, not a scroll, is what the held list follows to its end.
void NewestMessageHold::moveTo(qreal &held, qreal value, bool resizes)
{
    // One is added to both sides because qFuzzyCompare is unreliable when a value is 0.
    if (qFuzzyCompare(value + 1, held + 1))
        return;
    held = value;
    emit geometryChanged();
    if (atBottom())
        setNewMessagesShown(false);
    // Growth may already have made atBottom() false, so the remembered flag decides.
    if (resizes && m_held)
        emit endRequested();
}

void NewestMessageHold::movementEnded() { setHeld(atBottom()); }

void NewestMessageHold::rowRevealEnded()
{
    if (atBottom())
        toEnd();
}

void NewestMessageHold::showNewest()
{
    toEnd();
    setNewMessagesShown(false);
}

void NewestMessageHold::messageAdded(bool isUser)
{
    if (isUser || atBottom())
        toEnd();
    else
        setNewMessagesShown(true);
}

void NewestMessageHold::toEnd()
{
    setHeld(true);
    emit endRequested();
}

void NewestMessageHold::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged();
}

void NewestMessageHold::setNewMessagesShown(bool shown)
{
    if (shown == m_newMessagesShown)
        return;
    m_newMessagesShown = shown;
    emit newMessagesShownChanged();
}
