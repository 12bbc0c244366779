/*
 * Drives the whole app through its own controls and checks every stage twice over: on the screen
 * or its controller, and in what the sandbox server received or the app cached. Each test builds
 * its own E2eApp, while one sandbox process serves them all and gets its demo data back before
 * each test. Adding a product runs through fillProduct and then save, in that order, with the
 * add-product screen already open. The product count read at the start of the first test later
 * becomes the row number of the new card and its buttons.
 */
#include "demomerchants.h"
#include "e2eapp.h"
#include "movariaichat.h"

#include <QJsonArray>

namespace {

const MerchantSession DEMO_MERCHANT = DemoMerchants::PHONE_SHOP.session();

// Compared whole with the form's status line, so any change to the app's wording, the emoji
// included, makes save() time out.
const QString SAVED = QStringLiteral("✅ تم حفظ المنتج ورفعه للمستودع بنجاح!");

// A missing item gives an empty string, so a comparison fails with a readable difference instead
// of a null dereference.
QString textOf(QQuickItem *card, const char *objectName)
{
    QQuickItem *item = QuickItems::find(card, QString::fromLatin1(objectName));
    return item ? item->property("text").toString() : QString();
}

// QQuickItem visibility takes the parents into account, so a picture inside a hidden card counts
// as not shown. A card without the item gives false, which lets callers poll this until the
// picture arrives.
bool pictureShown(QQuickItem *card)
{
    QQuickItem *picture = QuickItems::find(card, QStringLiteral("productPicture"));
    return picture && picture->isVisible();
}

// The file-store uploads the sandbox received, oldest first.
QList<QJsonObject> uploads(SandboxProcess &sandbox)
{
    QList<QJsonObject> found;
    // The entry is taken by value because a QJsonArray iterator hands out values or proxies, not
    // references to stored objects.
    for (const QJsonValue entry : sandbox.requests()) {
        if (entry.toObject().value(QStringLiteral("endpoint")).toString() == u"filestore")
            found.append(entry.toObject());
    }
    return found;
}

} // namespace

