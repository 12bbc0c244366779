/*
 * Runs the add-product form through its controller, without a page, against a sandbox backend
 * process that is started once and shared by the whole class. Every test builds its own rig, so
 * the signed-in merchant, the cache, the fake platform and the clock are fresh; what carries over
 * between tests lives in the sandbox, and init() resets it. Input goes in through the calls a page
 * would make, and results are read from the controller's state, the rig's records of platform
 * calls and scene changes, and the requests the sandbox received. Two kinds of time are in play:
 * network answers are awaited in real time with signal spies, while fades, gallery checks and
 * webhook timeouts pass only through rig.clock.advance().
 */
#include "addproductform.h"
#include "addproductrig.h"
#include "atomicfile.h"
#include "dashboardcontroller.h"
#include "multilinetext.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "sectorfields.h"
#include "testpictures.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns the last entry of the cached product list, which is where a product that was just added
// is expected. An empty cache gives an empty object, so a caller's comparison fails on missing
// values instead of reading out of range.
QJsonObject lastProduct(const ApiManager &api)
{
    // This is a reference into the cache, not a copy, so it is used up within the function and not
    // kept across a reload.
    const auto &products = *api.cache_products();
    // The check has to come first: with no products, size() - 1 below would not name a valid
    // entry.
    if (products.empty())
        return {};
    // The cache holds another JSON type, so the entry is written out as text and parsed again to
    // be compared with Qt's JSON classes.
    return QJsonDocument::fromJson(QByteArray::fromStdString(products.at(products.size() - 1).dump())).object();
}

} // namespace

// The add-product form driven through its controller, against the sandbox: the phones type switch, the save
// sequence in the order the form runs it, the gallery's outcomes, the cap, and the back request.
class AddProductTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    // Fetches an uploaded picture back from the address the backend stored, so the final save can
    // be checked down to the bytes.
    QNetworkAccessManager m_network;

