#pragma once

#include "downloadservice.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The picture of one product card. The card makes it, so the download belongs to the card: when
// the card goes (scrolled away, or the list rebuilt) the request is cancelled, and a picture
// decoded after that is dropped. Anything but a whole picture with status 200 leaves the
// placeholder, without a word.
class ProductPicture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(DownloadService *downloads READ downloads WRITE setDownloads NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    // The side of the square box in device pixels: the picture is cut to cover it.
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
public:
    // Product pictures are phone photos the merchant uploaded; anything larger is not one.
    static constexpr qint64 MAX_PICTURE_BYTES = qint64(5) * 1024 * 1024;

    explicit ProductPicture(QObject *parent = nullptr);
    ~ProductPicture() override;

    DownloadService *downloads() const { return m_downloads; }
    void setDownloads(DownloadService *downloads);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    int side() const { return m_side; }
    void setSide(int side);
    QImage image() const { return m_image; }
    bool loaded() const { return !m_image.isNull(); }

    // JPEG, else PNG, else WebP, scaled and cut to cover a square of `side` pixels; null when
    // none of the three decodes.
    static QImage decodeCovering(const QByteArray &body, int side);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void sourceChanged();
    void imageChanged();

private:
    QPointer<DownloadService> m_downloads;
    QPointer<DownloadReply> m_reply;
    QString m_url;
    QImage m_image;
    int m_side = 0;
    // Tells a decode of an earlier address from one of the present.
    int m_generation = 0;
    bool m_complete = false;

    void restart();
    void cancel();
    void _on_download_finished(int outcome, int status, const QByteArray &body);
};
