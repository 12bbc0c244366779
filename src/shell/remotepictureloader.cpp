/*
 * Carries a picture from request to decoded image in two stages: load() keeps the reply, whose
 * finished handler passes the body to startDecode(), and that keeps a watcher over decode() on a
 * pool thread. cancel() deletes whichever of the two is there. The watcher brings the result back
 * to the loader's own thread, where the members change and the signals go out.
 */
#include "remotepictureloader.h"

#include "shelllogging.h"

#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int STATUS_OK = 200;

// Fills the box, then cuts the overhang evenly: 400x200 for a 100x100 box is scaled to 200x100 and
// copied from x = 50, y = 0.
QImage covering(const QImage &image, QSize size)
{
    if (!size.isValid() || image.isNull())
        return image;
    const QImage scaled
        = image.size() == size ? image : image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2,
        (scaled.height() - size.height()) / 2,
        size.width(),
        size.height());
}

} // namespace

RemotePictureLoader::~RemotePictureLoader() { cancel(); }

bool RemotePictureLoader::load(DownloadService *downloads, const Request &request)
{
    // Comes before the null check, so a call without a service still drops the earlier load.
    cancel();
    if (!downloads)
        return false;
    DownloadService::Request download { request.url, request.maxBytes, request.timeLimitMs };
    download.accept = QByteArrayLiteral("image/*");
    m_reply = downloads->get(download);
    if (!m_reply)
        return false;
    connect(m_reply.data(),
        &DownloadReply::finished,
        this,
        [this, request](DownloadReply::Outcome outcome, int status, const QByteArray &body) {
            // Cleared before failed() goes out, so a slot that calls load() again does not delete
            // the reply that is still emitting.
            m_reply = nullptr;
            if (outcome != DownloadReply::Outcome::Success || status != STATUS_OK || body.isEmpty()) {
                qCInfo(lcShell) << "a picture did not arrive; outcome" << outcome << "status" << status;
                emit failed();
                return;
            }
            startDecode(body, request);
        });
    return true;
}

void RemotePictureLoader::cancel()
{
    delete m_reply.data();
    // A decode already running finishes on its thread; without its watcher nobody hears of it.
    delete m_decode.data();
}

void RemotePictureLoader::startDecode(const QByteArray &bytes, const Request &request)
{
    auto *watcher = new QFutureWatcher<QImage>(this);
    m_decode = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, bytes] {
        const QImage picture = watcher->result();
        m_decode = nullptr;
        // Deleted later, because the watcher is still emitting finished here.
        watcher->deleteLater();
        if (picture.isNull()) {
            qCInfo(lcShell) << "a picture arrived that does not decode;" << bytes.size() << "bytes";
            emit failed();
            return;
        }
        emit loaded(picture, bytes);
    });
    // Set after the connection, so an early finish is not missed. decode() is static and works on
    // its own copies, so it may outlive the loader.
    watcher->setFuture(QtConcurrent::run(&RemotePictureLoader::decode, bytes, request.formats, request.coverSize));
}

QImage RemotePictureLoader::decode(const QByteArray &bytes, const QList<QByteArray> &formats, QSize coverSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty() || !formats.contains(format))
        return {};
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // A reader that can scale while it decodes (JPEG) keeps a large photo from being decoded whole.
    if (coverSize.isValid() && size.isValid() && size.width() > coverSize.width() && size.height() > coverSize.height())
        reader.setScaledSize(size.scaled(coverSize, Qt::KeepAspectRatioByExpanding));
    return covering(reader.read(), coverSize);
}
