#pragma once

#include <QByteArray>
#include <QString>

// The file store's upload body: the merchant's phone and one file part.
namespace MultipartBody {

// `preferred` when it does not occur in `bytes`, otherwise `preferred` with random
// letters and digits appended until it does not.
QByteArray boundaryFor(const QByteArray &preferred, const QByteArray &bytes);

QByteArray build(const QByteArray &boundary,
    const QString &merchantPhone,
    const QByteArray &fileField,
    const QByteArray &fileName,
    const QByteArray &fileBytes);

} // namespace MultipartBody
