/*
 * Checks how a stored choice and the system's night mode together decide the palette's scheme.
 * Each test builds an AppearanceSetting on a temporary data folder and a fake platform, then reads
 * the result from AppPalette. The palette is shared by the whole process and the file by all the
 * tests, so both are reset before every test and every data row.
 */
#include "appearancesetting.h"
#include "apppalette.h"
#include "fakeplatform.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Scheme = AppPalette::Scheme;

// A write that fails or stops short counts as a failure, as the number of bytes written is
// compared with the size asked for.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a missing file fails a comparison with expected
// bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    DataFolder folder() const { return DataFolder(m_dir.path()); }
    QString file() const { return folder().filePath(DataFolder::APPEARANCE_FILE); }

private slots:
    void init()
    {
        QFile::remove(file());
        AppPalette::setScheme(Scheme::Light);
    }

    void startsFromTheStoredChoice_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("systemNight");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Scheme>("scheme");
        // An empty stored value stands for no file at all: the test below writes one only when
        // there are bytes to write.
        QTest::newRow("nothing stored, a light system") << QByteArray() << false << "system" << Scheme::Light;
        QTest::newRow("nothing stored, a night system") << QByteArray() << true << "system" << Scheme::Dark;
        QTest::newRow("dark, a light system")
            << QByteArray("[appearance]\ntheme=\"dark\"\n") << false << "dark" << Scheme::Dark;
        QTest::newRow("light, a night system")
            << QByteArray("[appearance]\ntheme=\"light\"\n") << true << "light" << Scheme::Light;
        QTest::newRow("system, a night system")
            << QByteArray("[appearance]\ntheme=\"system\"\n") << true << "system" << Scheme::Dark;
        // With the system at night, falling back to "system" gives Dark. A fallback to a fixed
        // light theme would be caught here.
        QTest::newRow("an unknown name") << QByteArray("[appearance]\ntheme=\"sepia\"\n") << true << "system"
                                         << Scheme::Dark;
        QTest::newRow("a number") << QByteArray("[appearance]\ntheme=2\n") << false << "system" << Scheme::Light;
        QTest::newRow("not the file's form") << QByteArray("\xff\xfe garbage [") << false << "system" << Scheme::Light;
    }
    void startsFromTheStoredChoice()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, systemNight);
        QFETCH(QString, choice);
        QFETCH(Scheme, scheme);
        if (!stored.isEmpty())
            QVERIFY(writeFile(file(), stored));
        FakePlatform platform;
        // Set before the setting exists, so its constructor must read the current mode and cannot
        // count on hearing of a change.
        platform.setSystemNightMode(systemNight);
        AppearanceSetting setting(folder(), &platform);
        QCOMPARE(setting.choice(), choice);
        QCOMPARE(AppPalette::scheme(), scheme);
    }

    // The choice is the installation's: it is written at once and a later run starts from it.
    void keepsTheChoiceForTheNextRun()
    {
        FakePlatform platform;
        {
            AppearanceSetting setting(folder(), &platform);
            // Attached after the setting is built, so it counts only the colour change that
            // choose() causes.
            QSignalSpy colours(AppPalette::instance(), &AppPalette::colorsChanged);
            setting.choose(QStringLiteral("dark"));
            QCOMPARE(AppPalette::scheme(), Scheme::Dark);
            QCOMPARE(colours.size(), 1);
            // Read while the setting is still alive, which shows that the write is not put off
            // until it is destroyed. The blank line under the section name is part of the expected
            // bytes.
            QCOMPARE(readFile(file()), QByteArray("[appearance]\n\ntheme=\"dark\"\n"));
        }
        // The palette is still dark from the first setting. Going back to Light means the Dark
        // below can come only from the file.
        AppPalette::setScheme(Scheme::Light);
        AppearanceSetting next(folder(), &platform);
        QCOMPARE(next.choice(), QStringLiteral("dark"));
        QCOMPARE(AppPalette::scheme(), Scheme::Dark);
    }

    void refusesAnUnknownChoice()
    {
        FakePlatform platform;
        AppearanceSetting setting(folder(), &platform);
        QSignalSpy changes(&setting, &AppearanceSetting::choiceChanged);
        // Names are matched by case, so "Dark" is refused. "system" is a valid name but already
        // the current choice, so it too must neither signal nor write a file.
        setting.choose(QStringLiteral("Dark"));
        setting.choose(QString());
        setting.choose(QStringLiteral("system"));
        QCOMPARE(changes.size(), 0);
        QVERIFY(!QFile::exists(file()));
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
    }

    // The phone's night mode switches the app only while the merchant lets the system decide.
    void followsTheSystemOnlyWhenAskedTo()
    {
        FakePlatform platform;
        AppearanceSetting setting(folder(), &platform);
        platform.setSystemNightMode(true);
        QCOMPARE(AppPalette::scheme(), Scheme::Dark);
        setting.choose(QStringLiteral("light"));
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
        // Ends with the system at night while the choice is still light. Choosing "system" next
        // must then turn dark at once, from the mode as it stands, without waiting for another
        // change.
        platform.setSystemNightMode(false);
        platform.setSystemNightMode(true);
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
        setting.choose(QStringLiteral("system"));
        QCOMPARE(AppPalette::scheme(), Scheme::Dark);
        platform.setSystemNightMode(false);
        QCOMPARE(AppPalette::scheme(), Scheme::Light);
    }
};

QTEST_GUILESS_MAIN(TestAppearance)
#include "tst_appearance.moc"
