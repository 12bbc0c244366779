/*
 * Shows the shared picture for the current address and asks again whenever the address or the set
 * of pictures changes.
 */
#include "conversationpictureview.h"

#include "conversationpictures.h"

ConversationPictureView::ConversationPictureView(QQuickItem *parent)
    : ImageView(parent)
{
}

void ConversationPictureView::setPictures(ConversationPictures *pictures)
{
    if (m_pictures == pictures)
        return;
    if (m_pictures)
        disconnect(m_pictures, nullptr, this, nullptr);
    m_pictures = pictures;
    if (m_pictures) {
        connect(m_pictures, &ConversationPictures::pictureArrived, this, [this](const QString &address) {
            if (address == m_address)
                setImage(m_pictures->picture(address));
        });
    }
    emit sourceChanged();
    ask();
}

void ConversationPictureView::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    m_address = address;
    // Cleared before ask(), since a cached picture is announced within that call and clearing
    // afterwards would wipe it.
    setImage({});
    emit sourceChanged();
    ask();
}

void ConversationPictureView::ask()
{
    if (m_pictures && !m_address.isEmpty())
        m_pictures->request(m_address);
}
