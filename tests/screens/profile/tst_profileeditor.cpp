/*
 * Runs the profile editor's controller without a page and checks its form rows, its status line
 * and the requests it sends. Two rigs feed it: ProfileRig talks to a separate sandbox process, so
 * its tests wait on signals, while FakeStore leaves each request open until the test answers it.
 * Both must be signed in with the store loaded before an Editor is built on them, because its
 * constructor starts the screen, which fills the form from the cached profile. A save then goes
 * from the form to the backend, comes back as a status text and sets off a reload of the store.
 * Several tests open a second Editor on the same rig to see what that cache gives the next visit.
 */
#include "dashboardcontroller.h"
#include "jsonread.h"
#include "labeltext.h"
#include "profilerig.h"
#include "sandboxprocess.h"
#include "storeprofilecontroller.h"
#include "waits.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QTest>

namespace {

const QString DASHBOARD = QStringLiteral("scenes/merchant_dashboard_screen");
// These texts are compared character for character, emoji and punctuation included, so a change to
// the wording on the screen has to be made here too.
const QString SAVING = QStringLiteral("⏳ جاري تحديث ملف المحل وتدريب مساعدك الذكي...");
const QString SAVED = QStringLiteral("✅ تم حفظ البيانات وتدريب مساعدك الذكي بنجاح!");
const QString SUBMIT = QStringLiteral("💾 حفظ البيانات وتحديث نظام المساعد");
const QString NOT_SAVED = QStringLiteral("❌ تعذر إرسال البيانات للسيرفر، يرجى المحاولة لاحقاً.");

// The editor on a rig, started as its page would start it.
struct Editor {
    StoreProfileController screen;
    // Declared after the screen because its initializer needs the screen's form, and destroyed
    // before it for the same reason. In QtTest mode a breach of the item model rules, such as a
    // wrong row signal, fails the running test.
    QAbstractItemModelTester tester { screen.form(), QAbstractItemModelTester::FailureReportingMode::QtTest };

    explicit Editor(ServiceRig &rig)
    {
        rig.wire(screen);
        screen.setViewSize({ 412, 860 });
        screen.start();
    }

    // Gives -1 for an id that the sector's form does not have, which is how the tests tell an
    // absent field from a hidden one.
    int row(const char *id) const { return screen.form()->rowOf(QLatin1String(id)); }
    QVariant role(const char *id, StoreProfileFormModel::Role role) const
    {
        // Reads through the model's data() as a view would, so the checks see the roles a page is
        // given and not the controller's inner state.
        return screen.form()->data(screen.form()->index(row(id)), role);
    }
    QString value(const char *id) const { return role(id, StoreProfileFormModel::ValueRole).toString(); }
    bool checked(const char *id) const { return role(id, StoreProfileFormModel::CheckedRole).toBool(); }
    bool shown(const char *id) const { return role(id, StoreProfileFormModel::ShownRole).toBool(); }
    bool editable(const char *id) const { return role(id, StoreProfileFormModel::EditableRole).toBool(); }
    // Edits go through the controller and not straight to the model, so they are refused while a
    // save has the form locked.
    void type(const char *id, const QString &text) { screen.setFieldText(row(id), text); }
    void tick(const char *id, bool on = true) { screen.setChecked(row(id), on); }
};

QString statusOf(Editor &editor) { return editor.screen.status()->text(); }

// A store whose backend the test answers: signed in, with "products-get" answered by `profile`.
struct FakeStore : ServiceRig {
    // The phone shop's phone and session are used whatever the sector, so the rows of a
    // data-driven test differ only in the sector and the profile they name.
    FakeStore(const char *sector, const QJsonObject &profile)
        : ServiceRig(FakeBackend {})
    {
        signIn(QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone),
            QString::fromLatin1(DemoMerchants::PHONE_SHOP.sessionId),
            QString::fromLatin1(sector));
        // The load has to be asked for before it can be answered: answerLoad() replies to the
        // request this call puts out.
        api->fetch_all_data_to_cache(true);
        answerLoad(profile);
    }

