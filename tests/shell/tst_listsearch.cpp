/*
 * Tests how typed text and a chosen group narrow the rows of a list model. The helpers make
 * numbered products whose name and group follow from the number alone, so expected rows and counts
 * can be worked out by hand. SearchedList joins the model, the search over it and a counter of
 * indexes made. An index lands later, while the event loop runs, so a test calls ready() before it
 * relies on a match, or checks what holds before then.
 */
#include "listsearch.h"
#include "recordlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

namespace {

using Record = RecordListModel::Record;

// Every third product is an iPhone, written with the madda; every fifth record is a complaint.
QString nameOf(int i)
{
    return i % 3 == 0 ? QStringLiteral("آيفون رقم %1").arg(i) : QStringLiteral("سامسونج رقم %1").arg(i);
}
// Group 1 holds 0, 5, 10 and so on. The iPhones are the multiples of 3, so the two meet at
// multiples of 15: among 30 products, at 0 and 15.
int groupOf(int i) { return i % 5 == 0 ? 1 : 0; }

RecordListModel::SharedRecords records(int count)
{
    Record array = Record::array();
    for (int i = 0; i < count; ++i)
        array.push_back({ { "name", nameOf(i).toStdString() } });
    return std::make_shared<const CompactRecords>(std::move(array));
}

// made counts the indexes made.
ListSearch::MakeIndex indexOf(int count, const std::shared_ptr<std::atomic<int>> &made = {})
{
    // The counter is captured as a shared pointer, so it lives as long as the function that bumps
    // it, even past the list that asked for the index. Being atomic, it may be bumped from another
    // thread.
    return [count, made] {
        if (made)
            ++*made;
        SearchIndex index;
        // Entry i has to describe the record that records() puts at i, or a match would show
        // another row. Both take the name from nameOf(i).
        for (int i = 0; i < count; ++i)
            index.add({ nameOf(i) }, groupOf(i));
        return index;
    };
}

ListSearch::MakeGroups groupsOf(int count)
{
    return [count] {
        ListSearch::Groups groups;
        for (int i = 0; i < count; ++i)
            groups.push_back(static_cast<std::uint8_t>(groupOf(i)));
        return groups;
    };
}

// How a list's texts are read: as its rows are set, or at the merchant's first search.
enum class Reading { AsSet, WhenSearched };

} // namespace

// Lets a data column carry a Reading. The macro specialises a Qt template and has to stand at
// global scope, so the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Reading)

namespace {

// Members are made in the order written: the model first, since the tester and the search are
// given its address, and the counter before the constructor's body calls set().
struct SearchedList {
    RecordListModel model { std::vector<RecordListModel::Role> { { "name",
                                [](const Record &record) {
                                    return QVariant(QString::fromStdString(record["name"].get<std::string>()));
                                } } },
        20 };
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::QtTest };
    ListSearch search { &model, 2 };
    std::shared_ptr<std::atomic<int>> indexesMade = std::make_shared<std::atomic<int>>(0);

    explicit SearchedList(int count, Reading reading = Reading::AsSet) { set(count, reading); }
    void set(int count, Reading reading)
    {
        model.setRecords(records(count));
        if (reading == Reading::AsSet)
            search.index(indexOf(count, indexesMade));
        else
            search.indexWhenSearched(indexOf(count, indexesMade), groupsOf(count));
    }
    // Runs the event loop until the search has what it needs. Gives false if qWaitFor's default
    // timeout of five seconds passes first.
    bool ready()
    {
        return QTest::qWaitFor([this] { return search.ready(); });
    }
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row), Qt::UserRole + 1).toString();
        return names;
    }
};

} // namespace

