/*
 * Checks the daily message window, the account locks and the expiry parser against a clock that
 * moves by hand. init() gives each test a fresh clock, account and an absent count file;
 * makeLimits() then builds the object under test on them. Counting and checking are separate
 * calls: count_message() raises the count, while validate_and_update_limits() says whether a
 * message may go and brings lock and banner up to date. storedFile() reads the same count file
 * back, to show that memory and disk agree.
 */
#include "atomicfile.h"
#include "datafolder.h"
#include "inifile.h"
#include "manualclock.h"
#include "packageexpiry.h"
#include "usagelimits.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

namespace {
const QString dailyLockPrefix = QStringLiteral("🔒 وصلت للحد اليومي (15 رسالة). ستتجدد الرسائل بعد: ");
const QString expiredText = QStringLiteral("🔒 انتهت صلاحية باقتك الحالية. جدّد الباقة لمتابعة المحادثة مع Movari AI.");
const QString balanceText = QStringLiteral("🔒 نفد رصيد محادثاتك. أعد الشحن لمتابعة المحادثة مع Movari AI.");

// Unix seconds of a moment in UTC, so the expected values do not shift with the time zone of the
// machine that runs the tests.
qint64 utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()).toSecsSinceEpoch();
}
}

class UsageLimitsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ManualClock> m_clock;
    UsageLimits::Account m_account;

    DataFolder folder() const { return DataFolder(m_dir.path()); }
    std::unique_ptr<UsageLimits> makeLimits()
    {
        // The callback reads m_account when it is called, so a test can change the account after
        // building the limits. The clock is passed as a raw pointer, so the limits must be gone
        // before init() replaces m_clock; the tests keep them in locals for that. A second call on
        // the same folder stands for a restart.
        return std::make_unique<UsageLimits>(m_clock.get(), folder(), [this] { return m_account; });
    }
    // One message as the overlay sends it: check, count, check again.
    static bool send(UsageLimits &limits)
    {
        // A refused message returns before it is counted, which keeps the count at 15 once the day
        // is locked.
        if (!limits.validate_and_update_limits())
            return false;
        limits.count_message();
        // The result is ignored on purpose: the fifteenth message was sent, so send() is true for
        // it although this check already locks the chat.
        limits.validate_and_update_limits();
        return true;
    }
    IniFile storedFile() const
    {
        const auto bytes = AtomicFile::read(folder().filePath(DataFolder::DAILY_CHAT_LIMITS_FILE));
        // A file that is absent or does not parse becomes an empty IniFile. Callers pass -1 as the
        // fallback number, so a missing key cannot pass for a stored 0.
        return bytes ? IniFile::parse(*bytes).value_or(IniFile()) : IniFile();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The temporary folder lives as long as the test object, so a count left by an earlier
        // test or data row would be read by the next one.
        AtomicFile::remove(folder().filePath(DataFolder::DAILY_CHAT_LIMITS_FILE));
        m_clock = std::make_unique<ManualClock>();
        // The clock starts at 1768032000, which the dates and window starts in the data rows are
        // chosen around.
        m_clock->setNow(QDateTime::fromSecsSinceEpoch(utc(2026, 1, 10, 8)));
        m_account = { "2027-03-31", 340 };
    }

    void softWarningsThenTheDailyLockAfterTheFifteenth()
    {
        auto limits = makeLimits();
        QStringList banners;
        for (int message = 1; message <= 15; ++message) {
            // The window opens when the limits are built, and each message comes a minute later.
            // After fifteen, 900 of 86400 seconds are gone; the 85500 left are 23.75 hours, shown
            // rounded down as 23.
            m_clock->advance(60 * 1000);
            QVERIFY2(send(*limits), qPrintable(QString::number(message)));
            banners << limits->banner_text();
        }
        QCOMPARE(banners.first(), QString());
        // The list counts from 0, so index 10 is the eleventh message, with 4 left and no warning
        // yet. Index 11 is the twelfth, where 15 - 12 = 3 brings the first warning.
        QCOMPARE(banners[10], QString());
        QCOMPARE(banners[11], QStringLiteral("📊 تبقّى لديك 3 رسائل اليوم من أصل 15"));
        QCOMPARE(banners[12], QStringLiteral("📊 تبقّى لديك 2 رسائل اليوم من أصل 15"));
        QCOMPARE(banners[13], QStringLiteral("📊 تبقّى لديك 1 رسالة واحدة اليوم من أصل 15"));
        QCOMPARE(banners[14], dailyLockPrefix + "23 ساعة");
        QVERIFY(limits->is_chat_locked());
        QCOMPARE(limits->banner_look(), UsageLimits::BannerLook::HardLock);
        QVERIFY(limits->banner_is_lock());
        QVERIFY(!limits->recharge_button_visible());
        QVERIFY(!send(*limits));
        QCOMPARE(limits->daily_messages_count(), 15);
    }

    void softWarningLook()
    {
        auto limits = makeLimits();
        // Twelve messages leave 3, the first count that warns; a warning must neither lock the
        // chat nor offer a recharge.
        for (int message = 1; message <= 12; ++message)
            send(*limits);
        QCOMPARE(limits->banner_look(), UsageLimits::BannerLook::SoftWarning);
        QVERIFY(!limits->banner_is_lock());
        QVERIFY(!limits->recharge_button_visible());
        QVERIFY(!limits->is_chat_locked());
    }

    void dailyLockTellsTheHoursLeft_data()
    {
        QTest::addColumn<int>("secondsIntoWindow");
        QTest::addColumn<QString>("wait");
        QTest::newRow("at once") << 0 << "24 ساعة";
        QTest::newRow("half a day") << 43200 << "12 ساعة";
        // Whole hours are counted: at 82800 exactly 3600 seconds are left, which is still 1 hour,
        // and one second later the 3599 left get the wording for less than an hour.
        QTest::newRow("one hour left") << 82800 << "1 ساعة";
        QTest::newRow("just under an hour left") << 82801 << "أقل من ساعة";
        QTest::newRow("last second") << 86399 << "أقل من ساعة";
    }

    void dailyLockTellsTheHoursLeft()
    {
        QFETCH(int, secondsIntoWindow);
        QFETCH(QString, wait);
        auto limits = makeLimits();
        for (int message = 0; message < 15; ++message)
            limits->count_message();
        m_clock->setNow(m_clock->now().addSecs(secondsIntoWindow));
        QVERIFY(!limits->validate_and_update_limits());
        QCOMPARE(limits->banner_text(), dailyLockPrefix + wait);
    }

    void windowResetsAtItsEndAlsoWhileNobodyChecks()
    {
        auto limits = makeLimits();
        for (int message = 0; message < 15; ++message)
            send(*limits);
        QVERIFY(limits->is_chat_locked());
        const double start = limits->last_reset_time();
        // The spy is made after the lock, so the signals it holds come from the time that passes
        // below.
        QSignalSpy changes(limits.get(), &UsageLimits::stateChanged);
        m_clock->advance(qint64(UsageLimits::DAILY_SECONDS_LIMIT - 300) * 1000);
        QVERIFY(limits->is_chat_locked());
        // This lands exactly on the end of the window, which already counts as run out. The test
        // makes no check of its own after the last send, so the limits have to notice it while the
        // clock moves.
        m_clock->advance(300 * 1000);
        QVERIFY(!limits->is_chat_locked());
        QVERIFY(!limits->banner_visible());
        QCOMPARE(limits->daily_messages_count(), 0);
        QCOMPARE(limits->last_reset_time(), start + UsageLimits::DAILY_SECONDS_LIMIT);
        QVERIFY(!changes.isEmpty());
        QCOMPARE(storedFile().number("limits", "daily_count", -1), 0);
    }

    void windowStartInTheFutureCountsAsRunOut()
    {
        IniFile ini;
        ini.setValue("limits", "daily_count", 15);
        // The limits read the file when they are built, so it is written first. A start one hour
        // ahead would give a negative elapsed time and hold the lock for up to 25 hours; instead
        // the count drops to 0 and the window starts now.
        ini.setValue("limits", "last_reset_time", double(m_clock->unixSeconds() + 3600));
        QVERIFY(AtomicFile::write(folder().filePath(DataFolder::DAILY_CHAT_LIMITS_FILE), ini.toBytes()));
        auto limits = makeLimits();
        QVERIFY(limits->validate_and_update_limits());
        QCOMPARE(limits->daily_messages_count(), 0);
        QCOMPARE(limits->last_reset_time(), double(m_clock->unixSeconds()));
    }

    void givingBackNeverGoesBelowZero()
    {
        auto limits = makeLimits();
        limits->count_message();
        limits->give_back_message();
        // The count goes from 1 to 0 with the first call and must stay there with the second, in
        // memory and in the file.
        limits->give_back_message();
        QCOMPARE(limits->daily_messages_count(), 0);
        QCOMPARE(storedFile().number("limits", "daily_count", -1), 0);
    }

    void hardLocksComeInTheirOrder_data()
    {
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("dailyCount");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<bool>("recharge");
        // The text has no seconds, but the clock stands at 08:00:00, so it parses back to exactly
        // the current time and tests the boundary.
        const QString now
            = QDateTime::fromSecsSinceEpoch(utc(2026, 1, 10, 8), QTimeZone::utc()).toString("yyyy-MM-dd hh:mm");
        // All three reasons to lock hold in this row, and only the expiry may show.
        QTest::newRow("expired before balance and daily") << "2026-01-09" << 0 << 15 << expiredText << true;
        QTest::newRow("expiry equal to now locks") << now << 10 << 0 << expiredText << true;
        QTest::newRow("balance before daily") << "2027-01-01" << 0 << 15 << balanceText << true;
        QTest::newRow("negative balance") << "" << -3 << 0 << balanceText << true;
        // This form parses to -1, meaning no known expiry, and must not be taken for a date long
        // past.
        QTest::newRow("unknown expiry form never locks") << "25-3-1" << 5 << 0 << QString() << false;
        QTest::newRow("daily last") << "2027-01-01" << 5 << 15 << dailyLockPrefix + "24 ساعة" << false;
    }

    void hardLocksComeInTheirOrder()
    {
        QFETCH(QString, expiry);
        QFETCH(int, remaining);
        QFETCH(int, dailyCount);
        QFETCH(QString, banner);
        QFETCH(bool, recharge);
        m_account = { expiry, remaining };
        auto limits = makeLimits();
        // Counted directly, because send() would refuse as soon as an account lock applies.
        for (int message = 0; message < dailyCount; ++message)
            limits->count_message();
        QSignalSpy locks(limits.get(), &UsageLimits::chat_locked);
        // An empty banner in the row stands for no lock: the check passes and chat_locked is not
        // emitted.
        QCOMPARE(limits->validate_and_update_limits(), banner.isEmpty());
        QCOMPARE(limits->banner_text(), banner);
        QCOMPARE(limits->is_chat_locked(), !banner.isEmpty());
        QCOMPARE(limits->recharge_button_visible(), recharge);
        QCOMPARE(locks.size(), banner.isEmpty() ? 0 : 1);
    }

    void lockLiftsWhenTheAccountIsRecharged()
    {
        m_account = { "2027-01-01", 0 };
        auto limits = makeLimits();
        QVERIFY(!limits->validate_and_update_limits());
        m_account.remaining_chats = 50;
        // Only the account and the clock change; the periodic recheck has to read the new balance
        // and lift the lock unasked.
        m_clock->advance(UsageLimits::RECHECK_SECONDS * 1000);
        QVERIFY(!limits->is_chat_locked());
        QVERIFY(!limits->banner_visible());
    }

    void counterDisplayWaitsWhileLocked()
    {
        m_account = { "", 0 };
        auto limits = makeLimits();
        // Thirteen messages leave 2, which would normally show a soft warning. With a balance of 0
        // the lock's text must stay in place.
        for (int message = 0; message < 13; ++message)
            limits->count_message();
        limits->validate_and_update_limits();
        limits->update_counter_display();
        QCOMPARE(limits->banner_text(), balanceText);
    }

    void countFileIsReadAndWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("windowFromNow");
        QTest::newRow("missing file") << QByteArray() << 0 << true;
        QTest::newRow("unreadable") << QByteArray("\x01 no ini") << 0 << true;
        // This start lies 1999.5 seconds before the test clock, so the window is still running and
        // is kept. The half second checks that fractions survive being written and read.
        QTest::newRow("both keys") << QByteArray("[limits]\ndaily_count=7\nlast_reset_time=1768030000.5\n") << 7
                                   << false;
        QTest::newRow("no window key") << QByteArray("[limits]\ndaily_count=4\n") << 4 << true;
        QTest::newRow("no count key") << QByteArray("[limits]\nlast_reset_time=1768030000\n") << 0 << false;
        // A negative count is read as 0, but the window start beside it is still used.
        QTest::newRow("negative count") << QByteArray("[limits]\ndaily_count=-2\nlast_reset_time=1768030000\n") << 0
                                        << false;
    }

    void countFileIsReadAndWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(bool, windowFromNow);
        // Empty content means that no file is written at all, which is the missing file case.
        if (!content.isEmpty())
            QVERIFY(AtomicFile::write(folder().filePath(DataFolder::DAILY_CHAT_LIMITS_FILE), content));
        auto limits = makeLimits();
        QCOMPARE(limits->daily_messages_count(), count);
        QCOMPARE(limits->last_reset_time() == double(m_clock->unixSeconds()), windowFromNow);
        // Building the limits must leave a file behind even where there was none.
        QVERIFY(folder().exists(DataFolder::DAILY_CHAT_LIMITS_FILE));
        limits->count_message();
        const IniFile stored = storedFile();
        QCOMPARE(stored.number("limits", "daily_count", -1), count + 1);
        QCOMPARE(stored.value("limits", "last_reset_time").toDouble(), limits->last_reset_time());
        QCOMPARE(makeLimits()->daily_messages_count(), count + 1);
    }

    // Expected values are Unix seconds in UTC, or -1 where the date does not read. A time that
    // does not read costs only the time: the date then counts from midnight.
    void expiryParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("unix");
        QTest::newRow("year first") << "2025-03-01" << utc(2025, 3, 1);
        QTest::newRow("day first") << "01-03-2025" << utc(2025, 3, 1);
        QTest::newRow("surrounding blanks") << "  2025-03-01  " << utc(2025, 3, 1);
        // PM adds 12 to hours below 12, so 11:30 becomes 23:30; 12 PM stays 12, and 12 AM becomes
        // 0.
        QTest::newRow("pm") << "2025-03-01 11:30 PM" << utc(2025, 3, 1, 23, 30);
        QTest::newRow("12 am") << "2025-03-01 12:15 AM" << utc(2025, 3, 1, 0, 15);
        QTest::newRow("12 pm stays") << "2025-03-01 12:15 pm" << utc(2025, 3, 1, 12, 15);
        QTest::newRow("seconds") << "01-03-2025 08:05:09" << utc(2025, 3, 1, 8, 5, 9);
        QTest::newRow("pm on 24h hour ignored") << "2025-03-01 13:00 PM" << utc(2025, 3, 1, 13);
        QTest::newRow("time that does not read") << "2025-03-01 noon PM" << utc(2025, 3, 1);
        QTest::newRow("hour only") << "2025-03-01 7 PM" << utc(2025, 3, 1);
        QTest::newRow("short year") << "25-3-1" << qint64(-1);
        QTest::newRow("empty") << "   " << qint64(-1);
        QTest::newRow("slashes") << "2025/03/01" << qint64(-1);
        QTest::newRow("letters") << "2025-0a-01" << qint64(-1);
        QTest::newRow("two pieces") << "2025-03" << qint64(-1);
        QTest::newRow("outside the calendar") << "2025-02-30" << qint64(-1);
        QTest::newRow("iso with T") << "2025-03-01T10:00:00Z" << qint64(-1);
    }

    void expiryParsing()
    {
        QFETCH(QString, text);
        QFETCH(qint64, unix);
        QCOMPARE(PackageExpiry::parse_expiry_to_unix(text), unix);
    }
};

QTEST_GUILESS_MAIN(UsageLimitsTest)
#include "tst_usagelimits.moc"
