/*
 * Checks the quotes a merchant sees when buying a package or topping up chats, along with the
 * parsing and price tables behind them. A typed count goes through chatCountFromText into
 * topUpQuote together with a MerchantBalance, and packageQuote takes a catalogue entry and the
 * same kind of balance; both return a text and a tone. The texts are compared whole, so a changed
 * space, emoji or line break in a quote fails its row. Expiry texts are parsed to Unix seconds,
 * with 0 for unreadable ones, and then compared with a given time, so the results do not depend on
 * the clock.
 */
#include "rechargepricing.h"

#include <QTest>

using namespace RechargePricing;

// Lets the enum be a column type in topUpQuotes_data. The macro belongs at global scope with the
// full name, before the first use of the type in a table.
Q_DECLARE_METATYPE(RechargePricing::PriceLineTone)

namespace {
const QString RULE = QStringLiteral("--------------------------------------");

// Fills MerchantBalance by position, so the order of its members matters: swapping the two ints or
// the two flags would still compile. The defaults describe a running package outside the networks
// sector.
MerchantBalance balance(int remainingChats, int maxProductsAllowed, bool packageExpired = false, bool networks = false)
{
    return { remainingChats, maxProductsAllowed, packageExpired, networks };
}
}

class RechargePricingTest : public QObject {
    Q_OBJECT

private slots:
    // Expected settlements are the remaining chats times the difference between the new and the
    // old price per chat. Those prices are the packagePrice values in pricesPerChat_data: 50, 65
    // or 75, depending on the product limit.
    void packageQuotes_data()
    {
        QTest::addColumn<bool>("networks");
        QTest::addColumn<int>("packageIndex");
        QTest::addColumn<int>("remainingChats");
        QTest::addColumn<int>("maxProductsAllowed");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("expected");

        const QString advanced = QStringLiteral("السعر: 10.000 ريال يمني شهريا\n");
        const QString professional = QStringLiteral("السعر: 19.0000 ريال يمني شهريا\n");
        const QString basic = QStringLiteral("السعر: 5.000 ريال يمني شهريا\n");
        // Differs from advanced just by the missing space after the amount, so the two cannot
        // stand in for each other in a whole-text comparison.
        const QString basic2 = QStringLiteral("السعر: 10.000ريال يمني شهريا\n");
        const QString upgradeNote = QStringLiteral("\n💰 (يرجى إضافة هذا الفارق لمبلغ الباقة الشهري عند التحويل)");
        const QString downgradeNote = QStringLiteral("\n✨ (يرجى خصم هذا المبلغ من سعر الباقة الجديد عند التحويل)");

        // The allowance of 60 costs 50 per chat and the package for 120 costs 65, so 40 remaining
        // chats add 40 × 15 = 600.
        QTest::newRow("upgrade 60 to 120") << false << 3 << 40 << 60 << false
                                           << advanced + RULE
                + QStringLiteral("\n🔄 رسوم ترقية رصيد محادثاتك المتبقي (40 محادثة):\n   (فارق الترقية: 15.0 ريال "
                                 "للمحادثة) = 600 ريال إضافي")
                + upgradeNote;
        QTest::newRow("upgrade 60 to 190") << false << 4 << 40 << 60 << false
                                           << professional + RULE
                + QStringLiteral("\n🔄 رسوم ترقية رصيد محادثاتك المتبقي (40 محادثة):\n   (فارق الترقية: 25.0 ريال "
                                 "للمحادثة) = 1000 ريال إضافي")
                + upgradeNote;
        // Going down turns the sign: 75 − 50 = 25 in the merchant's favour, and 10 chats give
        // −250. The text shows the difference as positive and the total as negative.
        QTest::newRow("downgrade 155 to 60") << false << 0 << 10 << 155 << false
                                             << basic + RULE
                + QStringLiteral("\n🎁 خصم التخفيض لرصيد محادثاتك المتبقي (10 محادثة):\n   (الفارق لصالحك: 25.0 "
                                 "ريال للمحادثة) = -250 ريال خصم")
                + downgradeNote;
        // The tiers differ but both cost 50 per chat. With no difference to settle, the quote is
        // the bare price, without even the note that chats carry over.
        QTest::newRow("other tier at the same price per chat") << false << 0 << 40 << 50 << false << basic;
        QTest::newRow("120 from 100, both 65 per chat") << false << 3 << 40 << 100 << false << advanced;
        QTest::newRow("same tier carries the chats over") << false << 1 << 40 << 60 << false
                                                          << basic2
                + QStringLiteral(
                    "ℹ️ رصيد محادثاتك السابق (40 محادثة) سينتقل معك.");
        // An allowance of 0 means there is no old tier to compare with, so the 7 chats move over
        // without a charge, just as within the same tier.
        QTest::newRow("no allowance yet carries the chats over") << false << 4 << 7 << 0 << false
                                                                 << professional
                + QStringLiteral("ℹ️ رصيد محادثاتك السابق (7 محادثة) سينتقل معك.");
        // An expired package, zero chats or a negative count leaves nothing to carry over or
        // settle, so the price line stands alone in these three rows.
        QTest::newRow("expired package") << false << 3 << 40 << 60 << true << advanced;
        QTest::newRow("no chats left") << false << 3 << 0 << 60 << false << advanced;
        QTest::newRow("negative chats left") << false << 3 << -5 << 60 << false << advanced;
        // For networks the balance of 40 chats has no influence, and the price text comes without
        // the trailing line break the other packages have.
        QTest::newRow("networks: the price text alone")
            << true << 0 << 40 << 60 << false << QStringLiteral("السعر: 3.800 ريال");
        QTest::newRow("networks, last package") << true << 2 << 0 << 20 << false << QStringLiteral("السعر: 9.000 ريال");
        // 2147483647 × 25 = 53687091175 does not fit in 32 bits, so the multiplication itself must
        // be done in 64 bits, not just the storing of its result.
        QTest::newRow("many chats left stay in 64 bits") << false << 4 << std::numeric_limits<int>::max() << 60 << false
                                                         << professional + RULE
                + QStringLiteral("\n🔄 رسوم ترقية رصيد محادثاتك المتبقي (2147483647 محادثة):\n   (فارق الترقية: "
                                 "25.0 ريال للمحادثة) = 53687091175 ريال إضافي")
                + upgradeNote;
    }

