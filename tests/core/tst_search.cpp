/*
 * Checks search in two steps: fold brings Arabic and Latin spellings to one form, and SearchIndex
 * finds the entries whose texts contain every word of a search. Entries are numbered from 0 in the
 * order they are added. Both sides have to be folded alike, or a search typed with a hamza would
 * miss the bare spelling. The index is rebuilt for each row, so rows share nothing.
 */
#include "searchfolding.h"
#include "searchindex.h"

#include <QTest>

class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("alef with hamza above") << QStringLiteral("أحمد") << QStringLiteral("احمد");
        QTest::newRow("alef with hamza below") << QStringLiteral("إبراهيم") << QStringLiteral("ابراهيم");
        QTest::newRow("alef with madda") << QStringLiteral("آيفون") << QStringLiteral("ايفون");
        QTest::newRow("wasla alef") << QStringLiteral("ٱلله") << QStringLiteral("الله");
        QTest::newRow("alef maqsura") << QStringLiteral("مستشفى") << QStringLiteral("مستشفي");
        QTest::newRow("taa marbuta") << QStringLiteral("شاشة") << QStringLiteral("شاشه");
        // Eight marks, U+064B to U+0652, around and between seven letters: the first and the last
        // have to go too.
        QTest::newRow("every diacritic") << QStringLiteral("\u064Bب\u064Cب\u064Dب\u064Eب\u064Fب\u0650ب\u0651ب\u0652")
                                         << QStringLiteral("ببببببب");
        // The small alef is dropped, not written out as a full one.
        QTest::newRow("superscript alef") << QStringLiteral("هٰذا") << QStringLiteral("هذا");
        QTest::newRow("tatweel") << QStringLiteral("جـــديد") << QStringLiteral("جديد");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("٠١٢٣٤٥٦٧٨٩") << QStringLiteral("0123456789");
        QTest::newRow("Persian digits") << QStringLiteral("۰۱۲۳۴۵۶۷۸۹") << QStringLiteral("0123456789");
        QTest::newRow("Latin case") << QStringLiteral("iPhone PRO Max") << QStringLiteral("iphone pro max");
        QTest::newRow("Latin accents keep their letter") << QStringLiteral("CAFÉ") << QStringLiteral("café");
        QTest::newRow("rules together") << QStringLiteral("الأُمّـــة") << QStringLiteral("الامه");
        QTest::newRow("mixed Arabic, Latin and digits")
            << QStringLiteral("آيفون ١٥ Pro بـ ٤٥٠٠ ر.س") << QStringLiteral("ايفون 15 pro ب 4500 ر.س");
        // A hamza on waw or yaa keeps its letter, unlike one on alef.
        QTest::newRow("letters left alone") << QStringLiteral("ؤ ئ ء ي ه ا") << QStringLiteral("ؤ ئ ء ي ه ا");
        QTest::newRow("empty") << QString() << QString();
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(SearchFolding::fold(text), folded);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("entries");
        QTest::newRow("bare alef finds the madda") << QStringLiteral("ايفون") << QList<int> { 0, 2 };
        QTest::newRow("a hamza in the search finds the bare spelling")
            << QStringLiteral("أيفون") << QList<int> { 0, 2 };
        // Found inside 967777123456, as a word may match anywhere in a text.
        QTest::newRow("Arabic-Indic digits find Latin ones") << QStringLiteral("٧٧٧") << QList<int> { 1 };
        QTest::newRow("Latin digits find Arabic-Indic ones") << QStringLiteral("1550") << QList<int> { 2 };
        QTest::newRow("every word, in any order") << QStringLiteral("شاحن آيفون") << QList<int> { 2 };
        QTest::newRow("one word missing") << QStringLiteral("ايفون سامسونج") << QList<int> {};
        QTest::newRow("Latin case") << QStringLiteral("PRO") << QList<int> { 0 };
        QTest::newRow("blank search shows every entry") << QStringLiteral("  \t ") << QList<int> { 0, 1, 2 };
        // Both words fold to nothing. Dropping them leaves a blank search, which shows everything.
        QTest::newRow("a word of marks alone is no word") << QStringLiteral("ـ \u064E") << QList<int> { 0, 1, 2 };
        // Joins the end of entry 0's first text to the start of its second; stored without a break
        // between them, they would match. The next row tries the same across entries 0 and 1.
        QTest::newRow("words never span two texts") << QStringLiteral("pro4500") << QList<int> {};
        QTest::newRow("words never span two entries") << QStringLiteral("ر.سأحمد") << QList<int> {};
        QTest::newRow("a word inside a word") << QStringLiteral("يفو") << QList<int> { 0, 2 };
    }
    void matching()
    {
        QFETCH(QString, search);
        QFETCH(QList<int>, entries);
        SearchIndex index;
        index.add({ QStringLiteral("آيفون 15 Pro"), QStringLiteral("4500 ر.س") });
        index.add({ QStringLiteral("أحمد"), QStringLiteral("967777123456") });
        index.add({ QStringLiteral("شاحن لإيفون"), QStringLiteral("السعر: ١٥٥٠") }, 1);
        QList<int> found;
        for (const std::size_t entry : index.matching(search))
            found.append(static_cast<int>(entry));
        QCOMPARE(found, entries);
        // The group given to add has to come back by entry number.
        QCOMPARE(index.groupOf(2), 1);
    }
};

QTEST_APPLESS_MAIN(SearchTest)
#include "tst_search.moc"
