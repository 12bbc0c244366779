/*
 * Fetches one picture and decodes it in memory. A change of either property runs fetch(), so QML
 * may set them in any order; the download starts once both are usable.
 */
#include "remotepicture.h"

#include "downloadservice.h"
#include "logging.h"
#include "mediarules.h"

RemotePicture::~RemotePicture() { delete m_reply.data(); }

void RemotePicture::setDownloads(DownloadService *downloads)
{
    if (downloads == m_downloads)
        return;
    m_downloads = downloads;
    emit changed();
    fetch();
}

void RemotePicture::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit changed();
    fetch();
}

void RemotePicture::fetch()
{
    // Dropping the earlier reply first keeps a late answer for the old address from replacing the
    // new picture. Deleting a null pointer does nothing.
    delete m_reply.data();
    if (!m_image.isNull()) {
        m_image = {};
        emit loadedChanged();
    }
    if (!m_downloads || !MediaRules::isWebAddress(m_url))
        return;
    m_reply = m_downloads->get({ QUrl(m_url.trimmed()), MediaRules::PICTURE_DOWNLOAD_CAP_BYTES });
    if (!m_reply)
        return;
    connect(m_reply,
        &DownloadReply::finished,
        this,
        [this](DownloadReply::Outcome outcome, int status, const QByteArray &body) {
            // A failed transport, a status other than 200 and undecodable bytes all end as a null
            // image, which leaves loaded() false.
            const QImage decoded
                = outcome == DownloadReply::Outcome::Success && status == 200 ? QImage::fromData(body) : QImage();
            if (decoded.isNull()) {
                qCInfo(lcAssistant) << "a message picture did not load; outcome" << outcome << "status" << status;
                return;
            }
            m_image = decoded;
            emit loadedChanged();
        });
}