    void packageQuotes()
    {
        QFETCH(bool, networks);
        QFETCH(int, packageIndex);
        QFETCH(int, remainingChats);
        QFETCH(int, maxProductsAllowed);
        QFETCH(bool, expired);
        QFETCH(QString, expected);
        // Packages are picked by position, so reordering a catalogue changes what the rows above
        // test.
        const PriceLine line = packageQuote(packagesFor(networks).at(packageIndex),
            balance(remainingChats, maxProductsAllowed, expired, networks));
        QCOMPARE(line.text, expected);
        QCOMPARE(line.tone, PriceLineTone::Price);
    }

    // Top-ups use their own prices per chat: 45 for networks, otherwise 55, 80 or 100 by the
    // chosen database size. From 100 chats on, 10% comes off the new chats.
    void topUpQuotes_data()
    {
        QTest::addColumn<bool>("networks");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<int>("databaseSize");
        QTest::addColumn<int>("remainingChats");
        QTest::addColumn<int>("maxProductsAllowed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<PriceLineTone>("tone");

        const QString prompt = QStringLiteral("الرجاء كتابة عدد المحادثات لشحن الرصيد");
        const QString minimum
            = QStringLiteral("⚠️ الحد الأدنى لشحن الرصيد هو 5 محادثات");
        const auto price = PriceLineTone::Price;

        QTest::newRow("empty field") << false << "" << 50 << 0 << 60 << prompt << price;
        QTest::newRow("zero") << false << "0" << 50 << 0 << 60 << prompt << price;
        // The parser keeps the minus and returns −7; it is the quote that treats this like zero
        // and asks for a count instead of warning about the minimum.
        QTest::newRow("negative counts as zero") << false << "-7" << 50 << 0 << 60 << prompt << price;
        QTest::newRow("four chats") << false << "4" << 50 << 0 << 60 << minimum << PriceLineTone::MinimumWarning;
        QTest::newRow("networks, four chats")
            << true << "4" << 50 << 0 << 20 << minimum << PriceLineTone::MinimumWarning;
        QTest::newRow("networks, 100 chats with the discount")
            << true << "100" << 50 << 30 << 20
            << QStringLiteral("السعر الإجمالي: 4050 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: 4500 ريال | سعر "
                              "المحادثة: 45 ريال]")
            << price;
        // One chat below the discount threshold: 99 × 45 = 4455. The database size of 155 does not
        // change the networks price, and the 30 chats left bring no settlement.
        QTest::newRow("networks, 99 chats without")
            << true << "99" << 155 << 30 << 20
            << QStringLiteral("السعر الإجمالي: 4455 ريال \n(سعر المحادثة الواحدة المعتمد لك: 45 ريال)") << price;
        // New chats cost 20 × 80 = 1600. The 10 old ones are lifted from 55 to 80, adding 10 × 25
        // = 250, for a total of 1850.
        QTest::newRow("upgrade settlement")
            << false << "20" << 100 << 10 << 60
            << QStringLiteral("تكلفة المحادثات الجديدة: 1600 ريال \n🔄 رسوم ترقية رصيدك السابق (10 محادثة × 25 "
                              "ريال): =250 ريال\n💰 إجمالي المبلغ المطلوب تحويله: 1850 ريال")
            << price;
        // The discount applies to the new chats alone: 120 × 55 = 6600 becomes 5940, and then the
        // full refund of 10 × 45 = 450 comes off, leaving 5490.
        QTest::newRow("refund settlement after the discount")
            << false << "120" << 50 << 10 << 155
            << QStringLiteral("تكلفة المحادثات الجديدة: 5940 ريال 🎉(شامل الخصم)\n📉 رصيد مسترجع لتخفيض رصيدك "
                              "السابق (10 محادثة): -450 ريال (خصم)\n💰 إجمالي المبلغ المطلوب تحويله: 5490 ريال")
            << price;
        // Unlike a package quote, a top-up to another tier at the same price still prints the
        // settlement, through the refund wording with 0.
        QTest::newRow("other tier at the same price refunds 0")
            << false << "10" << 50 << 10 << 60
            << QStringLiteral("تكلفة المحادثات الجديدة: 550 ريال \n📉 رصيد مسترجع لتخفيض رصيدك السابق (10 محادثة): "
                              "0 ريال (خصم)\n💰 إجمالي المبلغ المطلوب تحويله: 550 ريال")
            << price;
        // 275 − 4500 would be negative, so the total stops at 0 while the refund line still shows
        // the full amount.
        QTest::newRow("a refund larger than the top-up totals 0")
            << false << "5" << 50 << 100 << 155
            << QStringLiteral("تكلفة المحادثات الجديدة: 275 ريال \n📉 رصيد مسترجع لتخفيض رصيدك السابق (100 محادثة): "
                              "-4500 ريال (خصم)\n💰 إجمالي المبلغ المطلوب تحويله: 0 ريال")
            << price;
        QTest::newRow("same size as the allowance")
            << false << "10" << 100 << 5 << 100
            << QStringLiteral("السعر الإجمالي: 800 ريال \n(سعر المحادثة الواحدة: 80 ريال)") << price;
        QTest::newRow("no chats left, no settlement")
            << false << "5" << 155 << 0 << 60
            << QStringLiteral("السعر الإجمالي: 500 ريال \n(سعر المحادثة الواحدة: 100 ريال)") << price;
        // An allowance of 0 skips the settlement even though 10 chats remain, so the quote falls
        // back to the plain discount form.
        QTest::newRow("discount without settlement")
            << false << "100" << 155 << 10 << 0
            << QStringLiteral("السعر الإجمالي: 9000 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: 10000 ريال | سعر "
                              "المحادثة: 100 ريال]")
            << price;
        // 105 × 55 = 5775, and 90% of that is 5197.5; the half is dropped, not rounded up to 5198.
        QTest::newRow("a discount with a half riyal is cut")
            << false << "105" << 50 << 0 << 60
            << QStringLiteral("السعر الإجمالي: 5197 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: 5775 ريال | سعر "
                              "المحادثة: 55 ريال]")
            << price;
        // The letter is skipped and reading stops at the point, so this counts as 20 and must
        // match the upgrade settlement row exactly.
        QTest::newRow("typed with other characters")
            << false << "2a0.9" << 100 << 10 << 60
            << QStringLiteral("تكلفة المحادثات الجديدة: 1600 ريال \n🔄 رسوم ترقية رصيدك السابق (10 محادثة × 25 "
                              "ريال): =250 ريال\n💰 إجمالي المبلغ المطلوب تحويله: 1850 ريال")
            << price;
        // The count stops at 2147483647; times 45 that is 96636764115, and the discounted
        // 86973087703.5 loses its half.
        QTest::newRow("a count too large saturates and prices in 64 bits")
            << true << "99999999999999999999" << 50 << 0 << 20
            << QStringLiteral("السعر الإجمالي: 86973087703 ريال 🎉 (خصم 10% للكمية)\n[السعر قبل الخصم: 96636764115 "
                              "ريال | سعر المحادثة: 45 ريال]")
            << price;
    }

    void topUpQuotes()
    {
        QFETCH(bool, networks);
        QFETCH(QString, countText);
        QFETCH(int, databaseSize);
        QFETCH(int, remainingChats);
        QFETCH(int, maxProductsAllowed);
        QFETCH(QString, expected);
        QFETCH(PriceLineTone, tone);
        // The typed text goes through the real parser first, so these rows cover parsing and
        // pricing together. Expiry is fixed to false here.
        const PriceLine line = topUpQuote(chatCountFromText(countText),
            databaseSize,
            balance(remainingChats, maxProductsAllowed, false, networks));
        QCOMPARE(line.text, expected);
        QCOMPARE(line.tone, tone);
    }

    // The rows sit on both sides of each price step. The casts to qint64 are needed because a
    // table value must have exactly the type of its column.
    void pricesPerChat_data()
    {
        QTest::addColumn<int>("dbLimit");
        QTest::addColumn<double>("packagePrice");
        QTest::addColumn<qint64>("topUpPrice");
        QTest::newRow("0") << 0 << 50.0 << qint64(55);
        QTest::newRow("60") << 60 << 50.0 << qint64(55);
        QTest::newRow("61") << 61 << 65.0 << qint64(80);
        QTest::newRow("100") << 100 << 65.0 << qint64(80);
        // The two scales step at different limits: at 101 the top-up price rises to 100 while the
        // package price stays at 65 until 121.
        QTest::newRow("101") << 101 << 65.0 << qint64(100);
        QTest::newRow("120") << 120 << 65.0 << qint64(100);
        QTest::newRow("121") << 121 << 75.0 << qint64(100);
        QTest::newRow("155") << 155 << 75.0 << qint64(100);
    }

    void pricesPerChat()
    {
        QFETCH(int, dbLimit);
        QFETCH(double, packagePrice);
        QFETCH(qint64, topUpPrice);
        QCOMPARE(_get_chat_price_for_plan(dbLimit), packagePrice);
        QCOMPARE(_get_price_by_db_limit(dbLimit), topUpPrice);
    }

    // Guards the positions and sizes that the quote tables rely on, such as index 3 being the
    // package for 120 products.
    void catalogues()
    {
        QCOMPARE(packagesFor(false).size(), 5);
        QCOMPARE(packagesFor(true).size(), 3);
        QCOMPARE(packagesFor(false).at(3).name, QStringLiteral("🚀 باقة Kavora المتقدمة  (150 عميل | 120 منتج)"));
        QCOMPARE(packagesFor(false).at(4).dbLimit, 190);
        QCOMPARE(packagesFor(true).at(1).dbLimit, 20);
        QCOMPARE(databaseSizes().size(), 3);
        QCOMPARE(databaseSizes().at(0).label, QStringLiteral("📦 حجم قاعدة البيانات:  50 منتج"));
        QCOMPARE(databaseSizes().at(2).value, 155);
        QVERIFY(isNetworksSector("networks"));
        QVERIFY(isNetworksSector(QStringLiteral("شبكات")));
        QVERIFY(!isNetworksSector("phones"));
        // The sector name is matched with its case, so a capital letter makes it an ordinary
        // sector.
        QVERIFY(!isNetworksSector("Networks"));
    }

    void chatCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("digits") << "100" << 100;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("up to the first point") << "12.7" << 12;
        QTest::newRow("a point first") << ".5" << 0;
        QTest::newRow("other characters passed over") << " 1a2 b3 " << 123;
        // A minus counts even after skipped letters, as long as no digit has come before it; in
        // the next row it comes too late and is ignored.
        QTest::newRow("minus before the digits") << "abc-5" << -5;
        QTest::newRow("minus after the digits") << "5-" << 5;
        QTest::newRow("Arabic-Indic digits are not ASCII") << QStringLiteral("٣٠") << 0;
        QTest::newRow("saturates") << "99999999999999999999" << std::numeric_limits<int>::max();
        // The lower bound is −2147483647, one above the smallest int, so negating the result
        // cannot overflow.
        QTest::newRow("saturates negative") << "-99999999999999999999" << -std::numeric_limits<int>::max();
    }

