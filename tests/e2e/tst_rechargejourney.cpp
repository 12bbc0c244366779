#include "customerrecord.h"
#include "demomerchants.h"
#include "e2eapp.h"
#include "rechargelock.h"
#include "rechargepricing.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

const MerchantSession DEMO_MERCHANT = DemoMerchants::PHONE_SHOP.session();
const QString WALLET = QStringLiteral("771998877");
const QString LOCKED_TEXT = QStringLiteral("⏳ الطلب قيد المراجعة والمعالجة");

QString textOf(const E2eApp &e2e, const QString &objectName)
{
    QQuickItem *item = e2e.find(objectName);
    return item ? item->property("text").toString() : QString();
}

QString priceLine(const E2eApp &e2e) { return textOf(e2e, QStringLiteral("priceLine")); }

// A card's line as the record holds it: without its icon and the marks that keep a Latin run in its
// own direction.
QString storedText(QString line, const QString &icon)
{
    static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    return line.remove(isolates).remove(icon);
}

} // namespace

// The merchant's logs and recharges through the whole app against the sandbox: the complaints and
// orders log newest first with its copy buttons, and a recharge quoted by the pricing rules, sent,
// and locked for two hours across visits and restarts.
class RechargeJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    DeploymentSettings settings() const
    {
        DeploymentSettings settings = m_sandbox.settings();
        settings.JEEB_WALLET_NUMBER = WALLET;
        return settings;
    }

    // Opens a dropdown of the recharge form and taps one of its entries.
    void choose(E2eApp &e2e, const QString &box, int index)
    {
        QVERIFY(e2e.press(box));
        const QString entry = box + QStringLiteral("Entry%1").arg(index);
        QVERIFY(e2e.waitShown(entry));
        auto *list = e2e.find(box)->property("popup").value<QObject *>();
        QTRY_VERIFY(list->property("opened").toBool());
        QVERIFY(e2e.press(entry));
        QTRY_COMPARE(e2e.find(box)->property("currentIndex").toInt(), index);
        // A list still closing takes the next press for itself.
        QTRY_VERIFY(!list->property("visible").toBool());
    }

    RechargePricing::MerchantBalance balanceOf(E2eApp &e2e) const
    {
        const ApiManager &api = e2e.app->api();
        return { api.cache_remaining_chats(),
            api.cache_max_products_allowed(),
            RechargePricing::_is_package_expired(api.cache_package_expiry(), QDateTime::currentSecsSinceEpoch()),
            false };
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    void init() { m_sandbox.restoreDemoData(); }

    void theLogShowsNewestFirstAndCopies()
    {
        E2eApp e2e;
        QVERIFY(e2e.startSignedIn(settings(), DEMO_MERCHANT));
        QVERIFY(e2e.openFromDashboard("complaints", ScreenRegistry::COMPLAINTS));
        QVERIFY(e2e.waitShown("recordCard0"));
        QCOMPARE(textOf(e2e, "headerStoreName"), QStringLiteral("متجر النور للهواتف"));

        // Orders and complaints in one list, each card's date no older than the next one's.
        QStringList kinds;
        qint64 previous = std::numeric_limits<qint64>::max();
        int dated = 0;
        for (int row = 0; e2e.find(QStringLiteral("recordCard%1").arg(row)); ++row) {
            kinds << textOf(e2e, QStringLiteral("recordType%1").arg(row));
            const QString date = storedText(textOf(e2e, QStringLiteral("recordDate%1").arg(row)), QStringLiteral("📅 "));
            const qint64 stamp = CustomerRecord::_parse_to_timestamp(date);
            if (stamp == 0)
                continue;
            QVERIFY2(stamp <= previous, qPrintable(date));
            previous = stamp;
            ++dated;
        }
        QVERIFY(dated >= 10);
        QVERIFY(kinds.size() >= 10);
        QVERIFY(!kinds.filter(QStringLiteral("شكوى")).empty());
        QVERIFY(!kinds.filter(QStringLiteral("طلب")).empty());
        QCOMPARE(storedText(textOf(e2e, "recordDate0"), QStringLiteral("📅 ")), QStringLiteral("2026-12-30 09:15:00"));
        e2e.screenshot("log-newest-first");

        QGuiApplication::clipboard()->clear();
        QVERIFY(e2e.press("copyPhone0"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("967778889990"));
        QTRY_VERIFY(textOf(e2e, "copyPhone0").contains(QStringLiteral("✓ تم نسخ الرقم!")));
        e2e.screenshot("log-phone-copied");
        QTRY_VERIFY_WITH_TIMEOUT(textOf(e2e, "copyPhone0").contains(QStringLiteral("967778889990")), 4000);

        // The card or device number of the second record, an order with a device to trade in.
        QVERIFY(e2e.shown("copyCard1"));
        QVERIFY(e2e.press("copyCard1"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("IMEI 359876543210987"));
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
    }

    void aRechargeIsQuotedSentAndLockedForTwoHours()
    {
        QTemporaryDir folder;
        auto e2e = std::make_unique<E2eApp>();
        SessionFile::save(DataFolder(folder.path()), DEMO_MERCHANT);
        AtomicFile::write(DataFolder(folder.path()).filePath(DataFolder::TUTORIAL_FILE), "viewed");
        e2e->start(settings(), folder.path());
        QVERIFY(e2e->settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e->openFromDashboard("recharge", ScreenRegistry::RECHARGE));
        const RechargePricing::MerchantBalance balance = balanceOf(*e2e);
        const auto &packages = RechargePricing::packagesFor(false);

        // The first package is quoted at once; another one's quote follows the choice.
        QVERIFY(e2e->waitShown("priceLine"));
        QCOMPARE(priceLine(*e2e), RechargePricing::packageQuote(packages.at(0), balance).text.trimmed());
        const int package = int(packages.size()) - 1;
        choose(*e2e, QStringLiteral("packageChoice"), package);
        QCOMPARE(priceLine(*e2e), RechargePricing::packageQuote(packages.at(package), balance).text.trimmed());
        e2e->screenshot("recharge-package-quote");

        // A top-up of 120 chats on the largest database.
        QVERIFY(e2e->press("balanceTab"));
        QVERIFY(e2e->waitShown("chatCountField"));
        QVERIFY(e2e->typeInto("chatCountField", QStringLiteral("120")));
        const auto &sizes = RechargePricing::databaseSizes();
        const int size = int(sizes.size()) - 1;
        choose(*e2e, QStringLiteral("databaseSizeChoice"), size);
        QCOMPARE(priceLine(*e2e), RechargePricing::topUpQuote(120, sizes.at(size).value, balance).text.trimmed());

        // Paid through a wallet whose number copies alone.
        choose(*e2e, QStringLiteral("networkChoice"), 3);
        QVERIFY(e2e->waitShown("copyDetail0"));
        QGuiApplication::clipboard()->clear();
        QVERIFY(e2e->press("copyDetail0"));
        QCOMPARE(QGuiApplication::clipboard()->text(), WALLET);
        QVERIFY(e2e->typeInto("transactionField", QStringLiteral("JB-20261230-4411")));
        e2e->screenshot("recharge-top-up-filled");

        // The policy covers the window, the assistant's button included, until it is closed.
        QVERIFY(e2e->shown("launcherButton"));
        QVERIFY(e2e->press("policyButton"));
        QVERIFY(e2e->waitOpened("policyDialog"));
        QVERIFY(!e2e->shown("launcherButton"));
        e2e->screenshot("recharge-policy");
        QVERIFY(e2e->press("policyCloseButton"));
        QVERIFY(e2e->waitShown("launcherButton"));
        QTRY_VERIFY(!e2e->shown("policyDialog"));

        QVERIFY(e2e->press("submitButton"));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(*e2e, "submitButton"), LOCKED_TEXT, 10000);
        const QList<QJsonObject> sent = m_sandbox.requestsFor("recharge-request");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().value("request_type").toString(), QStringLiteral("balance"));
        QCOMPARE(sent.constFirst().value("chat_count").toInt(), 120);
        QCOMPARE(sent.constFirst().value("network_name").toString(), QStringLiteral("جيب"));
        QCOMPARE(sent.constFirst().value("transaction_id").toString(), QStringLiteral("JB-20261230-4411"));
        QCOMPARE(sent.constFirst().value("max_products_allowed").toInt(), sizes.at(size).value);
        QVERIFY(RechargeLock::isLocked(e2e->app->api().merchantFolder(), QDateTime::currentSecsSinceEpoch()));
        e2e->screenshot("recharge-sent-locked");

        // Opened again: still locked, and still after a restart.
        e2e->back();
        QVERIFY(e2e->settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e->openFromDashboard("recharge", ScreenRegistry::RECHARGE));
        QCOMPARE(textOf(*e2e, "submitButton"), LOCKED_TEXT);
        QVERIFY(!e2e->find("submitButton")->isEnabled());
        e2e.reset();

        e2e = std::make_unique<E2eApp>();
        e2e->start(settings(), folder.path());
        QVERIFY(e2e->settled(ScreenRegistry::DASHBOARD));
        QVERIFY(e2e->openFromDashboard("recharge", ScreenRegistry::RECHARGE));
        QCOMPARE(textOf(*e2e, "submitButton"), LOCKED_TEXT);
        QVERIFY(!e2e->find("submitButton")->isEnabled());
        QVERIFY(!e2e->find("networkChoice")->isEnabled());
        QVERIFY(e2e->find("transactionField")->property("readOnly").toBool());
        e2e->screenshot("recharge-locked-after-restart");
        QCOMPARE(m_sandbox.requestsFor("recharge-request").size(), 1);
    }
};

QTEST_MAIN(RechargeJourneyTest)
#include "tst_rechargejourney.moc"
