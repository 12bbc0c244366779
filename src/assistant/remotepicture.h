#pragma once

#include "downloadservice.h"
#include <QImage>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A picture of a message fetched from its address (http or https only, at most 20 MB) and
// decoded as PNG, JPEG or WebP. A failure leaves no picture; the request goes with the object,
// so a bubble that is gone never receives one. Nothing is cached: each drawing fetches again.
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DownloadService *downloads READ downloads WRITE setDownloads NOTIFY changed)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(QImage image READ image NOTIFY loadedChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // Width over height, 1 before the picture is there: what a covering view sizes itself by.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY loadedChanged)
public:
    using QObject::QObject;
    ~RemotePicture() override;

    DownloadService *downloads() const { return m_downloads; }
    void setDownloads(DownloadService *downloads);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QImage image() const { return m_image; }
    bool loaded() const { return !m_image.isNull(); }
    qreal aspect() const { return loaded() ? qreal(m_image.width()) / m_image.height() : 1.0; }

signals:
    void changed();
    void loadedChanged();

private:
    QPointer<DownloadService> m_downloads;
    QString m_url;
    QImage m_image;
    QPointer<DownloadReply> m_reply;

    void fetch();
};
