#pragma once

#include <QProcess>
#include <QString>

// What a phone camera would read from a picture: the text of the QR code in it, or nothing.
namespace QrReader {

inline QString decodeFile(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

} // namespace QrReader
