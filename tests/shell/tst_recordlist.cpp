/*
 * Tests a list model that holds its records whole but shows them a batch at a time. Records come
 * as a vector, as shared arrays with an order, or not at all, with rows made by a function of the
 * entry's number. Role readers take either the record itself or a typed row made from it when its
 * batch is shown. The tests follow rowCount(), the rows shown, apart from totalCount(), the rows
 * held, and a model tester watches the model's signals in them.
 */
#include "recordlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Record = RecordListModel::Record;

std::vector<Record> products(int count)
{
    std::vector<Record> records;
    records.reserve(count);
    // Name and price both follow from i, so a row tells which record it came from: record 3 is
    // "product 3" at 30.
    for (int i = 0; i < count; ++i)
        records.push_back({ { "fields", { { "name", "product " + std::to_string(i) }, { "price", i * 10 } } } });
    return records;
}

std::vector<RecordListModel::Role> productRoles()
{
    return {
        { "name",
            [](const Record &record) {
                return QVariant(QString::fromStdString(record["fields"]["name"].get<std::string>()));
            } },
        { "price", [](const Record &record) { return QVariant(record["fields"]["price"].get<int>()); } },
    };
}

// A typed row that counts how often rows are made, so a test sees each record read once.
struct PricedRow {
    QString name;
    int price = 0;
};

// The maker given to the model captures this to count its calls, so a TypedList has to stay where
// it was made. made is declared before the model and is already 0 when the model is built.
struct TypedList {
    int made = 0;
    RecordListModel model;

    explicit TypedList(int batch)
        : model(
            std::vector<RecordListModel::RoleOf<PricedRow>> {
                { "name", [](const PricedRow &row) { return QVariant(row.name); } },
                { "price", [](const PricedRow &row) { return QVariant(row.price); } },
            },
            batch,
            [this](const Record &record) {
                ++made;
                const Record &fields = record.at("fields");
                return PricedRow { QString::fromStdString(fields.at("name").get<std::string>()),
                    fields.at("price").get<int>() };
            })
    {
    }
};

} // namespace