class ListSearchTest : public QObject {
    Q_OBJECT

private slots:
    void aSearchNarrowsTheListAndClearingBringsBackTheRowsShown()
    {
        SearchedList list(100);
        QVERIFY(list.ready());
        while (list.model.rowCount() < 60)
            list.model.load_next_batch();
        QSignalSpy kept(&list.search, &ListSearch::aboutToFilter);
        QSignalSpy whole(&list.search, &ListSearch::unfiltered);

        // Typed with a plain alef where the names have a madda, so the two must be folded alike to
        // match. There are 34 multiples of 3 below 100, and the first batch of 20 ends at 19 * 3 =
        // 57.
        list.search.setText(QStringLiteral("ايفون"));
        QCOMPARE(list.model.totalCount(), 34);
        QCOMPARE(list.model.rowCount(), 20);
        QCOMPARE(list.shown().first(), nameOf(0));
        QCOMPARE(list.shown().last(), nameOf(57));
        // Arabic-Indic digits have to find the 99 written in Western ones. Narrowing a search
        // already on sends no second aboutToFilter: it marks leaving the whole list.
        list.search.setText(QStringLiteral("ايفون ٩٩"));
        QCOMPARE(list.shown(), QStringList { nameOf(99) });
        QCOMPARE(kept.count(), 1);

        // Spaces alone count as no search, and the 60 rows shown before come back, not just a
        // first batch.
        list.search.setText(QStringLiteral("  "));
        QCOMPARE(whole.count(), 1);
        QCOMPARE(list.model.totalCount(), 100);
        QCOMPARE(list.model.rowCount(), 60);
        QCOMPARE(list.shown().at(59), nameOf(59));
    }

