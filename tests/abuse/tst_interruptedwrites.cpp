#include "atomicfile.h"
#include "jsonread.h"
#include "merchantprofilestore.h"
#include "sessionfile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

// A process killed while it writes a data file leaves the old file or the new one, never a
// broken one. The test runs itself again as a writer that rewrites one file in a loop, kills
// it at a random moment with SIGKILL and reads what is left, many times over.
namespace {

constexpr auto WRITER_KIND = "KAVORA_WRITER_KIND";
constexpr auto WRITER_FOLDER = "KAVORA_WRITER_FOLDER";

const MerchantSession SESSIONS[2] = { { "777123456", "session-old", "phones", "967", false },
    { "777000111", "session-new-" + QString(4000, u'x'), "networks", "967", true } };

JsonRead::Json profile(int which)
{
    return { { "business_name", which ? "شبكة السحاب" : "متجر النور" },
        { "address", which ? std::string(200000, 'a') : "صنعاء" },
        { "management_phone", "967777123450" } };
}

QByteArray bytes(int which) { return which ? QByteArray(300000, 'n') : QByteArray("old picture"); }

void writeOnce(const QByteArray &kind, const DataFolder &folder, int which)
{
    if (kind == "session") {
        SessionFile::save(folder, SESSIONS[which]);
    } else if (kind == "profile") {
        MerchantProfileStore store(folder);
        const JsonRead::Json backend = profile(which);
        store.synchroniseFromBackend(&backend);
        // The profile is written later: a write counts once it is on the disk.
        AtomicFile::waitForWrites();
    } else {
        AtomicFile::write(folder.filePath(DataFolder::STORE_LOGO_FILE), bytes(which));
    }
}

// Never returns: rewrites the file until killed, with a line on its output after each write.
[[noreturn]] void runWriter(const QByteArray &kind, const DataFolder &folder)
{
    for (int which = 1;; which = 1 - which) {
        writeOnce(kind, folder, which);
        std::fputs("written\n", stdout);
        std::fflush(stdout);
    }
}

bool sameSession(const MerchantSession &a, const MerchantSession &b)
{
    return a.phone == b.phone && a.session_id == b.session_id && a.sector == b.sector && a.is_first == b.is_first;
}

// What a restarted app reads is one of the two versions written.
bool leftIsWhole(const QByteArray &kind, const DataFolder &folder)
{
    if (kind == "session") {
        const auto session = SessionFile::load(folder);
        return session && (sameSession(*session, SESSIONS[0]) || sameSession(*session, SESSIONS[1]));
    }
    if (kind == "profile") {
        MerchantProfileStore store(folder);
        const JsonRead::Json &read = store.load();
        return JsonRead::text(read, "address", {}) == JsonRead::toQString(profile(0)["address"].get<std::string>())
            || JsonRead::text(read, "address", {}) == JsonRead::toQString(profile(1)["address"].get<std::string>());
    }
    const auto read = AtomicFile::read(folder.filePath(DataFolder::STORE_LOGO_FILE));
    return read && (*read == bytes(0) || *read == bytes(1));
}

} // namespace

class InterruptedWritesTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledWriterLeavesAWholeFile_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("user_session.cfg") << QByteArray("session");
        QTest::newRow("merchant_profile_cache.json") << QByteArray("profile");
        QTest::newRow("a picture of the data folder") << QByteArray("bytes");
    }

    void aKilledWriterLeavesAWholeFile()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        writeOnce(kind, folder, 0);
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(WRITER_KIND), QString::fromLatin1(kind));
            environment.insert(QString::fromLatin1(WRITER_FOLDER), dir.path());
            writer.setProcessEnvironment(environment);
            writer.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(writer.waitForStarted());
            // Killed somewhere in a later write, after a random number of whole ones.
            const qsizetype writes = QRandomGenerator::global()->bounded(1, 6);
            QByteArray output;
            QTRY_VERIFY((output += writer.readAllStandardOutput()).count('\n') >= writes);
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QVERIFY2(leftIsWhole(kind, folder), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(WRITER_KIND)) {
        QCoreApplication application(argc, argv);
        runWriter(qgetenv(WRITER_KIND), DataFolder(qEnvironmentVariable(WRITER_FOLDER)));
    }
    QCoreApplication application(argc, argv);
    InterruptedWritesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedwrites.moc"