class RecordListTest : public QObject {
    Q_OBJECT

private slots:
    void batchesAreAppendedAsTheListScrolls_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QList<int>>("shownAfterEachBatch");
        QTest::newRow("products, 20 a batch") << 45 << 20 << QList<int> { 20, 40, 45 };
        QTest::newRow("complaints, 15 a batch") << 30 << 15 << QList<int> { 15, 30 };
        QTest::newRow("fewer than a batch") << 3 << 50 << QList<int> { 3 };
        // An empty list still gets one turn of the loop, with 0 rows and nothing more to fetch.
        QTest::newRow("none") << 0 << 20 << QList<int> { 0 };
    }
    void batchesAreAppendedAsTheListScrolls()
    {
        QFETCH(int, records);
        QFETCH(int, batch);
        QFETCH(QList<int>, shownAfterEachBatch);
        RecordListModel model(productRoles(), batch);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(products(records));
        QCOMPARE(model.totalCount(), records);
        for (int shown : shownAfterEachBatch) {
            QCOMPARE(model.rowCount(), shown);
            QCOMPARE(model.canFetchMore({}), shown < records);
            // The last turn calls this with nothing left to show. For 45 records the rows go 20,
            // 40, 45, and the call after 45 must leave the model at its end, as the two checks
            // below the loop confirm.
            model.fetchMore({});
        }
        QVERIFY(!model.load_next_batch());
        QVERIFY(!model.hasMore());
    }

    void rolesComeFromTheOwnersTable()
    {
        RecordListModel model(productRoles(), 20);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(products(25));
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.size(), 2);
        const int name = names.key("name");
        const int price = names.key("price");
        QCOMPARE(model.data(model.index(3), name).toString(), QStringLiteral("product 3"));
        QCOMPARE(model.data(model.index(3), price).toInt(), 30);
        // Three ways to get nothing: a role outside the table, and a row held but not yet shown,
        // asked for through data() and through recordAt(). The next batch makes row 22 readable.
        QVERIFY(!model.data(model.index(3), Qt::UserRole + 10).isValid());
        QVERIFY(!model.data(model.index(22), name).isValid());
        QVERIFY(!model.recordAt(22));
        model.load_next_batch();
        QCOMPARE(model.data(model.index(22), name).toString(), QStringLiteral("product 22"));
        QCOMPARE(model.recordAt(22)->at("fields").at("price").get<int>(), 220);
    }

    void newRecordsStartAgainFromTheFirstBatch()
    {
        RecordListModel model(productRoles(), 20);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &RecordListModel::countChanged);
        model.setRecords(products(60));
        model.load_next_batch();
        model.load_next_batch();
        QCOMPARE(model.rowCount(), 60);
        model.setRecords(products(30));
        QCOMPARE(model.rowCount(), 20);
        model.reset();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.totalCount(), 0);
        // One signal for each change: two calls of setRecords(), two batches and the reset.
        QCOMPARE(count.count(), 5);
    }

    void aRemovedRowLeavesTheOthersAndTheBatchesInPlace()
    {
        RecordListModel model(productRoles(), 20);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int name = model.roleNames().key("name");
        model.setRecords(products(25));
        // Row 19 is the last one shown. Nothing is drawn up from the next batch to fill its place,
        // so 19 rows show out of 24, and the next batch starts with product 20.
        QVERIFY(model.removeRecord(19));
        QCOMPARE(model.rowCount(), 19);
        QCOMPARE(model.totalCount(), 24);
        QCOMPARE(model.data(model.index(18), name).toString(), QStringLiteral("product 18"));
        QVERIFY(model.load_next_batch());
        QCOMPARE(model.rowCount(), 24);
        QCOMPARE(model.data(model.index(19), name).toString(), QStringLiteral("product 20"));
        // 24 is one past the last row now. A row out of range gives false and leaves the records
        // as they were.
        QVERIFY(!model.removeRecord(24));
        QVERIFY(!model.removeRecord(-1));
        QCOMPARE(model.totalCount(), 24);
    }

    // Shared records are shown in the order given, stay alive after their owner lets them go
    // (the cache replaced by a newer answer), and a removed row leaves the shared array alone.
    void sharedRecordsOutliveTheirOwnerAndAreNotChanged()
    {
        RecordListModel model(productRoles(), 20);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int name = model.roleNames().key("name");
        const auto toArray = [](std::vector<Record> records) {
            return std::make_shared<const CompactRecords>(Record(std::move(records)));
        };
        auto complaints = toArray(products(3));
        auto orders = toArray(products(2));
        // The orders' second, then the complaints' first and third.
        model.setRecords({ complaints, orders }, { 4, 0, 2 });
        // Entries are numbered through the arrays in turn: the complaints are 0 to 2 and the
        // orders 3 and 4, so 4 is the orders' second. The weak pointer watches the complaints
        // without keeping them alive, so once the owners let go, the model's hold is what it sees.
        const std::weak_ptr<const CompactRecords> watched = complaints;
        complaints.reset();
        orders.reset();
        QVERIFY(!watched.expired());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0), name).toString(), QStringLiteral("product 1"));
        QCOMPARE(model.data(model.index(2), name).toString(), QStringLiteral("product 2"));
        QVERIFY(model.removeRecord(1));
        QCOMPARE(watched.lock()->size(), std::size_t(3));
        QCOMPARE(model.data(model.index(1), name).toString(), QStringLiteral("product 2"));

        model.setRecords(toArray(products(25)));
        // New records end that hold: the model lets go of the old array as it takes the new one.
        QVERIFY(watched.expired());
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.totalCount(), 25);
    }

    // A record is read into its row once, when its batch is shown; the roles read the row after
    // that, and a row not shown costs nothing.
    void typedRowsAreMadeOncePerShownRecord()
    {
        TypedList list(20);
        QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int name = list.model.roleNames().key("name");
        const int price = list.model.roleNames().key("price");
        list.model.setRecords(products(45));
        QCOMPARE(list.made, 20);
        for (int pass = 0; pass < 3; ++pass) {
            for (int row = 0; row < list.model.rowCount(); ++row) {
                QCOMPARE(list.model.data(list.model.index(row), name).toString(),
                    QStringLiteral("product %1").arg(row));
                QCOMPARE(list.model.data(list.model.index(row), price).toInt(), row * 10);
            }
        }
        QCOMPARE(list.made, 20);
        QCOMPARE(list.model.rowAt<PricedRow>(19)->price, 190);
        QVERIFY(!list.model.rowAt<PricedRow>(20));
        // The type asked for has to be the type the rows were made as; another gives null, as does
        // a row not yet shown.
        QVERIFY(!list.model.rowAt<QString>(0));

        list.model.load_next_batch();
        QCOMPARE(list.made, 40);
        QVERIFY(list.model.removeRecord(5));
        QCOMPARE(list.model.rowAt<PricedRow>(5)->name, QStringLiteral("product 6"));
        QCOMPARE(list.model.recordAt(5)->at("fields").at("price").get<int>(), 60);
        // Back to the first batch: its rows stay made, the others are let go and made again when shown.
        list.model.rewind();
        QCOMPARE(list.model.rowCount(), 20);
        QCOMPARE(list.made, 40);
        list.model.load_next_batch();
        list.model.load_next_batch();
        QCOMPARE(list.model.rowCount(), 44);
        // The rewind kept the first 20 of 39 rows, now products 0 to 4 and 6 to 20. The two
        // batches after it make 20 and 4 rows again, so 40 becomes 64; 44 records are left since
        // product 5 was removed.
        QCOMPARE(list.made, 64);
        QCOMPARE(list.model.rowAt<PricedRow>(43)->name, QStringLiteral("product 44"));
    }

    // Rows that are not records (a summary per customer) are made by the list's own maker.
    void rowsWithoutRecordsAreMadeAsTheyAreShown()
    {
        TypedList list(20);
        QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int name = list.model.roleNames().key("name");
        std::vector<int> asked;
        // The model keeps this function and calls it again for later batches, so what it captures
        // by reference has to last until then. The entry is the row's number in the whole list,
        // not within its batch.
        list.model.setRows(25, [&asked](std::size_t entry) {
            asked.push_back(static_cast<int>(entry));
            return PricedRow { QStringLiteral("customer %1").arg(entry), 0 };
        });
        QCOMPARE(list.model.totalCount(), 25);
        QCOMPARE(asked.size(), std::size_t(20));
        QCOMPARE(list.model.data(list.model.index(19), name).toString(), QStringLiteral("customer 19"));
        QVERIFY(!list.model.recordAt(0));
        list.model.load_next_batch();
        QCOMPARE(asked.size(), std::size_t(25));
        QCOMPARE(asked.back(), 24);
        // The maker given when the model was built is not called for rows set this way.
        QCOMPARE(list.made, 0);
        list.model.reset();
        QCOMPARE(list.model.totalCount(), 0);
    }
};

// A core application is enough here, since the model, its tester and the signal spy need no window
// system.
QTEST_GUILESS_MAIN(RecordListTest)
#include "tst_recordlist.moc"
