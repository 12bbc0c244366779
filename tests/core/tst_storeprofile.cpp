/*
 * Checks the store profile form from its layout to what is saved and read back. StoreProfileLayout
 * turns a sector into a class and a class into a list of form items. StoreProfileEntries holds
 * what the merchant typed: fromProfileCache fills it from a cached profile, profileUpdate and
 * financial_info turn it into what is sent. The sector class decides which fields are sent, and
 * the wallets in the entries follow the order of WALLETS_LIST. JSON is compared as text, so key
 * order matters.
 */
#include "jsonread.h"
#include "storeprofileentries.h"
#include "storeprofilelayout.h"

#include <QTest>

using Json = nlohmann::ordered_json;
using StoreProfileLayout::SectorClass;

// Lets QVariant hold a SectorClass, which addColumn and QFETCH need. It has to stand at global
// scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(SectorClass)

namespace {
// Finds a wallet's place in WALLETS_LIST, which is also its place in StoreProfileEntries::wallets.
// Tests use the result directly as an index, so the id must be one from the list; -1 means it is
// not.
int walletIndex(const char *id)
{
    const auto &wallets = StoreProfileLayout::WALLETS_LIST();
    for (std::size_t i = 0; i < wallets.size(); ++i) {
        if (wallets[i].id == QLatin1String(id))
            return int(i);
    }
    return -1;
}

// Keeps the order of the form, so tests can compare positions as well as presence.
QStringList idsOf(const std::vector<StoreProfileLayout::Item> &items)
{
    QStringList ids;
    for (const auto &item : items)
        ids << item.id;
    return ids;
}

// A profile whose "financial_info" holds `info` as the text the backend keeps, beside the fields of `rest`.
QByteArray withFinancialInfo(const char *info, const char *rest = "{}")
{
    Json profile = *JsonRead::parseObject(rest);
    // Assigning a C string stores a JSON string, so the payments end up as text inside the profile
    // and have to be parsed a second time. A financial_info in `rest` would be replaced here.
    profile["financial_info"] = info;
    return JsonRead::dump(profile);
}

// As a save leaves it in the profile cache: the payments and the control states that go with them.
const QByteArray fullProfile = withFinancialInfo(R"({"bank_transfer":{"account_number":"55","receiver_name":"علي"},)"
                                                 R"("electronic_wallets":{"jawali":"77"}})",
    R"({
    "business_phone": 1234567, "whatsapp_linked": "967700000000", "management_phone": "967711",
    "address": "صنعاء", "working_hours": "9-5",
    "has_delivery": true, "delivery_coverage": "صنعاء فقط", "additional_info": "مودم مجاني",
    "warranty_info": "سنة", "ui_state": {"check_bank": true, "bank_name": "علي", "bank_number": "55",
    "wallets": {"jawali": {"checked": true, "text": " 77 "}, "kuraimi": {"text": "88"}, "stranger": {"checked": true}}}})");
}

