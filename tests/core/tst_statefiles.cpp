/*
 * Checks how state is kept on disk: the session, INI values, names built from ids, the move of
 * shared files into a merchant's folder, delayed writes and the profile cache. A DataFolder turns
 * a directory into file paths, the storage classes take that folder, and AtomicFile reads and
 * writes the bytes. Tests compare either the values read back or the raw bytes, so a change of
 * stored form shows up even when reading and writing still agree. Tests that use the disk each
 * make their own QTemporaryDir, which is deleted when the function returns, so they share no
 * files.
 */
#include "atomicfile.h"
#include "conversationhistoryfile.h"
#include "dailychatlimitsfile.h"
#include "datafolder.h"
#include "inifile.h"
#include "merchantprofilestore.h"
#include "rechargelock.h"
#include "sessionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots, and a slot with a partner ending in _data runs once per row that
// partner adds. A failed QVERIFY or QCOMPARE returns from the slot at once, which is why an
// optional is verified before it is dereferenced.
class StateFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the exact bytes: a blank line after the section, quoted texts, a bare false. In the
    // file is_first comes before country_code, while the initialiser of MerchantSession takes them
    // the other way round.
    void sessionFileHasTheStoredForm()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(SessionFile::save(folder, { "777123456", "s-1", "cars", "967", false }));
        const auto bytes = AtomicFile::read(folder.filePath(DataFolder::SESSION_FILE));
        QVERIFY(bytes);
        QCOMPARE(QString::fromUtf8(*bytes),
            QStringLiteral("[auth]\n\nphone=\"777123456\"\nsession_id=\"s-1\"\nsector=\"cars\"\nis_first=false\n"
                           "country_code=\"967\"\n"));
    }

    void sessionValuesSurviveQuotesAndBackslashes()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // Holds what the quoting has to escape, a quote and a backslash, together with Arabic text
        // and a leading plus. Comparing the loaded optional with the struct also fails when
        // nothing was loaded.
        const MerchantSession written { "7\"77", "a\\b\"c", "هاتف", "+967", true };
        QVERIFY(SessionFile::save(folder, written));
        QCOMPARE(SessionFile::load(folder), written);
    }

    // Separates a file that cannot be parsed, which loads as no session, from one that parses but
    // lacks values, which loads as an incomplete session. A missing is_first reads as true, as the
    // rows without that key expect.
    void sessionFileReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("isFirst");
        QTest::newRow("whole") << QByteArray("[auth]\nphone=\"1\"\nsession_id=\"s\"\nsector=\"cars\"\nis_first=false\n")
                               << true << true << false;
        QTest::newRow("empty sector") << QByteArray("[auth]\nphone=\"1\"\nsession_id=\"s\"\nsector=\"\"\n") << true
                                      << false << true;
        QTest::newRow("missing keys") << QByteArray("[auth]\nphone=\"1\"\n") << true << false << true;
        // For this row and the two below it, the values of complete and isFirst are not compared,
        // because there is no session to ask.
        QTest::newRow("garbage") << QByteArray("\x01\x02 not ini at all") << false << false << true;
        QTest::newRow("unterminated text") << QByteArray("[auth]\nphone=\"1\n") << false << false << true;
        QTest::newRow("key outside a section") << QByteArray("phone=\"1\"\n") << false << false << true;
    }

    void sessionFileReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, parses);
        QFETCH(bool, complete);
        QFETCH(bool, isFirst);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(AtomicFile::write(folder.filePath(DataFolder::SESSION_FILE), content));
        const auto session = SessionFile::load(folder);
        QCOMPARE(session.has_value(), parses);
        if (session) {
            QCOMPARE(session->isComplete(), complete);
            QCOMPARE(session->is_first, isFirst);
        }
    }

    // A hand-edited file leaves texts unquoted; they are read as written, never as numbers.
    void sessionTextsStayAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("sessionId");
        QTest::addColumn<QString>("countryCode");
        // Read as a number, 0777123456 would lose its first zero.
        QTest::newRow("leading zero") << QByteArray("[auth]\nphone=0777123456\nsession_id=\"s\"\n") << "0777123456"
                                      << "s"
                                      << "";
        // Twenty digits go beyond a signed 64-bit integer, so a numeric reading could not hold
        // this id.
        QTest::newRow("twenty digits") << QByteArray("[auth]\nphone=\"1\"\nsession_id=12345678901234567890\n") << "1"
                                       << "12345678901234567890"
                                       << "";
        // Numeric readings would turn 1.50 into 1.5 and 1e5 into 100000, and would drop the plus
        // of +967.
        QTest::newRow("plus sign and real-looking")
            << QByteArray("[auth]\nphone=1.50\nsession_id=1e5\ncountry_code=+967\n") << "1.50"
            << "1e5"
            << "+967";
        QTest::newRow("quoted stays quoted-free")
            << QByteArray("[auth]\nphone=\"0777\"\nsession_id=\"007\"\ncountry_code=\"967\"\n") << "0777"
            << "007"
            << "967";
    }

    void sessionTextsStayAsWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, phone);
        QFETCH(QString, sessionId);
        QFETCH(QString, countryCode);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(AtomicFile::write(folder.filePath(DataFolder::SESSION_FILE), content));
        const auto session = SessionFile::load(folder);
        QVERIFY(session);
        QCOMPARE(session->phone, phone);
        QCOMPARE(session->session_id, sessionId);
        QCOMPARE(session->country_code, countryCode);
    }

    // Sends a number, a text and a flag through toBytes and parse. The fallbacks -1 and false
    // differ from the stored 3 and true, so a lost key cannot pass for a kept one.
    void iniKeepsKindsOfValues()
    {
        IniFile ini;
        ini.setValue("limits", "count", 3);
        ini.setValue("limits", "day", QStringLiteral("2026-12-30"));
        ini.setValue("limits", "locked", true);
        const auto back = IniFile::parse(ini.toBytes());
        QVERIFY(back);
        QCOMPARE(back->number("limits", "count", -1), 3);
        QCOMPARE(back->text("limits", "day"), QStringLiteral("2026-12-30"));
        QCOMPARE(back->flag("limits", "locked", false), true);
        // A date is no flag, so asking for it as one gives false here instead of an error.
        QCOMPARE(back->flag("limits", "day", false), false);
    }

    // An id becomes part of a file name, so one that holds a path separator, starts with a dot or
    // is empty gets no path at all. Nothing is written, so the folder need not exist.
    void perIdFilesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << "967777123456" << true;
        QTest::newRow("separator") << "../etc" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("hidden") << ".x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void perIdFilesStayInTheFolder()
    {
        QFETCH(QString, id);
        QFETCH(bool, allowed);
        const DataFolder folder(QStringLiteral("/data"));
        QCOMPARE(folder.perIdFilePath("chat_history_", id, ".json").has_value(), allowed);
    }

    // Older versions kept the merchant's files at the top of the data folder for whoever was signed in.
    void anOlderSharedFileGoesToTheFirstMerchantWhoReadsIt()
    {
        // Passed to both lock and isLocked, so the result does not depend on the real clock.
        constexpr qint64 NOW = 1798000000;
        const QString customer = QStringLiteral("967711");
        const QByteArray history = R"([{"data":{"type":"text","text":"سؤال قديم"},"is_user":true,"context":0}])";
        QTemporaryDir dir;
        const DataFolder data(dir.path());
        QVERIFY(AtomicFile::write(data.filePath(DataFolder::CHAT_HISTORY_FILE), history));
        DailyChatLimitsFile::save(data, { 7, double(NOW) });
        QVERIFY(RechargeLock::lock(data, NOW));
        QVERIFY(ConversationHistoryFile(data, customer).append({ { "customer_id", "967711" }, { "text", "قديم" } }));
        QVERIFY(SessionFile::save(data, { "777123456", "s-1", "phones", "967", false }));

        // The phone asked for first is also the one in the session saved above, and its files are
        // read before those of the second merchant.
        const std::optional<DataFolder> first = data.merchantFolder(QStringLiteral("777123456"));
        const std::optional<DataFolder> second = data.merchantFolder(QStringLiteral("777000111"));
        QVERIFY(first && second);
        // Compared byte for byte: the old history is moved as it was, not parsed and written
        // again.
        QCOMPARE(AtomicFile::read(first->filePath(DataFolder::CHAT_HISTORY_FILE)), history);
        QCOMPARE(DailyChatLimitsFile::load(*first, 0)->daily_count, 7);
        QVERIFY(RechargeLock::isLocked(first, NOW));
        QCOMPARE(ConversationHistoryFile(first, customer).messages().size(), std::size_t(1));

        // Moved whole under their fixed names; the session stays where it always was.
        QStringList adopted = QDir(dir.filePath(QStringLiteral("merchants/777123456"))).entryList(QDir::Files);
        // Sorted so that the comparison does not depend on the order in which the directory is
        // listed.
        adopted.sort();
        QCOMPARE(adopted,
            (QStringList { "chat_history.json",
                "chat_history_967711.json",
                "daily_chat_limits.cfg",
                "recharge_lock.dat" }));
        // QDir::Files leaves out directories, so the merchants folder is not listed. The session
        // file must be the one file left at the top, which shows the others were moved and not
        // copied.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { DataFolder::SESSION_FILE });

        // Shown to nobody else.
        QVERIFY(!second->exists(DataFolder::CHAT_HISTORY_FILE));
        QVERIFY(!DailyChatLimitsFile::load(*second, 0));
        QVERIFY(!RechargeLock::isLocked(second, NOW));
        QVERIFY(ConversationHistoryFile(second, customer).messages().empty());
        QVERIFY(!second->exists(DataFolder::SESSION_FILE));
    }

    // A file written later reads as written at once, and what the merchant did last is what stays on disk.
    void aFileWrittenLaterReadsAsWrittenAndTheLastChangeStays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("merchants/777123456/last_visits.cfg"));
        // Reads through QFile, not AtomicFile, because AtomicFile::read also answers with content
        // that is still waiting to be written. No value means the file could not be opened.
        const auto onDisk = [&path]() -> std::optional<QByteArray> {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
        };
        // Rounds 0 to 49 queue fifty writes to one path, and the last must win, hence "49" below.
        // The merchant's directory does not exist yet, so writing has to create it too.
        for (int round = 0; round < 50; ++round)
            AtomicFile::writeLater(path, QByteArray::number(round));
        QCOMPARE(AtomicFile::read(path), QByteArray("49"));
        QVERIFY(AtomicFile::exists(path));
        // The disk is looked at after the queue is empty, since before that the file may be
        // missing or hold an earlier round.
        AtomicFile::waitForWrites();
        QCOMPARE(onDisk(), QByteArray("49"));

        // A whole write or a removal after a later write wins over it.
        AtomicFile::writeLater(path, "later");
        QVERIFY(AtomicFile::write(path, "now"));
        // Waiting before the check gives the queued "later" its chance to land, so a stale write
        // that overtook "now" would be seen.
        AtomicFile::waitForWrites();
        QCOMPARE(onDisk(), QByteArray("now"));
        AtomicFile::writeLater(path, "later");
        QVERIFY(AtomicFile::remove(path));
        QVERIFY(!AtomicFile::exists(path));
        AtomicFile::waitForWrites();
        QCOMPARE(onDisk(), std::nullopt);
    }

    void profileCacheRoundTripsAndIgnoresGarbage()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        {
            // The inner scope ends this store before the next one is made, so the reader has to
            // get its values from the cache file.
            MerchantProfileStore store(folder);
            // The address is a single space, which does not count as filled in, so the profile is
            // not considered updated.
            const auto profile = nlohmann::ordered_json::parse(R"({"address":" ","management_phone":"7"})");
            store.synchroniseFromBackend(&profile);
            QVERIFY(!store.is_updated());
        }
        MerchantProfileStore reader(folder);
        // The fallback is true, so a cache without the key would fail the comparison.
        QCOMPARE(reader.load().value("is_updated", true), false);

        // Cut off in the middle of an array: a cache that does not parse loads as an empty
        // profile.
        AtomicFile::write(folder.filePath(DataFolder::PROFILE_CACHE_FILE), "[1,2");
        MerchantProfileStore broken(folder);
        QVERIFY(broken.load().empty());
    }

    // The ui_state given to setPending lives in the cache from commitPending until the next
    // backend profile. That profile replaces the cache as a whole, so ui_state goes even though
    // address and phone are the same.
    void savedUiStateIsReplacedByTheBackendProfile()
    {
        QTemporaryDir dir;
        MerchantProfileStore store { DataFolder(dir.path()) };
        store.setPending(nlohmann::ordered_json::parse(R"({"address":"صنعاء","management_phone":"7"})"),
            nlohmann::ordered_json::parse(R"({"tab":2})"));
        store.commitPending();
        QVERIFY(store.is_updated());
        QVERIFY(store.cache_merchant_profile().contains("ui_state"));
        const auto backend = nlohmann::ordered_json::parse(R"({"address":"صنعاء","management_phone":"7"})");
        store.synchroniseFromBackend(&backend);
        QVERIFY(!store.cache_merchant_profile().contains("ui_state"));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(StateFilesTest)
#include "tst_statefiles.moc"
