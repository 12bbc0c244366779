#include "productpicture.h"

#include "downloadservice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

namespace {

constexpr int STATUS_OK = 200;

QImage decodeAs(const QByteArray &body, const char *format, int side)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // A reader that can scale while it decodes (JPEG) keeps a large photo from being decoded whole.
    if (side > 0 && size.isValid() && size.width() > side && size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

QImage covering(const QImage &image, int side)
{
    if (side <= 0 || image.isNull())
        return image;
    const QImage scaled = image.size() == QSize(side, side)
        ? image
        : image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side);
}

} // namespace

ProductPicture::ProductPicture(QObject *parent)
    : QObject(parent)
{
}

ProductPicture::~ProductPicture() { cancel(); }

void ProductPicture::setDownloads(DownloadService *downloads)
{
    if (downloads == m_downloads)
        return;
    m_downloads = downloads;
    emit sourceChanged();
    restart();
}

void ProductPicture::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit sourceChanged();
    restart();
}

void ProductPicture::setSide(int side)
{
    if (side == m_side)
        return;
    m_side = side;
    emit sourceChanged();
    restart();
}

void ProductPicture::componentComplete()
{
    m_complete = true;
    restart();
}

void ProductPicture::cancel()
{
    ++m_generation;
    delete m_reply.data();
}

// Waits until the card has set all three, so a card starts one request, not three.
void ProductPicture::restart()
{
    if (!m_complete)
        return;
    cancel();
    if (!m_image.isNull()) {
        m_image = {};
        emit imageChanged();
    }
    if (!m_downloads || m_url.isEmpty() || m_side <= 0)
        return;
    DownloadService::Request request;
    request.url = QUrl(m_url);
    request.maxBytes = MAX_PICTURE_BYTES;
    request.accept = QByteArrayLiteral("image/*");
    m_reply = m_downloads->get(request);
    if (!m_reply)
        return;
    connect(m_reply.data(),
        &DownloadReply::finished,
        this,
        [this](DownloadReply::Outcome outcome, int status, const QByteArray &body) {
            _on_download_finished(static_cast<int>(outcome), status, body);
        });
}

void ProductPicture::_on_download_finished(int outcome, int status, const QByteArray &body)
{
    m_reply = nullptr;
    if (outcome != static_cast<int>(DownloadReply::Outcome::Success) || status != STATUS_OK || body.isEmpty())
        return;
    // Decoded on the thread pool so that a scroll through many pictures does not stutter; the
    // result comes back to this thread and is kept only if the card still wants it.
    const QPointer<ProductPicture> self(this);
    const int generation = m_generation;
    const int side = m_side;
    QThreadPool::globalInstance()->start([self, generation, side, body] {
        QImage image = decodeCovering(body, side);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, image = std::move(image)] {
                if (!self || self->m_generation != generation || image.isNull())
                    return;
                self->m_image = image;
                emit self->imageChanged();
            },
            Qt::QueuedConnection);
    });
}

// The bytes name their format, so only that one of the three is tried: a PNG handed to the
// JPEG reader first would only fill the log.
QImage ProductPicture::decodeCovering(const QByteArray &body, int side)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    for (const char *accepted : { "jpeg", "png", "webp" }) {
        if (format == accepted)
            return covering(decodeAs(body, accepted, side), side);
    }
    return {};
}
