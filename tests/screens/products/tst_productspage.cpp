/*
 * Loads the real products page offscreen and checks both what its items show and what the
 * controller behind them holds. A test makes a rig, normally fills its cache, and only then builds
 * the page, which brings its own controller, found by object name. Clicks, typing and accessible
 * presses go in through the page. Pictures, layout and animations run in real time and are polled
 * for, while the controller's fade and the scene changes wait for the rig's clock. The demo data
 * is restored before each test function and data row.
 */
#include "appscreens.h"
#include "fakedownloadservice.h"
#include "labeltext.h"
#include "pageharness.h"
#include "productrow.h"
#include "productsrig.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QSignalSpy>

namespace {

// Worked out during static initialisation, before main() creates the application, so looking up
// the page must not depend on a running application.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::PRODUCTS).toString();

// A merchant signed in, its store loaded as the dashboard leaves it, and the assistant overlay
// above the screen.
struct MerchantRig : ServiceRig {
    // Makes no controller, unlike the rig of the controller tests, because the page creates one
    // itself.
    MerchantRig(const DeploymentSettings &settings, const DemoMerchant &merchant)
        : ServiceRig(settings)
    {
        signIn(merchant);
        transition.setOverlay(&assistant);
    }

    // False when the signal does not come within 5 seconds or reports a failure. The wait stands
    // first in the condition, so the spy is not read while it is empty.
    bool loadStore()
    {
        QSignalSpy loaded(api.get(), &ApiManager::global_data_updated);
        api->fetch_all_data_to_cache(true);
        return loaded.wait(5000) && loaded.constFirst().constFirst().toBool();
    }
};

// The row at the top of a list view and how far the view is scrolled into it.
QPair<int, qreal> topRowOf(QQuickItem *list)
{
    // Both calls below work in the list's content coordinates, where the visible top edge lies at
    // contentY.
    const qreal top = list->property("contentY").toReal();
    // Stays -1 when no item lies at that point, for example when the top edge falls in a gap
    // between two cards.
    int row = -1;
    // Called by name because the list view's C++ class is not part of Qt's public interface.
    QMetaObject::invokeMethod(list,
        "indexAt",
        Q_RETURN_ARG(int, row),
        Q_ARG(qreal, list->width() / 2),
        Q_ARG(qreal, top));
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    // With contentY at 500 and the item at 480 the view is 20 pixels into the row. Without an item
    // the offset is -1.
    return { row, item ? top - item->y() : -1 };
}

QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

} // namespace

