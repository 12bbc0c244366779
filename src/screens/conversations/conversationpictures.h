#pragma once

#include "screenpart.h"

#include <QHash>
#include <QImage>
#include <QString>

class RemotePictureLoader;

// The pictures of the conversation viewer's messages, kept while the screen lives and shared by
// every bubble: each address is downloaded once, and every bubble waiting for it gets it when it
// arrives. A failed or unreadable download keeps nothing, so a later drawing tries again.
class ConversationPictures : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the conversation viewer's controller")
public:
    static constexpr qint64 MAX_PICTURE_BYTES = qint64 { 8 } * 1024 * 1024;

    using ScreenPart::ScreenPart;

    // The picture when it has arrived; a null image otherwise.
    QImage picture(const QString &address) const { return m_cache.value(address); }
    bool has(const QString &address) const { return m_cache.contains(address); }
    // Asks for a picture: at once when it is cached (pictureArrived), otherwise a download
    // unless one for the address is under way.
    void request(const QString &address);
    int downloadsStarted() const { return m_downloadsStarted; }

signals:
    void pictureArrived(const QString &address);

protected:
    void onAttached() override { }

private:
    QHash<QString, QImage> m_cache;
    // A loader per address under way, owned by this object: the screen's end cancels them.
    QHash<QString, RemotePictureLoader *> m_loading;
    int m_downloadsStarted = 0;
};
