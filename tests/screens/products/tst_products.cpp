/*
 * Exercises the products controller without drawing a page. A test builds a rig, either on the
 * sandbox process or on a fake backend it answers by hand, usually loads the cache or not, starts
 * the screen and then calls the controller as the page would. Sandbox answers arrive in real time
 * and are awaited through signal spies, while fades, time limits and scene changes pass when the
 * test advances the rig's clock. The sandbox process is shared by the class and reset before each
 * test function and data row. The picture tests need no rig and feed a picture item from a fake
 * download service.
 */
#include "fakedownloadservice.h"
#include "labeltext.h"
#include "productlisttexts.h"
#include "productpicture.h"
#include "productsrig.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "testpictures.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QThreadPool>

namespace {

using Texts = ProductListTexts::DeleteDialogTexts;
using State = ProductListTexts::DeleteDialogState;

struct SandboxRig : ProductsRig {
    // Stops at the sign-in: loading the cache and starting the screen stay separate calls, so a
    // test decides whether the cache is full when start() makes its choice.
    SandboxRig(const SandboxProcess &sandbox, const DemoMerchant &merchant)
        : ProductsRig(sandbox.settings())
    {
        signIn(merchant);
    }
};

// A failed QCOMPARE returns from this helper, not from the test that called it: the failure is
// recorded and the test goes on with its next line.
void compareDialog(const ProductDeleteDialog &dialog, State state, bool hasFailed)
{
    const Texts texts = ProductListTexts::deleteDialog(state, hasFailed);
    // Title and body are expected in the form LabelText gives them, while the button text is
    // compared as it stands.
    QCOMPARE(dialog.title(), LabelText::forLabel(texts.title));
    QCOMPARE(dialog.body(), LabelText::forLabel(texts.body));
    QCOMPARE(dialog.confirmText(), texts.confirmButton);
    QCOMPARE(dialog.buttonsEnabled(), texts.buttonsEnabled);
}

// The spy is attached here, so call this after confirm() and before the event loop runs again; a
// deleteEnded emitted earlier would be missed and the wait would run its full 15 seconds.
bool waitForOutcome(ProductsRig &rig)
{
    QSignalSpy ended(&*rig.screen->deleteDialog(), &ProductDeleteDialog::deleteEnded);
    return ended.wait(15000);
}

QByteArray pngOf(QSize size) { return TestPictures::encoded("PNG", Qt::darkCyan, size); }

// Ids count from 1, so row n of a fresh list holds id n + 1; the name is the same throughout and
// tells no rows apart.
QJsonObject productsAnswer(int count)
{
    QJsonArray products;
    for (int i = 0; i < count; ++i)
        products.append(QJsonObject { { "id", i + 1 }, { "fields", QJsonObject { { "product_name", "منتج" } } } });
    return { { "route", "products-get" }, { "success", true }, { "products", products } };
}

} // namespace