// The products list drawn offscreen against the sandbox, at a small and a large phone. It keeps
// what the merchant sees in the build folder for a person to look at.
class ProductsPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // No faults are set and no requests are counted in this class, so restoring the data is all
    // the reset it needs.
    void init() { m_sandbox.restoreDemoData(); }

    void theCataloguePicturesFocusAndDeleteDialog_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("large phone") << QSize(412, 915);
    }
    void theCataloguePicturesFocusAndDeleteDialog()
    {
        QFETCH(QSize, size);
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        QVERIFY(page.page());
        auto *controller = page.find<ProductsController>("productsController");
        QVERIFY(controller);
        // The cards are created by the list view in its own time, so the first one is polled for.
        QTRY_VERIFY(page.find("productCard0"));
        // The picture has to be downloaded and decoded before it shows, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(page.find("productPicture")->isVisible(), 10000);
        page.screenshot(QStringLiteral("products_list_") + sizeName(size));
        VERIFY_ACCESSIBLE(page);
        // Each card's buttons and picture say which product they belong to.
        const QString title = page.find("productTitle")->property("text").toString();
        for (const char *button : { "assistantButton0", "deleteButton0" }) {
            const QString name = page.accessibleName(QLatin1String(button));
            // The name ends with an Arabic comma and the title. The label's text may carry
            // direction marks, which the accessible name leaves out, so they are taken off before
            // comparing.
            QVERIFY2(name.endsWith(QStringLiteral("، ") + LabelText::withoutDirectionMarks(title)), qPrintable(name));
        }
        QCOMPARE(page.accessibleName("deleteButton0"),
            QStringLiteral("%1، %2").arg(controller->deleteText(), LabelText::withoutDirectionMarks(title)));
        QVERIFY(page.reaches("pictureBox"));
        QCOMPARE(page.accessibleName("pictureBox"), QStringLiteral("صورة ") + LabelText::withoutDirectionMarks(title));

        QVERIFY(page.click("productTitle"));
        QCOMPARE(controller->focusedRow(), 0);
        // The focus is set at once in the controller, while the scale is polled until it has grown
        // to 1.06.
        QTRY_COMPARE(page.find("cardBody")->scale(), 1.06);
        page.screenshot(QStringLiteral("products_focused_") + sizeName(size));
        // The focused card grows at most into its side margins: inside the window at every size.
        for (const QSize &look : PageHarness::LOOK_SIZES) {
            page.window()->resize(look);
            QVERIFY(page.settle());
            const QQuickItem *body = page.find("cardBody");
            // Mapping to the scene includes the scale: a body 300 wide is measured as the 318
            // pixels it covers on screen.
            const QRectF drawn = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
            // Half a pixel is allowed on either side for rounding.
            QVERIFY2(drawn.left() >= -0.5 && drawn.right() <= look.width() + 0.5,
                qPrintable(QStringLiteral("the focused card spans %1 to %2 at %3")
                               .arg(drawn.left())
                               .arg(drawn.right())
                               .arg(sizeName(look))));
            page.screenshot(QStringLiteral("products_focused_") + sizeName(look));
        }
        // Back to the size of this data row, which the clicks and the screenshot names below rely
        // on.
        page.window()->resize(size);
        QVERIFY(page.settle());
        // A press in the gap between two cards is a press on the background.
        const QQuickItem *second = page.find("productCard1");
        // A negative y in the second card's coordinates lies above it; half the separation, say 8
        // of 16 pixels, hits the middle of the gap.
        const QPointF gap
            = second->mapToScene(QPointF(second->width() / 2, -controller->metrics()->SEPARATION() / 2.0));
        QTest::mouseClick(page.window(), Qt::LeftButton, {}, gap.toPoint());
        QCOMPARE(controller->focusedRow(), -1);
        // Focused once more so that the press on the delete button can be seen to drop the focus.
        QVERIFY(page.click("productTitle"));
        QCOMPARE(controller->focusedRow(), 0);

        QVERIFY(page.pressAccessibly("deleteButton0"));
        QCOMPARE(controller->focusedRow(), -1);
        QVERIFY(controller->deleteDialog()->shown());
        // Opacity and scale are both awaited, so that the screenshot shows the open dialog and not
        // a step of its animation.
        QTRY_COMPARE(page.find("dialogPanel")->opacity(), 1.0);
        QTRY_COMPARE(page.find("dialogPanel")->scale(), 1.0);
        page.screenshot(QStringLiteral("products_delete_dialog_") + sizeName(size));
        VERIFY_EVERY_SIZE(page, "products_delete_dialog");
        VERIFY_ACCESSIBLE(page);
        QVERIFY(page.pressAccessibly("cancelDeleteButton"));
        QVERIFY(!controller->deleteDialog()->shown());
        // The controller closes the dialog at once, but its item stays visible for a while, so
        // this is polled.
        QTRY_VERIFY(!page.find("deleteDialog")->isVisible());

        // The assistant opens for this product.
        QVERIFY(page.pressAccessibly("assistantButton0"));
        QVERIFY(rig.assistant.is_open());
        QCOMPARE(rig.assistant.context, AssistantEntry::PRODUCT_DATABASE);
    }

    // Stores whose products carry numbers, capitalised keys, prices per kilo and lists of pictures.
    void otherSectorsReadTheirCards_data()
    {
        QTest::addColumn<DemoMerchant>("merchant");
        QTest::newRow("cars") << DemoMerchants::SHOWROOM;
        QTest::newRow("honey") << DemoMerchants::HONEY_SHOP;
    }
    void otherSectorsReadTheirCards()
    {
        QFETCH(DemoMerchant, merchant);
        const QString sector = QString::fromLatin1(merchant.sector);
        MerchantRig rig(m_sandbox.settings(), merchant);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        QTRY_VERIFY(page.find("productCard0"));
        QTRY_VERIFY_WITH_TIMEOUT(page.find("productPicture")->isVisible(), 10000);
        page.screenshot(QStringLiteral("products_list_") + sector);
        VERIFY_EVERY_SIZE(page, "products_list");
        VERIFY_ACCESSIBLE(page);
    }

    // Each card fetches its own picture and takes the request with it when it goes: a rebuilt list
    // leaves no request of the old cards behind, nor does a page that was left.
    void picturesBelongToTheirCards()
    {
        // Declared before the rig and the page, so it is destroyed after them and still exists
        // when the last cards cancel their requests.
        FakeDownloadService downloads;
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::SHOWROOM);
        QVERIFY(rig.loadStore());
        {
            // The inner block destroys the page at its end while the download service lives on to
            // be checked.
            PageHarness page(rig, PAGE, { 360, 640 });
            auto *controller = page.find<ProductsController>("productsController");
            QTRY_VERIFY(page.find("productCard0"));
            // A copy of the services in use with the downloads alone replaced, so the controller
            // keeps the same api, clock and transition.
            AppServices::Services withFakeDownloads = rig.handed();
            withFakeDownloads.downloads = &downloads;
            controller->setServices(rig.services(withFakeDownloads));
            QTRY_VERIFY(downloads.pending() > 0);
            // The fake service never answers here, so the pending count equals the number of cards
            // that asked for a picture.
            const int shown = downloads.pending();
            QVERIFY(downloads.requests.constFirst().url.scheme().startsWith(u"http"));
            QSignalSpy fetched(rig.api.get(), &ApiManager::stores_fetched);
            rig.api->fetch_all_data_to_cache(true);
            QVERIFY(fetched.wait(5000));
            // With 3 cards asking, the rebuilt list brings the total to 6 while 3 stay pending:
            // the old cards cancelled theirs and the new ones asked again.
            QTRY_COMPARE(downloads.requests.size(), 2 * shown);
            QTRY_COMPARE(downloads.pending(), shown);
        }
        QTRY_COMPARE(downloads.pending(), 0);
    }

    void aConfirmedDeleteFadesTheCardAway()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::FURNITURE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<ProductsController>("productsController");
        QTRY_VERIFY(page.find("productCard0"));
        QVERIFY(page.pressAccessibly("deleteButton0"));
        // Attached before the press, since the outcome must not arrive unseen.
        QSignalSpy ended(controller->deleteDialog(), &ProductDeleteDialog::deleteEnded);
        QVERIFY(page.pressAccessibly("confirmDeleteButton"));
        // Disabled already when the press returns, so a second press cannot send another delete.
        QVERIFY(!page.find("confirmDeleteButton")->isEnabled());
        QVERIFY(ended.wait(5000));
        // Checked without polling: after a successful delete the dialog disappears at once,
        // without the closing animation.
        QVERIFY(!page.find("deleteDialog")->isVisible());
        // The card's opacity runs in real time, but the row stays in the model until the rig's
        // clock is advanced by the fade's length.
        QTRY_COMPARE(page.find("productCard0")->opacity(), 0.0);
        rig.clock.advance(ProductsController::CARD_FADE_MS);
        QTRY_COMPARE(controller->products()->rowCount(), 3);
        // The name now belongs to the next product's card, which must not inherit the faded
        // opacity. The shop had 4 products, so 3 remain.
        QTRY_COMPARE(page.find("productCard0")->opacity(), 1.0);
    }

    // The catalogue narrows as the merchant types, whatever the alef; a search that finds nothing
    // says so; clearing it brings the whole catalogue back where it was scrolled to.
    void aSearchNarrowsTheCatalogueAndClearingItKeepsThePlace()
    {
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *controller = page.find<ProductsController>("productsController");
        QTRY_VERIFY(page.find("productCard0"));
        QTRY_VERIFY(controller->search()->ready());
        const int catalogue = controller->products()->totalCount();
        auto *list = page.find("productList");
        // More than two page heights of content make the halfway point reachable: with a page of
        // 500 and 1200 of content, half is 600 and the furthest scroll is 700.
        QTRY_VERIFY(list->property("contentHeight").toReal() > 2 * list->height());
        list->setProperty("contentY", list->property("contentHeight").toReal() / 2);
        QVERIFY(page.settle());
        const QPair<int, qreal> place = topRowOf(list);
        // At row 0 a list that simply jumped back to its start would look as if it had kept its
        // place.
        QVERIFY(place.first > 0);

        QVERIFY(page.click("searchInput"));
        QTRY_VERIFY(page.find("searchInput")->hasActiveFocus());
        // Typed with a plain alef, while the titles found below are written with a madda on it.
        page.type(QStringLiteral("ايفون"));
        QTRY_COMPARE(controller->products()->totalCount(), 2);
        for (int row = 0; row < controller->products()->rowCount(); ++row)
            QVERIFY(controller->products()->rowAt<ProductRow>(row)->title.contains(QStringLiteral("آيفون")));
        QVERIFY(page.find("productCard0")->isVisible());
        QCOMPARE(page.accessibleName("searchInput"), QStringLiteral("ابحث في المنتجات"));
        VERIFY_EVERY_SIZE(page, "products_search");
        VERIFY_ACCESSIBLE(page);

        // Added to the text already in the field, so the search now holds both words, and no
        // product matches the two together.
        page.type(QStringLiteral(" سامسونج"));
        QTRY_VERIFY(page.find("noResults")->isVisible());
        QCOMPARE(page.find("noResults")->property("text").toString(), QStringLiteral("لا نتائج لـ «ايفون سامسونج»"));
        VERIFY_EVERY_SIZE(page, "products_search_nothing");
        VERIFY_ACCESSIBLE(page);

        QCOMPARE(page.accessibleName("searchClear"), QStringLiteral("امسح البحث"));
        QVERIFY(page.pressAccessibly("searchClear"));
        // The whole catalogue is back as soon as the press returns; the scroll position follows
        // once the list is laid out, so it is polled.
        QCOMPARE(controller->products()->totalCount(), catalogue);
        QVERIFY(!page.find("noResults")->isVisible());
        QTRY_COMPARE(topRowOf(list).first, place.first);
        // The offset inside the row is compared as well, to within a pixel, because the right row
        // alone could still mean a visible jump.
        QVERIFY(qAbs(topRowOf(list).second - place.second) < 1);
        QVERIFY(!page.find("searchClear")->isVisible());
    }

    void anEmptyCatalogueLeadsToTheAddForm()
    {
        // The store is not loaded first, so the page sends the request itself and the loading line
        // can be seen before the answer.
        MerchantRig rig(m_sandbox.settings(), DemoMerchants::NETWORK);
        PageHarness page(rig, PAGE, { 360, 640 });
        QVERIFY(page.find("loadingLine")->isVisible());
        QTRY_VERIFY(page.find("emptyStateCard")->isVisible());
        QVERIFY(!page.find("loadingLine")->isVisible());
        page.screenshot(QStringLiteral("products_empty"));
        VERIFY_EVERY_SIZE(page, "products_empty");
        VERIFY_ACCESSIBLE(page);
        QCOMPARE(page.accessibleName("addProductButton"), QStringLiteral("➕ إضافة منتج جديد"));
        QVERIFY(page.pressAccessibly("addProductButton"));
        // The scene changes after the fade and a further 500 milliseconds on the rig's clock.
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes, QStringList { QString::fromLatin1(ScreenRegistry::ADD_PRODUCT) });
    }
};

QTEST_MAIN(ProductsPageTest)
#include "tst_productspage.moc"
