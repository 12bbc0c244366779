/*
 * Checks how a picture file is carried into the phone's media store: a pending entry is created,
 * the bytes are written, the entry is finished, and an entry whose later step fails is removed. A
 * fake store, told by the test where to fail, records what is asked of it. The steps and their
 * messages are tested by calling publishSteps() directly, while write permission and the finished
 * signal are tested through publish(), which gets its store from a maker. That maker hands out
 * forwarding objects, so the test can still read the fake afterwards.
 */
#include "gallerypublisher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The table rows carry this as an int, and the test casts it back to choose which of the fake's
// answers to spoil.
enum class Step { Insert, Write, Finish };
using WriteFailure = GalleryMediaStore::WriteFailure;

// A media store that fails where the test says, and remembers what happened to its entries.
class FakeMediaStore : public GalleryMediaStore {
public:
    // Empty means the insert throws nothing; any text makes createPending() return no entry along
    // with that text.
    QString insertException;
    // Covers an insert that yields neither an entry nor an exception, which an empty
    // insertException could not express by itself.
    bool insertGivesNoEntry = false;
    Written writeAnswer;
    QString finishException;

    bool permissionNeeded = false;
    int permissionRequests = 0;

    // Calls in the order they came, failed ones included; removals are kept apart in removed, so a
    // full publication leaves exactly three steps.
    QStringList steps;
    QStringList removed;
    QByteArray written;

    bool needsWritePermission() override { return permissionNeeded; }
    void requestWritePermission() override { ++permissionRequests; }

    Created createPending(const QString &album, const QString &fileName) override
    {
        // Logged before the failure is decided, so a refused insert still shows as attempted.
        steps << QStringLiteral("insert %1/%2").arg(album, fileName);
        if (!insertException.isEmpty() || insertGivesNoEntry)
            return { {}, insertException };
        return { QStringLiteral("content://media/external_primary/images/media/7"), {} };
    }
    Written write(const QString &, const QByteArray &bytes) override
    {
        steps << QStringLiteral("write");
        // Bytes are kept on success alone, so written stays empty after a failed write.
        if (writeAnswer.failure == WriteFailure::None)
            written = bytes;
        return writeAnswer;
    }
    QString finish(const QString &) override
    {
        steps << QStringLiteral("finish");
        return finishException;
    }
    void remove(const QString &entry) override { removed << entry; }
};

// What the publisher makes for each publication: a face of the test's one fake.
class ForwardingStore : public GalleryMediaStore {
public:
    // The maker must give away a unique_ptr, which a fake on the test's stack cannot be; this
    // object can be owned and destroyed while the fake lives on.
    explicit ForwardingStore(FakeMediaStore &store)
        : m_store(store)
    {
    }
    bool needsWritePermission() override { return m_store.needsWritePermission(); }
    void requestWritePermission() override { m_store.requestWritePermission(); }
    Created createPending(const QString &album, const QString &fileName) override
    {
        return m_store.createPending(album, fileName);
    }
    Written write(const QString &entry, const QByteArray &bytes) override { return m_store.write(entry, bytes); }
    QString finish(const QString &entry) override { return m_store.finish(entry); }
    void remove(const QString &entry) override { m_store.remove(entry); }

private:
    FakeMediaStore &m_store;
};

// The lambda holds a reference, so the fake must outlive the publisher given this maker. Stores
// made by repeated calls share the same steps and answers.
GalleryPublisher::StoreMaker makerOf(FakeMediaStore &store)
{
    return [&store] { return std::make_unique<ForwardingStore>(store); };
}

} // namespace

class TestGalleryPublisher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void publishesThroughPendingEntry();
    void reportsAndCleansUpEachFailure_data();
    void reportsAndCleansUpEachFailure();
    void refusesMissingOrEmptyFile();
    void asksLeaveWhereThePhoneWantsIt_data();
    void asksLeaveWhereThePhoneWantsIt();
    void reportsMissingGlue();

