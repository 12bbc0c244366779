/*
 * Drives ComplaintsController directly, with no QML page, against a fake backend and a clock that
 * the tests move by hand. A test builds a ComplaintsRig, starts the screen and hands it a store
 * answer; the controller fills its records model, which the test reads by role name as a page's
 * delegate would. In each test start() or a fetch comes before answer(), which plays the backend's
 * response to it. Batch guards, copy confirmations and notices end when the test advances the
 * clock, while the search gets ready by itself and has to be waited for.
 */
#include "addressopening.h"
#include "apppalette.h"
#include "complaintscontroller.h"
#include "customerrecord.h"
#include "labeltext.h"
#include "servicerig.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// A store whose log holds `complaints` complaints and `orders` orders, one a day, the newest last.
QJsonObject storeAnswer(int complaints, int orders, const QString &businessName = QStringLiteral("متجر النور"))
{
    // The two kinds travel in separate lists but share one run of numbers, so the id, date, name,
    // phone and card of a record all carry the same number. With 6 complaints and 25 orders,
    // numbers 1 to 6 are complaints and 7 to 31 are orders.
    QJsonArray complaintList;
    QJsonArray orderList;
    for (int i = 0; i < complaints + orders; ++i) {
        // The keys and values are untidy on purpose of the checks below: the type's key ends in a
        // space, the card's key is Arabic and the phone is padded. Number 31 gets the phone "
        // 777100031 ", which the screen must show and copy trimmed.
        const QJsonObject fields {
            { "Ticket_Type ", i < complaints ? "شكوى" : "طلب شراء" },
            { "date", QStringLiteral("2024-12-%1 10:00").arg(i + 1, 2, 10, QLatin1Char('0')) },
            { "customer_name", QStringLiteral("عميل %1").arg(i + 1) },
            { "phone", QStringLiteral(" 7771%1 ").arg(i + 1, 5, 10, QLatin1Char('0')) },
            { "رقم الكرت", QStringLiteral("CARD-%1").arg(i + 1) },
        };
        (i < complaints ? complaintList : orderList).append(QJsonObject { { "id", i + 1 }, { "fields", fields } });
    }
    // The products stay empty because the log is built from the complaints and orders of the same
    // answer.
    return { { "route", "products-get" },
        { "success", true },
        { "business_name", businessName },
        { "products", QJsonArray() },
        { "complaints", complaintList },
        { "orders", orderList } };
}

// The complaints screen on a client whose backend the test answers.
struct ComplaintsRig : ServiceRig {
    // Null until start() runs, so a test may fill the cache through the rig before any screen
    // exists. The tester is declared after the screen and is therefore destroyed first, while the
    // model it watches is still alive.
    std::unique_ptr<ComplaintsController> screen;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Signs the merchant in before a screen is made, so the controller finds a session when it
    // starts.
    ComplaintsRig()
        : ServiceRig(FakeBackend {})
    {
        signIn("777123456", "s-1", "phones");
    }

    // Plays a response that arrived with status 200. A failed load is played by calling respond()
    // directly, as the reload test does with 2, 0 and an empty body.
    void answer(const QJsonObject &body) { main->respond(0, 200, QJsonDocument(body).toJson(QJsonDocument::Compact)); }

