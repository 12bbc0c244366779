#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

// Pictures a test hands to the app as a gallery would, and what the file store serves back.
namespace TestPictures {

// A plain picture of one colour, encoded in the given format ("JPG", "PNG").
inline QByteArray encoded(const char *format, const QColor &colour, QSize size = { 40, 30 })
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bytes an address serves, empty when nothing came within ten seconds.
inline QByteArray served(QNetworkAccessManager &network, const QString &url)
{
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(10000);
    reply->deleteLater();
    return reply->readAll();
}

} // namespace TestPictures
