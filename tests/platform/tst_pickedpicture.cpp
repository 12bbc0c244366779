/*
 * Checks the way of a picked gallery picture from raw bytes to the signal that hands it on.
 * PickedPictureShaper::shaped scales, turns and re-encodes it by the picker options, while
 * GalleryPickDelivery maps an outcome to its picked or unreadable signal and has the shaping done
 * on another thread. The pictures are made in the test itself, among them a JPEG with a hand-built
 * EXIF block and one too large for the decoder's memory limit.
 */
#include "gallerypickdelivery.h"
#include "pickedpictureshaper.h"
#include "testpictures.h"
#include "waits.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

using Outcome = GalleryPickDelivery::Outcome;

// The options most tests start from: JPEG inside a box of 512 by 512. Single tests change one or
// two of them.
Platform::GalleryPickerOptions logoOptions()
{
    Platform::GalleryPickerOptions options;
    options.imageFormat = "jpg";
    options.imageQuality = 90;
    options.maxWidth = 512;
    options.maxHeight = 512;
    return options;
}

QByteArray encodedImage(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG whose EXIF block says the camera was turned: orientation 6 asks for a quarter turn clockwise.
QByteArray jpegTurnedByCamera(QSize stored)
{
    QByteArray jpeg = TestPictures::encoded("JPG", Qt::darkGreen, stored);
    // The lengths are given because the data holds zero bytes, where a QByteArray built without a
    // length would end. The parts add up to 8 + 2 + 12 + 4 = 26 bytes.
    const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08", 8) // big-endian header, first directory at 8
        + QByteArray("\0\x01", 2) // one entry
        + QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) // orientation, SHORT, 1 value: 6
        + QByteArray("\0\0\0\0", 4); // no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker: 6 + 26 + 2 = 34,
    // written high byte first.
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    return jpeg.insert(2, segment); // right after the start-of-image marker
}

QImage decoded(const QByteArray &bytes) { return QImage::fromData(bytes); }

// Reads the format from the content, so it shows what was really encoded and not what the options
// asked for.
QByteArray formatOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

} // namespace

class TestPickedPicture : public QObject {
    Q_OBJECT

private slots:
    void shapesPicture_data();
    void shapesPicture();
    void keepsBytesItCannotDecode();
    void decodesPictureAboveDecodeLimitScaled();
    void fillsTransparencyWithWhiteForJpeg();
    void deliversEachOutcome_data();
    void deliversEachOutcome();
    void shapesOffTheCallingThread();
    void readsUnknownOutcomeAsUnreadable();
};

void TestPickedPicture::shapesPicture_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("autoRotate");
    QTest::addColumn<QSize>("expected");

    // The longer side decides: 2048 / 512 = 4, so the height becomes 1024 / 4 = 256.
    QTest::newRow("large photo fits 512 with its aspect")
        << TestPictures::encoded("JPG", Qt::red, { 2048, 1024 }) << true << QSize(512, 256);
    // The box is only an upper bound, so nothing is enlarged. The PNG still has to come out as a
    // JPEG.
    QTest::newRow("small picture keeps its size")
        << TestPictures::encoded("PNG", Qt::blue, { 100, 60 }) << true << QSize(100, 60);
    // Stored as 80 by 40 with a quarter turn asked for, so the sides swap. The next row gives the
    // same bytes with turning off.
    QTest::newRow("turned by the camera comes upright") << jpegTurnedByCamera({ 80, 40 }) << true << QSize(40, 80);
    QTest::newRow("turning off keeps the stored way") << jpegTurnedByCamera({ 80, 40 }) << false << QSize(80, 40);
}

void TestPickedPicture::shapesPicture()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, autoRotate);
    QFETCH(QSize, expected);
    Platform::GalleryPickerOptions options = logoOptions();
    options.autoRotate = autoRotate;

    const QByteArray shaped = PickedPictureShaper::shaped(picture, options);

    QCOMPARE(formatOf(shaped), QByteArray("jpeg"));
    QCOMPARE(decoded(shaped).size(), expected);
}

void TestPickedPicture::keepsBytesItCannotDecode()
{
    // Bytes that don't decode come back unchanged, and empty input comes back empty.
    const QByteArray garbage("not a picture at all \x01\x02\x03", 24);
    QCOMPARE(PickedPictureShaper::shaped(garbage, logoOptions()), garbage);
    QCOMPARE(PickedPictureShaper::shaped({}, logoOptions()), QByteArray());
}

void TestPickedPicture::decodesPictureAboveDecodeLimitScaled()
{
    // A 4 MiB limit stands in for Qt's default, which a photo above about 32 megapixels exceeds.
    const int savedLimit = QImageReader::allocationLimit();
    // The limit holds for the whole process. It is put back before the first check, since a
    // failing check leaves the function at once.
    QImageReader::setAllocationLimit(4);
    // Decoded at four bytes a pixel this takes 2400 * 1200 * 4 = 11,520,000 bytes, well over 4
    // MiB.
    const QByteArray picture = TestPictures::encoded("JPG", Qt::magenta, { 2400, 1200 });
    Platform::GalleryPickerOptions unlimited = logoOptions();
    // Zero takes the size box away, so only the decode limit is left to shrink the picture.
    unlimited.maxWidth = 0;
    unlimited.maxHeight = 0;

    const QByteArray shaped = PickedPictureShaper::shaped(picture, unlimited);
    const QByteArray logo = PickedPictureShaper::shaped(picture, logoOptions());
    QImageReader::setAllocationLimit(savedLimit);

    QVERIFY2(shaped != picture, "a picture above the decode limit went out unshaped");
    const QImage image = decoded(shaped);
    // 4 MiB allow 1,048,576 pixels, which at two to one is at most about 1448 by 724.
    QVERIFY(qint64(image.width()) * image.height() * 4 <= 4 * 1024 * 1024);
    QCOMPARE(double(image.width()) / image.height(), 2.0);
    QCOMPARE(decoded(logo).size(), QSize(512, 256));
}

