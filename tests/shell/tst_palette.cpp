#include "apppalette.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

namespace {

// The one QML file that may write a colour: the palette's face.
const QString THEME_FILE = QStringLiteral("src/shell/qml/Theme.qml");

// A colour written in a page: a "#rgb" to "#aarrggbb" string, a colour made of numbers, or a
// named colour ("transparent" is the absence of one and stays).
bool writesColour(const QString &line)
{
    static const QRegularExpression hex(QStringLiteral(R"re("#[0-9A-Fa-f]{3,8}")re"));
    static const QRegularExpression numbers(QStringLiteral(R"re(Qt\.(rgba|rgb|hsla|hsl|hsva|hsv)\(\s*[-0-9.])re"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([a-zA-Z]+)")re"));
    if (hex.match(line).hasMatch() || numbers.match(line).hasMatch())
        return true;
    static const QStringList names = QColor::colorNames();
    for (auto it = quoted.globalMatch(line); it.hasNext();) {
        const QString word = it.next().captured(1).toLower();
        if (word != QStringLiteral("transparent") && names.contains(word))
            return true;
    }
    return false;
}

QString themeName(const char *role)
{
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
                if (writesColour(lines.at(i)))
                    found << QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(lines.at(i).trimmed());
            }
        }
        QVERIFY2(files > 40, "the app's QML files were not found");
        for (const QString &line : std::as_const(found))
            qWarning().noquote() << "a colour written outside the palette:" << line;
        QVERIFY2(found.isEmpty(),
            qPrintable(QStringLiteral("%1 colour(s) written outside the palette").arg(found.size())));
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
            if (role == AppPalette::RoleCount)
                continue;
            const QString name = themeName(roles.key(i));
            named << name;
            const QVariant colour = theme->property(name.toLatin1().constData());
            QVERIFY2(colour.isValid(), qPrintable(QStringLiteral("Theme has no ") + name));
            QCOMPARE(colour.value<QColor>(), AppPalette::color(role));
        }
        const QMetaObject *meta = theme->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType() == QMetaType::fromType<QColor>())
                QVERIFY2(named.contains(QString::fromLatin1(property.name())), property.name());
        }
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
