/*
 * Checks that the app's colours come from one palette and can be read. One test scans the QML
 * source line by line for written colours, another blends the palette's pairs and measures their
 * contrast in both schemes, and the last two load Theme in a QML engine and compare its properties
 * with AppPalette. The helpers that do the judging, writesColour() and contrast(), are themselves
 * tested on known answers. The scheme is shared state: what one test sets with setScheme() still
 * holds for the tests that run after it.
 */
#include "apppalette.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// The one QML file that may write a colour: the palette's face.
const QString THEME_FILE = QStringLiteral("src/shell/qml/Theme.qml");

// A colour written in a page: a "#rgb" to "#aarrggbb" string, a colour made of numbers, or a
// named colour ("transparent" is the absence of one and stays).
bool writesColour(const QString &line)
{
    static const QRegularExpression hex(QStringLiteral(R"re("#[0-9A-Fa-f]{3,8}")re"));
    // Looks at the first argument alone: Qt.rgba(0, ...) starts with a number and is a written
    // colour, while Qt.rgba(Theme.cardShadow.r, ...) takes a role's channels and passes, whatever
    // its alpha is.
    static const QRegularExpression numbers(QStringLiteral(R"re(Qt\.(rgba|rgb|hsla|hsl|hsva|hsv)\(\s*[-0-9.])re"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([a-zA-Z]+)")re"));
    if (hex.match(line).hasMatch() || numbers.match(line).hasMatch())
        return true;
    // Static, like the expressions above, because this runs for each line of each page. The names
    // are in lower case, so the word is lowered before it is looked up, and "Black" is found too.
    // Qt lists "transparent" among them, hence the exception below.
    static const QStringList names = QColor::colorNames();
    for (auto it = quoted.globalMatch(line); it.hasNext();) {
        const QString word = it.next().captured(1).toLower();
        if (word != QStringLiteral("transparent") && names.contains(word))
            return true;
    }
    return false;
}

// The relative luminance of an opaque colour, from its sRGB channels.
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The weights
    // below add up to 1, so white gives 1 and black 0.
    const auto channel
        = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// A translucent colour as it shows over an opaque one.
QColor over(const QColor &top, const QColor &below)
{
    // Half black over white gives 0 * 0.502 + 1 * 0.498 in each channel, a mid grey. The alpha of
    // the colour below is not read, so it has to be opaque; the result is opaque too and can be
    // passed in again as the colour below.
    const double alpha = top.alphaF();
    const auto mix = [alpha](double a, double b) { return a * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())),
        float(mix(top.greenF(), below.greenF())),
        float(mix(top.blueF(), below.blueF())));
}

double contrast(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    // The lighter one goes on top, so the order of the arguments doesn't matter and the result
    // lies between 1 and 21: black and white give 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QString roleName(AppPalette::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<AppPalette::Role>().valueToKey(role));
}

