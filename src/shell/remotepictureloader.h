#pragma once

#include "downloadservice.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>

// Fetches one picture from an outside address through the download service and decodes it on the
// thread pool, so that a list full of pictures never stalls the interface. One load at a time: a
// new load, cancel() or the loader's end drops the one under way, its request and its decode alike,
// so whoever owns the loader never hears of a picture it no longer wants.
class RemotePictureLoader : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        qint64 maxBytes = DownloadService::DEFAULT_MAX_BYTES;
        int timeLimitMs = DownloadService::DEFAULT_TIME_LIMIT_MS;
        // When valid, the picture is scaled while it is decoded and cut to cover this size.
        QSize coverSize = {};
        // The formats the bytes may be in; bytes of any other format count as no picture.
        QList<QByteArray> formats = { "jpeg", "png", "webp" };
    };

    using QObject::QObject;
    ~RemotePictureLoader() override;

    // False when nothing was sent (no service, or not an http or https address); then no signal
    // follows.
    bool load(DownloadService *downloads, const Request &request);
    void cancel();
    bool isLoading() const { return m_reply || m_decode; }

    // The bytes name their format, so only that one is tried; null when it is none of `formats` or
    // does not decode.
    static QImage decode(const QByteArray &bytes, const QList<QByteArray> &formats, QSize coverSize = {});

signals:
    // The picture and the bytes it came from, as the server sent them.
    void loaded(const QImage &picture, const QByteArray &bytes);
    // Not found, refused, too large, too slow, or bytes that are no picture.
    void failed();

private:
    QPointer<DownloadReply> m_reply;
    QPointer<QFutureWatcher<QImage>> m_decode;

    void startDecode(const QByteArray &bytes, const Request &request);
};
