#pragma once

#include "movariaichat.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Whether the conversation's list stays on its newest message. The list stands on its end while it
// is there, also when rows grow after they are laid out (a text held to its width, a picture) or the
// list grows shorter (the chips at opening, the keyboard); the merchant's scroll lets it go, a scroll
// back takes it again. An answer that comes while the merchant reads further up leaves the list where
// it is and offers "رسائل جديدة ↓" instead. The page reports its list's geometry and applies
// endRequested by moving the list to its end once the new rows are laid out.
class NewestMessageHold : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MovariAiChat *chat READ chat WRITE setChat NOTIFY chatChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY geometryChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight WRITE setContentHeight NOTIFY geometryChanged)
    Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY geometryChanged)
    Q_PROPERTY(qreal originY READ originY WRITE setOriginY NOTIFY geometryChanged)
    Q_PROPERTY(bool atBottom READ atBottom NOTIFY geometryChanged)
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)
    Q_PROPERTY(bool newMessagesShown READ newMessagesShown NOTIFY newMessagesShownChanged)
public:
    // A list within this many pixels of its end counts as standing on it.
    static constexpr qreal NEAR_END_PX = 40;

    explicit NewestMessageHold(QObject *parent = nullptr);

    MovariAiChat *chat() const { return m_chat; }
    void setChat(MovariAiChat *chat);
    qreal contentY() const { return m_contentY; }
    void setContentY(qreal y);
    qreal contentHeight() const { return m_contentHeight; }
    void setContentHeight(qreal height);
    qreal viewHeight() const { return m_viewHeight; }
    void setViewHeight(qreal height);
    qreal originY() const { return m_originY; }
    void setOriginY(qreal y);

    bool atBottom() const;
    bool held() const { return m_held; }
    bool newMessagesShown() const { return m_newMessagesShown; }

    // What the merchant and the conversation do to the list.
    Q_INVOKABLE void movementEnded();
    Q_INVOKABLE void rowRevealEnded();
    Q_INVOKABLE void showNewest();
    void messageAdded(bool isUser);
    void toEnd();

signals:
    void chatChanged();
    void geometryChanged();
    void heldChanged();
    void newMessagesShownChanged();
    // The list is to stand on its end once the rows now coming are laid out.
    void endRequested();

private:
    void moveTo(qreal &held, qreal value, bool resizes);
    void setHeld(bool held);
    void setNewMessagesShown(bool shown);

    QPointer<MovariAiChat> m_chat;
    qreal m_contentY = 0;
    qreal m_contentHeight = 0;
    qreal m_viewHeight = 0;
    qreal m_originY = 0;
    bool m_held = true;
    bool m_newMessagesShown = false;
};
