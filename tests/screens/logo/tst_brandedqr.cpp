/*
 * Tests the path from link text to saved picture: rendering a QR code, scaling a logo, composing
 * the branded card and writing it as PNG. Geometry is checked pixel by pixel with flat colours,
 * while readability is checked by passing the picture to the external zbarimg program. The tests
 * share one temporary folder for logos, decoder input and output files, and initTestCase() stops
 * the run early if that folder or the reader is unavailable.
 */
#include "brandedqrcomposer.h"
#include "lanczosscaler.h"
#include "qrcoderenderer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor DARK("#0A3370");
const QColor LIGHT("#FFFFFF");
const QColor LOGO_RED(220, 30, 40);

// What a phone camera would read: the picture decoded by a real QR reader.
QString decoded(const QImage &image, const QString &folder)
{
    // Each call overwrites the same file, so one decode has to finish before the next begins.
    const QString path = folder + QStringLiteral("/decode.png");
    // The marker matches none of the expected link texts, so a failed save shows up as a clear
    // mismatch in the caller's comparison.
    if (!image.save(path))
        return QStringLiteral("<not saved>");
    QProcess reader;
    // --raw leaves out the symbology prefix that zbarimg otherwise prints before the data, and
    // trimmed() below removes the line break after it. Both are needed for an exact comparison
    // with the original text.
    reader.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

} // namespace

class BrandedQrTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The size is part of the file name, so logos of different sizes do not overwrite each other
    // in the shared folder.
    QString writeLogo(QSize size, const QColor &colour)
    {
        QImage logo(size, QImage::Format_RGBA8888);
        logo.fill(colour);
        QString path = m_dir.filePath(QStringLiteral("logo_%1x%2.png").arg(size.width()).arg(size.height()));
        logo.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(),
            "zbarimg (Debian zbar-tools) reads the codes back");
    }

    // In these rows B = L + 2P, for example 81 + 2 × 16 = 113. Square and logo are each centred on
    // their own, with fractions dropped: (512 − 113) / 2 gives 199 and (512 − 81) / 2 gives 215.
    // In the tiny row the logo lands on (8 − 1) / 2 = 3, not on the square's corner plus the
    // margin, which would be 4.
    void geometry_data()
    {
        QTest::addColumn<QSize>("qrSize");
        QTest::addColumn<QSize>("logoSize");
        QTest::addColumn<QRect>("whiteSquare");
        QTest::addColumn<QRect>("logoRect");

        // L = 81, P = 16, B = 113.
        QTest::newRow("512 square logo") << QSize(512, 512) << QSize(300, 300) << QRect(199, 199, 113, 113)
                                         << QRect(215, 215, 81, 81);
        // 150 × 0.27 = 40.5 rounds away from zero.
        QTest::newRow("512 wide logo") << QSize(512, 512) << QSize(300, 150) << QRect(199, 199, 113, 113)
                                       << QRect(215, 235, 81, 41);
        // L = 38, P = 7, B = 52.
        QTest::newRow("240 small logo upscaled")
            << QSize(240, 240) << QSize(20, 20) << QRect(94, 94, 52, 52) << QRect(101, 101, 38, 38);
        // L = 1, P = 4 (floor), B = 9.
        QTest::newRow("tiny qr keeps the margin floor")
            << QSize(8, 8) << QSize(10, 10) << QRect(0, 0, 9, 9) << QRect(3, 3, 1, 1);
    }

    void geometry()
    {
        QFETCH(QSize, qrSize);
        QFETCH(QSize, logoSize);
        QFETCH(QRect, whiteSquare);
        QFETCH(QRect, logoRect);

        QImage qr(qrSize, QImage::Format_RGBA8888);
        qr.fill(DARK);
        const auto result = BrandedQrComposer::compose(qr, writeLogo(logoSize, LOGO_RED));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QImage &card = result.image;
        QCOMPARE(card.size(), qrSize);
        QCOMPARE(card.format(), QImage::Format_RGBA8888);

        // In the tiny row the white square is 9 pixels wide on a card of 8, so it has to be cut to
        // the card.
        const QRect inside = whiteSquare.intersected(card.rect());
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                // The logo is tested first because it lies on top of the white square. Equality is
                // exact, so scaling a flat logo may not shift its colour or blend its edges into
                // the white around it.
                const QColor expected = logoRect.contains(x, y) ? LOGO_RED : inside.contains(x, y) ? LIGHT : DARK;
                if (card.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(card.pixelColor(x, y).name(), expected.name())));
            }
        }
    }

    void failures_data()
    {
        QTest::addColumn<bool>("withQr");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("error");

        // This file is deliberately not created, while the garbage file below exists but does not
        // decode, so the two logo failures stay apart.
        const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
        const QString garbage = m_dir.filePath(QStringLiteral("garbage.png"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();

        // The logo is missing in this row as well, so the expected error also fixes the order: the
        // QR image is checked before the logo.
        QTest::newRow("no qr yet") << false << missing << QStringLiteral("صورة QR لم تكتمل بعد");
        QTest::newRow("logo missing") << true << missing << QStringLiteral("تعذر تحميل مورد الشعار: ") + missing;
        QTest::newRow("logo unreadable") << true << garbage << QStringLiteral("تعذر استخراج صورة الشعار");
    }

    void failures()
    {
        QFETCH(bool, withQr);
        QFETCH(QString, logo);
        QFETCH(QString, error);
        // A null image stands for a QR code that has not been rendered yet.
        QImage qr;
        if (withQr) {
            qr = QImage(64, 64, QImage::Format_RGBA8888);
            qr.fill(DARK);
        }
        const auto result = BrandedQrComposer::compose(qr, logo);
        QVERIFY(!result.ok());
        QCOMPARE(result.error, error);
    }

    void renderedCodeReadsBackAsTheLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain link") << QStringLiteral("http://127.0.0.1:8765/market/demo-session-0001/chat");
        // The escapes must come back as written; decoding them on the way would turn %2F into a
        // real path separator.
        QTest::newRow("encoded segment") << QStringLiteral("https://market.example/s%2F%C3%A9%20x/chat");
        QTest::newRow("arabic text") << QStringLiteral("متجر كافورا https://market.example/a/chat");
    }

    void renderedCodeReadsBackAsTheLink()
    {
        QFETCH(QString, text);
        const QImage qr = QrCodeRenderer::render(text, 1024, DARK, LIGHT);
        QVERIFY(!qr.isNull());
        QCOMPARE(qr.width(), qr.height());
        // The picture may come out larger than asked for but not smaller, so callers can't count
        // on exactly 1024 pixels.
        QVERIFY(qr.width() >= 1024);
        // A light corner shows there is a quiet margin, since a QR code's own corner there is a
        // dark finder pattern.
        QCOMPARE(qr.pixelColor(0, 0), LIGHT);
        QCOMPARE(decoded(qr, m_dir.path()), text);

        // The saved card still reads with the logo in its middle.
        const auto card = BrandedQrComposer::compose(qr, QStringLiteral(":/qt/qml/Kavora/Shell/assets/app_logo.png"));
        QVERIFY2(card.ok(), qPrintable(card.error));
        // The white square and logo cover modules in the centre, so the text is readable only as
        // long as the code's error correction can restore them. A larger logo or a lower
        // correction level would break this check first.
        QCOMPARE(decoded(card.image, m_dir.path()), text);
    }

    void renderedCodeUsesOnlyTheTwoColours()
    {
        const QImage qr = QrCodeRenderer::render(QStringLiteral("https://market.example/x/chat"), 100, DARK, LIGHT);
        QSet<QRgb> colours;
        for (int y = 0; y < qr.height(); ++y)
            for (int x = 0; x < qr.width(); ++x)
                colours.insert(qr.pixel(x, y));
        // Any smoothing between modules would add in-between shades and make this set larger than
        // two.
        QCOMPARE(colours, (QSet<QRgb> { DARK.rgba(), LIGHT.rgba() }));
    }

    void textTooLongForAQrGivesNoPicture()
    {
        // Lowercase letters need byte mode, where even the largest QR code holds fewer than 3000
        // characters, so 4000 can't fit at any version.
        QVERIFY(QrCodeRenderer::render(QString(4000, u'x'), 100, DARK, LIGHT).isNull());
    }

    void lanczosKeepsFlatColoursAndTransparency()
    {
        QImage source(97, 61, QImage::Format_RGBA8888);
        source.fill(QColor(40, 120, 200, 128));
        // The first size shrinks and the second enlarges. The corner is sampled as well as the
        // middle because the filter reaches past the border there, and its weights must still add
        // up to one or the flat colour would drift.
        for (const QSize size : { QSize(30, 20), QSize(250, 140) }) {
            const QImage scaled = LanczosScaler::scaled(source, size);
            QCOMPARE(scaled.size(), size);
            for (const QPoint p : { QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2) }) {
                const QColor c = scaled.pixelColor(p);
                // One step of difference per channel is allowed for rounding.
                QVERIFY2(std::abs(c.red() - 40) <= 1 && std::abs(c.green() - 120) <= 1 && std::abs(c.blue() - 200) <= 1
                        && std::abs(c.alpha() - 128) <= 1,
                    qPrintable(c.name(QColor::HexArgb)));
            }
        }
    }

    void lanczosAveragesFineDetailWhenShrinking()
    {
        QImage stripes(64, 64, QImage::Format_RGBA8888);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        const QImage scaled = LanczosScaler::scaled(stripes, QSize(8, 8));
        // Going from 64 to 8 pixels, each result pixel stands for 8 columns, 4 black and 4 white,
        // so the average is about 128. Picking single source pixels would give 0 or 255 instead.
        const int grey = scaled.pixelColor(4, 4).red();
        QVERIFY2(std::abs(grey - 128) <= 6, qPrintable(QString::number(grey)));
    }

    void pngIsWrittenOrTheFailureNamed()
    {
        QImage image(16, 16, QImage::Format_RGBA8888);
        image.fill(DARK);
        const QString path = m_dir.filePath(QStringLiteral("bot_qr.png"));
        // No value means success; a failure comes back as its text.
        QCOMPARE(BrandedQrComposer::writePng(image, path), std::nullopt);
        QCOMPARE(QImage(path).pixelColor(3, 3), DARK);

        // The parent of this path is the PNG just written, an ordinary file, so nothing can be
        // created beneath it.
        const QString blocked = path + QStringLiteral("/inside.png");
        const auto error = BrandedQrComposer::writePng(image, blocked);
        QVERIFY(error);
        QVERIFY2(error->startsWith(QStringLiteral("فشل إنشاء PNG محلياً: ")), qPrintable(*error));
    }
};

QTEST_MAIN(BrandedQrTest)
#include "tst_brandedqr.moc"
