/*
 * Runs ordinary and path-climbing strings through three gates: ConversationHistoryFile for
 * customer ids, DataFolder::merchantFolder for phones, and DownloadService::isFetchable for
 * picture addresses. Each test reads its rows from the slot of the same name ending in _data,
 * which pairs an input with the verdict expected for it. The two folder tests build a fresh
 * temporary root with a data folder inside, attempt real writes, then list the disk with
 * filesUnder, so they judge what landed there as well as what the calls returned. The address test
 * checks the verdict alone and downloads nothing.
 */
#include "conversationhistoryfile.h"
#include "downloadservice.h"
#include "jsonread.h"
#include "rechargelock.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Ids and addresses from the backend that end up in a path or a fetch: a customer's id names
// the file of the customer's stored conversation, the signed-in phone names the merchant's folder,
// and a product's or a message's picture address is downloaded. None of them may climb out of the
// data folder, name a hidden file, or reach a file, a resource or another scheme instead of the web.
class PathTraversalTest : public QObject {
    Q_OBJECT

    // Every file under a folder, by its path relative to it.
    static QStringList filesUnder(const QString &folder)
    {
        // Folders are walked but not listed themselves, so an empty subfolder leaves no trace in
        // the result. A missing or empty folder gives an empty list.
        QStringList files;
        QDir dir(folder);
        // Hidden entries must be asked for, because QDir leaves them out by default and a stray
        // .profile would then go unnoticed.
        for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            files << entry.fileName();
        for (const QFileInfo &entry : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // The recursion puts the folder's own name in front: a.json inside data comes back as
            // data/a.json. The slash is fixed, so expected paths can be written the same way on
            // each platform.
            for (const QString &file : filesUnder(entry.filePath()))
                files << entry.fileName() + u'/' + file;
        }
        return files;
    }

private slots:
    // A row marked true must end in one stored file, a row marked false in none. Blanks around an
    // id are tolerated, while the phone table below refuses a leading blank.
    void aCustomerIdNamesAFileOnlyInsideTheFolder_data()
    {
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<bool>("stored");
        QTest::newRow("phone number") << "967771000001" << true;
        QTest::newRow("whatsapp address") << "967771000001@s.whatsapp.net" << true;
        QTest::newRow("blanks around") << "  967771000001 " << true;
        QTest::newRow("parent folder") << "../outside" << false;
        QTest::newRow("deeper climb") << "../../../../tmp/evil" << false;
        QTest::newRow("backslashes") << "..\\..\\outside" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("subfolder") << "a/b" << false;
        QTest::newRow("only dots") << ".." << false;
        QTest::newRow("hidden file") << ".profile" << false;
        QTest::newRow("encoded climb") << "%2e%2e%2foutside" << false;
        // The NUL is joined as a QChar so that the string keeps the text after it. Code that
        // stopped at the NUL would see only the harmless 9677.
        QTest::newRow("NUL inside") << QStringLiteral("9677") + QChar(u'\0') + QStringLiteral("/../x") << false;
        QTest::newRow("drive letter") << "C:evil" << false;
        // U+202E turns the display direction around, so the tail gnp.exe would be shown as
        // exe.png.
        QTest::newRow("bidi control") << QStringLiteral("9677\u202Egnp.exe") << false;
        // Common file systems limit one name to 255 bytes, so 300 digits could not become a file
        // name there.
        QTest::newRow("very long") << QString(300, u'9') << false;
        QTest::newRow("empty") << "" << false;
    }

