#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The printable QR card: the rendered QR with a white square in its middle and the logo
// on it. The texts of the failures are the ones the merchant reads on the save button.
class BrandedQrComposer {
public:
    static constexpr double LOGO_RATIO = 0.16;
    static constexpr double MARGIN_RATIO = 0.2;
    static constexpr int MIN_MARGIN = 4;

    struct Result {
        QImage image;
        QString error;
        bool ok() const { return !image.isNull(); }
    };

    // The logo is read from `logoPath` (a file or a resource).
    static Result compose(const QImage &qr, const QString &logoPath);
    // Writes the picture as PNG, atomically; the failure text when it could not.
    static std::optional<QString> writePng(const QImage &image, const QString &path);
};
