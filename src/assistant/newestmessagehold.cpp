#include "newestmessagehold.h"

NewestMessageHold::NewestMessageHold(QObject *parent)
    : QObject(parent)
{
}

void NewestMessageHold::setChat(MovariAiChat *chat)
{
    if (chat == m_chat)
        return;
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
    return m_contentHeight <= m_viewHeight || m_contentY >= m_contentHeight - m_viewHeight - NEAR_END_PX + m_originY;
}

void NewestMessageHold::setContentY(qreal y)
{
    if (qFuzzyCompare(y + 1, m_contentY + 1))
        return;
    m_contentY = y;
    geometryMoved(false);
}

void NewestMessageHold::setContentHeight(qreal height)
{
    if (qFuzzyCompare(height + 1, m_contentHeight + 1))
        return;
    m_contentHeight = height;
    geometryMoved(true);
}

void NewestMessageHold::setViewHeight(qreal height)
{
    if (qFuzzyCompare(height + 1, m_viewHeight + 1))
        return;
    m_viewHeight = height;
    geometryMoved(true);
}

void NewestMessageHold::setOriginY(qreal y)
{
    if (qFuzzyCompare(y + 1, m_originY + 1))
        return;
    m_originY = y;
    geometryMoved(false);
}

void NewestMessageHold::geometryMoved(bool sizeChanged)
{
    emit geometryChanged();
    if (atBottom())
        setNewMessagesShown(false);
    if (sizeChanged && m_held)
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