    // With an empty cache the screen stays Blank after this until answer() is called; with a
    // filled one it lists the records at once.
    void start()
    {
        // The tester is attached before the services are wired and the screen started, so it sees
        // the very first rows go in. In QtTest mode a broken model signal or index fails the
        // running test.
        screen = std::make_unique<ComplaintsController>();
        tester = std::make_unique<QAbstractItemModelTester>(screen->records(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        wire(*screen);
        screen->setViewSize({ 360, 640 });
        screen->start();
    }

    // The page scrolled to its end, once the guards of the last build have let go.
    void scrollToEnd()
    {
        // Without this frame the building guard would still be up and the scroll below would be
        // ignored.
        clock.advance(ComplaintsController::FRAME_MS);
        screen->_on_scroll(2400, 3000, 600);
    }

    // Goes through the model's data() and role names, so a test fails when a role is renamed even
    // if the text behind it is unchanged.
    QString shown(int row, const char *role) const
    {
        const auto *records = screen->records();
        return records->data(records->index(row), roleOf(role)).toString();
    }
    // A name the model does not have gives 0, the default of QHash::key(), which is
    // Qt::DisplayRole and not an error. A misspelt role therefore shows up as a wrong or empty
    // value.
    int roleOf(const char *role) const { return screen->records()->roleNames().key(role); }
};

} // namespace

// Every test makes its own rig, so no list, clock or clipboard carries over from one to the next.
class ComplaintsTest : public QObject {
    Q_OBJECT

private slots:
    void cardsComeFifteenAtATimeAsTheListNearsItsEnd()
    {
        ComplaintsRig rig;
        rig.start();
        // Nothing has been answered yet, so the screen claims neither a list nor an empty log.
        QCOMPARE(rig.screen->state(), ComplaintsController::State::Blank);
        rig.answer(storeAnswer(6, 25));
        QCOMPARE(rig.screen->state(), ComplaintsController::State::Listing);
        // The model knows all 6 + 25 = 31 records at once but reports only the first batch of 15
        // as rows.
        QCOMPARE(rig.screen->records()->totalCount(), 31);
        QCOMPARE(rig.screen->records()->rowCount(), 15);

        // While the list is being built, and while a batch is, scrolling builds nothing more.
        QVERIFY(rig.screen->is_ui_building());
        // The position is the very end (2400 + 600 = 3000), so only the guard can be what holds
        // the batch back.
        rig.screen->_on_scroll(2400, 3000, 600);
        QCOMPARE(rig.screen->records()->rowCount(), 15);
        rig.clock.advance(ComplaintsController::FRAME_MS);
        QVERIFY(!rig.screen->is_ui_building());
        // Short of the threshold, and on a page that does not scroll, nothing either.
        rig.screen->_on_scroll(2249, 3000, 600);
        // Content as tall as the view counts as being at its end by distance alone, so this case
        // needs its own exclusion; otherwise a short page would keep building.
        rig.screen->_on_scroll(0, 600, 600);
        QCOMPARE(rig.screen->records()->rowCount(), 15);
        // The threshold lies 150 short of the end: 2250 + 600 = 2850 of 3000 builds, 2249 does
        // not. The second call falls in the same frame and is ignored, hence 30 rows and not 31.
        rig.screen->_on_scroll(2250, 3000, 600);
        rig.screen->_on_scroll(2400, 3000, 600);
        QCOMPARE(rig.screen->records()->rowCount(), 30);

        // One record is left after two batches, so the last batch is cut to it; scrolling again
        // finds nothing to add.
        rig.scrollToEnd();
        QCOMPARE(rig.screen->records()->rowCount(), 31);
        rig.scrollToEnd();
        QCOMPARE(rig.screen->records()->rowCount(), 31);
        // Newest first: the last order of the month heads the list, the first complaint ends it.
        QCOMPARE(rig.shown(0, "dateLine"),
            QStringLiteral("📅 ") + LabelText::isolated(QStringLiteral("2024-12-31 10:00")));
        QCOMPARE(rig.shown(30, "dateLine"),
            QStringLiteral("📅 ") + LabelText::isolated(QStringLiteral("2024-12-01 10:00")));
    }

    // Passing no business name makes the title fall back to the default one, and no logo file is
    // stored, so the logo checked here is the one the screen supplies itself.
    void cardsShowTheRecordsLinesInTheColoursOfTheirKind()
    {
        ComplaintsRig rig;
        rig.start();
        rig.answer(storeAnswer(1, 1, QString()));
        QCOMPARE(rig.screen->storeName(), LabelText::forLabel(QStringLiteral("Kavora-AI الذكي")));
        QVERIFY(!rig.screen->logo().isNull());
        // Row 0 is the order, number 2, because its date is a day later than the complaint's.
        QCOMPARE(rig.shown(0, "typeLine"), QStringLiteral("🏷️ طلب شراء"));
        QCOMPARE(rig.shown(0, "nameLine"), QStringLiteral("👤 اسم العميل: عميل 2"));
        QCOMPARE(rig.shown(0, "phoneButton"), QStringLiteral("  777100002  "));
        // The records carry neither an address nor details, so these two lines must show their
        // fallback texts.
        QCOMPARE(rig.shown(0, "addressLine"), QStringLiteral("📍 العنوان: لم يحدد العنوان"));
        QCOMPARE(rig.shown(0, "summary"), QStringLiteral("لا توجد تفاصيل إضافية مسجلة."));
        const auto *records = rig.screen->records();
        QCOMPARE(records->data(records->index(0), rig.roleOf("accent")).toInt(), AppPalette::Primary);
        QCOMPARE(records->data(records->index(1), rig.roleOf("accent")).toInt(), AppPalette::Error);
        QVERIFY(records->data(records->index(1), rig.roleOf("isComplaint")).toBool());
    }

