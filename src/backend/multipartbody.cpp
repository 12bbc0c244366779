#include "multipartbody.h"

#include <QRandomGenerator>

namespace MultipartBody {

QByteArray boundaryFor(const QByteArray &preferred, const QByteArray &bytes)
{
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary = preferred;
    while (bytes.contains(boundary)) {
        for (int i = 0; i < 8; ++i)
            boundary += ALPHABET[QRandomGenerator::global()->bounded(int(sizeof(ALPHABET) - 1))];
    }
    return boundary;
}

QByteArray build(const QByteArray &boundary,
    const QString &merchantPhone,
    const QByteArray &fileField,
    const QByteArray &fileName,
    const QByteArray &fileBytes)
{
    static constexpr char CRLF[] = "\r\n";
    QByteArray body;
    body.reserve(fileBytes.size() + 512);
    body += "--" + boundary + CRLF;
    body += QByteArray("Content-Disposition: form-data; name=\"merchant_phone\"") + CRLF;
    body += CRLF;
    body += merchantPhone.toUtf8() + CRLF;
    body += "--" + boundary + CRLF;
    body += "Content-Disposition: form-data; name=\"" + fileField + "\"; filename=\"" + fileName + "\"" + CRLF;
    body += QByteArray("Content-Type: image/png") + CRLF;
    body += CRLF;
    body += fileBytes + CRLF;
    body += "--" + boundary + "--" + CRLF;
    return body;
}

} // namespace MultipartBody
