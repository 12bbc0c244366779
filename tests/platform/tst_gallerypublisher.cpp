#include "gallerypublisher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Step { Insert, Write, Finish };
using WriteFailure = GalleryMediaStore::WriteFailure;

// A media store that fails where the test says, and remembers what happened to its entries.
class FakeMediaStore : public GalleryMediaStore {
public:
    QString insertException;
    bool insertGivesNoEntry = false;
    Written writeAnswer;
    QString finishException;

    QStringList steps;
    QStringList removed;
    QByteArray written;

    Created createPending(const QString &album, const QString &fileName) override
    {
        steps << QStringLiteral("insert %1/%2").arg(album, fileName);
        if (!insertException.isEmpty() || insertGivesNoEntry)
            return { {}, insertException };
        return { QStringLiteral("content://media/external_primary/images/media/7"), {} };
    }
    Written write(const QString &, const QByteArray &bytes) override
    {
        steps << QStringLiteral("write");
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

} // namespace

class TestGalleryPublisher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void publishesThroughPendingEntry();
    void reportsAndCleansUpEachFailure_data();
    void reportsAndCleansUpEachFailure();
    void refusesMissingOrEmptyFile();

private:
    QString picture(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGalleryPublisher::init() { m_dir = std::make_unique<QTemporaryDir>(); }

QString TestGalleryPublisher::picture(const QByteArray &bytes)
{
    QString path = m_dir->filePath(QStringLiteral("bot_qr.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test's picture");
    return path;
}

void TestGalleryPublisher::publishesThroughPendingEntry()
{
    FakeMediaStore store;
    const auto outcome = GalleryPublisher::publish(store,
        picture("\x89PNG bytes"),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("kavora_bot_qr.png"));

    QVERIFY(outcome.published);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(store.steps,
        QStringList({ QStringLiteral("insert Pictures/Kavora/kavora_bot_qr.png"),
            QStringLiteral("write"),
            QStringLiteral("finish") }));
    QCOMPARE(store.written, QByteArray("\x89PNG bytes"));
    QVERIFY(store.removed.isEmpty());
}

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
        store.insertGivesNoEntry = exception.isEmpty();
        break;
    case Step::Write:
        store.writeAnswer = { WriteFailure(writeFailure), exception };
        break;
    case Step::Finish:
        store.finishException = exception;
        break;
    }

    const auto outcome = GalleryPublisher::publish(store,
        picture("png"),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("kavora_bot_qr.png"));

    QVERIFY(!outcome.published);
    QCOMPARE(outcome.message, message);
    QCOMPARE(store.removed.size(), entryRemoved ? 1 : 0);
    if (entryRemoved)
        QCOMPARE(store.removed.constFirst(), QStringLiteral("content://media/external_primary/images/media/7"));
    if (Step(step) != Step::Finish)
        QVERIFY(!store.steps.contains(QStringLiteral("finish")));
}

void TestGalleryPublisher::refusesMissingOrEmptyFile()
{
    FakeMediaStore store;
    const auto missing = GalleryPublisher::publish(store,
        m_dir->filePath(QStringLiteral("none.png")),
        QStringLiteral("Pictures/Kavora"),
        QStringLiteral("a.png"));
    const auto empty
        = GalleryPublisher::publish(store, picture({}), QStringLiteral("Pictures/Kavora"), QStringLiteral("a.png"));

    QCOMPARE(missing.message, QStringLiteral("تعذر فتح PNG المحلي"));
    QCOMPARE(empty.message, QStringLiteral("ملف PNG المحلي فارغ"));
    QVERIFY(!missing.published && !empty.published);
    QVERIFY(store.steps.isEmpty());
}

QTEST_MAIN(TestGalleryPublisher)
#include "tst_gallerypublisher.moc"
