/*
 * Drives RemotePictureLoader against a fake download service, so that a test picks the outcome,
 * status and bytes of an answer and the moment it comes. A load goes through a download and then a
 * decode on the global thread pool, whose result needs the event loop to come back as a signal.
 * HeldPool blocks that pool, which lets a test act while a decode is still queued. Each test makes
 * its own service and loader, so no load carries over.
 */
#include "fakedownloadservice.h"
#include "remotepictureloader.h"
#include "testpictures.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

// Holds every thread of the pool until released, so a decode can only wait for its turn: one that
// ran on the interface thread would still come through.
class HeldPool {
public:
    // One task per thread asks the empty semaphore for a permit and blocks there, so on a pool of
    // four threads a fifth task has to queue. The tasks reach m_gate through this, so the object
    // has to outlive them.
    HeldPool()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    ~HeldPool() { release(); }
    // Frees the held threads, then waits until the pool has finished its work, a decode queued
    // meanwhile included. With m_threads at 0 a second call, such as the destructor's after an
    // explicit release, adds no permits.
    void release()
    {
        m_gate.release(m_threads);
        m_threads = 0;
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    QSemaphore m_gate;
    int m_threads;
};

RemotePictureLoader::Request requestOf(const QString &url)
{
    RemotePictureLoader::Request request;
    request.url = QUrl(url);
    request.maxBytes = 1234;
    request.timeLimitMs = 567;
    return request;
}

} // namespace

class RemotePictureLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // What reaches the download service, and what comes back of each answer.
    void anAnswerGivesAPictureOrNone_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<QByteArray>>("formats");
        QTest::addColumn<QSize>("cover");
        QTest::addColumn<QSize>("picture");
        const QList<QByteArray> all = RemotePictureLoader::Request().formats;
        const int success = static_cast<int>(DownloadReply::Outcome::Success);
        const QByteArray png = TestPictures::encoded("PNG", Qt::green, { 300, 120 });
        const QByteArray jpeg = TestPictures::encoded("JPG", Qt::red, { 300, 120 });
        const QString https = QStringLiteral("https://files.test/p");
        QTest::newRow("a png, whole") << https << success << 200 << png << all << QSize() << QSize(300, 120);
        // To cover 50 by 50, a 300 by 120 picture shrinks to 125 by 50 and loses 75 of its width.
        QTest::newRow("a jpeg cut to cover a square")
            << "http://files.test/p" << success << 200 << jpeg << all << QSize(50, 50) << QSize(50, 50);
        // The body is a good picture, so the status alone has to make this load fail.
        QTest::newRow("not found") << https << success << 404 << png << all << QSize() << QSize();
        QTest::newRow("too large") << https << static_cast<int>(DownloadReply::Outcome::TooLarge) << 200 << QByteArray()
                                   << all << QSize() << QSize();
        QTest::newRow("too slow") << https << static_cast<int>(DownloadReply::Outcome::TimedOut) << 0 << QByteArray()
                                  << all << QSize() << QSize();
        QTest::newRow("an empty body") << https << success << 200 << QByteArray() << all << QSize() << QSize();
        QTest::newRow("garbage bytes") << https << success << 200 << QByteArray("<html>oops</html>") << all
                                       << QSize(50, 50) << QSize();
        QTest::newRow("a truncated png") << https << success << 200 << png.left(60) << all << QSize() << QSize();
        QTest::newRow("a format not asked for")
            << https << success << 200 << png << QList<QByteArray> { "jpeg" } << QSize() << QSize();
        // An outcome of -1 marks an address that load has to refuse before anything is asked of
        // the service.
        QTest::newRow("a local file") << "file:///etc/passwd" << -1 << 0 << QByteArray() << all << QSize() << QSize();
        QTest::newRow("ftp") << "ftp://files.test/p" << -1 << 0 << QByteArray() << all << QSize() << QSize();
        QTest::newRow("no address") << "" << -1 << 0 << QByteArray() << all << QSize() << QSize();
    }
    void anAnswerGivesAPictureOrNone()
    {
        QFETCH(QString, url);
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QList<QByteArray>, formats);
        QFETCH(QSize, cover);
        QFETCH(QSize, picture);
        FakeDownloadService downloads;
        RemotePictureLoader loader;
        QSignalSpy loaded(&loader, &RemotePictureLoader::loaded);
        QSignalSpy failed(&loader, &RemotePictureLoader::failed);
        RemotePictureLoader::Request request = requestOf(url);
        request.formats = formats;
        request.coverSize = cover;

        QCOMPARE(loader.load(&downloads, request), outcome >= 0);
        if (outcome < 0) {
            QVERIFY(downloads.requests.isEmpty());
            QVERIFY(!loader.isLoading());
            return;
        }
        const DownloadService::Request &sent = downloads.requests.constFirst();
        QCOMPARE(sent.url, QUrl(url));
        QCOMPARE(sent.maxBytes, 1234);
        QCOMPARE(sent.timeLimitMs, 567);
        QCOMPARE(sent.accept, QByteArray("image/*"));

        QVERIFY(downloads.respond(static_cast<DownloadReply::Outcome>(outcome), status, body));
        // The decode ends on another thread, so the event loop has to run until the loader is idle
        // before the signals are counted.
        QTRY_VERIFY(!loader.isLoading());
        // An invalid expected size stands for a failure: one of the two signals comes, once, and
        // the other stays silent.
        QCOMPARE(loaded.size(), picture.isValid() ? 1 : 0);
        QCOMPARE(failed.size(), picture.isValid() ? 0 : 1);
        if (picture.isValid()) {
            QCOMPARE(loaded.constFirst().at(0).value<QImage>().size(), picture);
            // The downloaded bytes come unchanged beside the picture, even where the picture
            // itself was cut.
            QCOMPARE(loaded.constFirst().at(1).toByteArray(), body);
        }
    }

    void thePictureIsDecodedOffTheInterfaceThread()
    {
        FakeDownloadService downloads;
        RemotePictureLoader loader;
        QSignalSpy loaded(&loader, &RemotePictureLoader::loaded);
        QVERIFY(loader.load(&downloads, requestOf("https://files.test/p")));
        // Held before the answer is given, so that the decode which the answer starts stays in the
        // queue.
        HeldPool pool;
        QVERIFY(downloads.respond(DownloadReply::Outcome::Success, 200, TestPictures::encoded("PNG", Qt::blue)));
        QCoreApplication::processEvents();
        QVERIFY(loaded.isEmpty());
        QVERIFY(loader.isLoading());
        pool.release();
        // The decode is over once release returns, but its signal still needs the event loop,
        // which wait runs.
        QVERIFY(loaded.wait(5000));
    }

    // Whatever the loader is doing when its owner lets go, nothing is heard of it afterwards.
    void aDroppedLoadReportsNothing_data()
    {
        QTest::addColumn<bool>("whileDecoding");
        QTest::addColumn<bool>("byDeletion");
        QTest::newRow("cancelled while downloading") << false << false;
        QTest::newRow("cancelled while decoding") << true << false;
        QTest::newRow("deleted while downloading") << false << true;
        QTest::newRow("deleted while decoding") << true << true;
    }
    void aDroppedLoadReportsNothing()
    {
        QFETCH(bool, whileDecoding);
        QFETCH(bool, byDeletion);
        FakeDownloadService downloads;
        auto loader = std::make_unique<RemotePictureLoader>();
        int reports = 0;
        const auto count = [&reports] { ++reports; };
        connect(loader.get(), &RemotePictureLoader::loaded, this, count);
        connect(loader.get(), &RemotePictureLoader::failed, this, count);
        QVERIFY(loader->load(&downloads, requestOf("https://files.test/p")));
        // Declared after the loader and so destroyed before it: a check that returns early still
        // frees the threads while the loader and the service exist.
        HeldPool pool;
        if (whileDecoding)
            QVERIFY(downloads.respond(DownloadReply::Outcome::Success, 200, TestPictures::encoded("PNG", Qt::blue)));
        if (byDeletion) {
            loader.reset();
        } else {
            loader->cancel();
            QVERIFY(!loader->isLoading());
        }
        // Holds in all four rows: an answered download is no longer pending, and a dropped one has
        // to be withdrawn from the service.
        QCOMPARE(downloads.pending(), 0);
        // Lets a queued decode run to its end with its loader cancelled or gone; the events
        // processed next would deliver a late report.
        pool.release();
        QCoreApplication::processEvents();
        QCOMPARE(reports, 0);
    }

    // A second load takes the place of the first: only the second's picture comes.
    void aNewLoadReplacesTheOneUnderWay()
    {
        FakeDownloadService downloads;
        RemotePictureLoader loader;
        QSignalSpy loaded(&loader, &RemotePictureLoader::loaded);
        QVERIFY(loader.load(&downloads, requestOf("https://files.test/a")));
        QVERIFY(loader.load(&downloads, requestOf("https://files.test/b")));
        // The first download has been withdrawn, so the single answer below belongs to the second.
        QCOMPARE(downloads.pending(), 1);
        const QByteArray second = TestPictures::encoded("PNG", Qt::blue, { 7, 5 });
        QVERIFY(downloads.respond(DownloadReply::Outcome::Success, 200, second));
        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.constFirst().at(1).toByteArray(), second);
    }
};

QTEST_MAIN(RemotePictureLoaderTest)
#include "tst_remotepictureloader.moc"