QString themeName(const char *role)
{
    // A QML property starts with a small letter where the enum's key has a capital: Background
    // becomes background. The key must not be empty, as its first letter is written to.
    QString name = QString::fromLatin1(role);
    name[0] = name[0].toLower();
    return name;
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void tellsAColourFromAName_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("colour");
        QTest::newRow("hex") << R"(color: "#F1F5F9")" << true;
        QTest::newRow("hex with alpha") << R"(color: down ? "#1A0F172A" : Theme.surface)" << true;
        QTest::newRow("short hex") << R"(border.color: "#fff")" << true;
        QTest::newRow("named") << R"(fillColor: "white")" << true;
        QTest::newRow("named, capitalised") << R"(color: "Black")" << true;
        QTest::newRow("numbers") << "color: Qt.rgba(0, 0, 0, 0.85)" << true;
        QTest::newRow("hsla") << "color: Qt.hsla(0.6, 0.5, 0.5, 1)" << true;
        QTest::newRow("role") << "color: Theme.assistantAccent" << false;
        QTest::newRow("role with its own alpha")
            << "color: Qt.rgba(Theme.cardShadow.r, Theme.cardShadow.g, Theme.cardShadow.b, body.shadowOpacity / 2)"
            << false;
        QTest::newRow("transparent") << R"(color: "transparent")" << false;
        QTest::newRow("a name that is no colour") << R"(objectName: "copyButton")" << false;
        QTest::newRow("a text") << R"(text: "🚀 ابدأ الآن")" << false;
    }
    void tellsAColourFromAName()
    {
        QFETCH(QString, line);
        QFETCH(bool, colour);
        QCOMPARE(writesColour(line), colour);
    }

    // A page names its colours through Theme, so a second palette reaches it.
    void noPageWritesAColour()
    {
        const QDir root(QStringLiteral(KAVORA_SOURCE_DIR));
        QStringList found;
        int files = 0;
        for (QDirIterator it(root.filePath(QStringLiteral("src")),
                 { QStringLiteral("*.qml") },
                 QDir::Files,
                 QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = root.relativeFilePath(it.next());
            if (path == THEME_FILE)
                continue;
            QFile file(root.filePath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // The line's own text is filled in last, so a "%1" written in it isn't taken for a
                // place still to fill.
                if (writesColour(lines.at(i)))
                    found << QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(lines.at(i).trimmed());
            }
        }
        // A wrong source directory would give no files and so no colours, and the test would pass
        // without having read a page.
        QVERIFY2(files > 40, "the app's QML files were not found");
        // The finds are listed before the check below fails, so one run names all the places to
        // change.
        for (const QString &line : std::as_const(found))
            qWarning().noquote() << "a colour written outside the palette:" << line;
        QVERIFY2(found.isEmpty(),
            qPrintable(QStringLiteral("%1 colour(s) written outside the palette").arg(found.size())));
    }

    // Every text drawn on a background, and every control on what surrounds it, reads in both
    // schemes: 4.5 : 1 for body text, 3 : 1 for large text and controls. A translucent background
    // shows over the page's own.
    void everyPairReads_data()
    {
        QTest::addColumn<AppPalette::Scheme>("scheme");
        QTest::addColumn<AppPalette::Role>("text");
        QTest::addColumn<AppPalette::Role>("background");
        QTest::addColumn<double>("minimum");
        // With an empty table no pair would be measured. Each pair makes two rows, one for each
        // scheme.
        QVERIFY(AppPalette::readablePairs().size() > 50);
        for (const auto scheme : { AppPalette::Scheme::Light, AppPalette::Scheme::Dark }) {
            for (const AppPalette::ReadablePair &pair : AppPalette::readablePairs()) {
                QTest::addRow("%s: %s on %s",
                    scheme == AppPalette::Scheme::Dark ? "dark" : "light",
                    qPrintable(roleName(pair.text)),
                    qPrintable(roleName(pair.background)))
                    << scheme << pair.text << pair.background << AppPalette::minimumContrast(pair.reading);
            }
        }
    }
    void everyPairReads()
    {
        QFETCH(AppPalette::Scheme, scheme);
        QFETCH(AppPalette::Role, text);
        QFETCH(AppPalette::Role, background);
        QFETCH(double, minimum);
        // Flattened from the back: the background over the page, then the text over that result.
        // Blending the text with the background's raw colour would measure something the reader
        // doesn't see when that background is translucent.
        const QColor page = AppPalette::color(AppPalette::Background, scheme);
        const QColor behind = over(AppPalette::color(background, scheme), page);
        const QColor front = over(AppPalette::color(text, scheme), behind);
        const double ratio = contrast(front, behind);
        QVERIFY2(ratio >= minimum,
            qPrintable(QStringLiteral("%1 on %2: %3 : 1, below %4 : 1")
                           .arg(front.name(), behind.name())
                           .arg(ratio, 0, 'f', 2)
                           .arg(minimum)));
    }

    // What the contrast rests on, against known figures.
    void measuresContrast_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
        // An alpha of 128 is 128 / 255, about 0.502. The grey it leaves has a luminance of about
        // 0.212, and 1.05 / 0.262 is close to 4.0, so this row tests over() along with contrast().
        QTest::newRow("half black over white") << over(QColor(0, 0, 0, 128), Qt::white) << QColor(Qt::white) << 4.0;
    }
    void measuresContrast()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrast(first, second) - ratio) < 0.01,
            qPrintable(QString::number(contrast(first, second))));
    }

    // A change of scheme reaches Theme's bindings at once, and back.
    void themeFollowsTheScheme()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kavora.Shell\nQtObject { property color page: Theme.background;"
                          " property color bubble: Theme.colorOf(AppPalette.Surface) }\n",
            QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        // Dark and then Light, so the second turn is a change whatever the scheme was before, and
        // the test leaves Light set. No event loop runs between setScheme() and the checks: the
        // bindings have to follow within the call, both the named property and the one that goes
        // through colorOf().
        for (const auto scheme : { AppPalette::Scheme::Dark, AppPalette::Scheme::Light }) {
            AppPalette::setScheme(scheme);
            QCOMPARE(holder->property("page").value<QColor>(), AppPalette::color(AppPalette::Background, scheme));
            QCOMPARE(holder->property("bubble").value<QColor>(), AppPalette::color(AppPalette::Surface, scheme));
        }
        // Were the two backgrounds the same, the page checks above would pass even if Theme
        // ignored the change.
        QVERIFY(AppPalette::color(AppPalette::Background, AppPalette::Scheme::Dark)
            != AppPalette::color(AppPalette::Background, AppPalette::Scheme::Light));
    }

    // Theme gives every role of the palette its name and colour, and has no colour of its own.
    void themeNamesEveryRole()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Kavora.Shell\nQtObject { property QtObject theme: Theme }\n", QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        const auto *theme = holder->property("theme").value<QObject *>();
        QVERIFY(theme);

        const QMetaEnum roles = QMetaEnum::fromType<AppPalette::Role>();
        QStringList named;
        for (int i = 0; i < roles.keyCount(); ++i) {
            const auto role = static_cast<AppPalette::Role>(roles.value(i));
            // RoleCount is a key of the enum too, but no property of Theme is expected for it.
            if (role == AppPalette::RoleCount)
                continue;
            const QString name = themeName(roles.key(i));
            named << name;
            // property() gives an invalid value for a name Theme doesn't have, which tells a
            // missing role from one with the wrong colour.
            const QVariant colour = theme->property(name.toLatin1().constData());
            QVERIFY2(colour.isValid(), qPrintable(QStringLiteral("Theme has no ") + name));
            QCOMPARE(colour.value<QColor>(), AppPalette::color(role));
        }
        const QMetaObject *meta = theme->metaObject();
        // The other direction: starting at propertyOffset() leaves out what Theme inherits, and a
        // colour property of its own that matches no role's name fails here. Properties of other
        // types are passed over.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType() == QMetaType::fromType<QColor>())
                QVERIFY2(named.contains(QString::fromLatin1(property.name())), property.name());
        }
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