private:
    QString picture(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test and each data row. The assignment deletes the previous folder with its
// picture, so no row finds a file left by another.
void TestGalleryPublisher::init() { m_dir = std::make_unique<QTemporaryDir>(); }

QString TestGalleryPublisher::picture(const QByteArray &bytes)
{
    QString path = m_dir->filePath(QStringLiteral("bot_qr.png"));
    QFile file(path);
    // QVERIFY returns without a value and so cannot be used in a function that returns a path;
    // qFatal ends the run instead. Empty bytes pass this check, since 0 bytes written equals a
    // size of 0.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test's picture");
    return path;
}

void TestGalleryPublisher::publishesThroughPendingEntry()
{
    FakeMediaStore store;
    // The hex escape ends at P, which is no hex digit, so the data begins with the byte 0x89.
    const auto outcome = GalleryPublisher::publishSteps(store,
        picture("\x89PNG bytes"),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("kavora_bot_qr.png"));

    QVERIFY(outcome.published);
    QCOMPARE(outcome.message, QString());
    // Comparing the whole list fixes the order as well as the calls: finishing before writing, or
    // writing twice, would fail here.
    QCOMPARE(store.steps,
        QStringList({ QStringLiteral("insert Pictures/Kavora/kavora_bot_qr.png"),
            QStringLiteral("write"),
            QStringLiteral("finish") }));
    QCOMPARE(store.written, QByteArray("\x89PNG bytes"));
    QVERIFY(store.removed.isEmpty());
}

// In these rows exception is what the fake reports and message is what the publisher must say: a
// prefix for the failed step followed by the exception, or a fixed text when there is none. The
// writeFailure column is read for Step::Write rows alone; elsewhere its 0 is ignored. Insert rows
// expect no removal because no entry was made.
void TestGalleryPublisher::reportsAndCleansUpEachFailure_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("writeFailure");
    QTest::addColumn<QString>("exception");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("entryRemoved");

    QTest::newRow("insert throws") << int(Step::Insert) << 0 << QStringLiteral("java.lang.SecurityException: no")
                                   << QStringLiteral("فشل resolver.insert: java.lang.SecurityException: no") << false;
    QTest::newRow("insert makes no entry")
        << int(Step::Insert) << 0 << QString() << QStringLiteral("MediaStore رفض إنشاء الصورة") << false;
    QTest::newRow("stream does not open")
        << int(Step::Write) << int(WriteFailure::OpenFailed) << QStringLiteral("java.io.FileNotFoundException")
        << QStringLiteral("فشل openOutputStream: java.io.FileNotFoundException") << true;
    QTest::newRow("no stream") << int(Step::Write) << int(WriteFailure::NoStream) << QString()
                               << QStringLiteral("تعذر فتح مخرج كتابة MediaStore") << true;
    QTest::newRow("write throws") << int(Step::Write) << int(WriteFailure::WriteFailed)
                                  << QStringLiteral("java.io.IOException: No space left on device")
                                  << QStringLiteral("فشل كتابة PNG: java.io.IOException: No space left on device")
                                  << true;
    // The bytes are already written at this point, yet the entry must still be removed rather than
    // left pending.
    QTest::newRow("entry cannot be made visible")
        << int(Step::Finish) << 0 << QStringLiteral("java.lang.IllegalStateException")
        << QStringLiteral("فشل إتمام الصورة في المعرض: java.lang.IllegalStateException") << true;
}

void TestGalleryPublisher::reportsAndCleansUpEachFailure()
{
    QFETCH(int, step);
    QFETCH(int, writeFailure);
    QFETCH(QString, exception);
    QFETCH(QString, message);
    QFETCH(bool, entryRemoved);
    FakeMediaStore store;
    switch (Step(step)) {
    case Step::Insert:
        store.insertException = exception;
        // Without this flag the row with an empty exception would get a normal entry, and the
        // publication would succeed.
        store.insertGivesNoEntry = exception.isEmpty();
        break;
    case Step::Write:
        store.writeAnswer = { WriteFailure(writeFailure), exception };
        break;
    case Step::Finish:
        store.finishException = exception;
        break;
    }

    const auto outcome = GalleryPublisher::publishSteps(store,
        picture("png"),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("kavora_bot_qr.png"));

    QVERIFY(!outcome.published);
    QCOMPARE(outcome.message, message);
    QCOMPARE(store.removed.size(), entryRemoved ? 1 : 0);
    if (entryRemoved)
        QCOMPARE(store.removed.constFirst(), QStringLiteral("content://media/external_primary/images/media/7"));
    // A failed insert or write must end the sequence, so finish is allowed solely in the row where
    // finish itself fails.
    if (Step(step) != Step::Finish)
        QVERIFY(!store.steps.contains(QStringLiteral("finish")));
}