    void chatCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(chatCountFromText(text), count);
    }

    // The expected seconds read the text as UTC: 2025-03-01 begins at 1740787200, and 00:30 adds
    // 1800, giving 1740789000.
    void expiryTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("unixSeconds");
        QTest::newRow("12 AM is midnight") << "2025-03-01 12:30 AM" << qint64(1740789000);
        QTest::newRow("12 PM is noon") << "2025-03-01 12:30 PM" << qint64(1740832200);
        QTest::newRow("PM adds 12, marker in any case") << "2025-03-01 01:05 pm" << qint64(1740834300);
        // PM adds 12 just to hours below 12; otherwise 13 would become 25 and the text would be
        // refused.
        QTest::newRow("13 PM stays 13") << "2025-01-01 13:00 PM" << qint64(1735736400);
        QTest::newRow("other marker leaves the hour") << "2025-01-01 13:00 UTC" << qint64(1735736400);
        QTest::newRow("single digits") << "2025-1-5 9:7 AM" << qint64(1736068020);
        QTest::newRow("seconds are dropped") << "2025-03-01 12:30:45 AM" << qint64(1740789000);
        QTest::newRow("double spaces become one") << "  2025-03-01  11:59  AM " << qint64(1740830340);
        // The third space leaves an empty part where the marker is expected, so PM is not seen and
        // the hour stays 11, giving the same second as the AM row above.
        QTest::newRow("three spaces leave an empty marker") << "2025-03-01 11:59   PM" << qint64(1740830340);
        QTest::newRow("leap day") << "2024-02-29 10:00 AM" << qint64(1709200800);
        // A day that does not exist gives 0 instead of rolling over into March.
        QTest::newRow("no such day") << "2024-02-30 10:00 AM" << qint64(0);
        QTest::newRow("no leap day in 2025") << "2025-02-29 10:00 AM" << qint64(0);
        QTest::newRow("month 13") << "2025-13-01 10:00 AM" << qint64(0);
        QTest::newRow("hour 24") << "2025-01-01 24:00 AM" << qint64(0);
        QTest::newRow("minute 60") << "2025-01-01 10:60 AM" << qint64(0);
        QTest::newRow("no time") << "2024-02-10" << qint64(0);
        QTest::newRow("no marker") << "2024-02-10 10:00" << qint64(0);
        QTest::newRow("two date parts") << "2024-02 10:00 AM" << qint64(0);
        QTest::newRow("one time part") << "2024-02-10 10 AM" << qint64(0);
        QTest::newRow("not given") << QStringLiteral("غير محدد") << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }

    void expiryTexts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, unixSeconds);
        QCOMPARE(_parse_custom_date(text), unixSeconds);
    }

    void hugeExpiryYearsDoNotOverflow()
    {
        // That many years in seconds is about 3 × 10^21, beyond 64 bits. A wrapped result could
        // turn negative and make a far-off expiry look past, so the value must still lie after the
        // year 9999.
        const qint64 far = _parse_custom_date("99999999999999-01-01 10:00 AM");
        QVERIFY(far > _parse_custom_date("9999-12-31 11:59 PM"));
        QVERIFY(!_is_package_expired("99999999999999-01-01 10:00 AM", std::numeric_limits<qint32>::max()));
    }

    void expiry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("expired");
        QTest::newRow("a second before") << "2025-03-01 12:30 AM" << qint64(1740789000 - 1) << false;
        // The expiry second itself already counts as expired, so the comparison includes equality.
        QTest::newRow("at the time") << "2025-03-01 12:30 AM" << qint64(1740789000) << true;
        QTest::newRow("after") << "2025-03-01 12:30 AM" << qint64(1800000000) << true;
        // Unreadable or absent dates parse to 0, which must mean no known expiry; compared as a
        // plain time, 0 would make these packages expired.
        QTest::newRow("empty") << "" << qint64(1800000000) << false;
        QTest::newRow("blank") << "   " << qint64(1800000000) << false;
        QTest::newRow("not given") << QStringLiteral("غير محدد") << qint64(1800000000) << false;
        QTest::newRow("no such day") << "2024-02-30 10:00 AM" << qint64(1800000000) << false;
        QTest::newRow("no time") << "2024-02-10" << qint64(1800000000) << false;
    }

    void expiry()
    {
        QFETCH(QString, text);
        QFETCH(qint64, now);
        QFETCH(bool, expired);
        QCOMPARE(_is_package_expired(text, now), expired);
    }
};

QTEST_GUILESS_MAIN(RechargePricingTest)
#include "tst_rechargepricing.moc"
