#pragma once

#include <QByteArray>
#include <QString>

// A real, scannable QR code as PNG bytes, so the app's decoder and a person's phone both see a genuine picture.
class QrImage {
public:
    static QByteArray png(const QString &text);
};