private slots:
    // If the sandbox does not start, the failed check here makes Qt Test skip the test functions
    // instead of letting them time out one by one.
    void initTestCase() { QVERIFY(m_sandbox.start(200)); }

    // Qt Test calls this before each test function and again before each data row. Without it a
    // fault set by one row would break the next, products added by one test would change the
    // counts of another, and the exact request counts checked below would include earlier saves.
    void init()
    {
        m_sandbox.restoreDemoData();
        m_sandbox.clearFaults();
        m_sandbox.clearRequests();
    }

    // Sets values that differ from the defaults, switches the type to accessory and back, and
    // checks after each switch what survived. Name and price are held outside the field list and
    // stay; the fields listed under them are built anew.
    void thePhoneTypeSwitchKeepsNameAndPriceAndRebuildsTheRestEmpty()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("phones"));
        AddProductController &form = rig.start();
        // The comparison is sensitive to order, so this list also fixes the order in which the
        // fields appear on the form.
        const QStringList smartphone
            = { "phone_product_type", "currency", "storage", "ram", "phone_grade", "phone_status", "description" };
        QCOMPARE(rig.fieldIds(), smartphone);
        QCOMPARE(form.namePlaceholder(), QStringLiteral("📱 اسم الهاتف الذكي..."));

        form.setName(QStringLiteral("آيفون 15"));
        form.setPrice(QStringLiteral("3200"));
        form.setFieldText(rig.row("storage"), QStringLiteral("256 جيجا"));
        form.setFieldText(rig.row("description"), QStringLiteral("نظيف"));
        // Options 2 and 1 are picked because a rebuilt field returns to option 0; choosing 0 here
        // would make the later checks pass without proving a reset.
        form.selectOption(rig.row("currency"), 2);
        form.selectOption(rig.row("phone_grade"), 1);

        // Rows move when the list is rebuilt, so each access looks its row up again by id. The
        // description sits at row 6 among the smartphone fields and at row 2 among the accessory
        // ones; a row number kept from before the switch would point at the wrong field.
        form.selectOption(rig.row("phone_product_type"), SectorFields::PHONE_TYPE_ACCESSORY);
        QCOMPARE(rig.fieldIds(), QStringList({ "phone_product_type", "currency", "description" }));
        QCOMPARE(form.namePlaceholder(), QStringLiteral("🎧 اسم الملحق..."));
        QCOMPARE(form.fields()->textAt(rig.row("description")), QString());
        // Currency exists in both lists and still falls back to its first option, so sharing an id
        // does not carry a value across the switch.
        QCOMPARE(form.fields()->optionIndexAt(rig.row("currency")), 0);

        // Returning to the smartphone type must not bring back what was typed before: the storage
        // text and the grade chosen above are expected to be gone, not restored.
        form.selectOption(rig.row("phone_product_type"), SectorFields::PHONE_TYPE_SMARTPHONE);
        QCOMPARE(rig.fieldIds(), smartphone);
        for (const char *id : { "storage", "ram", "description" })
            QCOMPARE(form.fields()->textAt(rig.row(QLatin1String(id))), QString());
        for (const char *id : { "currency", "phone_grade", "phone_status" })
            QCOMPARE(form.fields()->optionIndexAt(rig.row(QLatin1String(id))), 0);
        QCOMPARE(form.name(), QStringLiteral("آيفون 15"));
        QCOMPARE(form.price(), QStringLiteral("3200"));
        // For an option field, values() holds the text of the chosen option and not its index.
        QCOMPARE(form.fields()->values().value("phone_product_type"), QStringLiteral("📱 هاتف ذكي"));
    }

    // Plays the page's part in the focus chain: it reports a field as focused, asks for the next
    // one, and reports the field the controller names in turn, until the controller asks for the
    // focus to be released.
    void theFocusChainFollowsTheTextInputsOfTheForm()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("phones"));
        AddProductController &form = rig.start();
        QSignalSpy requested(&form, &AddProductController::focusRequested);
        QSignalSpy released(&form, &AddProductController::focusReleaseRequested);
        QStringList visited { "name" };
        // Four steps each name a next field and the fifth, from the description, releases the
        // focus. The bound of 10 ends the loop if the chain should ever run in a circle. Taking
        // the request out of the spy makes the next isEmpty() speak for the next step alone.
        for (int step = 0; step < 10 && released.isEmpty(); ++step) {
            form.fieldFocused(visited.constLast());
            form._focus_next_field(visited.constLast());
            if (!requested.isEmpty())
                visited << requested.takeFirst().constFirst().toString();
        }
        // Option fields such as currency and phone_grade lie between these inputs on the form but
        // are not part of the chain, which holds text inputs.
        QCOMPARE(visited, QStringList({ "name", "price", "storage", "ram", "description" }));
        QCOMPARE(released.size(), 1);
        QVERIFY(form.focusedField().isEmpty());
        QCOMPARE(rig.platform.keyboardHides, 1);

        // The storage input goes with the smartphone fields; the focus it held is no longer recorded.
        form.fieldFocused(QStringLiteral("storage"));
        form.selectOption(rig.row("phone_product_type"), SectorFields::PHONE_TYPE_ACCESSORY);
        QVERIFY(form.focusedField().isEmpty());
    }

    // The rows pin the order of the checks in a save: allowance first, then blank fields, then the
    // missing picture. Each row passes the checks before the one it is meant to stop at. An empty
    // dialog or status column means that none is shown.
    void theSaveStopsAtTheFirstStepThatFails_data()
    {
        QTest::addColumn<bool>("storeLoaded");
        QTest::addColumn<QString>("sector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("status");

        const QString missing = AddProductForm::missingFieldsWarning();
        // Both causes apply here, no allowance and blank fields. Expecting the limit dialog with
        // no warning text proves that the allowance is looked at first.
        QTest::newRow("no allowance yet blocks even empty fields") << false << "cars"
                                                                   << ""
                                                                   << "" << AddProductController::LIMIT_DIALOG << "";
        QTest::newRow("no allowance yet blocks a complete product")
            << false << "cars"
            << "تويوتا"
            << "9000" << AddProductController::LIMIT_DIALOG << "";
        // Whitespace counts as blank, so three spaces as a name lead to the same warning as an
        // empty field would; the price row does the same with a space and a tab.
        QTest::newRow("blank name") << true << "cars"
                                    << "   "
                                    << "9000"
                                    << "" << missing;
        QTest::newRow("blank price") << true << "honey"
                                     << "سدر"
                                     << " \t"
                                     << "" << missing;
        // A name with spaces around it is not blank, so this row gets past the field check and
        // stops at the nudge about the picture.
        QTest::newRow("no picture") << true << "cars"
                                    << " تويوتا "
                                    << "9000" << AddProductController::NUDGE_DIALOG << "";
    }
    void theSaveStopsAtTheFirstStepThatFails()
    {
        QFETCH(bool, storeLoaded);
        QFETCH(QString, sector);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, dialog);
        QFETCH(QString, status);

        AddProductRig rig(m_sandbox.settings(), sector);
        // Rows that skip the load have an allowance of 0, which is what brings up the limit
        // dialog.
        if (storeLoaded)
            QVERIFY(rig.loadStore());
        AddProductController &form = rig.start();
        // A field is given the focus before the save so that the check below can tell a stop with
        // a dialog, which clears the focus, from a stop with a warning, which leaves it.
        form.fieldFocused(QStringLiteral("price"));
        form.setName(name);
        form.setPrice(price);
        form._on_btn_save_pressed();

        QCOMPARE(form.openDialog(), dialog);
        QCOMPARE(form.status()->text(), AddProductRig::shown(status));
        QVERIFY(!form.saving());
        // A dialog takes the focus, so the keyboard closes under it.
        QCOMPARE(form.focusedField().isEmpty(), !dialog.isEmpty());
        // The channel keeps its order: a product sent would reach the sandbox before this reload.
        QSignalSpy loaded(rig.api.get(), &ApiManager::global_data_updated);
        // The reload serves as a marker: once its answer is in, a product request sent earlier
        // would already be on record, so an empty list is proof without waiting a fixed time.
        rig.api->fetch_all_data_to_cache(true);
        QVERIFY(loaded.wait(10000));
        QVERIFY(m_sandbox.requestsFor(QStringLiteral("product-add")).isEmpty());
    }

    // Goes through both ways out of the limit dialog: closing it leaves the form where it is, and
    // upgrading closes it and changes to the recharge screen.
    void theLimitPanelLeadsToTheRechargeScreenOrAwayOnLater()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("cars"));
        AddProductController &form = rig.start();
        form._on_btn_save_pressed();
        form.closeDialog();
        QVERIFY(form.openDialog().isEmpty());
        form._on_btn_save_pressed();
        form.upgradePackage();
        // The second call stands for a double tap. The scene list compared below must hold one
        // entry, so the repeated request may not queue a second change.
        form.upgradePackage();
        QVERIFY(form.openDialog().isEmpty());
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes, QStringList { ScreenRegistry::RECHARGE });
    }

    // nameKey is the key under which the stored product's fields hold the name; it differs by
    // sector, so each row names its own. The rows also cover the three picture cases: skipped
    // after the nudge, picked, and not offered by the sector.
    void theFinalSaveAddsTheProductAndEmptiesTheForm_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("nameKey");

        QTest::newRow("cars, saved without a picture after the nudge") << "cars" << false << "brand_model";
        QTest::newRow("honey with the sample picture") << "honey" << true << "product_name";
        QTest::newRow("networks, which has no picture") << "networks" << false << "card_name";
    }
    // Follows one product the whole way: from the form into the request, from there into the
    // reloaded cache, and, where there is a picture, back from the address it is served at. It
    // then checks which inputs were emptied.
    void theFinalSaveAddsTheProductAndEmptiesTheForm()
    {
        QFETCH(QString, sector);
        QFETCH(bool, picture);
        QFETCH(QString, nameKey);

        AddProductRig rig(m_sandbox.settings(), sector);
        QVERIFY(rig.loadStore());
        const int before = rig.api->cache_total_products();
        AddProductController &form = rig.start();
        // The spaces around the name are deliberate. The request and the stored product are both
        // compared with this exact text, so trimming it on the way would fail the test.
        const QString name = QStringLiteral(" منتج التجربة ");
        form.setName(name);
        // The price is typed with a currency word behind it. The request must carry the number
        // 12.0, while the details text is built from the price as typed.
        form.setPrice(QStringLiteral("12 ريال"));
        // The networks sector keeps its description under another id, so the row is chosen by
        // sector.
        const int described = rig.row(sector == u"networks" ? "card_description" : "description");
        form.setFieldText(described, QStringLiteral("وصف\nبسطرين"));
        // This rig has no gallery picker, so the press takes the packaged sample at once and there
        // is no result to wait for.
        if (picture)
            form._on_select_image_pressed();
        QCOMPARE(form.selected_image_path().isEmpty(), !picture);
        // The expected details are built before the save, because a successful save empties name
        // and price and form.price() would then be blank.
        const QByteArray details
            = SectorFields::detailsText(SectorFields::fieldSet(sector), name, form.price(), form.fields()->values());

        // saveAndWait() also answers the nudge if it opens, which lets the rows with and without a
        // picture share this line.
        QVERIFY(rig.saveAndWait());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::savedSuccess()));
        QCOMPARE(form.status()->kind(), StatusLine::Kind::Success);
        QCOMPARE(form.saveButtonText(), AddProductForm::SAVE_BUTTON_TEXT());
        QVERIFY(form.name().isEmpty());
        QVERIFY(form.price().isEmpty());
        QVERIFY(form.selected_image_path().isEmpty());
        QVERIFY(!form.hasPreview());
        // The sector's own fields keep their contents after a save; name, price and picture are
        // what is emptied.
        QCOMPARE(form.fields()->textAt(described), QStringLiteral("وصف\nبسطرين"));

        const QList<QJsonObject> sent = m_sandbox.requestsFor(QStringLiteral("product-add"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().value("product_name").toString(), name);
        QCOMPARE(sent.constFirst().value("price").toDouble(), 12.0);
        QCOMPARE(sent.constFirst().value("details").toString().toUtf8(), details);

        // The screen learns of the save once the cache holds the product.
        QCOMPARE(rig.api->cache_total_products(), before + 1);
        // Reads the product from the cache and not from the request, so this covers what the
        // backend stored and handed back.
        const QJsonObject product = lastProduct(*rig.api);
        QCOMPARE(product.value("details").toString().toUtf8(), details);
        const QJsonObject fields = product.value("fields").toObject();
        QCOMPARE(fields.value(nameKey).toString(), name);
        const QString imageUrl = fields.value("image_url").toString();
        QCOMPARE(imageUrl.isEmpty(), !picture);
        // The served bytes must equal the sample file exactly, so a picture that was encoded again
        // on its way would be noticed.
        if (picture)
            QCOMPARE(TestPictures::served(m_network, imageUrl), AddProductRig::samplePicture());

        // The next product without a new pick is nudged again.
        form.setName(QStringLiteral("ثاني"));
        form.setPrice(QStringLiteral("5"));
        form._on_btn_save_pressed();
        // Networks has no picture to miss, so no nudge is expected there. In the other rows the
        // nudge shows that the picture of the finished save was let go.
        QCOMPARE(form.openDialog(),
            sector == u"networks" ? QString() : QString::fromLatin1(AddProductController::NUDGE_DIALOG));
    }

    // Each row breaks the save at a different point. The file store row picks a picture, so that
    // the upload is part of its save; the others go without one and fail at the product request
    // itself.
    void aSaveTheBackendDidNotAnswerEndsWithTheFailureText_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("picture");

        QTest::newRow("server error") << QJsonObject { { "target", "product-add" }, { "status", 500 } } << false;
        QTest::newRow("no answer") << QJsonObject { { "target", "product-add" }, { "no_answer", true } } << false;
        QTest::newRow("malformed answer")
            << QJsonObject { { "target", "product-add" }, { "malformed", true } } << false;
        QTest::newRow("file store down") << QJsonObject { { "target", "filestore" }, { "status", 500 } } << true;
    }
    // Whatever the cause, a failed save must end in the same state: no longer saving, the failure
    // text shown, the merchant's input still there for another try, and one finished signal.
    void aSaveTheBackendDidNotAnswerEndsWithTheFailureText()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, picture);

        AddProductRig rig(m_sandbox.settings(), QStringLiteral("furniture"));
        QVERIFY(rig.loadStore());
        AddProductController &form = rig.start();
        form.setName(QStringLiteral("كنبة"));
        form.setPrice(QStringLiteral("700"));
        if (picture)
            form._on_select_image_pressed();
        m_sandbox.fault(fault);
        const qsizetype addsBefore = m_sandbox.requestsFor(QStringLiteral("product-add")).size();
        QSignalSpy finished(rig.api.get(), &ApiManager::product_action_finished);
        form._on_btn_save_pressed();
        // Without a picture the first press stops at the nudge, and this call is what starts the
        // save.
        if (!picture)
            form.saveWithoutPicture();
        QVERIFY(form.saving());
        // While saving, the button's text is nothing but whitespace; the progress is told by the
        // status line instead.
        QCOMPARE(form.saveButtonText().trimmed(), QString());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::uploadingInfo()));
        // A press during a running save must be ignored. If it started a second one, the count of
        // finished signals at the end would be at risk of reaching 2.
        form._on_btn_save_pressed();

        // The clock is moved only after the sandbox has recorded the request, so the timeout that
        // runs out belongs to a request already sent. The setting is in seconds and the clock
        // counts milliseconds, hence the factor of 1000.
        if (fault.value("no_answer").toBool()) {
            QTRY_VERIFY(m_sandbox.requestsFor(QStringLiteral("product-add")).size() > addsBefore);
            rig.clock.advance(rig.api->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
        QVERIFY(!form.saving());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::saveFailedError()));
        QCOMPARE(form.status()->kind(), StatusLine::Kind::Error);
        // Unlike after a successful save, name, price and picture are kept, so the merchant can
        // press save again without typing.
        QCOMPARE(form.name(), QStringLiteral("كنبة"));
        QCOMPARE(form.price(), QStringLiteral("700"));
        QCOMPARE(form.selected_image_path().isEmpty(), !picture);
        QCOMPARE(finished.size(), 1);
    }

    // Pictures is what the gallery hands over; where unreadable is true the other signal is sent
    // and the list is not used. An empty list means nothing was picked, while a list holding one
    // empty entry is a pick that cannot be read, and the two lead to different texts.
    void galleryOutcomes_data()
    {
        QTest::addColumn<QList<QByteArray>>("pictures");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("selected");

        const QString unreadableText = AddProductForm::pictureUnreadableError();
        QTest::newRow("nothing picked") << QList<QByteArray>() << false << AddProductForm::pickCancelledInfo() << false;
        QTest::newRow("not a picture's bytes") << QList<QByteArray>() << true << unreadableText << false;
        QTest::newRow("bytes of no picture") << QList<QByteArray> { "garbage" } << false << unreadableText << false;
        QTest::newRow("empty bytes") << QList<QByteArray> { QByteArray() } << false << unreadableText << false;
        QTest::newRow("jpeg") << QList<QByteArray> { TestPictures::encoded("JPG", Qt::darkCyan) } << false
                              << AddProductForm::pictureFetchedSuccess() << true;
        // The PNG comes first and must be the one kept, which the byte comparison in the test
        // confirms. It also shows that a format other than the requested jpg is accepted.
        QTest::newRow("png, the first of two") << QList<QByteArray> { TestPictures::encoded("PNG", Qt::darkCyan),
            TestPictures::encoded("JPG", Qt::darkCyan) }
                                               << false << AddProductForm::pictureFetchedSuccess() << true;
    }
    // Opens the fake gallery, sends one outcome, and checks the state right after the signal with
    // no waiting, so the controller has to handle a result within the emit.
    void galleryOutcomes()
    {
        QFETCH(QList<QByteArray>, pictures);
        QFETCH(bool, unreadable);
        QFETCH(QString, status);
        QFETCH(bool, selected);

        AddProductRig rig(m_sandbox.settings(), QStringLiteral("honey"), true);
        AddProductController &form = rig.start();
        // The options are checked before the first press, so start() must already have passed them
        // to the platform.
        QVERIFY(rig.platform.galleryPickerOptions);
        QCOMPARE(rig.platform.galleryPickerOptions->imageFormat, QByteArray("jpg"));
        QCOMPARE(rig.platform.galleryPickerOptions->imageQuality, 100);
        QCOMPARE(rig.platform.galleryPickerOptions->maxWidth, 0);
        QCOMPARE(rig.platform.galleryPickerOptions->maxHeight, 0);
        QVERIFY(rig.platform.galleryPickerOptions->autoRotate);

        form._on_select_image_pressed();
        // A second press while the gallery is open must not open it again; the count stays at 1.
        form._on_select_image_pressed();
        QCOMPARE(rig.platform.galleryOpens, 1);
        QVERIFY(form.is_waiting_for_gallery());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::openingGalleryInfo()));

        if (unreadable)
            emit rig.platform.galleryPickUnreadable();
        else
            emit rig.platform.galleryPickFinished(pictures);
        QVERIFY(!form.is_waiting_for_gallery());
        QCOMPARE(form.status()->text(), AddProductRig::shown(status));
        QCOMPARE(form.hasPreview(), selected);
        // A picked picture is written to a fixed file in the rig's data folder, and that path, not
        // one from the gallery, becomes the selected path.
        const QString file = rig.folder().filePath(DataFolder::PRODUCT_IMAGE_FILE);
        QCOMPARE(form.selected_image_path(), selected ? file : QString());
        if (selected)
            QCOMPARE(AtomicFile::read(file).value_or(QByteArray()), pictures.constFirst());
    }

    // Picks a good picture, then lets a cancelled pick and an unreadable one follow, and checks
    // after both that the first is still selected.
    void aFailedPickKeepsTheEarlierPicture()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("honey"), true);
        AddProductController &form = rig.start();
        const QByteArray first = TestPictures::encoded("JPG", Qt::darkCyan);
        form._on_select_image_pressed();
        emit rig.platform.galleryPickFinished({ first });
        for (const QList<QByteArray> &next : { QList<QByteArray>(), QList<QByteArray> { "garbage" } }) {
            form._on_select_image_pressed();
            emit rig.platform.galleryPickFinished(next);
            QVERIFY(form.hasPreview());
            QCOMPARE(form.selected_image_path(), rig.folder().filePath(DataFolder::PRODUCT_IMAGE_FILE));
            // The path is the same for any pick, so it proves little by itself. Reading the file
            // shows that the failed pick did not overwrite the earlier picture.
            QCOMPARE(AtomicFile::read(form.selected_image_path()).value_or(QByteArray()), first);
        }
    }

    // Covers a gallery that is left without sending a result. When the window regains focus a
    // delayed check begins, and if nothing has arrived by its end the form stops waiting.
    void comingBackFromTheGalleryWithoutAPickEndsTheWait()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("honey"), true);
        AddProductController &form = rig.start();
        form._on_select_image_pressed();
        emit rig.platform.windowFocusChanged(false);
        emit rig.platform.windowFocusChanged(true);
        // One millisecond short of the delay the form must still be waiting, and the next one ends
        // the wait; the two steps pin the exact moment.
        rig.clock.advance(AddProductController::GALLERY_CANCEL_CHECK_MS - 1);
        QVERIFY(form.is_waiting_for_gallery());
        rig.clock.advance(1);
        QVERIFY(!form.is_waiting_for_gallery());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::galleryLeftInfo()));

        // The gallery may still answer afterwards; the picture is taken.
        emit rig.platform.galleryPickFinished({ TestPictures::encoded("JPG", Qt::darkCyan) });
        QVERIFY(form.hasPreview());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::pictureFetchedSuccess()));

        // A result before the check leaves nothing for it to do.
        form._on_select_image_pressed();
        emit rig.platform.windowFocusChanged(true);
        emit rig.platform.galleryPickFinished({});
        rig.clock.advance(AddProductController::GALLERY_CANCEL_CHECK_MS);
        // The text of the cancelled pick must still stand. Had the check acted after the result,
        // the text about leaving the gallery would have replaced it.
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::pickCancelledInfo()));
    }

    // Covers the two cases in which the gallery stays closed: a platform without a picker, which
    // takes the packaged sample, and a sector without a picture, which takes nothing.
    void aDesktopPicksThePackagedSampleAndNetworksHasNoPicture()
    {
        AddProductRig desktop(m_sandbox.settings(), QStringLiteral("cars"));
        AddProductController &form = desktop.start();
        form._on_select_image_pressed();
        QCOMPARE(desktop.platform.galleryOpens, 0);
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::desktopSamplePictureInfo()));
        QVERIFY(form.hasPreview());
        QCOMPARE(form.preview().width(), form.preview().height());
        // samplePicture() returns empty bytes when the file cannot be opened, so this makes sure
        // that comparisons with it elsewhere are made against real content.
        QVERIFY(!AddProductRig::samplePicture().isEmpty());

        // This rig does have a picker, so the gallery staying closed is down to the sector and not
        // the platform.
        AddProductRig networks(m_sandbox.settings(), QStringLiteral("networks"), true);
        AddProductController &cards = networks.start();
        QVERIFY(!cards.hasPicture());
        cards._on_select_image_pressed();
        QCOMPARE(networks.platform.galleryOpens, 0);
        QVERIFY(cards.selected_image_path().isEmpty());
    }

    // The rows sit around the cap: 1500 and 1001 are cut to 1000, exactly 1000 passes untouched,
    // and a single-line input keeps its 1500.
    void multiLineInputsAreCappedAtAThousandCharacters_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<QString>("fieldId");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");

        QTest::newRow("a description pasted too long") << "cars"
                                                       << "description" << 1500 << 1000;
        QTest::newRow("an offer one character over") << "honey"
                                                     << "special offer_detiles" << 1001 << 1000;
        QTest::newRow("a card text at the cap") << "networks"
                                                << "card_description" << 1000 << 1000;
        QTest::newRow("a single-line input has no cap") << "cars"
                                                        << "mileage" << 1500 << 1500;
    }
    void multiLineInputsAreCappedAtAThousandCharacters()
    {
        QFETCH(QString, sector);
        QFETCH(QString, fieldId);
        QFETCH(int, typed);
        QFETCH(int, kept);

        AddProductRig rig(m_sandbox.settings(), sector);
        AddProductController &form = rig.start();
        QSignalSpy capped(&form, &AddProductController::textCapped);
        const int row = rig.row(fieldId);
        // The letter takes one UTF-16 unit, so size() equals the number of characters typed.
        form.setFieldText(row, QString(typed, u'ن'));
        QCOMPARE(form.fields()->textAt(row).size(), kept);
        // The signal and the warning are tied to a real cut: 1001 characters give one signal, 1000
        // give none.
        QCOMPARE(capped.size(), typed > kept ? 1 : 0);
        QCOMPARE(form.status()->text(), AddProductRig::shown(typed > kept ? MultiLineText::capWarning() : QString()));
        if (!capped.isEmpty()) {
            QCOMPARE(capped.constFirst().at(0).toInt(), row);
            // The signal carries the row and the shortened text, which lets an input that still
            // shows the long text be brought into line with the model.
            QCOMPARE(capped.constFirst().at(1).toString(), form.fields()->textAt(row));
            QCOMPARE(form.status()->kind(), StatusLine::Kind::Warning);
        }
    }

    // Each back request removes one layer, in the order dialog, focused input, overlay, and only
    // with none of them left does it leave for the dashboard.
    void theBackRequestClosesWhatLiesOnTopThenLeaves()
    {
        AddProductRig rig(m_sandbox.settings(), QStringLiteral("cars"));
        AddProductController &form = rig.start();
        QSignalSpy released(&form, &AddProductController::focusReleaseRequested);
        // The store is not loaded, so the press opens the limit dialog. The field is focused after
        // it, because a dialog takes the focus when it opens and would undo the setup.
        form._on_btn_save_pressed();
        form.fieldFocused(QStringLiteral("name"));
        rig.overlay.open = true;

        rig.transition.deliver_back_request();
        QVERIFY(form.openDialog().isEmpty());
        QVERIFY(!form.focusedField().isEmpty());
        rig.transition.deliver_back_request();
        QVERIFY(form.focusedField().isEmpty());
        // One release comes from the dialog opening and one from the second back request; closing
        // the dialog added none, as the focus was still held after it.
        QCOMPARE(released.size(), 2);
        QCOMPARE(rig.platform.keyboardHides, 2);
        QVERIFY(rig.overlay.open);
        rig.transition.deliver_back_request();
        QVERIFY(!rig.overlay.open);
        // More than a full transition passes here to show that closing the overlay did not also
        // start a scene change.
        rig.clock.advance(SceneTransition::FADE_MS + 1000);
        QVERIFY(rig.scenes.isEmpty());
        rig.transition.deliver_back_request();
        // The repeated request must not lead to a second change. The scene is reported exactly
        // FADE_MS + 500 after the first: one millisecond earlier the list is still empty.
        rig.transition.deliver_back_request();
        rig.clock.advance(SceneTransition::FADE_MS + 499);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { ScreenRegistry::DASHBOARD });
    }

    // Registers a merchant with no products, adds the first one, and checks that the dashboard
    // goes from its empty state to the grid. It uses the plain service rig, since AddProductRig
    // signs in a demo merchant in its constructor.
    void aNewMerchantsFirstProductBringsTheDashboardGrid()
    {
        ServiceRig rig(m_sandbox.settings());
        QSignalSpy signedIn(rig.api.get(), &ApiManager::login_finished);
        rig.api->register_new_merchant(QStringLiteral("سالم"),
            QStringLiteral("متجر سالم للأثاث"),
            QStringLiteral("furniture"),
            QStringLiteral("771234999"),
            QStringLiteral("secret-123"),
            1,
            QStringLiteral("صنعاء"),
            QStringLiteral("967"));
        QVERIFY(signedIn.wait(10000));
        QVERIFY(signedIn.constFirst().constFirst().toBool());
        QSignalSpy loaded(rig.api.get(), &ApiManager::global_data_updated);
        // The load has to come before the form is used: without it the allowance is 0 and the save
        // would stop at the limit dialog.
        rig.api->fetch_all_data_to_cache(true);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(rig.api->cache_total_products(), 0);
        QVERIFY(rig.api->cache_max_products_allowed() > 0);

        {
            // The inner scope destroys this dashboard before the form is wired, as a screen that
            // was left would be; a new one is built after the save.
            DashboardController dashboard;
            rig.wire(dashboard);
            dashboard.start();
            QVERIFY(dashboard.catalogueEmpty());
        }

        AddProductController form;
        rig.wire(form);
        form.start();
        form.setName(QStringLiteral("طاولة طعام"));
        form.setPrice(QStringLiteral("450"));
        // With a picture chosen the nudge does not open, so the single press below goes straight
        // to the backend.
        form._on_select_image_pressed();
        QSignalSpy finished(rig.api.get(), &ApiManager::product_action_finished);
        form._on_btn_save_pressed();
        QVERIFY(finished.wait(10000));
        QVERIFY(finished.constFirst().constFirst().toBool());
        QCOMPARE(form.status()->text(), AddProductRig::shown(AddProductForm::savedSuccess()));
        QCOMPARE(rig.api->cache_total_products(), 1);

        // The dashboard that opens next shows its grid, and the connection button in it.
        DashboardController dashboard;
        rig.wire(dashboard);
        dashboard.start();
        QVERIFY(!dashboard.catalogueEmpty());
        QVERIFY(rig.api->is_first());
        // Looks through all roles of all rows for the value, so the check does not depend on which
        // role carries the button's id or where in the grid it stands.
        bool connection = false;
        for (int row = 0; row < dashboard.gridButtons()->rowCount(); ++row) {
            const QModelIndex at = dashboard.gridButtons()->index(row);
            for (const int role : dashboard.gridButtons()->roleNames().keys())
                connection = connection || at.data(role).toString() == u"connection";
        }
        QVERIFY(connection);
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AddProductTest)
#include "tst_addproduct.moc"