// The sample profile and the helpers above are shared but not changed; each test builds its own
// entries, so the order of the tests does not matter.
class StoreProfileTest : public QObject {
    Q_OBJECT

private slots:
    // Names match in English whatever their case and also in Arabic. A sector that is neither
    // networks nor phones, the empty one included, falls to Plain.
    void sectorClasses_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<SectorClass>("sectorClass");
        QTest::newRow("networks") << "networks" << SectorClass::Networks;
        QTest::newRow("networks upper case") << "Networks" << SectorClass::Networks;
        QTest::newRow("networks in arabic") << "شبكات" << SectorClass::Networks;
        QTest::newRow("phones") << "phones" << SectorClass::Phones;
        QTest::newRow("mobiles in arabic") << "جوالات" << SectorClass::Phones;
        QTest::newRow("phones in arabic") << "هواتف" << SectorClass::Phones;
        QTest::newRow("cars") << "cars" << SectorClass::Plain;
        QTest::newRow("empty") << "" << SectorClass::Plain;
    }

    void sectorClasses()
    {
        QFETCH(QString, sector);
        QFETCH(SectorClass, sectorClass);
        QCOMPARE(StoreProfileLayout::sectorClass(sector), sectorClass);
    }

    void formBySectorClass()
    {
        // A network's form is compared whole and in order: it has neither payment nor delivery
        // fields, and no address or working hours.
        const QStringList networks = idsOf(StoreProfileLayout::formFor(SectorClass::Networks));
        QCOMPARE(networks,
            (QStringList { "input_whatsapp_linked",
                "input_management_phone",
                "input_additional_info",
                "lbl_hint",
                "btn_submit",
                "lbl_status" }));
        const QStringList phones = idsOf(StoreProfileLayout::formFor(SectorClass::Phones));
        // The warranty field must directly follow the working hours. indexOf gives -1 for a
        // missing id, so two missing fields would not pass, as -1 is not -1 + 1.
        QCOMPARE(phones.indexOf("input_warranty_info"), phones.indexOf("input_working_hours") + 1);
        QVERIFY(!phones.contains("input_additional_info"));
        const auto plain = StoreProfileLayout::formFor(SectorClass::Plain);
        const QStringList plainIds = idsOf(plain);
        QVERIFY(!plainIds.contains("input_warranty_info") && !plainIds.contains("input_additional_info"));
        // Five fields, bank (3), six wallets (12), delivery (2), hint, button, status.
        QCOMPARE(plain.size(), std::size_t(5 + 3 + 12 + 2 + 3));
        for (const auto &item : plain) {
            // shownWhileChecked holds the id of the tick box that reveals the field, so renaming a
            // box means changing this link too.
            if (item.id == u"input_bank_number")
                QCOMPARE(item.shownWhileChecked, QStringLiteral("check_bank"));
            // The hint is put together from the wallet's name and id. The two spaces before the
            // name belong to the expected text, as do those before the bracket in the management
            // phone's label below.
            if (item.id == u"input_wallet_floosak") {
                QCOMPARE(item.text, QStringLiteral("أدخل رقم  فلوسك (floosak) المعتمد..."));
                QCOMPARE(item.shownWhileChecked, QStringLiteral("check_wallet_floosak"));
            }
            if (item.id == u"input_management_phone") {
                QCOMPARE(item.text, QStringLiteral("رقم الإدارة الشخصي  (لتلقي الإشعارات، مهم جداً)"));
                QCOMPARE(item.keyboard, StoreProfileLayout::Keyboard::Digits);
            }
        }
    }

    // A payment is written when it is ticked, and a network gets "{}" whatever is ticked.
    void financialInformation_data()
    {
        QTest::addColumn<SectorClass>("sectorClass");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QStringList>("tickedWallets");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing ticked") << SectorClass::Plain << false << QStringList {} << "{}";
        // Keys come out in alphabetical order, not in the order of the form: jeeb is ticked first
        // and stands before floosak in the form, yet floosak is written first. In the same way
        // account_number precedes receiver_name.
        QTest::newRow("bank and two wallets, keys sorted")
            << SectorClass::Phones << true << QStringList { "jeeb", "floosak" }
            << R"({"bank_transfer":{"account_number":"7001","receiver_name":"علي أحمد"},)"
               R"("electronic_wallets":{"floosak":"711","jeeb":"733"}})";
        // The tick alone decides, so the wallet is kept with an empty text.
        QTest::newRow("a ticked wallet without a number")
            << SectorClass::Plain << false << QStringList { "onecash" } << R"({"electronic_wallets":{"onecash":""}})";
        QTest::newRow("bank only") << SectorClass::Plain << true << QStringList {}
                                   << R"({"bank_transfer":{"account_number":"7001","receiver_name":"علي أحمد"}})";
        QTest::newRow("a network never has any") << SectorClass::Networks << true << QStringList { "jeeb" } << "{}";
    }

    void financialInformation()
    {
        QFETCH(SectorClass, sectorClass);
        QFETCH(bool, bank);
        QFETCH(QStringList, tickedWallets);
        QFETCH(QString, expected);
        StoreProfileEntries entries;
        entries.check_bank = bank;
        // The spaces around these values must be gone in the result: "7001 " is expected as "7001"
        // and " 733" as "733".
        entries.bank_name = QStringLiteral(" علي أحمد ");
        entries.bank_number = QStringLiteral("7001 ");
        entries.wallets[walletIndex("jeeb")].text = QStringLiteral(" 733");
        entries.wallets[walletIndex("floosak")].text = QStringLiteral("711");
        // Typed but not ticked in any row, so this text must not turn up in the result.
        entries.wallets[walletIndex("jawali")].text = QStringLiteral("not ticked");
        for (const QString &id : tickedWallets)
            entries.wallets[walletIndex(id.toLatin1().constData())].checked = true;
        QCOMPARE(entries.financial_info(sectorClass), expected);
    }

    // Coverage is typed in all three rows, but without delivery the fixed Arabic phrase for "no
    // delivery" is sent in its place. A network counts as not delivering even when the box is
    // ticked.
    void deliveryTexts_data()
    {
        QTest::addColumn<SectorClass>("sectorClass");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("hasDelivery");
        QTest::addColumn<QString>("coverage");
        QTest::newRow("delivers") << SectorClass::Plain << true << true << "صنعاء وعدن";
        QTest::newRow("does not deliver") << SectorClass::Plain << false << false << "لا يوجد توصيل";
        QTest::newRow("a network never delivers") << SectorClass::Networks << true << false << "لا يوجد توصيل";
    }

    void deliveryTexts()
    {
        QFETCH(SectorClass, sectorClass);
        QFETCH(bool, ticked);
        QFETCH(bool, hasDelivery);
        QFETCH(QString, coverage);
        StoreProfileEntries entries;
        entries.whatsapp_linked = QStringLiteral("967700");
        entries.check_delivery = ticked;
        // The outer spaces are trimmed before sending, as the first row expects.
        entries.delivery_coverage = QStringLiteral("  صنعاء وعدن ");
        const auto update = entries.profileUpdate(sectorClass);
        QCOMPARE(update.has_delivery, hasDelivery);
        QCOMPARE(update.delivery_coverage, coverage);
    }

    void saveRequestBySector()
    {
        // Starts from a profile with every kind of field filled, so an empty value below was left
        // out because of the sector, not because there was nothing to send.
        auto entries = StoreProfileEntries::fromProfileCache(*JsonRead::parseObject(fullProfile), {});
        entries.whatsapp_linked = QStringLiteral("  967700 ");
        const auto network = entries.profileUpdate(SectorClass::Networks);
        // Fields that a network's form does not show are sent empty although the entries hold an
        // address, hours and a business phone. The warranty is left empty too, while
        // additional_info is kept for networks.
        QCOMPARE(network.business_name, QString());
        QCOMPARE(network.business_phone, QString());
        QCOMPARE(network.address, QString());
        QCOMPARE(network.working_hours, QString());
        QCOMPARE(network.whatsapp_linked, QStringLiteral("967700"));
        QCOMPARE(network.management_phone, QStringLiteral("967711"));
        QCOMPARE(network.additional_info, QStringLiteral("مودم مجاني"));
        QCOMPARE(network.warranty_info, QString());
        QCOMPARE(network.financial_info, QStringLiteral("{}"));

        // The same entries sent for a phone shop: the warranty is now sent and additional_info is
        // empty, the reverse of the network.
        const auto phones = entries.profileUpdate(SectorClass::Phones);
        QCOMPARE(phones.business_phone, QStringLiteral("1234567"));
        QCOMPARE(phones.warranty_info, QStringLiteral("سنة"));
        QCOMPARE(phones.additional_info, QString());
        // All six wallets are saved in form order, ticked or not, so "88" typed for the unticked
        // kuraimi is not lost. The unknown wallet "stranger" is dropped, and " 77 " has become
        // "77".
        QCOMPARE(JsonRead::dump(phones.ui_state),
            QByteArray(R"({"check_bank":true,"bank_name":"علي","bank_number":"55","wallets":{)"
                       R"("jeeb":{"checked":false,"text":""},"floosak":{"checked":false,"text":""},)"
                       R"("onecash":{"checked":false,"text":""},"jawali":{"checked":true,"text":"77"},)"
                       R"("sabacash":{"checked":false,"text":""},"kuraimi":{"checked":false,"text":"88"}}})"));
        QCOMPARE(phones.financial_info,
            QStringLiteral(
                R"({"bank_transfer":{"account_number":"55","receiver_name":"علي"},"electronic_wallets":{"jawali":"77"}})"));

        QVERIFY(!StoreProfileEntries().hasWhatsAppNumber());
        // A number made of spaces counts as none.
        entries.whatsapp_linked = QStringLiteral("   ");
        QVERIFY(!entries.hasWhatsAppNumber());
    }

    void fillsFromTheProfileCache()
    {
        // The phone passed in wins over the whatsapp_linked in the profile; the last check passes
        // an empty one, and the stored number is used.
        const auto entries = StoreProfileEntries::fromProfileCache(*JsonRead::parseObject(fullProfile), "777123456");
        QCOMPARE(entries.whatsapp_linked, QStringLiteral("777123456"));
        // The profile holds this phone as a JSON number, and it is read as text.
        QCOMPARE(entries.business_phone, QStringLiteral("1234567"));
        QCOMPARE(entries.address, QStringLiteral("صنعاء"));
        QVERIFY(entries.check_delivery);
        QCOMPARE(entries.delivery_coverage, QStringLiteral("صنعاء فقط"));
        QVERIFY(entries.check_bank);
        QCOMPARE(entries.bank_name, QStringLiteral("علي"));
        QVERIFY(entries.wallets[walletIndex("jawali")].checked);
        QCOMPARE(entries.wallets[walletIndex("jawali")].text, QStringLiteral("77"));
        // kuraimi appears in ui_state but not in financial_info, so its text returns without a
        // tick.
        QVERIFY(!entries.wallets[walletIndex("kuraimi")].checked);
        QCOMPARE(entries.wallets[walletIndex("kuraimi")].text, QStringLiteral("88"));

        QCOMPARE(StoreProfileEntries::fromProfileCache(*JsonRead::parseObject(fullProfile), {}).whatsapp_linked,
            QStringLiteral("967700000000"));
    }

    // The payments the form shows: ticked as "financial_info" holds them, with "ui_state" giving back
    // only what was typed for a payment left unticked.
    void paymentsFromTheProfile_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QStringList>("wallets");
        QTest::addColumn<QString>("financialInfo");
        const char *stored = R"({"bank_transfer":{"account_number":"1","receiver_name":"x"},)"
                             R"("electronic_wallets":{"jeeb":"7"}})";
        QTest::newRow("no ui_state") << withFinancialInfo(stored) << "✓ x 1" << QStringList { "✓ jeeb 7" } << stored;
        // financial_info wins in both directions: jeeb stays ticked with 7, not 9, and onecash
        // loses its tick but keeps the typed 5. The name "old" is not used, because the bank is
        // ticked by the backend.
        QTest::newRow("ui_state that unticks and ticks what the backend says otherwise")
            << withFinancialInfo(stored,
                   R"({"ui_state":{"check_bank":false,"bank_name":"old","wallets":{)"
                   R"("jeeb":{"checked":false,"text":"9"},"onecash":{"checked":true,"text":"5"}}}})")
            << "✓ x 1" << QStringList { "✓ jeeb 7", "onecash 5" } << stored;
        // check_bank is true in ui_state, but financial_info has no bank, so name and number
        // return unticked and nothing is sent for them.
        QTest::newRow("ui_state keeps what was typed for an unticked bank")
            << withFinancialInfo("{}", R"({"ui_state":{"check_bank":true,"bank_name":"n","bank_number":"2"}})") << "n 2"
            << QStringList {} << "{}";
        // 3012345678 is above 2147483647, so a 32-bit integer would not hold it. 77.0 becomes "77"
        // without its decimals, and a null leaves kuraimi unticked. Saved again, the numbers are
        // texts.
        QTest::newRow("numbers as written")
            << withFinancialInfo(R"({"bank_transfer":{"account_number":3012345678,"receiver_name":"x"},)"
                                 R"("electronic_wallets":{"jawali":77.0,"kuraimi":null}})")
            << "✓ x 3012345678" << QStringList { "✓ jawali 77" }
            << R"({"bank_transfer":{"account_number":"3012345678","receiver_name":"x"},)"
               R"("electronic_wallets":{"jawali":"77"}})";
        // Here financial_info is an object instead of text and is read all the same. The wallet
        // "stranger" is not in WALLETS_LIST and disappears.
        QTest::newRow("a record rather than its text")
            << QByteArray(R"({"financial_info":{"electronic_wallets":{"sabacash":"3","stranger":"4"}}})") << ""
            << QStringList { "✓ sabacash 3" } << R"({"electronic_wallets":{"sabacash":"3"}})";
        // Text that is not JSON, like the wrong kinds in the next row, means no payments and not
        // an error.
        QTest::newRow("text that does not read") << withFinancialInfo("bank: 1") << "" << QStringList {} << "{}";
        QTest::newRow("a bank that is not a record")
            << withFinancialInfo(R"({"bank_transfer":"yes","electronic_wallets":[]})") << "" << QStringList {} << "{}";
    }

    void paymentsFromTheProfile()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QString, bank);
        QFETCH(QStringList, wallets);
        QFETCH(QString, financialInfo);
        const auto parsed = JsonRead::parseObject(profile);
        QVERIFY(parsed);
        const auto entries = StoreProfileEntries::fromProfileCache(*parsed, {});
        // Writes a payment as one short text, a tick mark when ticked and then its values.
        // Trimming takes off the space left by a missing mark, so a bank with nothing filled in
        // gives an empty text.
        const auto shown = [](bool ticked, const QString &text) {
            return QStringList { ticked ? QStringLiteral("✓") : QString(), text }.join(u' ').trimmed();
        };
        QCOMPARE(shown(entries.check_bank, entries.bank_name + u' ' + entries.bank_number), bank);
        QStringList shownWallets;
        // One index serves both lists, so shownWallets follows the order of WALLETS_LIST, and so
        // must the expected lists. Wallets with neither tick nor text are skipped.
        for (std::size_t i = 0; i < entries.wallets.size(); ++i) {
            if (entries.wallets[i].checked || !entries.wallets[i].text.isEmpty())
                shownWallets << shown(entries.wallets[i].checked,
                    StoreProfileLayout::WALLETS_LIST()[i].id + u' ' + entries.wallets[i].text);
        }
        QCOMPARE(shownWallets, wallets);
        // Saving what was just read must give the stored payments back, with their numbers as
        // texts and unknown wallets gone.
        QCOMPARE(entries.financial_info(SectorClass::Plain), financialInfo);
    }

    // Saves entries without delivery and reads the result back. The phrase for "no delivery"
    // returns as the coverage text, but the box stays unticked, so the phrase does not turn into a
    // delivery area.
    void noDeliverySavedComesBackHidden()
    {
        StoreProfileEntries entries;
        entries.whatsapp_linked = QStringLiteral("967700");
        const auto update = entries.profileUpdate(SectorClass::Plain);
        Json stored = Json::object();
        stored["has_delivery"] = update.has_delivery;
        stored["delivery_coverage"] = JsonRead::toStdString(update.delivery_coverage);
        const auto next = StoreProfileEntries::fromProfileCache(stored, {});
        QVERIFY(!next.check_delivery);
        QCOMPARE(next.delivery_coverage, QStringLiteral("لا يوجد توصيل"));
    }

    // Covers an empty profile and one whose values have unexpected kinds; neither may fail, and
    // the phone passed in is still used.
    void emptyOrWrongKindsFillNothing()
    {
        const auto empty = StoreProfileEntries::fromProfileCache(Json::object(), "777");
        QCOMPARE(empty.whatsapp_linked, QStringLiteral("777"));
        QVERIFY(empty.address.isEmpty());
        // null gives an empty text, the text "yes" does not count as true, and a list where the
        // wallets should be an object is passed over. An array in a text field comes through as
        // its JSON, "[1]".
        const auto odd = StoreProfileEntries::fromProfileCache(
            *JsonRead::parseObject(
                R"({"address":null,"has_delivery":"yes","management_phone":[1],"ui_state":{"wallets":[]}})"),
            {});
        QVERIFY(odd.address.isEmpty());
        QVERIFY(!odd.check_delivery);
        QCOMPARE(odd.management_phone, QStringLiteral("[1]"));
    }
};

QTEST_GUILESS_MAIN(StoreProfileTest)
#include "tst_storeprofile.moc"