    // The chips count the kinds and narrow the log before the merchant ever searches, and then among
    // the search's matches.
    void theKindChipsCountAndNarrowWithAndWithoutASearch()
    {
        ComplaintsRig rig;
        rig.start();
        rig.answer(storeAnswer(6, 25));
        ListSearch *search = rig.screen->search();
        // The search prepares itself outside the rig's clock, so the test waits for it in real
        // time before trusting the counts.
        QTRY_VERIFY(search->ready());
        QCOMPARE(rig.screen->kindChips(),
            (QStringList { QStringLiteral("الكل (31)"),
                QStringLiteral("الطلبات (25)"),
                QStringLiteral("الشكاوى (6)") }));
        // Chip 0 is all kinds, 1 the orders and 2 the complaints, in the order of the labels
        // above.
        rig.screen->chooseKind(2);
        QCOMPARE(rig.screen->records()->totalCount(), 6);
        for (int row = 0; row < rig.screen->records()->rowCount(); ++row)
            QCOMPARE(rig.shown(row, "typeLine"), QStringLiteral("🏷️ شكوى"));

        // The digits read 77710003, which is found in 777100030 and 777100031 but not in
        // 777100003. Both matches are orders, so the complaints chip, still chosen, leaves an
        // empty list while the chips count 2, 2 and 0.
        search->setText(QStringLiteral("٧٧٧١٠٠٠٣"));
        QTRY_VERIFY(search->ready());
        QCOMPARE(rig.screen->kindChips(),
            (QStringList { QStringLiteral("الكل (2)"), QStringLiteral("الطلبات (2)"), QStringLiteral("الشكاوى (0)") }));
        QCOMPARE(rig.screen->records()->totalCount(), 0);
        // Going back to all kinds keeps the search, so the two matches appear and not the 31
        // records.
        rig.screen->chooseKind(0);
        QCOMPARE(rig.screen->records()->totalCount(), 2);
        QCOMPARE(rig.shown(0, "nameLine"), QStringLiteral("👤 اسم العميل: عميل 31"));
    }

    // Each role reads the row its record made once; it gives what the record's card gives.
    void eachRoleShowsTheCardOfItsRecord_data()
    {
        // The record is kept as JSON text because it is parsed twice: by Qt for the backend's
        // answer and by nlohmann for the expected card. The rows vary the wrapper object, the
        // language and padding of the keys, and values that are numbers or placeholders.
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("a complaint under fields, keys in Arabic")
            << QByteArray("{\"fields\": {\"ticket_type\": \"شكوى <i>\", \"التاريخ\": \"2024-12-25\", "
                          "\"اسم العميل\": \"سالم\", \"رقم هاتف العميل\": \"777100200\", "
                          "\"العنوان\": \"صنعاء\", \"details\": \"تأخر الطلب\", \"رقم الجهاز\": 12345}}");
        QTest::newRow("an order under attributes, a placeholder for a phone")
            << QByteArray("{\"attributes\": {\" Type \": \"طلب شراء\", \"date\": 1797783600, "
                          "\"phone\": \"الرقم المرسل\", \"mobile\": \" 777300400 \"}}");
        QTest::newRow("nothing but defaults") << QByteArray("{\"id\": 3}");
    }
    void eachRoleShowsTheCardOfItsRecord()
    {
        QFETCH(QByteArray, record);
        ComplaintsRig rig;
        rig.start();
        rig.answer(QJsonObject { { "route", "products-get" },
            { "success", true },
            { "complaints", QJsonArray { QJsonDocument::fromJson(record).object() } },
            { "orders", QJsonArray() } });
        // The record is sent among the complaints even when its type names an order, so its kind
        // is checked against what the card says.
        QCOMPARE(rig.screen->records()->rowCount(), 1);

        // The expectation is computed by CustomerRecord::card() and not written out, so this test
        // ties the model to the card; it does not check the card's own rules.
        const CustomerRecord::Card card = CustomerRecord::card(nlohmann::ordered_json::parse(record.toStdString()));
        // A missing value gives an empty string without the padding, so a button with nothing to
        // copy has no label at all.
        const auto copyButton = [](const std::optional<QString> &value) {
            return value ? LabelText::forLabel(QStringLiteral("  ") + *value + QStringLiteral("  ")) : QString();
        };
        // Values are compared as QVariants, so their types count too: the accent is cast to int to
        // match what the model returns.
        const QVariantMap expected {
            { "typeLine", LabelText::forLabel(QStringLiteral("🏷️ ") + card.type) },
            { "dateLine", QStringLiteral("📅 ") + LabelText::isolated(LabelText::capped(card.date)) },
            { "nameLine", LabelText::forLabel(QStringLiteral("👤 اسم العميل: ") + card.customerName) },
            { "phoneButton", copyButton(card.customerPhone) },
            { "addressLine", LabelText::forLabel(QStringLiteral("📍 العنوان: ") + card.address) },
            { "cardButton", copyButton(card.cardOrDeviceNumber) },
            { "summary", LabelText::forLabel(card.summary) },
            { "isComplaint", card.isComplaint },
            { "accent", int(card.isComplaint ? AppPalette::Error : AppPalette::Primary) },
            // The rig's merchant is in Yemen: a local number reaches the customer's chat.
            { "canChat", card.customerPhone.has_value() },
            { "chatSubject",
                LabelText::forLabel(
                    card.customerPhone.value_or(QString()) + QStringLiteral("، ") + card.type + u' ' + card.date) },
            // A first visit marks nothing new.
            { "isNew", false },
        };
        // Equal sizes make a role that is added to the model fail here until it gets an expected
        // value.
        QCOMPARE(rig.screen->records()->roleNames().size(), expected.size());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(rig.screen->records()->data(rig.screen->records()->index(0), rig.roleOf(it.key().toUtf8())),
                it.value());
    }