void TestPickedPicture::fillsTransparencyWithWhiteForJpeg()
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is encoded.
    QPainter(&picture).fillRect(24, 24, 16, 16, Qt::red);
    const QByteArray png = encodedImage(picture, "PNG");

    const QImage asJpeg = decoded(PickedPictureShaper::shaped(png, logoOptions()));
    Platform::GalleryPickerOptions pngOptions = logoOptions();
    pngOptions.imageFormat = "png";
    const QImage asPng = decoded(PickedPictureShaper::shaped(png, pngOptions));

    const QColor corner = asJpeg.pixelColor(2, 2);
    // JPEG is lossy, so near-white is accepted instead of exact white. The corner lies well away
    // from the red square, which starts at 24.
    QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245,
        qPrintable(QStringLiteral("the transparent corner came out %1").arg(corner.name())));
    QVERIFY(asJpeg.pixelColor(32, 32).red() > 200);
    // PNG can carry transparency, so the white fill must not be applied there.
    QCOMPARE(asPng.pixelColor(2, 2).alpha(), 0);
}

void TestPickedPicture::deliversEachOutcome_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("unreadable");

    QTest::newRow("picked") << int(Outcome::Picked) << 1 << 1 << 0;
    QTest::newRow("nothing picked is an empty pick") << int(Outcome::NothingPicked) << 1 << 0 << 0;
    // Backing out raises neither signal, unlike an empty pick, which raises picked with an empty
    // list.
    QTest::newRow("backed out tells nothing") << int(Outcome::Cancelled) << 0 << 0 << 0;
    QTest::newRow("unreadable") << int(Outcome::Unreadable) << 0 << 0 << 1;
}

void TestPickedPicture::deliversEachOutcome()
{
    QFETCH(int, outcome);
    QFETCH(int, picks);
    QFETCH(int, pictures);
    QFETCH(int, unreadable);
    GalleryPickDelivery delivery;
    delivery.setOptions(logoOptions());
    QSignalSpy picked(&delivery, &GalleryPickDelivery::picked);
    QSignalSpy unreadableSpy(&delivery, &GalleryPickDelivery::unreadable);

    // The same picture goes along with each outcome, so the outcome alone decides what is
    // signalled.
    delivery.deliver(Outcome(outcome), TestPictures::encoded("JPG", Qt::red, { 1024, 1024 }));
    // The picture arrives later, so this retries. With zero picks expected it passes at once, and
    // the short wait after it is what would catch a late signal.
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), picks, 5000);
    QVERIFY(neverWithin(50, [&picked, picks] { return picked.count() > picks; })); // and nothing more comes
    QCOMPARE(picked.count(), picks);
    QCOMPARE(unreadableSpy.count(), unreadable);
    if (picks > 0) {
        const auto list = picked.constFirst().constFirst().value<QList<QByteArray>>();
        QCOMPARE(list.size(), pictures);
        if (pictures > 0)
            QCOMPARE(decoded(list.constFirst()).size(), QSize(512, 512));
    }
}

void TestPickedPicture::shapesOffTheCallingThread()
{
    QThread *shapedOn = nullptr;
    // Replacing the shaping step lets the test note the thread it runs on and return the bytes
    // untouched.
    GalleryPickDelivery delivery(
        [&shapedOn](const QByteArray &picture, const Platform::GalleryPickerOptions &) {
            shapedOn = QThread::currentThread();
            return picture;
        },
        nullptr);
    QSignalSpy picked(&delivery, &GalleryPickDelivery::picked);
    QThread *heardOn = nullptr;
    connect(&delivery, &GalleryPickDelivery::picked, this, [&heardOn] { heardOn = QThread::currentThread(); });

    delivery.deliver(Outcome::Picked, "bytes");
    QCOMPARE(picked.count(), 0); // the interface's thread goes on at once
    // Runs the event loop, which the result needs to get back to this thread.
    QVERIFY(picked.wait(5000));

    QVERIFY(shapedOn != nullptr);
    QVERIFY2(shapedOn != QThread::currentThread(), "the picture was shaped on the interface's thread");
    QCOMPARE(heardOn, QThread::currentThread());
    QCOMPARE(picked.constFirst().constFirst().value<QList<QByteArray>>(), QList<QByteArray> { "bytes" });
}

void TestPickedPicture::readsUnknownOutcomeAsUnreadable()
{
    // The number 2 is the one the Java glue names GALLERY_CANCELLED. Numbers outside the known
    // outcomes, negative ones included, read as a failure.
    QCOMPARE(GalleryPickDelivery::outcomeFrom(2), Outcome::Cancelled);
    QCOMPARE(GalleryPickDelivery::outcomeFrom(7), Outcome::Unreadable);
    QCOMPARE(GalleryPickDelivery::outcomeFrom(-1), Outcome::Unreadable);
}

QTEST_MAIN(TestPickedPicture)
#include "tst_pickedpicture.moc"