    // Needs at least one request to have been sent, as constLast() may not be called on an empty
    // list.
    QJsonObject lastSent() const { return QJsonDocument::fromJson(main->sent.constLast().body).object(); }
    // Index 0 does for every answer because the tests answer one request before they look for the
    // next.
    void answer(const QJsonObject &body) { main->respond(0, 200, QJsonDocument(body).toJson(QJsonDocument::Compact)); }
    void answerLoad(const QJsonObject &profile)
    {
        answer({ { "route", "products-get" }, { "success", true }, { "merchant_profile", profile } });
    }
};

// What the dashboard offers for the store data when the merchant goes back to it: adding the
// data while the store's data is missing, updating it once it is there.
QString storeDataActionOnTheDashboard(ServiceRig &rig)
{
    // A new dashboard on each call, so the label follows from what the rig's cache holds at that
    // moment.
    DashboardController dashboard;
    rig.wire(dashboard);
    dashboard.setViewSize({ 412, 860 });
    dashboard.start();
    for (const auto &button : dashboard.quickActions()->buttons()) {
        // The button has the same id in both states and only its label changes, so it is found by
        // id and the label is what gets compared.
        if (button.id == u"update_data")
            return button.label;
    }
    // With no such button the empty text matches neither expected label, and the calling test
    // fails.
    return {};
}

} // namespace

// The store profile editor against the sandbox: what it fills in, what a save sends, and how
// it comes back from the backend's answer or from no answer at all.
class ProfileEditorTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // Holds the requests recorded since init() cleared them, so counts start from zero in each
    // test and each data row.
    QList<QJsonObject> updates() { return m_sandbox.requestsFor(QStringLiteral("merchant-profile-update")); }