    void copyButtons_data()
    {
        // Row 0 is record 31, the newest of the 6 + 25, so the expected texts end in 31.
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("copied");
        QTest::newRow("phone") << true << QStringLiteral("777100031");
        QTest::newRow("card or device") << false << QStringLiteral("CARD-31");
    }

    // The value goes to the clipboard without its padding; the button confirms for 1.5 s.
    void copyButtons()
    {
        QFETCH(bool, phone);
        QFETCH(QString, copied);
        ComplaintsRig rig;
        rig.start();
        rig.answer(storeAnswer(6, 25));
        // The two buttons of one row have different keys, so confirming one does not have to
        // confirm the other.
        const QString key = phone ? rig.screen->phoneKey(0) : rig.screen->cardKey(0);
        const auto copy = [&] { phone ? rig.screen->copyPhone(0) : rig.screen->copyCardOrDevice(0); };

        copy();
        QCOMPARE(rig.platform.copiedTexts, QStringList { copied });
        QVERIFY(rig.screen->copies()->isConfirmed(key));
        rig.clock.advance(1000);
        // A second press starts the confirmation's time again.
        copy();
        // The time left is counted from the second press. Had the first press's timer run on, the
        // confirmation would have ended 1000 ms sooner and the check one millisecond before the
        // end would fail.
        rig.clock.advance(ComplaintsController::COPIED_SHOWN_MS - 1);
        QVERIFY(rig.screen->copies()->isConfirmed(key));
        rig.clock.advance(1);
        QVERIFY(!rig.screen->copies()->isConfirmed(key));
        // The second press copied the text again; the confirmation still showing did not block it.
        QCOMPARE(rig.platform.copiedTexts.size(), 2);

        // A row not shown yet copies nothing.
        phone ? rig.screen->copyPhone(20) : rig.screen->copyCardOrDevice(20);
        // Row 20 is among the 31 records but beyond the first batch of 15, so there is no button a
        // merchant could have pressed.
        QCOMPARE(rig.platform.copiedTexts.size(), 2);
    }

