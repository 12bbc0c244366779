/*
 * Checks the recharge rules: what refuses a form, what a filled form sends, how long the lock
 * lasts, and what the network and policy texts say. Slots ending in _data fill a table, and Qt
 * Test runs the slot of the same name once per row, with QFETCH taking cells by column name. The
 * form helper feeds both form tests, and littleEndian spells the lock file's bytes independently
 * of RechargeLock. Lock tests use a temporary folder of their own and pass the time in, so no row
 * depends on another or on the clock.
 */
#include "atomicfile.h"
#include "consumptionpolicy.h"
#include "datafolder.h"
#include "paymentnetworks.h"
#include "rechargelock.h"
#include "rechargepricing.h"
#include "rechargerequest.h"
#include "rechargescreentexts.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using RechargeRequest::Mode;

// Table cells are stored by meta-type, and this lets Mode be one. The macro specialises a Qt
// template, so it stands outside the unnamed namespace and ahead of the first addColumn<Mode>.
Q_DECLARE_METATYPE(RechargeRequest::Mode)

namespace {
// A fixed time in seconds, handed to RechargeLock so that both edges of the lock can be hit
// exactly.
constexpr qint64 NOW = 1767225600;

// Gives the eight bytes of a lock file, lowest first on any machine: 1 becomes 01 and seven zero
// bytes.
QByteArray littleEndian(quint64 value)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

RechargeRequest::Form form(Mode mode, int networkIndex, const QString &transactionId, const QString &chatCountText)
{
    RechargeRequest::Form form;
    form.mode = mode;
    form.sector = "phones";
    form.networkIndex = networkIndex;
    form.transactionId = transactionId;
    form.chatCountText = chatCountText;
    return form;
}
}

class RechargeRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Rows that break several rules pin which refusal wins: network first, then transaction, then
    // the count, which is asked only of a top-up. An empty refusal means the form is accepted.
    void checksInOrder_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("networkIndex");
        QTest::addColumn<QString>("transactionId");
        QTest::addColumn<QString>("chatCount");
        QTest::addColumn<QString>("refusal");
        using namespace RechargeScreenTexts;
        QTest::newRow("no network comes first") << Mode::Balance << 0 << ""
                                                << "" << NO_NETWORK;
        // Index 0 is the placeholder and the networks run from 1 to 4, so 5 is the first past the
        // end.
        QTest::newRow("network out of range") << Mode::Package << 5 << "T1"
                                              << "" << NO_NETWORK;
        QTest::newRow("negative network") << Mode::Package << -1 << "T1"
                                          << "" << NO_NETWORK;
        QTest::newRow("transaction before the count") << Mode::Balance << 1 << ""
                                                      << "4" << NO_TRANSACTION;
        QTest::newRow("transaction of spaces only") << Mode::Package << 2 << " \t "
                                                    << "" << NO_TRANSACTION;
        QTest::newRow("four chats") << Mode::Balance << 3 << "T1"
                                    << "4" << BELOW_MINIMUM;
        QTest::newRow("no count") << Mode::Balance << 3 << "T1"
                                  << "" << BELOW_MINIMUM;
        // The sign has to count: read as 50 this would pass the minimum of five.
        QTest::newRow("negative count") << Mode::Balance << 3 << "T1"
                                        << "-50" << BELOW_MINIMUM;
        QTest::newRow("five chats") << Mode::Balance << 4 << "T1"
                                    << "5" << QString();
        QTest::newRow("package needs no count") << Mode::Package << 1 << " T1 "
                                                << "" << QString();
    }

    void checksInOrder()
    {
        QFETCH(Mode, mode);
        QFETCH(int, networkIndex);
        QFETCH(QString, transactionId);
        QFETCH(QString, chatCount);
        QFETCH(QString, refusal);
        // An accepted form gives no value, turned here into the empty text its row expects.
        QCOMPARE(RechargeRequest::refusal(form(mode, networkIndex, transactionId, chatCount)).value_or(QString()),
            refusal);
    }

    void requestFields_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("sector");
        QTest::addColumn<int>("packageIndex");
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<QString>("chatCount");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("packageName");
        QTest::addColumn<int>("sentCount");
        QTest::addColumn<int>("dbLimit");
        // Names are taken from the price lists by position, so renaming a package leaves the rows
        // right.
        const QString advanced = RechargePricing::packagesFor(false).at(3).name;
        const QString networksSecond = RechargePricing::packagesFor(true).at(1).name;
        // A package sends 0 chats even with 77 typed, while size index 2 goes out as 120.
        QTest::newRow("package") << Mode::Package << "phones" << 3 << 2 << "77"
                                 << "package" << advanced << 0 << 120;
        QTest::newRow("networks package") << Mode::Package << "networks" << 1 << 0 << ""
                                          << "package" << networksSecond << 0 << 20;
        QTest::newRow("package out of range") << Mode::Package << "cars" << 9 << 0 << ""
                                              << "package"
                                              << "" << 0 << 0;
        // Letters in the count are skipped, so "1a20" is sent as 120. The package index 4 is
        // ignored in this mode.
        QTest::newRow("top-up") << Mode::Balance << "honey" << 4 << 1 << "1a20"
                                << "balance"
                                << "" << 120 << 100;
        // The Arabic sector name counts as networks too, where a top-up has no size to send: index
        // 2 still gives 0.
        QTest::newRow("networks top-up sends no size") << Mode::Balance << QStringLiteral("شبكات") << 0 << 2 << "40"
                                                       << "balance"
                                                       << "" << 40 << 0;
    }

    void requestFields()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, sector);
        QFETCH(int, packageIndex);
        QFETCH(int, sizeIndex);
        QFETCH(QString, chatCount);
        RechargeRequest::Form filled = form(mode, 3, "  T-99 ", chatCount);
        filled.sector = sector;
        filled.packageIndex = packageIndex;
        filled.databaseSizeIndex = sizeIndex;
        const RechargeRequest::Fields fields = RechargeRequest::fields(filled);
        QTEST(fields.type, "type");
        QTEST(fields.packageName, "packageName");
        QTEST(fields.chatCount, "sentCount");
        // The transaction goes out with its blanks, though refusal looks past them when deciding
        // whether one was given.
        QCOMPARE(fields.transactionId, QStringLiteral("  T-99 "));
        QCOMPARE(fields.networkName, QStringLiteral("جيب"));
        QTEST(fields.dbLimit, "dbLimit");
    }

    // The order matters: isLocked deletes a lock it finds expired, so the file is looked for after
    // the call. The last second, NOW + 7199, is still locked, and NOW + 7200 is already free.
    void lockLastsTwoHours()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(!RechargeLock::isLocked(folder, NOW));
        QVERIFY(RechargeLock::lock(folder, NOW));
        QCOMPARE(AtomicFile::read(folder.filePath(DataFolder::RECHARGE_LOCK_FILE)), littleEndian(NOW + 7200));
        QVERIFY(RechargeLock::isLocked(folder, NOW + 7199));
        QVERIFY(folder.exists(DataFolder::RECHARGE_LOCK_FILE));
        QVERIFY(!RechargeLock::isLocked(folder, NOW + 7200));
        QVERIFY(!folder.exists(DataFolder::RECHARGE_LOCK_FILE));
    }

    // The kept column tells whether the file is still there after isLocked: in these rows it stays
    // exactly when it locks.
    void storedLocks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("kept");
        QTest::newRow("ahead") << littleEndian(NOW + 1) << true << true;
        QTest::newRow("past") << littleEndian(NOW - 1) << false << false;
        // On a little-endian machine the swap turns 0x6955B8FF into 0xFFB8556900000000. Its top
        // bit is set, so the time has to be compared unsigned; signed, it would be negative and
        // count as past.
        QTest::newRow("a past time's big-endian bytes read far ahead")
            << littleEndian(qToBigEndian<quint64>(NOW - 1)) << true << true;
        QTest::newRow("beyond the signed range") << littleEndian(~quint64 { 0 }) << true << true;
        QTest::newRow("empty") << QByteArray() << false << false;
        // Seven bytes of a time ahead do not lock; in the next row the bytes after the eighth are
        // ignored.
        QTest::newRow("fewer than 8 bytes") << littleEndian(NOW + 100).left(7) << false << false;
        QTest::newRow("extra bytes after the time") << littleEndian(NOW + 100) + "xyz" << true << true;
    }

    void storedLocks()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(AtomicFile::write(folder.filePath(DataFolder::RECHARGE_LOCK_FILE), content));
        QCOMPARE(RechargeLock::isLocked(folder, NOW), locked);
        QCOMPARE(folder.exists(DataFolder::RECHARGE_LOCK_FILE), kept);
    }

    void networksShowTheirReceivingDetails()
    {
        DeploymentSettings settings;
        settings.TRANSFER_RECEIVER_NAME = "Receiver";
        settings.TRANSFER_RECEIVER_NUMBER = "700000001";
        settings.KURAIMI_ACCOUNT_NUMBER = "300000002";
        settings.JEEB_WALLET_NUMBER = "700000003";
        settings.JAWALY_WALLET_NUMBER = "700000004";
        const QStringList &names = PaymentNetworks::networks_data();
        QCOMPARE(names.size(), 5);
        QCOMPARE(names.at(PaymentNetworks::NONE_CHOSEN), QStringLiteral("اختر طريقة الدفع أو شبكة التحويل..."));
        QCOMPARE(names.at(4), QStringLiteral("جوالي (Jawaly)"));

        // The placeholder and the index one past the end give an empty list, not a failure.
        QVERIFY(PaymentNetworks::receivingDetails(PaymentNetworks::NONE_CHOSEN, settings).isEmpty());
        QVERIFY(PaymentNetworks::receivingDetails(5, settings).isEmpty());
        // The first network lists two lines, the receiver's name before the number; for the others
        // the number to pay into is on the first line.
        const auto transfer = PaymentNetworks::receivingDetails(1, settings);
        QCOMPARE(transfer.size(), 2);
        QCOMPARE(transfer.at(0).label, QStringLiteral("👤 اسم المستلم المعتمد للحوالة:"));
        QCOMPARE(transfer.at(0).value, QStringLiteral("Receiver"));
        QCOMPARE(transfer.at(1).label, QStringLiteral(" رقم المستلم:"));
        QCOMPARE(transfer.at(1).value, QStringLiteral("700000001"));
        QCOMPARE(PaymentNetworks::receivingDetails(2, settings).at(0).value, QStringLiteral("300000002"));
        QCOMPARE(PaymentNetworks::receivingDetails(3, settings).at(0).label,
            QStringLiteral("📱 رقم محفظة جيب المعتمد :"));
        QCOMPARE(PaymentNetworks::receivingDetails(3, settings).at(0).value, QStringLiteral("700000003"));
        QCOMPARE(PaymentNetworks::receivingDetails(4, settings).at(0).value, QStringLiteral("700000004"));
        QCOMPARE(PaymentNetworks::copyButtonText("700000003"), QStringLiteral("   700000003 📋   "));
    }

    // The figures are matched as written, so wording, digits and spacing have to change here and
    // in the policy together. They add up: 15 × 40 = 600, 10 × 25 = 250, and 1600 + 250 = 1850.
    void policyExampleAgreesWithThePrices()
    {
        const auto sections = ConsumptionPolicy::sections();
        QCOMPARE(sections.size(), 4);
        for (const auto &section : sections)
            QVERIFY(!section.heading.isEmpty() && !section.paragraph.isEmpty());
        QVERIFY(sections.at(1).paragraph.contains(QStringLiteral("10 أيام")));
        QVERIFY(sections.at(2).paragraph.contains(QStringLiteral("60 رسالة")));
        // The same cases as the price line's: 40 chats from 60 to 120 products, and 20 chats of 100 on 60.
        const QString example = sections.at(3).paragraph;
        QVERIFY(example.contains(QStringLiteral("فارق الترقية 15 ريال × 40 محادثة = 600 ريال")));
        QVERIFY(example.contains(QStringLiteral("تكلفة المحادثات الجديدة 1600 ريال")));
        QVERIFY(example.contains(QStringLiteral("10 × 25 = 250 ريال")));
        QVERIFY(example.contains(QStringLiteral("إجمالي التحويل 1850 ريال")));
    }
};

QTEST_GUILESS_MAIN(RechargeRulesTest)
#include "tst_rechargerules.moc"