private slots:
    // One process serves all the tests of the class. If it does not start, the failure here keeps
    // the rest from running.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        // Saves change the merchant's profile in the sandbox and several tests share a merchant,
        // so the data is put back before each one. Faults are cleared as well, since one that was
        // set but not used up would hit the next test's save.
        m_sandbox.restoreDemoData();
        m_sandbox.clearFaults();
        m_sandbox.clearRequests();
    }

    // What the form shows of the store's payments, and that saving it untouched sends them back as the
    // backend holds them, whatever the stored control states say: on the first visit, on one before the
    // reload that follows a save (the saved states in the cache), and on the visits after it.
    void theStorePaymentsMakeTheRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("sector");
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("sent");
        // The comparison is on the text, so the keys stand in the sorted order QJsonObject writes:
        // "account_number" before "receiver_name", "floosak" before "jeeb".
        const QString payments
            = QStringLiteral(R"({"bank_transfer":{"account_number":"3012","receiver_name":"أحمد علي"},)"
                             R"("electronic_wallets":{"floosak":"711","jeeb":"733"}})");
        const QJsonObject withPayments { { "address", "صنعاء" }, { "financial_info", payments } };
        const QStringList paid { "check_bank", "check_wallet_jeeb", "check_wallet_floosak" };
        QTest::newRow("no ui_state") << QByteArray("phones") << withPayments << paid << payments;

        QJsonObject disagreeing = withPayments;
        // Each state contradicts the payments: the bank and jeeb are stored as unticked though
        // both have payments, and onecash as ticked with 999 though it has none. The expected
        // ticks and text stay those of the row above, so "financial_info" has to win.
        disagreeing.insert("ui_state",
            QJsonObject { { "check_bank", false },
                { "bank_name", "قديم" },
                { "wallets",
                    QJsonObject { { "jeeb", QJsonObject { { "checked", false }, { "text", "" } } },
                        { "onecash", QJsonObject { { "checked", true }, { "text", "999" } } } } } });
        QTest::newRow("ui_state that disagrees") << QByteArray("cars") << disagreeing << paid << payments;

        // The same payments with the keys swapped at both levels. What is sent must still be the
        // sorted text, so the order in which the backend wrote them does not matter.
        QJsonObject unsorted = withPayments;
        unsorted.insert("financial_info",
            R"({"electronic_wallets":{"jeeb":"733","floosak":"711"},)"
            R"("bank_transfer":{"receiver_name":"أحمد علي","account_number":"3012"}})");
        QTest::newRow("keys in another order") << QByteArray("cars") << unsorted << paid << payments;

        QTest::newRow("nothing paid") << QByteArray("cars") << QJsonObject { { "financial_info", "{}" } }
                                      << QStringList {} << "{}";
        // A networks form has no payment fields, so even a profile that carries payments ticks
        // nothing and sends "{}".
        QTest::newRow("networks") << QByteArray("networks") << withPayments << QStringList {} << "{}";
    }

    void theStorePaymentsMakeTheRoundTrip()
    {
        QFETCH(QByteArray, sector);
        QFETCH(QJsonObject, profile);
        QFETCH(QStringList, ticked);
        QFETCH(QString, sent);
        // One store for all the visits, so that each editor starts from the cache the one before
        // it left.
        FakeStore store(sector.constData(), profile);
        {
            Editor first(store);
            for (const auto &wallet : StoreProfileLayout::WALLETS_LIST()) {
                const QString check = StoreProfileLayout::walletCheckId(wallet.id);
                // The temporary from toLatin1() lives until the whole comparison ends, so the
                // pointer taken from it stays valid. In the networks row the wallet has no row in
                // the form, and that has to read as unticked.
                QCOMPARE(first.checked(check.toLatin1().constData()), ticked.contains(check));
            }
            QCOMPARE(first.checked("check_bank"), ticked.contains(u"check_bank"));
        }
        for (int visit = 1; visit <= 3; ++visit) {
            Editor editor(store);
            // Nothing is typed or ticked first, so what is sent is purely what the form was filled
            // with.
            editor.screen._on_btn_submit_pressed();
            QCOMPARE(store.lastSent().value("route").toString(), QStringLiteral("merchant-profile-update"));
            QCOMPARE(store.lastSent().value("financial_info").toString(), sent);
            // Success makes the screen ask for the store again. That request stays unanswered
            // until the end of the loop, which leaves room to look at the cache in between.
            store.answer({ { "route", "merchant-profile-update" }, { "success", true } });
            QCOMPARE(statusOf(editor), SAVED);
            // This editor is built while the reload is still open, so its payments come from what
            // the save left in the cache.
            QCOMPARE(Editor(store).screen.form()->entries().financial_info(editor.screen.sectorClass()), sent);
            // The backend now holds what was sent, and hands back whatever else it kept.
            QCOMPARE(store.lastSent().value("route").toString(), QStringLiteral("products-get"));
            // Only the payments are replaced. A "ui_state" that disagrees therefore comes back
            // with each reload and is put to the test again on visits 2 and 3.
            profile.insert("financial_info", sent);
            store.answerLoad(profile);
        }
    }

    void aProfileFromTheBackendFillsTheFormWithItsPayments()
    {
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        Editor editor(rig);
        // The signed-in phone wins over the profile's "whatsapp_linked".
        QCOMPARE(editor.value("input_whatsapp_linked"), QStringLiteral("777123456"));
        QVERIFY(!editor.value("input_address").isEmpty());
        QVERIFY(editor.row("input_warranty_info") >= 0);
        // A phone shop's form has the warranty field in place of the additional information, which
        // the networks form has. The row is missing altogether, not just hidden.
        QCOMPARE(editor.row("input_additional_info"), -1);
        // The profile carries a bank transfer and two wallets in its "financial_info", and no "ui_state".
        QVERIFY(editor.checked("check_bank"));
        QVERIFY(editor.shown("input_bank_name") && editor.editable("input_bank_name"));
        // The bank name field holds the transfer's "receiver_name" and the bank number field its
        // "account_number".
        QCOMPARE(editor.value("input_bank_name"), QStringLiteral("أحمد علي"));
        QCOMPARE(editor.value("input_bank_number"), QStringLiteral("3012345678"));
        QVERIFY(editor.checked("check_wallet_jeeb") && editor.shown("input_wallet_jeeb"));
        QCOMPARE(editor.value("input_wallet_jeeb"), QStringLiteral("777123456"));
        QVERIFY(editor.checked("check_wallet_floosak"));
        QCOMPARE(editor.value("input_wallet_floosak"), QStringLiteral("733445566"));
        // An unticked wallet keeps its rows in the form; only its number field is hidden.
        QVERIFY(!editor.checked("check_wallet_onecash") && !editor.shown("input_wallet_onecash"));
    }

    // Saving the form as it was filled, visit after visit, gives the backend its payments back as it holds them.
    void unchangedSavesKeepTheStorePayments()
    {
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        const QString loaded = JsonRead::text(rig.api->load_merchant_profile_cache(), "financial_info", {});
        // Without this check an empty text on both sides would let the comparisons below pass
        // without proving anything.
        QVERIFY(loaded.contains(u"floosak") && loaded.contains(u"bank_transfer"));
        for (int visit = 1; visit <= 3; ++visit) {
            Editor editor(rig);
            QSignalSpy reloaded(rig.api.get(), &ApiManager::global_data_updated);
            editor.screen._on_btn_submit_pressed();
            // This signal comes with the reload that follows the save, so the next visit starts
            // from the backend's profile and not from the states the save cached.
            QVERIFY(reloaded.wait(5000));
            QCOMPARE(statusOf(editor), SAVED);
            // The list grows over the whole loop, so one update for each visit means a size equal
            // to the visit number.
            QCOMPARE(updates().size(), visit);
            QCOMPARE(updates().constLast().value("financial_info").toString(), loaded);
        }
    }

    void aSaveSendsTheFormAndTheNextVisitRestoresItsChoices()
    {
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        {
            Editor editor(rig);
            QVERIFY(editor.shown("input_bank_name") && editor.editable("input_bank_name"));
            // The spaces around this name and around the wallet number below are there to be
            // trimmed: "  أحمد علي " and " 7701 " are expected back without them, both in the form
            // and in the request.
            editor.type("input_bank_name", QStringLiteral("  أحمد علي "));
            editor.type("input_bank_number", QStringLiteral("3012"));
            editor.type("input_wallet_floosak", QStringLiteral(" 7701 "));
            editor.tick("check_wallet_jeeb", false);
            // Ticked with no number typed. It is sent as "onecash":"" and not left out, which is
            // what lets the tick survive the reload.
            editor.tick("check_wallet_onecash");
            // Unticking delivery also puts the fixed text for no delivery into the coverage field,
            // which is then hidden but still sent.
            editor.tick("check_delivery", false);
            editor.type("input_warranty_info", QStringLiteral("سنة"));

            QSignalSpy answered(rig.api.get(), &ApiManager::merchant_profile_updated);
            QSignalSpy refreshed(rig.api.get(), &ApiManager::global_data_updated);
            editor.screen._on_btn_submit_pressed();
            // No events have been handled since the press, so the answer cannot have arrived and
            // the locked state can be checked without a race.
            QVERIFY(editor.screen.locked());
            QCOMPARE(statusOf(editor), SAVING);
            QCOMPARE(rig.platform.keyboardHides, 1);
            QVERIFY(!editor.editable("input_address"));
            QVERIFY(!editor.editable("check_bank"));
            // A locked form takes no edits and no second save.
            editor.type("input_address", QStringLiteral("غير هذا"));
            editor.screen._on_btn_submit_pressed();
            // wait() returns once the answer is signalled. The checks that follow do not wait for
            // anything until the QTRY below, so the reload cannot change the cache under them.
            QVERIFY(answered.wait(5000));
            // A visit before the reload lands starts from the saved choices.
            Editor again(rig);
            QVERIFY(again.checked("check_bank"));
            QCOMPARE(again.value("input_bank_name"), QStringLiteral("أحمد علي"));
            QVERIFY(again.checked("check_wallet_floosak"));
            QCOMPARE(again.value("input_wallet_floosak"), QStringLiteral("7701"));
            QVERIFY(again.shown("input_wallet_onecash") && again.editable("input_wallet_onecash"));
            // The number of a wallet the merchant unticked is kept for when it is ticked again.
            QVERIFY(!again.checked("check_wallet_jeeb") && !again.shown("input_wallet_jeeb"));
            QCOMPARE(again.value("input_wallet_jeeb"), QStringLiteral("777123456"));
            QVERIFY(!again.shown("input_wallet_kuraimi"));
            QVERIFY(!again.checked("check_delivery"));
            QCOMPARE(again.value("input_delivery_coverage"), QStringLiteral("لا يوجد توصيل"));
            QVERIFY(!again.shown("input_delivery_coverage"));
            QCOMPARE(statusOf(editor), SAVED);
            QCOMPARE(editor.screen.status()->kind(), StatusLine::Kind::Success);
            QVERIFY(!editor.screen.locked());
            QCOMPARE(editor.screen.submitText(), SUBMIT);
            QVERIFY(editor.editable("input_bank_number"));
            // Unlocking does not open every field: the number of an unticked wallet stays closed.
            QVERIFY(!editor.editable("input_wallet_kuraimi"));
            // One request is from loadStore() and the other from the reload after the save.
            QTRY_COMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), 2);
            // The reload the save asked for has been handled.
            QTRY_VERIFY(!refreshed.isEmpty());

            QCOMPARE(updates().size(), 1);
            const QJsonObject sent = updates().constFirst();
            QCOMPARE(sent.value("whatsapp_linked").toString(), QStringLiteral("777123456"));
            // jeeb is left out because it is unticked, although the form still keeps its number.
            QCOMPARE(sent.value("financial_info").toString(),
                QStringLiteral(R"({"bank_transfer":{"account_number":"3012","receiver_name":"أحمد علي"},)"
                               R"("electronic_wallets":{"floosak":"7701","onecash":""}})"));
            // The default of true makes a missing key fail the check, so the false has to have
            // been sent.
            QCOMPARE(sent.value("has_delivery").toBool(true), false);
            QCOMPARE(sent.value("delivery_coverage").toString(), QStringLiteral("لا يوجد توصيل"));
            QCOMPARE(sent.value("warranty_info").toString(), QStringLiteral("سنة"));
            // Passes both for an empty text and for a key that is not there, as toString() gives
            // an empty text for either.
            QCOMPARE(sent.value("additional_info").toString(), QString());
            QVERIFY(sent.value("address").toString() != QStringLiteral("غير هذا"));
        }

        // The reload brings the backend's profile, which keeps no control states: its payments still
        // tick what was saved, and only the unticked wallet's number is gone with the states.
        Editor later(rig);
        QVERIFY(later.checked("check_bank"));
        QCOMPARE(later.value("input_bank_number"), QStringLiteral("3012"));
        // onecash came back with an empty number, so it is the wallet's key in the payments that
        // ticks it and not a number.
        QVERIFY(later.checked("check_wallet_floosak") && later.checked("check_wallet_onecash"));
        QVERIFY(!later.checked("check_wallet_jeeb"));
        QCOMPARE(later.value("input_wallet_jeeb"), QString());
    }

    void aNetworksStoreSavesItsManagementPhoneAndItsDataIsComplete()
    {
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::NETWORK);
        QVERIFY(rig.loadStore());
        QCOMPARE(storeDataActionOnTheDashboard(rig), QStringLiteral("✨ أضف بيانات متجرك"));
        Editor editor(rig);
        QCOMPARE(editor.row("input_address"), -1);
        QCOMPARE(editor.row("check_bank"), -1);
        editor.type("input_management_phone", QStringLiteral("777999888"));
        editor.type("input_additional_info", QStringLiteral("تركيب مجاني"));
        QSignalSpy reloaded(rig.api.get(), &ApiManager::global_data_updated);
        editor.screen._on_btn_submit_pressed();
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(statusOf(editor), SAVED);
        const QJsonObject sent = updates().constFirst();
        QCOMPARE(sent.value("financial_info").toString(), QStringLiteral("{}"));
        QCOMPARE(sent.value("additional_info").toString(), QStringLiteral("تركيب مجاني"));
        QCOMPARE(sent.value("business_phone").toString(), QString());
        // A networks store counts as having its data with no address and no payments, since its
        // form asks for neither.
        QCOMPARE(storeDataActionOnTheDashboard(rig), QStringLiteral("🔄 حدّث بيانات متجرك"));
    }

    void aSaveThatFailsUnlocksWithTheFailureText_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << QJsonObject { { "status", 500 } };
        QTest::newRow("not JSON") << QJsonObject { { "malformed", true } };
        QTest::newRow("no answer") << QJsonObject { { "no_answer", true } };
    }

    void aSaveThatFailsUnlocksWithTheFailureText()
    {
        QFETCH(QJsonObject, fault);
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::SHOWROOM);
        QVERIFY(rig.loadStore());
        fault.insert("target", "merchant-profile-update");
        // The fault is used up by a single request for this route, so the load and any later save
        // are left alone.
        fault.insert("times", 1);
        m_sandbox.fault(fault);
        Editor editor(rig);
        editor.type("input_address", QStringLiteral("المكلا"));
        const QString route = QStringLiteral("merchant-profile-update");
        const qsizetype updatesBefore = m_sandbox.requestsFor(route).size();
        QSignalSpy answered(rig.api.get(), &ApiManager::merchant_profile_updated);
        editor.screen._on_btn_submit_pressed();
        if (fault.value("no_answer").toBool()) {
            // The request has to reach the sandbox before the clock moves, or the timeout could
            // run out with nothing sent and the row would not show an unanswered save.
            QTRY_VERIFY(m_sandbox.requestsFor(route).size() > updatesBefore);
            // The rig's clock is moved by hand, so the full timeout, turned from seconds into
            // milliseconds, passes without a real wait.
            rig.clock.advance(rig.api->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 3000);
        QCOMPARE(answered.constFirst().constFirst().toBool(), false);
        QCOMPARE(statusOf(editor), NOT_SAVED);
        QCOMPARE(editor.screen.status()->kind(), StatusLine::Kind::Error);
        QVERIFY(!editor.screen.locked());
        QCOMPARE(editor.screen.submitText(), SUBMIT);
        // The typed address outlives the failure, so the merchant can press save again without
        // entering it anew.
        QCOMPARE(editor.value("input_address"), QStringLiteral("المكلا"));
        QVERIFY(editor.editable("input_address"));
    }

    void anEmptyWhatsAppNumberIsAskedForAndNothingIsSent()
    {
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::SHOWROOM);
        QVERIFY(rig.loadStore());
        Editor editor(rig);
        // Spaces alone count as empty, so the number is checked after trimming.
        editor.type("input_whatsapp_linked", QStringLiteral("   "));
        editor.screen._on_btn_submit_pressed();
        QCOMPARE(statusOf(editor),
            LabelText::forLabel(QStringLiteral("⚠️ يرجى تعبئة رقم الواتساب!")));
        QCOMPARE(editor.screen.status()->kind(), StatusLine::Kind::Error);
        QVERIFY(!editor.screen.locked());
        // A request reaches the sandbox process only after some time, so a single look right after
        // the press would find nothing even if one had been sent.
        QVERIFY(neverWithin(200, [this] { return !updates().isEmpty(); }));
    }

    void theBackRequestLeavesForTheDashboardEvenWhileSaving()
    {
        // The delay holds back the answer to the save, so the form is still locked when the back
        // request arrives.
        m_sandbox.fault({ { "target", "merchant-profile-update" }, { "delay_ms", 2000 }, { "times", 1 } });
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::SHOWROOM);
        QVERIFY(rig.loadStore());
        Editor editor(rig);
        editor.screen._on_btn_submit_pressed();
        QVERIFY(editor.screen.locked());
        rig.transition.deliver_back_request();
        // The change of scene is due 900 ms after the back request: nothing at 899, and the
        // dashboard, once, on the next millisecond.
        rig.clock.advance(899);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { DASHBOARD });
    }
};

QTEST_MAIN(ProfileEditorTest)
#include "tst_profileeditor.moc"
