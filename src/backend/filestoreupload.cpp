#include "filestoreupload.h"

#include "backendlogging.h"
#include "datafolder.h"
#include "failuremessages.h"
#include "httpchannel.h"
#include "jsonread.h"
#include "multipartbody.h"

#include <QTimer>
#include <QUrl>
#include <utility>

FileStoreUpload::FileStoreUpload(HttpChannel *channel,
    QString fileStoreBase,
    Form form,
    int noProgressLimitMs,
    QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_fileStoreBase(std::move(fileStoreBase))
    , m_form(std::move(form))
{
    m_channel->setParent(this);
    m_channel->setTimeLimitMs(0);
    m_channel->setNoProgressLimitMs(noProgressLimitMs);
    m_channel->setBodyLimitBytes(ANSWER_LIMIT_BYTES);
    connect(m_channel,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            emit finished(addressFrom(result, status, body));
        });
}

bool FileStoreUpload::channelBusy() const { return m_channel->isBusy(); }

bool FileStoreUpload::start(const QString &collection, const QString &merchantPhone, const QByteArray &fileBytes)
{
    if (isBusy())
        return false;
    const QByteArray boundary = MultipartBody::boundaryFor(m_form.preferredBoundary, fileBytes);
    const QUrl address(m_fileStoreBase + QStringLiteral("/api/collections/") + collection + QStringLiteral("/records"));
    qCInfo(lcBackend) << "upload to" << address.host() + address.path();
    const bool sent = m_channel->post(address,
        "multipart/form-data; boundary=" + boundary,
        MultipartBody::build(boundary, merchantPhone, m_form.fileField, m_form.fileName, fileBytes));
    if (!sent) {
        m_refusedPending = true;
        QTimer::singleShot(0, this, [this] {
            if (std::exchange(m_refusedPending, false))
                emit finished(std::nullopt);
        });
    }
    return true;
}

bool FileStoreUpload::cancel()
{
    const bool wasOut = isBusy();
    m_refusedPending = false;
    m_channel->abort();
    return wasOut;
}

std::optional<QString> FileStoreUpload::addressFrom(int result, int status, const QByteArray &body) const
{
    if (result != FailureMessages::Success || (status != 200 && status != 201)) {
        qCWarning(lcBackend) << "upload failed, outcome" << result << "HTTP" << status;
        return std::nullopt;
    }
    const auto record = JsonRead::parseObject(body);
    if (!record)
        return std::nullopt;
    const QString collectionId = JsonRead::text(*record, "collectionId", {});
    const QString id = JsonRead::text(*record, "id", {});
    const QString fileName = JsonRead::text(*record, m_form.fileField.constData(), {});
    // Each becomes a segment of the picture's address: a "/", "..", "?" or "#" from the answer would
    // point the address elsewhere on the file store's host.
    if (!DataFolder::isPlainName(collectionId) || !DataFolder::isPlainName(id) || !DataFolder::isPlainName(fileName)) {
        qCWarning(lcBackend) << "upload answer names its file with more than a plain name";
        return std::nullopt;
    }
    return m_fileStoreBase + QStringLiteral("/api/files/") + collectionId + u'/' + id + u'/' + fileName;
}