// The local file is checked before the store is touched. Both calls share one fake, so the empty
// step list at the end speaks for the missing file and the empty one alike.
void TestGalleryPublisher::refusesMissingOrEmptyFile()
{
    FakeMediaStore store;
    const auto missing = GalleryPublisher::publishSteps(store,
        m_dir->filePath(QStringLiteral("none.png")),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("a.png"));
    const auto empty = GalleryPublisher::publishSteps(store,
        picture({}),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("a.png"));

    QCOMPARE(missing.message, QStringLiteral("تعذر فتح PNG المحلي"));
    QCOMPARE(empty.message, QStringLiteral("ملف PNG المحلي فارغ"));
    QVERIFY(!missing.published && !empty.published);
    QVERIFY(store.steps.isEmpty());
}

void TestGalleryPublisher::asksLeaveWhereThePhoneWantsIt_data()
{
    QTest::addColumn<bool>("needed");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("published");
    QTest::addColumn<QString>("message");

    // Here granted has no effect, since the test sends an answer solely when permission is needed.
    QTest::newRow("Android 10 and later need no leave") << false << false << true << QString();
    QTest::newRow("leave given") << true << true << true << QString();
    QTest::newRow("leave refused") << true << false << false << QStringLiteral("لم يُسمح للتطبيق بحفظ الصور في المعرض");
}

void TestGalleryPublisher::asksLeaveWhereThePhoneWantsIt()
{
    QFETCH(bool, needed);
    QFETCH(bool, granted);
    QFETCH(bool, published);
    QFETCH(QString, message);
    FakeMediaStore store;
    store.permissionNeeded = needed;
    GalleryPublisher publisher(makerOf(store));
    QSignalSpy finished(&publisher, &GalleryPublisher::finished);

    publisher.publish(picture("png"), QStringLiteral("Pictures/Kavora"), QStringLiteral("kavora_bot_qr.png"));
    QCOMPARE(finished.count(), 0); // the outcome never comes inside the call
    QCOMPARE(store.permissionRequests, needed ? 1 : 0);
    if (needed) {
        // While the question is open, not even a pending entry may be created.
        QVERIFY(store.steps.isEmpty());
        publisher.writePermissionAnswered(granted);
        publisher.writePermissionAnswered(granted); // a stray second answer publishes nothing
    }

    // wait() needs an emission after it starts, so the outcome must come from the event loop, and
    // not from inside writePermissionAnswered() either.
    QVERIFY(finished.wait(1000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.constFirst().at(0).toBool(), published);
    QCOMPARE(finished.constFirst().at(1).toString(), message);
    // Three steps are insert, write and finish; six would mean the second answer had published
    // again, and a refusal leaves none.
    QCOMPARE(store.steps.size(), published ? 3 : 0);
}

void TestGalleryPublisher::reportsMissingGlue()
{
    // A maker may return null. The publisher must then still emit finished, with false and a
    // message, so that its caller is not left waiting.
    GalleryPublisher publisher([] { return std::unique_ptr<GalleryMediaStore>(); });
    QSignalSpy finished(&publisher, &GalleryPublisher::finished);
    publisher.publish(picture("png"), QStringLiteral("Pictures/Kavora"), QStringLiteral("kavora_bot_qr.png"));
    QVERIFY(finished.wait(1000));
    QCOMPARE(finished.constFirst().at(0).toBool(), false);
    QCOMPARE(finished.constFirst().at(1).toString(), QStringLiteral("KavoraBridge غير متاح"));
}

QTEST_MAIN(TestGalleryPublisher)
#include "tst_gallerypublisher.moc"
