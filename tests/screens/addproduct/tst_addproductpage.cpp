/*
 * Loads the real add-product page in an offscreen harness and works it with clicks, keys and
 * accessible presses, then checks the page's items and the controller behind them. The page
 * creates its own controller, so the tests fetch it by object name and do not call the rig's
 * start(). The rig is declared before the harness in each test and so outlives the page that uses
 * it. Changes that reach the page through the event loop are awaited with the QTRY macros, and
 * settle() comes before the screenshots taken after a picture pick, an opened dialog or typed
 * values.
 */
#include "addproductform.h"
#include "addproductrig.h"
#include "appscreens.h"
#include "multilinetext.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"

#include <QSignalSpy>

namespace {

// Set during static initialisation, before QTEST_MAIN creates the application object, so the
// registry has to work without one.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::ADD_PRODUCT).toString();
// Gives "360x640" for a small phone; the text goes into row names and screenshot names, which
// keeps the pictures of different sizes apart.
QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

} // namespace

// The add-product form drawn offscreen against the sandbox, for three sectors and both dialogs, at a small and a
// large phone. It keeps what the merchant sees in the build folder for a person to look at.
class AddProductPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start(200)); }

    // Restoring the data is enough here, since these tests set no faults and count no requests.
    void init() { m_sandbox.restoreDemoData(); }

    // Three sectors at two sizes make six rows, named like "phones 360x640".
    void theFormOfASector_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<QSize>("size");
        for (const char *sector : { "phones", "cars", "honey" }) {
            for (const QSize size : { QSize(360, 640), QSize(412, 915) })
                QTest::addRow("%s %s", sector, qPrintable(sizeName(size))) << QString::fromLatin1(sector) << size;
        }
    }
    // Checks the untouched form first and then the filled one, so both states are covered for
    // accessibility or size and both leave a screenshot.
    void theFormOfASector()
    {
        QFETCH(QString, sector);
        QFETCH(QSize, size);

        AddProductRig rig(m_sandbox.settings(), sector);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        auto *form = page.find<AddProductController>("addProductController");
        QVERIFY(form);
        QCOMPARE(page.find("nameField")->property("placeholderText").toString(), form->namePlaceholder());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("add_product_%1_%2").arg(sector, sizeName(size)));

        // The picture button picks the sample on a desktop; the preview shows it.
        QVERIFY(page.pressAccessibly("pictureButton"));
        QVERIFY(form->hasPreview());
        QVERIFY(page.find("previewImage")->isVisible());
        form->setName(QStringLiteral("منتج للعرض"));
        form->setPrice(QStringLiteral("1500"));
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("add_product_%1_%2_picked").arg(sector, sizeName(size)));
        VERIFY_EVERY_SIZE(page, "add_product_" + sector + "_picked");
    }

    // Walks the chain with real key presses, where the page has to move the focus the controller
    // asks for, and then gives the focus up with a back request.
    void enterWalksTheFocusChainAndTheBackRequestReleasesIt()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("cars"));
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *form = page.find<AddProductController>("addProductController");
        QVERIFY(page.click("nameField"));
        QTRY_VERIFY(page.find("nameField")->hasActiveFocus());
        QCOMPARE(form->focusedField(), QStringLiteral("name"));
        // For cars the text inputs after the name are price, year, mileage and description. The
        // wait after each key is needed because the next Return must reach the input that has just
        // received the focus.
        for (const char *next : { "priceField", "field_year", "field_mileage", "field_description" }) {
            QTest::keyClick(page.window(), Qt::Key_Return);
            QTRY_VERIFY2(page.find(QLatin1String(next))->hasActiveFocus(), next);
        }
        // Enter in the description is a line break; it grows the input.
        const qreal oneLine = page.find("frame_description")->height();
        for (int line = 0; line < 3; ++line)
            QTest::keyClick(page.window(), Qt::Key_Return);
        QTRY_VERIFY(page.find("frame_description")->height() > oneLine);
        // Return must stay in the description: it is a multi-line input, so the key no longer
        // moves along the chain.
        QVERIFY(page.find("field_description")->hasActiveFocus());
        // The focused input is scrolled into the view above the keyboard.
        rig.platform.setKeyboardHeight(260);
        // The page is 640 high and the keyboard takes 260, which leaves the form a view of 380.
        QTRY_COMPARE(page.find("formFlick")->height(), 640.0 - 260);
        QQuickItem *frame = page.find("frame_description");
        auto *flick = page.find("formFlick");
        // The lower edge of the description's frame, measured in the view's coordinates, must lie
        // within those 380, or the keyboard would hide the line being typed.
        QTRY_VERIFY(frame->mapToItem(flick, QPointF(0, frame->height())).y() <= flick->height());
        page.screenshot(QStringLiteral("add_product_cars_keyboard"));

        rig.transition.deliver_back_request();
        QTRY_VERIFY(!page.find("field_description")->hasActiveFocus());
        QVERIFY(form->focusedField().isEmpty());
        // The back request was used up by releasing the focus, so the merchant is still on the
        // form.
        QVERIFY(rig.scenes.isEmpty());
    }

    void aPastedTextIsCutWithTheCaretAtItsEnd()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("honey"));
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, { 360, 640 });
        QQuickItem *area = page.find("field_description");
        area->forceActiveFocus();
        // Inserts 1200 characters in one call, as a paste does, so the cut has to come back from
        // the controller into an input that already holds the long text.
        QMetaObject::invokeMethod(area, "insert", Q_ARG(int, 0), Q_ARG(QString, QString(1200, u'ع')));
        QTRY_COMPARE(area->property("length").toInt(), 1000);
        // Replacing the text of an input can move its caret; at 1000 it sits behind the last kept
        // character, where typing would go on.
        QCOMPARE(area->property("cursorPosition").toInt(), 1000);
        QCOMPARE(page.find("statusLine")->property("text").toString(),
            AddProductRig::shown(MultiLineText::capWarning()));
    }

    void theDialogsOfTheSave_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("large phone") << QSize(412, 915);
    }
    // Shows the limit dialog and then the nudge with the same rig, loading the store between them,
    // and finishes the save from the nudge.
    void theDialogsOfTheSave()
    {
        QFETCH(QSize, size);

        // Before the store's figures are loaded the allowance is 0.
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("cars"));
        {
            // The scope takes the first page down before the store is loaded, so the second page
            // starts with the allowance in place.
            PageHarness page(rig, PAGE, size);
            QVERIFY(page.pressAccessibly("saveButton"));
            QTRY_VERIFY(page.find("limitDialog")->isVisible());
            QVERIFY(page.settle());
            VERIFY_ACCESSIBLE(page);
            page.screenshot(QStringLiteral("add_product_limit_dialog_%1").arg(sizeName(size)));
            VERIFY_EVERY_SIZE(page, "add_product_limit_dialog");
            QVERIFY(page.pressAccessibly("limitDialogSecondButton"));
            QTRY_VERIFY(!page.find("limitDialog")->isVisible());
        }

        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        auto *form = page.find<AddProductController>("addProductController");
        // Name, price and allowance are now in order and the picture alone is missing, which is
        // the case that opens the nudge.
        form->setName(QStringLiteral("تويوتا كامري 2022"));
        form->setPrice(QStringLiteral("85000"));
        QVERIFY(page.click("saveButton"));
        QTRY_VERIFY(page.find("nudgeDialog")->isVisible());
        QVERIFY(page.settle());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("add_product_nudge_dialog_%1").arg(sizeName(size)));
        VERIFY_EVERY_SIZE(page, "add_product_nudge_dialog");

        // The spy is set up before the press so that an early answer cannot be missed.
        QSignalSpy finished(rig.api.get(), &ApiManager::product_action_finished);
        QVERIFY(page.pressAccessibly("nudgeDialogSecondButton"));
        QVERIFY(form->saving());
        // The button's visible text is blank while saving, so the accessible name has to tell a
        // screen reader that the save is running.
        QCOMPARE(page.accessibleName("saveButton"), AddProductForm::SAVE_BUTTON_LOADING_TEXT());
        QVERIFY(finished.wait(10000));
        QTRY_VERIFY(!page.find("nudgeDialog")->isVisible());
        QCOMPARE(page.find("statusLine")->property("text").toString(),
            AddProductRig::shown(AddProductForm::savedSuccess()));
        QVERIFY(page.find("nameField")->property("text").toString().isEmpty());
        page.screenshot(QStringLiteral("add_product_saved_%1").arg(sizeName(size)));
    }
};

QTEST_MAIN(AddProductPageTest)
#include "tst_addproductpage.moc"