    void aCustomerIdNamesAFileOnlyInsideTheFolder()
    {
        QFETCH(QString, customerId);
        QFETCH(bool, stored);
        QTemporaryDir root;
        // The data folder sits one level below the temporary root, so a file written one step too
        // high lands where the listing of the root can find it.
        const QString folderPath = root.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folderPath));
        const DataFolder folder(folderPath);
        const ConversationHistoryFile file(folder, customerId);
        // Nothing has been written yet, so exists() is expected to tell whether the id gave a
        // usable file, not whether one is already on disk.
        QCOMPARE(file.exists(), stored);
        QCOMPARE(file.append(JsonRead::Json { { "customer_id", customerId.toStdString() }, { "text", "x" } }), stored);
        // Whatever the id, nothing lands beside the data folder, and inside it at most the one file.
        QCOMPARE(filesUnder(root.path()).filter(QRegularExpression(QStringLiteral("^(?!data/)"))), QStringList());
        const QStringList inside = filesUnder(folderPath);
        if (stored) {
            // The name is built from the trimmed id: "  967771000001 " must give
            // chat_history_967771000001.json. An exact list also rules out a second file, such as
            // a leftover temporary one.
            QCOMPARE(inside, QStringList { QStringLiteral("chat_history_%1.json").arg(customerId.trimmed()) });
            QCOMPARE(file.messages().size(), std::size_t(1));
        } else {
            // The names found are joined into the failure text, so a failing row shows which file
            // appeared.
            QVERIFY2(inside.isEmpty(), qPrintable(inside.join(u' ')));
        }
    }

    // A kept phone is used as the folder name unchanged, including the plus sign of the
    // international form.
    void aPhoneNamesAMerchantFolderOnlyInsideTheDataFolder_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("kept");
        QTest::newRow("local number") << "777123456" << true;
        QTest::newRow("international") << "+967777123456" << true;
        QTest::newRow("parent folder") << "../outside" << false;
        QTest::newRow("deeper climb") << "../../../../tmp/evil" << false;
        // Joined below merchants/, this would reach data/777000111, which is still inside the data
        // folder. The check for files beside that folder would miss it, so the comparison of the
        // files inside matters here.
        QTest::newRow("into another merchant") << "../777000111" << false;
        QTest::newRow("backslashes") << "..\\..\\outside" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("subfolder") << "777/123" << false;
        QTest::newRow("only dots") << ".." << false;
        // A single dot would name the merchants folder itself, and one merchant's files would then
        // lie among the folders of the others.
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("hidden folder") << ".777" << false;
        QTest::newRow("encoded climb") << "%2e%2e%2foutside" << false;
        QTest::newRow("NUL inside") << QStringLiteral("777") + QChar(u'\0') + QStringLiteral("/../x") << false;
        QTest::newRow("blank around") << " 777123456" << false;
        QTest::newRow("very long") << QString(300, u'7') << false;
        QTest::newRow("signed out") << "" << false;
    }

    void aPhoneNamesAMerchantFolderOnlyInsideTheDataFolder()
    {
        QFETCH(QString, phone);
        QFETCH(bool, kept);
        QTemporaryDir root;
        const QString folderPath = root.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folderPath));
        // A refused phone gives an empty optional. It is handed on as it is, so the writers below
        // are also tested on having no folder at all.
        const std::optional<DataFolder> merchant = DataFolder(folderPath).merchantFolder(phone);
        QCOMPARE(merchant.has_value(), kept);
        // What the app keeps about the merchant goes into that merchant's folder, or nowhere.
        QCOMPARE(RechargeLock::lock(merchant, 1798000000), kept);
        // The customer id is a valid one, so a refused append can come only from the absent
        // merchant folder.
        QCOMPARE(ConversationHistoryFile(merchant, QStringLiteral("967771000001"))
                     .append(JsonRead::Json { { "customer_id", "967771000001" }, { "text", "x" } }),
            kept);
        // The negative lookahead keeps the paths that do not start with data/, so the filtered
        // list must be empty.
        QCOMPARE(filesUnder(root.path()).filter(QRegularExpression(QStringLiteral("^(?!data/)"))), QStringList());
        // Written in sorted order, chat_history before recharge_lock, to match the sorted listing
        // it is compared with.
        const QStringList expected = kept
            ? QStringList { QStringLiteral("merchants/%1/chat_history_967771000001.json").arg(phone),
                  QStringLiteral("merchants/%1/recharge_lock.dat").arg(phone) }
            : QStringList();
        QStringList inside = filesUnder(folderPath);
        inside.sort();
        QCOMPARE(inside, expected);
    }

    void aPictureAddressIsFetchedOnlyFromTheWeb_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("https") << "https://files.example/api/files/c/r/a.png" << true;
        QTest::newRow("http") << "http://127.0.0.1:8765/api/files/c/r/a.png" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/data/data/app/files/user_session.cfg" << false;
        QTest::newRow("climbing relative path") << "../user_session.cfg" << false;
        QTest::newRow("resource") << "qrc:/qt/qml/Kavora/Shell/Main.qml" << false;
        QTest::newRow("content provider") << "content://media/external/images/1" << false;
        QTest::newRow("data address") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://files.example/a.png" << false;
        QTest::newRow("http without a host") << "http:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void aPictureAddressIsFetchedOnlyFromTheWeb()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        QCOMPARE(DownloadService::isFetchable(QUrl(address)), fetched);
    }
};

// No window is needed, so the tests run on a QCoreApplication. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(PathTraversalTest)
#include "tst_pathtraversal.moc"
