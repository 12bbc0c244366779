/*
 * Turns property changes into picture requests: a setter that sees a new value ends in restart(),
 * which drops the old image and asks the loader again. A picture that decodes comes back through
 * the loaded signal, the one place where a new image is stored.
 */
#include "remotepicture.h"

#include "downloadservice.h"

RemotePicture::RemotePicture(qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_maxBytes(maxBytes)
{
    connect(&m_loader, &RemotePictureLoader::loaded, this, [this](const QImage &picture) {
        m_image = picture;
        emit imageChanged();
    });
}

void RemotePicture::setDownloads(DownloadService *downloads)
{
    if (downloads == m_downloads)
        return;
    m_downloads = downloads;
    emit sourceChanged();
    restart();
}

void RemotePicture::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit sourceChanged();
    restart();
}

void RemotePicture::setSide(int side)
{
    if (side == m_side)
        return;
    m_side = side;
    emit sourceChanged();
    restart();
}

void RemotePicture::componentComplete()
{
    m_complete = true;
    restart();
}

// Waits until the element has set everything, so it starts one request, not one per property.
void RemotePicture::restart()
{
    if (!m_complete)
        return;
    // Runs before the empty-address check, so clearing the url also stops a load under way.
    m_loader.cancel();
    if (!m_image.isNull()) {
        m_image = {};
        emit imageChanged();
    }
    if (m_url.trimmed().isEmpty())
        return;
    RemotePictureLoader::Request request;
    request.url = QUrl(m_url.trimmed());
    request.maxBytes = m_maxBytes;
    // A side of 0 or less leaves coverSize invalid, and the picture keeps its own size.
    if (m_side > 0)
        request.coverSize = QSize(m_side, m_side);
    m_loader.load(m_downloads, request);
}
