/*
 * Turns a rendered QR into a card with a logo in the middle and stores it as PNG. compose works on
 * a converted copy and returns either a picture or an error text; writePng encodes in memory and
 * then hands the bytes to an atomic file write.
 */
#include "brandedqrcomposer.h"

#include "atomicfile.h"
#include "lanczosscaler.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <cerrno>
#include <cmath>

namespace {

BrandedQrComposer::Result failure(const QString &error) { return { QImage(), error }; }

} // namespace

BrandedQrComposer::Result BrandedQrComposer::compose(const QImage &qr, const QString &logoPath)
{
    if (qr.isNull())
        return failure(QStringLiteral("صورة QR لم تكتمل بعد"));
    QImage card = qr.convertToFormat(QImage::Format_RGBA8888);

    // Checked apart from loading, so a missing resource and an undecodable picture give different
    // messages.
    if (!QFile::exists(logoPath))
        return failure(QStringLiteral("تعذر تحميل مورد الشعار: ") + logoPath);
    QImage logo(logoPath);
    if (logo.isNull())
        return failure(QStringLiteral("تعذر استخراج صورة الشعار"));
    logo = logo.convertToFormat(QImage::Format_RGBA8888);

    const int W = card.width();
    const int H = card.height();
    // For a 1024 pixel QR, L is int(163.84) = 163. A 512 by 256 logo is then scaled by 163/512 to
    // 163 by 82: the longer side fills L and the proportions hold. The lower bounds of 1 keep a
    // very thin logo from losing a side.
    const int L = std::max(1, int(std::min(W, H) * LOGO_RATIO));
    const int largest = std::max(logo.width(), logo.height());
    if (largest <= 0)
        return failure(QStringLiteral("أبعاد الشعار غير صالحة"));
    const double factor = double(L) / largest;
    const QSize logoSize(std::max(1, int(std::lround(logo.width() * factor))),
        std::max(1, int(std::lround(logo.height() * factor))));
    const QImage scaledLogo = LanczosScaler::scaled(logo, logoSize);

    // With L = 163 the margin is int(32.6) = 32, so the white square is 163 + 64 = 227 wide and
    // starts at (1024 - 227) / 2 = 398.
    const int P = std::max(MIN_MARGIN, int(L * MARGIN_RATIO));
    const int B = L + 2 * P;
    QPainter painter(&card);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect((W - B) / 2, (H - B) / 2, B, B, Qt::white);
    // Blending lets the white square show through transparent parts of the logo; Source mode would
    // copy their transparency into the card.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage((W - scaledLogo.width()) / 2, (H - scaledLogo.height()) / 2, scaledLogo);
    painter.end();
    return { card, {} };
}

std::optional<QString> BrandedQrComposer::writePng(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return QStringLiteral("فشل إنشاء PNG محلياً: ") + QString::number(int(writer.error()));
    // Cleared so that a value left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    if (!AtomicFile::write(path, png))
        return QStringLiteral("فشل إنشاء PNG محلياً: ") + QString::number(errno);
    return std::nullopt;
}
