#include "conversationpictures.h"

#include "downloadservice.h"

void ConversationPictures::request(const QString &address)
{
    if (m_cache.contains(address)) {
        emit pictureArrived(address);
        return;
    }
    if (m_loading.contains(address) || !downloads())
        return;
    DownloadReply *reply = downloads()->get({ QUrl(address), MAX_PICTURE_BYTES });
    if (!reply)
        return;
    ++m_downloadsStarted;
    m_loading.insert(address, reply);
    connect(reply,
        &DownloadReply::finished,
        this,
        [this, address](DownloadReply::Outcome outcome, int status, const QByteArray &body) {
            m_loading.remove(address);
            if (outcome != DownloadReply::Outcome::Success || status != 200)
                return;
            QImage image;
            for (const char *format : { "PNG", "JPEG", "WEBP" }) {
                if (image.loadFromData(body, format))
                    break;
            }
            if (image.isNull())
                return;
            m_cache.insert(address, image);
            emit pictureArrived(address);
        });
}
