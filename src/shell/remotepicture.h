#pragma once

#include "remotepictureloader.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class DownloadService;

// A picture that a page shows from an outside address. The page's element makes it, so the download
// belongs to the element: when it goes (a card scrolled away, a bubble trimmed) the request goes
// with it, and a picture that arrives for an earlier address is dropped. Anything but a whole
// picture with status 200 leaves no picture, without a word to the merchant. Each use is a
// subclass that names its cap on the size of its pictures.
class RemotePicture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(DownloadService *downloads READ downloads WRITE setDownloads NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    // When above 0, the side of a square box in device pixels: the picture is cut to cover it.
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
    // Width over height, 1 before the picture is there: what a covering view sizes itself by.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY imageChanged)
public:
    DownloadService *downloads() const { return m_downloads; }
    void setDownloads(DownloadService *downloads);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    int side() const { return m_side; }
    void setSide(int side);
    QImage image() const { return m_image; }
    bool loaded() const { return !m_image.isNull(); }
    qreal aspect() const { return loaded() ? qreal(m_image.width()) / m_image.height() : 1.0; }

    void classBegin() override { }
    void componentComplete() override;

signals:
    void sourceChanged();
    void imageChanged();

protected:
    explicit RemotePicture(qint64 maxBytes, QObject *parent = nullptr);

private:
    const qint64 m_maxBytes;
    RemotePictureLoader m_loader;
    QPointer<DownloadService> m_downloads;
    QString m_url;
    QImage m_image;
    int m_side = 0;
    bool m_complete = false;

    void restart();
};