    // A letter typed further mostly keeps the first matches: their rows stay, and with them the
    // view's delegates, rather than the whole list being reset on every keystroke.
    void theRowsThatLeadBothMatchesStay()
    {
        SearchedList list(100);
        QVERIFY(list.ready());
        list.search.setText(QStringLiteral("سامسونج"));
        QSignalSpy resets(&list.model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&list.model, &QAbstractItemModel::rowsRemoved);
        // The matches go from 1, 2, 4 to 1, 10, 11. Row 0 alone leads both, so the rows from 1 on
        // go in one removal; argument 1 of rowsRemoved is the first row removed.
        list.search.setText(QStringLiteral("سامسونج 1"));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.constFirst().at(1).toInt(), 1);
        QCOMPARE(list.shown().mid(0, 3), (QStringList { nameOf(1), nameOf(10), nameOf(11) }));
    }

    void aRemovedRowStaysOutOfTheSearchAndOfTheWholeList()
    {
        SearchedList list(10);
        QVERIFY(list.ready());
        // Removed after an index of ten entries was made: the search must leave out 3 and still
        // find 6 and 9, whose rows have moved up by one.
        QVERIFY(list.model.removeRecord(3));
        list.search.setText(QStringLiteral("آيفون"));
        QCOMPARE(list.shown(), (QStringList { nameOf(0), nameOf(6), nameOf(9) }));
        list.search.setText(QString());
        QCOMPARE(list.model.totalCount(), 9);
        QVERIFY(!list.shown().contains(nameOf(3)));
    }

    void groupsNarrowBesideTheSearchAndAreCounted_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<bool>("noResults");
        for (const Reading reading : { Reading::AsSet, Reading::WhenSearched }) {
            const auto row = [reading](const char *what) -> QByteArray {
                return QByteArray(reading == Reading::AsSet ? "texts read as set, " : "texts read when searched, ")
                    + what;
            };
            QTest::newRow(row("every row").constData())
                << reading << QString() << int(ListSearch::ALL_GROUPS) << 30 << QList<int> { 24, 6 } << false;
            QTest::newRow(row("one group").constData())
                << reading << QString() << 1 << 6 << QList<int> { 24, 6 } << false;
            QTest::newRow(row("a search").constData())
                << reading << QStringLiteral("أيفون") << int(ListSearch::ALL_GROUPS) << 10 << QList<int> { 8, 2 }
                << false;
            // The counts follow the text and not the chosen group: 10 iPhones split into 8 and 2,
            // and both counts stay while group 1 shows its 2.
            QTest::newRow(row("a search in one group").constData())
                << reading << QStringLiteral("ايفون") << 1 << 2 << QList<int> { 8, 2 } << false;
            QTest::newRow(row("an unknown group is every group").constData())
                << reading << QStringLiteral("ايفون") << 7 << 10 << QList<int> { 8, 2 } << false;
            QTest::newRow(row("nothing found").constData())
                << reading << QStringLiteral("نوكيا") << 0 << 0 << QList<int> { 0, 0 } << true;
        }
    }
    void groupsNarrowBesideTheSearchAndAreCounted()
    {
        QFETCH(Reading, reading);
        QFETCH(QString, text);
        QFETCH(int, group);
        QFETCH(int, rows);
        QFETCH(QList<int>, counts);
        QFETCH(bool, noResults);
        SearchedList list(30, reading);
        QVERIFY(list.ready());
        list.search.setText(text);
        list.search.setGroup(group);
        QVERIFY(list.ready());
        QCOMPARE(list.model.totalCount(), rows);
        QCOMPARE(list.search.groupCounts(), counts);
        QCOMPARE(list.search.noResults(), noResults);
    }

    void theNoResultsLineQuotesTheSearch()
    {
        SearchedList list(3);
        QVERIFY(list.ready());
        list.search.setText(QStringLiteral(" نوكيا "));
        QCOMPARE(list.search.noResultsText(), QStringLiteral("لا نتائج لـ «نوكيا»"));
    }

    // A list that may never be searched reads its rows' groups only: the chips count and narrow by
    // them, and the texts are read once, when the merchant first searches.
    void theTextsWaitForTheFirstSearch()
    {
        SearchedList list(30, Reading::WhenSearched);
        QVERIFY(list.ready());
        QCOMPARE(list.search.groupCounts(), (QList<int> { 24, 6 }));
        list.search.setGroup(1);
        QCOMPARE(list.model.totalCount(), 6);
        QTest::qWait(50);
        QCOMPARE(list.indexesMade->load(), 0);

        // prepare() and the text after it cause one reading between them, and clearing the search
        // causes no other. Group 1 is still chosen, so 0 and 15 show.
        list.search.prepare();
        list.search.setText(QStringLiteral("آيفون"));
        QVERIFY(list.ready());
        QCOMPARE(list.shown(), (QStringList { nameOf(0), nameOf(15) }));
        list.search.prepare();
        list.search.setText(QString());
        QTest::qWait(50);
        QCOMPARE(list.indexesMade->load(), 1);
    }

    void aSearchTypedBeforeItsIndexLandsShowsNothingUntilItDoes_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::newRow("texts read as set") << Reading::AsSet;
        QTest::newRow("texts read when searched") << Reading::WhenSearched;
    }
    void aSearchTypedBeforeItsIndexLandsShowsNothingUntilItDoes()
    {
        QFETCH(Reading, reading);
        SearchedList list(30, reading);
        list.search.setText(QStringLiteral("آيفون"));
        // The text stays while the list under it is replaced. Until the new index lands the model
        // shows no rows, yet noResults is false, since the search has no answer so far.
        list.set(30, reading);
        QVERIFY(!list.search.ready());
        QCOMPARE(list.model.totalCount(), 0);
        QVERIFY(!list.search.noResults());
        QVERIFY(list.ready());
        QCOMPARE(list.model.totalCount(), 10);
        QCOMPARE(list.search.groupCounts(), (QList<int> { 8, 2 }));
    }

    // What is still being read for a list replaced lands unseen, whether or not the new list reads
    // its texts at once.
    void theIndexOfANewerListReplacesOneStillBeingMade_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::newRow("texts read as set") << Reading::AsSet;
        QTest::newRow("texts read when searched") << Reading::WhenSearched;
    }
    void theIndexOfANewerListReplacesOneStillBeingMade()
    {
        QFETCH(Reading, reading);
        SearchedList list(30, reading);
        list.search.prepare();
        // Of the 6 new products 0 and 5 are in group 1, which gives 4 and 2; the older index
        // landing late would give 24 and 6. The waits below leave it time to land before the
        // counts are read.
        list.set(6, reading);
        QVERIFY(list.ready());
        QTest::qWait(50);
        QCOMPARE(list.search.groupCounts(), (QList<int> { 4, 2 }));
        list.search.setText(QStringLiteral("آيفون"));
        QVERIFY(list.ready());
        QTest::qWait(50);
        QCOMPARE(list.shown(), (QStringList { nameOf(0), nameOf(3) }));
        QCOMPARE(list.search.groupCounts(), (QList<int> { 1, 1 }));
    }
};

QTEST_MAIN(ListSearchTest)
#include "tst_listsearch.moc"