// The merchant's catalogue through the whole app against the sandbox: the products list from the
// dashboard, a product added with its picture, its card in the list, the assistant asked about it,
// its delete, and a new merchant's first product.
class CatalogueJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // Fills the add-product form's name and price as typed and picks the desktop's sample picture.
    void fillProduct(E2eApp &e2e, const QString &name, const QString &price)
    {
        // A failed QVERIFY in a helper returns from the helper alone: the failure is recorded, but
        // the calling test goes on to its next statement.
        QVERIFY(e2e.waitShown("nameField"));
        QVERIFY(e2e.typeInto("nameField", name));
        QVERIFY(e2e.typeInto("priceField", price));
        QObject *form = e2e.object("addProductController");
        QVERIFY(form);
        // Reading the values back from the controller shows that the typed text reached the object
        // that will be saved, not just the field.
        QCOMPARE(form->property("name").toString(), name);
        QCOMPARE(form->property("price").toString(), price);
        QVERIFY(e2e.press("pictureButton"));
        // Checked without waiting, so the picture must be chosen by the time press() returns; only
        // the preview is given time to appear.
        QVERIFY(!form->property("selected_image_path").toString().isEmpty());
        QVERIFY(e2e.waitShown("previewImage"));
    }

    // Saves the open form and waits for the outcome. The saving flag is read right after the
    // press, while the request is still under way, and again once the success text shows. The form
    // must have dropped its picture and preview by that same moment, since these last checks don't
    // wait.
    void save(E2eApp &e2e)
    {
        QObject *form = e2e.object("addProductController");
        QVERIFY(e2e.press("saveButton"));
        QVERIFY(form->property("saving").toBool());
        auto *status = form->property("status").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), SAVED, 15000);
        QVERIFY(!form->property("saving").toBool());
        QVERIFY(form->property("selected_image_path").toString().isEmpty());
        QVERIFY(!form->property("hasPreview").toBool());
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // Undoes what the previous test left in the sandbox, such as an added product or a registered
    // merchant, so the tests don't depend on each other's results.
    void init() { m_sandbox.restoreDemoData(); }

    void theMerchantAddsAProductAsksAboutItAndDeletesIt()
    {
        E2eApp e2e;
        QVERIFY(e2e.startSignedIn(m_sandbox.settings(), DEMO_MERCHANT));
        ApiManager &api = e2e.app->api();
        const int productsBefore = api.cache_total_products();
        // The total must match the rows actually cached, because it is used below as a row number.
        // With 7 products the cards are 0 to 6, and the new one becomes productCard7 with
        // assistantButton7 and deleteButton7.
        QCOMPARE(productsBefore, int(api.cache_products()->size()));

        // The drawer covers the window, the assistant's button included, until it is closed.
        QVERIFY(e2e.waitShown("launcherButton"));
        QVERIFY(e2e.press("menuButton"));
        QVERIFY(e2e.waitShown("drawerPanel"));
        QVERIFY(!e2e.shown("launcherButton"));
        e2e.back();
        // Polled because the drawer may still be closing after the back request.
        QTRY_VERIFY(!e2e.shown("profileDrawer"));
        QVERIFY(e2e.shown("launcherButton"));

        QVERIFY(e2e.openFromDashboard("products", ScreenRegistry::PRODUCTS));
        QVERIFY(e2e.waitShown("productCard0"));
        QTRY_VERIFY_WITH_TIMEOUT(pictureShown(e2e.find("productCard0")), 10000);
        e2e.screenshot("catalogue-products-list");
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));

        QVERIFY(e2e.openFromDashboard("add_product", ScreenRegistry::ADD_PRODUCT));
        const QString name = QStringLiteral("ريلمي 12 برو بلس");
        fillProduct(e2e, name, QStringLiteral("1150"));
        QVERIFY(e2e.typeInto("field_description", QStringLiteral("كاميرا بيريسكوب وشحن 67 واط")));
        QVERIFY(e2e.typeInto("field_storage", QStringLiteral("512 جيجا")));
        e2e.screenshot("catalogue-add-product-form");
        // Forgets the requests made so far, so the counts of one upload and one product-add below
        // belong to this save alone.
        m_sandbox.clearRequests();
        save(e2e);
        e2e.screenshot("catalogue-add-product-saved");

        // The picture went to the file store and the product names the address the store gave it.
        const QList<QJsonObject> stored = uploads(m_sandbox);
        QCOMPARE(stored.size(), 1);
        const QList<QJsonObject> added = m_sandbox.requestsFor("product-add");
        QCOMPARE(added.size(), 1);
        const QString imageUrl = added.constFirst().value("image_url").toString();
        QVERIFY2(imageUrl.startsWith(m_sandbox.settings().POCKETBASE_URL + QStringLiteral("/api/files/")),
            qPrintable(imageUrl));
        // Read while the form is still open, so the save itself must have raised the cached total,
        // not a later visit to the list.
        QCOMPARE(api.cache_total_products(), productsBefore + 1);

        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e.openFromDashboard("products", ScreenRegistry::PRODUCTS));
        QVERIFY(e2e.waitShown("productCard0"));
        QQuickItem *list = e2e.find("productList");
        QVERIFY(list);
        const QString last = QStringLiteral("productCard%1").arg(productsBefore);
        // The comma expression scrolls to the end again on each poll before looking for the card.
        // A Qt Quick view creates its delegates around the visible area and may correct its
        // estimated length as they appear, so a single jump could stop short of the last row.
        QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(list, "positionViewAtEnd"), e2e.shown(last)), 5000);
        QQuickItem *card = e2e.find(last);
        QCOMPARE(textOf(card, "productTitle"), name);
        // The form was given the bare number 1150; the currency is added for display.
        QCOMPARE(textOf(card, "productPrice"), QStringLiteral("1150 ر.س"));
        const QString details = textOf(card, "productDetails");
        QVERIFY2(details.contains(QStringLiteral("الوصف: كاميرا بيريسكوب وشحن 67 واط")), qPrintable(details));
        // The test typed no condition, so the card has to show one even when that part of the form
        // is left untouched.
        QVERIFY2(details.contains(QStringLiteral("حالة الجهاز: جديد - ممتاز")), qPrintable(details));
        QTRY_VERIFY_WITH_TIMEOUT(pictureShown(card), 10000);
        e2e.screenshot("catalogue-new-product-card");

        MovariAiChat &chat = e2e.app->assistant();
        QVERIFY(e2e.press(QStringLiteral("assistantButton%1").arg(productsBefore)));
        QVERIFY(chat.is_open());
        QCOMPARE(chat.current_context(), int(AssistantEntry::PRODUCT_DATABASE));
        QCOMPARE(chat.product_preview().value("product_name").toString(), name);
        // Waits for full opacity so that the screenshot doesn't catch a half-faded panel. The
        // panel is looked up on each poll, as it may not exist at first.
        QTRY_VERIFY(e2e.find("assistantPanel") && e2e.find("assistantPanel")->opacity() == 1.0);
        e2e.screenshot("catalogue-assistant-about-product");
        e2e.back();
        QTRY_VERIFY(!chat.is_open());
        // The back request closes the assistant and leaves the products screen in place, which the
        // delete step below relies on.
        QCOMPARE(e2e.scene(), QLatin1String(ScreenRegistry::PRODUCTS));

        m_sandbox.clearRequests();
        QTRY_VERIFY(e2e.press(QStringLiteral("deleteButton%1").arg(productsBefore)));
        QVERIFY(e2e.waitOpened("deleteDialog"));
        e2e.screenshot("catalogue-delete-confirmation");
        QVERIFY(e2e.press("confirmDeleteButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.shown("deleteDialog"), 10000);
        // Exactly one request, counted from the clearing above, so a confirmation that sent its
        // delete twice would fail here.
        QCOMPARE(m_sandbox.requestsFor("product-delete").size(), 1);
        QCOMPARE(api.cache_total_products(), productsBefore);
        QObject *products = e2e.object("productsController");
        QVERIFY(products);
        QTRY_COMPARE(products->property("products").value<QAbstractItemModel *>()->rowCount(), productsBefore);
        // The row count and leavingRow are both waited for, so the screenshot shows the list at
        // rest after the removal.
        QTRY_COMPARE(products->property("leavingRow").toInt(), -1);
        e2e.screenshot("catalogue-after-delete");

        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e.shown("navigationGrid"));
        // The store still has its earlier products, so deleting one must not bring back the
        // first-product button.
        QVERIFY(!e2e.shown("button_first_product"));
    }

    void aNewMerchantRegistersAndAddsAFirstProduct()
    {
        E2eApp e2e;
        // Started without a session, which is why the app settles on the login screen.
        e2e.start(m_sandbox.settings());
        QVERIFY(e2e.settled(ScreenRegistry::LOGIN));
        QObject *login = e2e.object("loginController");
        QVERIFY(login);
        auto *registration = login->property("registration").value<QObject *>();
        QVERIFY(e2e.press("registerTab"));
        QTRY_VERIFY(login->property("registering").toBool());
        const QString phone = QStringLiteral("777456789");
        QVERIFY(e2e.waitShown("ownerNameField"));
        QVERIFY(e2e.typeInto("ownerNameField", QStringLiteral("منى صالح")));
        QVERIFY(e2e.typeInto("businessNameField", QStringLiteral("عسل الجبل")));
        // Set on the controller instead of through the page's own control, like the security
        // question and the terms below. setProperty doesn't stop the test if the name is not
        // declared, so a renamed property would show up only at a later step.
        registration->setProperty("sectorIndex", 2);
        QVERIFY(e2e.typeInto("phoneField", phone));
        QVERIFY(e2e.typeInto("passwordField", QStringLiteral("jabal2026")));
        QVERIFY(e2e.typeInto("passwordConfirmField", QStringLiteral("jabal2026")));
        registration->setProperty("questionIndex", 1);
        QVERIFY(e2e.typeInto("securityAnswerField", QStringLiteral("تعز")));
        login->property("terms").value<QObject *>()->setProperty("termsAccepted", true);
        e2e.screenshot("catalogue-registration-form");
        QVERIFY(e2e.press("submitButton"));
        // The code comes from the sandbox for this very number, so it must be the phone typed into
        // the form.
        QVERIFY(e2e.enterSentCode(m_sandbox, phone));
        e2e.screenshot("catalogue-registration-code");
        QVERIFY(e2e.press("verifyButton"));
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));

        // A new store: the first-product button instead of the grid, and the tutorial once.
        QVERIFY(e2e.waitShown("button_first_product"));
        QVERIFY(!e2e.shown("button_connection"));
        QVERIFY(e2e.waitOpened("tutorialDialog"));
        e2e.screenshot("catalogue-new-merchant-tutorial");
        // The dialog covers the window: the assistant's button does not lie over it.
        QVERIFY(!e2e.shown("launcherButton"));
        QVERIFY(e2e.press("tutorialStartButton"));
        QTRY_VERIFY(!e2e.shown("tutorialDialog"));
        QVERIFY(e2e.waitShown("launcherButton"));
        e2e.screenshot("catalogue-new-merchant-dashboard");

        QVERIFY(e2e.openFromDashboard("first_product", ScreenRegistry::ADD_PRODUCT));
        // Name, price and picture are filled in and nothing else, so these three must be enough
        // for a product to be saved.
        fillProduct(e2e, QStringLiteral("عسل سدر ملكي"), QStringLiteral("45"));
        save(e2e);
        QCOMPARE(e2e.app->api().cache_total_products(), 1);
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        // One product is enough to turn the new store's dashboard around: the connection button
        // appears and the first-product button goes.
        QVERIFY(e2e.waitShown("button_connection"));
        QVERIFY(!e2e.shown("button_first_product"));
        QCOMPARE(e2e.find("button_connection")->property("text").toString(),
            QStringLiteral("🔌 ربط الواتساب (ميزة إضافية)"));
        e2e.screenshot("catalogue-new-merchant-first-product");
    }
};

// Runs the test slots in the order they are declared. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CatalogueJourneyTest)
#include "tst_cataloguejourney.moc"