    // A card whose phone reads as a number opens the customer's chat; one the phone cannot open says so.
    void theChatButtonOpensTheCustomersWhatsApp()
    {
        ComplaintsRig rig;
        rig.start();
        QJsonObject answer = storeAnswer(1, 1);
        // QJson values are copies, so the changed phone has to be written back level by level:
        // fields into the order, the order into the list, the list into the answer.
        QJsonArray orders = answer["orders"].toArray();
        QJsonObject order = orders[0].toObject();
        QJsonObject fields = order["fields"].toObject();
        fields["phone"] = "12";
        order["fields"] = fields;
        orders[0] = order;
        answer["orders"] = orders;
        rig.answer(answer);
        const int chat = rig.roleOf("canChat");
        const auto *records = rig.screen->records();
        // The complaint reaches its customer; the order's phone is too short to be a number.
        const int complaint = records->data(records->index(0), chat).toBool() ? 0 : 1;
        // Asserting the other row makes sure that exactly one of the two can chat; otherwise the
        // row chosen above could be the wrong one.
        QVERIFY(!records->data(records->index(1 - complaint), chat).toBool());
        QVERIFY(rig.shown(complaint, "chatSubject").startsWith(QStringLiteral("777100001، ")));

        // The controller itself refuses a row without a usable number, whatever the page shows.
        rig.screen->openCustomerChat(1 - complaint);
        QVERIFY(rig.platform.openedUrls.isEmpty());
        rig.screen->openCustomerChat(complaint);
        // The local number 777100001 gets the country code in front and becomes 967777100001.
        QCOMPARE(rig.platform.openedUrls, QList<QUrl> { QUrl(QStringLiteral("https://wa.me/967777100001")) });
        QVERIFY(rig.screen->notice()->text().isEmpty());

        // From here the platform refuses to open addresses, so the same press must end in the
        // notice.
        rig.platform.opensAddresses = false;
        rig.screen->openCustomerChat(complaint);
        QCOMPARE(rig.screen->notice()->text(), AddressOpening::notOpenedText());
        rig.clock.advance(AddressOpening::NOT_OPENED_SHOWN_MS);
        QVERIFY(rig.screen->notice()->text().isEmpty());
    }

    void everySuccessfulLoadRebuildsFromTheFirstBatch()
    {
        ComplaintsRig rig;
        rig.start();
        rig.answer(storeAnswer(6, 25));
        // Builds a second batch and leaves a copy confirmation showing, so that the reload below
        // has both to undo.
        rig.scrollToEnd();
        rig.screen->copyPhone(0);
        QCOMPARE(rig.screen->records()->rowCount(), 30);
        // Created after the first build, so it counts reloads only.
        QSignalSpy rebuilt(rig.screen.get(), &ComplaintsController::listChanged);

        // A failed reload leaves the list as it is.
        rig.api->fetch_all_data_to_cache(true);
        rig.main->respond(2, 0, {});
        // No signal also means that the page keeps its place and its 30 cards.
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(rig.screen->records()->rowCount(), 30);

        rig.api->fetch_all_data_to_cache(true);
        rig.answer(storeAnswer(0, 40, QStringLiteral("متجر الأمل")));
        // One load gives one signal, and the list falls back to 15 of the 40 new records. The
        // confirmation goes too, since it belonged to a row of the old list.
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(rig.screen->records()->totalCount(), 40);
        QCOMPARE(rig.screen->records()->rowCount(), 15);
        QCOMPARE(rig.screen->storeName(), QStringLiteral("متجر الأمل"));
        QVERIFY(rig.screen->copies()->confirmed().isEmpty());

        // An answer without records is still a successful load: it empties the list, unlike the
        // failed one above.
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(storeAnswer(0, 0));
        QCOMPARE(rig.screen->state(), ComplaintsController::State::Empty);
        QCOMPARE(rig.screen->records()->rowCount(), 0);
    }

    void aFilledCacheIsShownAtOnceAndTheStoredLogoIsUsed()
    {
        ComplaintsRig rig;
        // The cache is filled before the screen exists, as when the merchant comes from another
        // screen.
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(storeAnswer(2, 3));
        // An unusual size marks the stored logo. JPEG changes pixel values, so the size is
        // compared and not the colour.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(rig.folder().filePath(DataFolder::STORE_LOGO_FILE), "JPG"));
        // Counted after the load, so a request sent by the starting screen would show as a
        // difference.
        const qsizetype sent = rig.main->sent.size();

        rig.start();
        QCOMPARE(rig.main->sent.size(), sent);
        QCOMPARE(rig.screen->state(), ComplaintsController::State::Listing);
        QCOMPARE(rig.screen->records()->rowCount(), 5);
        QCOMPARE(rig.screen->logo().size(), QSize(40, 20));

        // The second back press arrives during the fade and must not add a second change of scene.
        rig.screen->leaveOnBack();
        rig.screen->leaveOnBack();
        rig.clock.advance(SceneTransition::FADE_MS + 500);
        QCOMPARE(rig.scenes, QStringList { QStringLiteral("scenes/merchant_dashboard_screen") });
    }
};

// The test class lives in a .cpp file, so the moc output for its Q_OBJECT is included after it.
QTEST_MAIN(ComplaintsTest)
#include "tst_complaints.moc"