// The products list driven through its controller: the choice between the cache and a request,
// the batches, the focus, the delete flows against the sandbox, the pictures and the back request.
class ProductsTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can take a running
    // sandbox for granted.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // Qt Test calls this before each data row too. The rows that delete a whole catalogue rely on
    // it: the second one must again find the products the first one deleted.
    void init()
    {
        m_sandbox.clearFaults();
        m_sandbox.restoreDemoData();
        m_sandbox.clearRequests();
    }

    // The fetches column stands for several expectations: loading right after start(), the status
    // line, and one products request instead of none.
    void theCacheIsShownOrTheProductsAreFetched_data()
    {
        QTest::addColumn<bool>("cacheLoaded");
        QTest::addColumn<bool>("phones");
        QTest::addColumn<bool>("fetches");
        QTest::addColumn<int>("rows");
        QTest::newRow("a loaded catalogue is shown at once") << true << true << false << 8;
        QTest::newRow("no cache yet") << false << true << true << 8;
        // A valid cache without products may predate the first product.
        QTest::newRow("a valid but empty cache") << true << false << true << 0;
    }
    void theCacheIsShownOrTheProductsAreFetched()
    {
        QFETCH(bool, cacheLoaded);
        QFETCH(bool, phones);
        QFETCH(bool, fetches);
        QFETCH(int, rows);
        // The merchant decides two results: the phone shop has products in the demo data, the
        // network store has none and must report isNetworks().
        SandboxRig rig(m_sandbox, phones ? DemoMerchants::PHONE_SHOP : DemoMerchants::NETWORK);
        if (cacheLoaded)
            QVERIFY(rig.loadStore());
        // Loading the cache asks for the products as well, so the log is emptied here to leave
        // what start() itself sends.
        m_sandbox.clearRequests();
        // Attached before start(), so the answer cannot slip by between the request and the wait.
        QSignalSpy fetched(rig.api.get(), &ApiManager::stores_fetched);
        rig.start();
        // Listens to the model's signals and checks its consistency at each change, so a wrong
        // insert, remove or reset fails the test even where the final row count is right. It can
        // be made only now, since start() creates the screen.
        QAbstractItemModelTester tester(rig.screen->products(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // No event loop has run since start(), so an answer cannot have been handled yet and
        // loading() still shows the choice start() made.
        QCOMPARE(rig.screen->loading(), fetches);
        QCOMPARE(rig.screen->status()->text(), fetches ? ProductListTexts::loadingLine() : QString());
        if (fetches)
            QVERIFY(fetched.wait(5000));
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), fetches ? 1 : 0);
        QVERIFY(!rig.screen->loading());
        QVERIFY(rig.screen->status()->text().isEmpty());
        QCOMPARE(rig.rows(), rows);
        QCOMPARE(rig.screen->emptyState(), rows == 0);
        QCOMPARE(rig.screen->isNetworks(), !phones);
    }

    // Only a failure while loading ends the loading; a later one leaves the list as it is.
    void aFailedLoadShowsTheEmptyStateOnlyWhileLoading()
    {
        SandboxRig rig(m_sandbox, DemoMerchants::PHONE_SHOP);
        // The fault is spent after one request: the first load fails and the reload further down
        // gets the real catalogue.
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } });
        QSignalSpy updated(rig.api.get(), &ApiManager::global_data_updated);
        rig.start();
        // The failed load is awaited through global_data_updated; the successful one below through
        // stores_fetched.
        QVERIFY(updated.wait(5000));
        QVERIFY(!rig.screen->loading());
        QVERIFY(rig.screen->emptyState());

        QSignalSpy fetched(rig.api.get(), &ApiManager::stores_fetched);
        rig.api->fetch_all_data_to_cache(true);
        QVERIFY(fetched.wait(5000));
        QCOMPARE(rig.rows(), 8);
        QVERIFY(!rig.screen->emptyState());
        // Armed again because the first fault is used up. The list is filled and no longer
        // loading, so this failure must leave its 8 rows and keep the empty state hidden.
        m_sandbox.fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } });
        rig.api->fetch_all_data_to_cache(true);
        QVERIFY(updated.wait(5000));
        QCOMPARE(rig.rows(), 8);
        QVERIFY(!rig.screen->emptyState());
    }

    void batchesAreBuiltAsTheListNearsItsEnd()
    {
        // The fake backend lets the test choose the size of the catalogue: 45 products make two
        // full batches of 20 and a last one of 5.
        ProductsRigOf<ServiceRig> rig(ServiceRig::FakeBackend {});
        rig.signIn("777123456", "s-1", "phones");
        rig.start();
        QAbstractItemModelTester tester(rig.screen->products(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.main->respond(0, 200, QJsonDocument(productsAnswer(45)).toJson(QJsonDocument::Compact));
        QCOMPARE(rig.rows(), 20);

        // A list 2000 pixels long in a page of 800: the next batch comes 200 pixels before the end.
        rig.screen->scrolled(999, 2000, 800);
        // At 999 the page ends at 1799, which leaves 201 pixels below it, one too many for a new
        // batch; at 1000 it leaves exactly 200 and the batch comes.
        QCOMPARE(rig.rows(), 20);
        rig.screen->scrolled(1000, 2000, 800);
        QCOMPARE(rig.rows(), 40);
        // The page would end at 4100, past the end of the list. A negative distance counts as near
        // too, and the batch holds just the 5 products that are left.
        rig.screen->scrolled(3300, 4000, 800);
        QCOMPARE(rig.rows(), 45);
        // With all 45 built, reaching the end again must add nothing.
        rig.screen->scrolled(4000, 4000, 800);
        QCOMPARE(rig.rows(), 45);
        QVERIFY(!rig.screen->products()->hasMore());

        // A new answer starts again from the first batch and drops the focus.
        rig.screen->pressCard(30, 5, 5);
        rig.screen->releaseCard(30, 5, 5);
        QCOMPARE(rig.screen->focusedRow(), 30);
        rig.api->fetch_all_data_to_cache(true);
        rig.main->respond(0, 200, QJsonDocument(productsAnswer(45)).toJson(QJsonDocument::Compact));
        QCOMPARE(rig.rows(), 20);
        // Row 30 does not exist among the 20 rows of the new first batch, so a focus kept across
        // the answer would point outside the list.
        QCOMPARE(rig.screen->focusedRow(), -1);
    }

    // Each role reads the row its record made once; it gives what the card of the record gives.
    void eachRoleShowsTheCardOfItsRecord_data()
    {
        // The records are raw JSON text, so key case, nulls, fractions and ids written as text
        // reach the client's own parsing unchanged.
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("data under fields, a picture in an array")
            << QByteArray("{\"id\": 7, \"fields\": {\"Product_Name\": \"هاتف <b>\", \"price\": \"500\", "
                          "\"currency\": \"ر.س\", \"description\": \"جديد\", "
                          "\"image_url\": \"[\\\"https://example.com/a.png\\\"]\"}}");
        QTest::newRow("flat, an id as text") << QByteArray(
            "{\"ID\": \"12\", \"brand_model\": \"X\", \"card_praice\": 30, \"condition\": \"ممتاز\", \"year\": 2020}");
        QTest::newRow("an id that is no number, no title")
            << QByteArray("{\"id\": \"x\", \"fields\": {\"year\": 2020}}");
        QTest::newRow("no id, a price that names its unit")
            << QByteArray("{\"fields\": {\"price\": \"20 ريال\", \"image_url\": \" https://example.com/b.png \"}}");
        QTest::newRow("null and fractional values") << QByteArray(
            "{\"id\": 1.5, \"fields\": {\"phone_model\": null, \"card_name\": \"كرت\", \"price\": null}}");
    }
    void eachRoleShowsTheCardOfItsRecord()
    {
        QFETCH(QByteArray, record);
        ProductsRigOf<ServiceRig> rig(ServiceRig::FakeBackend {});
        rig.signIn("777123456", "s-1", "phones");
        rig.start();
        QAbstractItemModelTester tester(rig.screen->products(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The same record is sent twice, so the roles are read at a second row as well, and two
        // products with equal ids must stay two rows.
        rig.main->respond(0,
            200,
            "{\"route\": \"products-get\", \"success\": true, \"products\": [" + record + ", " + record + "]}");
        QCOMPARE(rig.rows(), 2);

        // The expected values come from ProductCard itself, run on a separate parse of the record.
        // The test therefore proves that model and card agree, not what the texts should say.
        const nlohmann::ordered_json parsedRecord = nlohmann::ordered_json::parse(record.toStdString());
        const std::optional<ProductCard> card = ProductCard::fromRecord(parsedRecord);
        // A record that makes no card is compared with a default card: isCard is false and the
        // other roles must still give that card's values.
        const ProductCard shown = card.value_or(ProductCard {});
        const QVariantMap expected {
            { "isCard", card.has_value() },
            { "title", LabelText::forLabel(shown.title) },
            { "price", LabelText::forLabel(shown.price) },
            { "details", LabelText::forLabel(shown.details) },
            { "imageUrl", shown.imageUrl },
            { "canDelete", ProductCard::productIdOf(parsedRecord).has_value() },
        };
        RecordListModel *products = rig.screen->products();
        // Equal counts make a role added to the model fail here until it gets an expected value
        // above.
        QCOMPARE(products->roleNames().size(), expected.size());
        for (int row = 0; row < 2; ++row) {
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                // The role number is looked up by its name, the way a page addresses it, so the
                // numbers may change freely.
                const QVariant value
                    = products->data(products->index(row), products->roleNames().key(it.key().toUtf8()));
                QCOMPARE(value, it.value());
            }
        }
    }

    void aTapFocusesAndADragDoesNot()
    {
        SandboxRig rig(m_sandbox, DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        rig.start();
        // Press and release are separate calls; what happens depends on the distance between the
        // two points.
        const auto tap = [&rig](int row, QPointF from, QPointF to) {
            rig.screen->pressCard(row, from.x(), from.y());
            rig.screen->releaseCard(row, to.x(), to.y());
        };
        // Nine pixels of movement still count as a tap.
        tap(1, { 100, 100 }, { 109, 100 });
        QCOMPARE(rig.screen->focusedRow(), 1);
        tap(2, { 100, 300 }, { 100, 300 });
        QCOMPARE(rig.screen->focusedRow(), 2);
        // Ten pixels is a scroll.
        tap(3, { 100, 400 }, { 100, 410 });
        QCOMPARE(rig.screen->focusedRow(), 2);
        // Moves 4 pixels across and 3 up, 5 in a straight line, so it is a tap, and a tap on the
        // row that already has the focus takes it away.
        tap(2, { 100, 300 }, { 96, 297 });
        QCOMPARE(rig.screen->focusedRow(), -1);
        tap(2, { 100, 300 }, { 100, 300 });
        rig.screen->pressBackground();
        QCOMPARE(rig.screen->focusedRow(), -1);

        // The focus is set first so that the next check shows askAssistant() dropping it; the
        // delete part below does the same.
        tap(0, { 10, 10 }, { 10, 10 });
        rig.screen->askAssistant(0);
        QCOMPARE(rig.screen->focusedRow(), -1);
        QVERIFY(rig.assistant.open);
        QCOMPARE(rig.assistant.context, AssistantEntry::PRODUCT_DATABASE);
        const auto card = ProductCard::fromRecord(*rig.screen->products()->recordAt(0));
        // Both sides are compared as dumped JSON, which covers the whole product handed to the
        // assistant in one check.
        QCOMPARE(rig.assistant.extra.dump(), card->assistantProduct.dump());
        rig.assistant.close_chat();

        tap(0, { 10, 10 }, { 10, 10 });
        rig.screen->askDelete(0);
        QCOMPARE(rig.screen->focusedRow(), -1);
        QVERIFY(rig.screen->deleteDialog()->shown());
    }

    void aNetworksStoreOffersNoAssistantAndNoPictures()
    {
        ProductsRigOf<ServiceRig> rig(ServiceRig::FakeBackend {});
        // The sector given at sign-in is what makes this a networks store; the client is otherwise
        // set up like the phone shops of the other tests.
        rig.signIn("777000111", "s-2", QStringLiteral("شبكات"));
        rig.start();
        QJsonObject answer = productsAnswer(1);
        // Replaces the product list and keeps the route and the success flag, so the answer is
        // still taken as a products answer. The product carries a picture address on purpose.
        answer["products"] = QJsonArray {
            QJsonObject { { "id", 7 }, { "card_name", "باقة" }, { "image_url", "http://files.test/a.png" } }
        };
        rig.main->respond(0, 200, QJsonDocument(answer).toJson(QJsonDocument::Compact));
        QVERIFY(rig.screen->isNetworks());
        QCOMPARE(rig.screen->deleteText(), ProductListTexts::networksDeleteAction());
        const int imageRole = rig.screen->products()->roleNames().key("imageUrl");
        // The role is empty although the record has an address, so a card of this store has
        // nothing to fetch.
        QCOMPARE(rig.screen->products()->data(rig.screen->products()->index(0), imageRole).toString(), QString());
        rig.screen->askAssistant(0);
        QVERIFY(!rig.assistant.open);
    }

    // The card fades out, then the reloaded catalogue replaces the list; when the reload fails the
    // card alone leaves. The last product leaves one empty-state card.
    void deletingEveryProductEndsInTheEmptyState_data()
    {
        QTest::addColumn<bool>("reloadFails");
        QTest::newRow("the catalogue is reloaded") << false;
        QTest::newRow("the reload fails") << true;
    }
    void deletingEveryProductEndsInTheEmptyState()
    {
        QFETCH(bool, reloadFails);
        SandboxRig rig(m_sandbox, DemoMerchants::FURNITURE_SHOP);
        QVERIFY(rig.loadStore());
        rig.start();
        QAbstractItemModelTester tester(rig.screen->products(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ProductDeleteDialog &dialog = *rig.screen->deleteDialog();
        QSignalSpy empties(rig.screen.get(), &ProductsController::listChanged);
        const int products = rig.rows();
        QCOMPARE(products, 4);
        for (int left = products; left > 0; --left) {
            // Row 1 goes while there is more than one product, then row 0: four products are
            // deleted at rows 1, 1, 1 and 0. That leaves a card above the deleted one each time
            // but the last.
            const int row = left > 1 ? 1 : 0;
            // Read before the delete, because afterwards the same row number belongs to another
            // product.
            const qint64 id = *rig.productIdAt(row);
            rig.screen->askDelete(row);
            QVERIFY(dialog.shown());
            compareDialog(dialog, State::Confirming, false);
            // The fault names the products request, so the delete itself succeeds and the reload
            // that follows it fails. It covers one request and is armed anew for each product.
            if (reloadFails)
                m_sandbox.fault({ { "target", "products-get" }, { "status", 500 }, { "times", 1 } });
            dialog.confirm();
            // confirm() switches to waiting within the call, before an answer can arrive.
            QVERIFY(dialog.waiting());
            compareDialog(dialog, State::Deleting, false);
            QVERIFY(waitForOutcome(rig));
            QVERIFY(!dialog.shown());
            // A successful delete asks the page to hide the dialog without its closing animation;
            // a dialog closed by the merchant does not.
            QVERIFY(dialog.closesAtOnce());
            // The card fades over the old list, whatever the reload brought meanwhile.
            QCOMPARE(rig.screen->leavingRow(), row);
            // The row count and the id at the row show that the old list is still in place, though
            // the delete has already ended.
            QCOMPARE(rig.rows(), left);
            QCOMPARE(*rig.productIdAt(row), id);
            // The row leaves the model when the fade's time is up on the rig's clock, so no real
            // waiting is needed here.
            rig.clock.advance(ProductsController::CARD_FADE_MS);
            QCOMPARE(rig.screen->leavingRow(), -1);
            QCOMPARE(rig.rows(), left - 1);
            for (int other = 0; other < rig.rows(); ++other)
                QVERIFY(*rig.productIdAt(other) != id);
            // The last logged delete must carry the id read before the dialog opened, which ties
            // the request to the product and not to its row.
            QCOMPARE(
                m_sandbox.requestsFor(QStringLiteral("product-delete")).constLast().value("product_id").toInteger(),
                id);
            QCOMPARE(rig.screen->emptyState(), left == 1);
        }
        QVERIFY(rig.screen->emptyState());
        // The total also counts products not yet built into rows, so zero means that none is
        // waiting in a later batch.
        QCOMPARE(rig.screen->products()->totalCount(), 0);
    }

    // A product deleted on another device is refused; the retry asks again for the same one.
    void aRefusedDeleteOffersTheRetryWithTheSameProduct()
    {
        SandboxRig rig(m_sandbox, DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        rig.start();
        // Taken from the first client's list, which goes on showing the product after the other
        // device has deleted it.
        const qint64 id = *rig.productIdAt(2);
        // A second client signed in as the same merchant on the same sandbox. Its screen is never
        // started; only its api is used.
        SandboxRig otherDevice(m_sandbox, DemoMerchants::PHONE_SHOP);
        QSignalSpy deletedElsewhere(otherDevice.api.get(), &ApiManager::product_action_finished);
        otherDevice.api->delete_product(id);
        // The first client may ask only after this delete is done, otherwise its own request could
        // win and succeed.
        QVERIFY(deletedElsewhere.wait(5000));

        ProductDeleteDialog &dialog = *rig.screen->deleteDialog();
        rig.screen->askDelete(2);
        dialog.confirm();
        QVERIFY(waitForOutcome(rig));
        QVERIFY(dialog.shown());
        compareDialog(dialog, State::Failed, true);
        // A refused delete changes no rows, so the product stays listed although the store no
        // longer has it.
        QCOMPARE(rig.rows(), 8);
        // In the failed state the same confirm() is the retry.
        dialog.confirm();
        // Waiting again, the title still says the first attempt failed.
        compareDialog(dialog, State::Deleting, true);
        QVERIFY(waitForOutcome(rig));
        compareDialog(dialog, State::Failed, true);
        const auto deletes = m_sandbox.requestsFor(QStringLiteral("product-delete"));
        // Three deletes are logged: index 0 is the other device's, 1 the first attempt and 2 the
        // retry, so the ids are checked at 1 and 2.
        QCOMPARE(deletes.size(), 3);
        QCOMPARE(deletes.at(1).value("product_id").toInteger(), id);
        QCOMPARE(deletes.at(2).value("product_id").toInteger(), id);
        dialog.close();
        QVERIFY(!dialog.shown());
        QVERIFY(!dialog.closesAtOnce());
    }

    // A delete that ends without an answer fails, and the retry then deletes the product.
    void aDeleteWithoutAnAnswerFailsAndTheRetryDeletes_data()
    {
        // A row names just the kind of failure; the test adds the target and the limit of one
        // request.
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("HTTP error") << QJsonObject { { "status", 503 } };
        QTest::newRow("malformed answer") << QJsonObject { { "malformed", true } };
        QTest::newRow("no answer within the time limit") << QJsonObject { { "no_answer", true } };
    }
    void aDeleteWithoutAnAnswerFailsAndTheRetryDeletes()
    {
        QFETCH(QJsonObject, fault);
        SandboxRig rig(m_sandbox, DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        rig.start();
        ProductDeleteDialog &dialog = *rig.screen->deleteDialog();
        const qint64 id = *rig.productIdAt(0);
        fault["target"] = "product-delete";
        fault["times"] = 1;
        m_sandbox.fault(fault);
        const QString route = QStringLiteral("product-delete");
        const qsizetype deletesBefore = m_sandbox.requestsFor(route).size();
        // Attached before confirm() because the timeout may be reported while the clock is being
        // advanced, before waitForOutcome() could attach its own spy.
        QSignalSpy ended(&*rig.screen->deleteDialog(), &ProductDeleteDialog::deleteEnded);
        rig.screen->askDelete(0);
        dialog.confirm();
        if (fault.value("no_answer").toBool()) {
            // The clock moves only after the sandbox has logged the request, so the time limit
            // runs out on a delete that was really sent.
            QTRY_VERIFY(m_sandbox.requestsFor(route).size() > deletesBefore);
            rig.clock.advance(rig.api->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000);
        }
        // The signal may already be in the spy here, so the check is for any entry; ended.wait()
        // would look for a further one.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 15000);
        compareDialog(dialog, State::Failed, true);
        QCOMPARE(rig.rows(), 8);

        // The fault was for one request and is used up, so this second attempt reaches the sandbox
        // normally and succeeds.
        dialog.confirm();
        QVERIFY(waitForOutcome(rig));
        QVERIFY(!dialog.shown());
        rig.clock.advance(ProductsController::CARD_FADE_MS);
        // One row fewer once the fade is over; the failed attempt before had left all 8.
        QCOMPARE(rig.rows(), 7);
        const auto deletes = m_sandbox.requestsFor(QStringLiteral("product-delete"));
        QCOMPARE(deletes.constLast().value("product_id").toInteger(), id);
    }

    // A request the client never reports on still ends the wait, at twice the time limit and a margin.
    void aDeleteThatIsNeverReportedEndsTheWait()
    {
        ProductsRigOf<ServiceRig> rig(ServiceRig::FakeBackend {});
        rig.signIn("777123456", "s-1", "phones");
        rig.start();
        rig.main->respond(0, 200, QJsonDocument(productsAnswer(3)).toJson(QJsonDocument::Compact));
        ProductDeleteDialog &dialog = *rig.screen->deleteDialog();
        rig.screen->askDelete(0);
        dialog.confirm();
        // Seconds become milliseconds here: a limit of 30 seconds, for example, would give 2 * 30
        // * 1000 + 5000 = 65000.
        const int limitMs = 2 * rig.api->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000 + 5000;
        // One millisecond short of the limit the dialog must still wait; the next advance lands
        // exactly on it.
        rig.clock.advance(limitMs - 1);
        QVERIFY(dialog.waiting());
        rig.clock.advance(1);
        compareDialog(dialog, State::Failed, true);
        // The answer that comes after all changes nothing.
        rig.main->respond(0, 200, R"({"route":"product-delete","success":true})");
        QVERIFY(dialog.shown());
        compareDialog(dialog, State::Failed, true);
    }

    void theBackRequestClosesOneThingAtATime()
    {
        // Both layers are tried in turn, the assistant and then the delete dialog; only with
        // neither open does a back request leave the screen.
        SandboxRig rig(m_sandbox, DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        rig.start();
        rig.screen->askAssistant(0);
        QVERIFY(rig.assistant.open);
        rig.transition.deliver_back_request();
        QVERIFY(!rig.assistant.open);
        // Far longer than a scene change takes, so a departure started by mistake along with the
        // closing would show up in the scenes.
        rig.clock.advance(10000);
        QVERIFY(rig.scenes.isEmpty());

        rig.screen->askDelete(0);
        rig.transition.deliver_back_request();
        QVERIFY(!rig.screen->deleteDialog()->shown());
        rig.clock.advance(10000);
        QVERIFY(rig.scenes.isEmpty());

        // Two requests in a row must lead to one scene change; the single entry compared at the
        // end proves it.
        rig.transition.deliver_back_request();
        rig.transition.deliver_back_request();
        // The change comes when the fade and a further 500 milliseconds have passed; one
        // millisecond earlier no scene may be recorded.
        rig.clock.advance(SceneTransition::FADE_MS + 500 - 1);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { QString::fromLatin1(ScreenRegistry::DASHBOARD) });
    }

    void theEmptyStateLeadsToTheAddForm()
    {
        SandboxRig rig(m_sandbox, DemoMerchants::NETWORK);
        rig.start();
        // Attaching after start() is early enough, since the answer is handled in the event loop
        // and that first runs in the wait below.
        QSignalSpy fetched(rig.api.get(), &ApiManager::stores_fetched);
        QVERIFY(fetched.wait(5000));
        QVERIFY(rig.screen->emptyState());
        // Called twice like a double tap; the form must still be opened once.
        rig.screen->_on_add_product_action();
        rig.screen->_on_add_product_action();
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes, QStringList { QString::fromLatin1(ScreenRegistry::ADD_PRODUCT) });
    }

    void aHalfSetUpScreenStaysInert()
    {
        // This controller gets no services, no view size and no data. Each call below has to
        // return quietly, and closeTopLayer() must say that nothing was open.
        ProductsController screen;
        screen.start();
        screen.scrolled(0, 0, 0);
        screen.askDelete(0);
        screen.askAssistant(0);
        screen.deleteDialog()->confirm();
        QVERIFY(!screen.closeTopLayer());
        screen.leaveOnBack();
        QVERIFY(!screen.loading());
    }

    // The card's picture: only http and https, a size cap, status 200 and a picture that decodes.
    void aPictureIsFetchedByItsCard_data()
    {
        QTest::addColumn<QString>("url");
        // Holds a DownloadReply::Outcome as a number; -1 means that no request may be sent at all,
        // and the test ends after checking that.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");
        // Not square on purpose, so that the square result can only come from the item's own
        // fitting.
        const QByteArray png = pngOf({ 300, 120 });
        const int success = static_cast<int>(DownloadReply::Outcome::Success);
        QTest::newRow("a picture") << "https://files.test/p.png" << success << 200 << png << true;
        // The body is a valid picture, so the status alone must keep it from being shown.
        QTest::newRow("not found") << "https://files.test/p.png" << success << 404 << png << false;
        QTest::newRow("too large") << "http://files.test/p.png" << static_cast<int>(DownloadReply::Outcome::TooLarge)
                                   << 200 << QByteArray() << false;
        QTest::newRow("not a picture") << "https://files.test/p.png" << success << 200 << QByteArray("<html>") << false;
        QTest::newRow("a local file") << "file:///etc/passwd" << -1 << 0 << QByteArray() << false;
        QTest::newRow("no address") << "" << -1 << 0 << QByteArray() << false;
    }
    void aPictureIsFetchedByItsCard()
    {
        QFETCH(QString, url);
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        FakeDownloadService downloads;
        ProductPicture picture;
        // Plays the part of the QML engine, which calls classBegin() before it sets the properties
        // and componentComplete() after them.
        picture.classBegin();
        picture.setDownloads(&downloads);
        picture.setUrl(url);
        picture.setSide(136);
        picture.componentComplete();
        QCOMPARE(downloads.requests.size(), outcome < 0 ? 0 : 1);
        if (outcome < 0)
            return;
        // The size cap and the accepted type travel with the request, so the download service can
        // apply them.
        QCOMPARE(downloads.requests.constFirst().maxBytes, ProductPicture::MAX_PICTURE_BYTES);
        QCOMPARE(downloads.requests.constFirst().accept, QByteArray("image/*"));
        QSignalSpy changed(&picture, &ProductPicture::imageChanged);
        QVERIFY(downloads.respond(static_cast<DownloadReply::Outcome>(outcome), status, body));
        if (shown) {
            QVERIFY(changed.wait(5000));
            // A 300 by 120 picture ends up as 136 by 136, the side set above.
            QCOMPARE(picture.image().size(), QSize(136, 136));
        } else {
            // A rejected picture sends no signal to wait for. Letting the thread pool finish and
            // then handling posted events gives a late result its chance to arrive, so an empty
            // spy means something.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            QVERIFY(changed.isEmpty());
            QVERIFY(!picture.loaded());
        }
    }

    // A card that goes cancels its request; a new address drops what the old one would bring.
    void aDroppedCardCancelsItsFetch()
    {
        FakeDownloadService downloads;
        auto picture = std::make_unique<ProductPicture>();
        picture->setDownloads(&downloads);
        picture->setUrl(QStringLiteral("https://files.test/a.png"));
        picture->setSide(100);
        picture->componentComplete();
        QCOMPARE(downloads.pending(), 1);
        picture->setUrl(QStringLiteral("https://files.test/b.png"));
        // Still one pending but two requested in total: the first was cancelled when the address
        // changed, and the second took its place.
        QCOMPARE(downloads.pending(), 1);
        QCOMPARE(downloads.requests.size(), 2);
        // Destroying the item has to cancel the request, or the answer would come for a card that
        // is gone.
        picture.reset();
        QCOMPARE(downloads.pending(), 0);
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code is included right
// after; without that include the program would not link.
QTEST_MAIN(ProductsTest)
#include "tst_products.moc"
