/*
 * Compares the static methods, native methods and constants written in a Java source file with the
 * tables in KavoraBridgeMethods. readJava strips the comments and picks declarations out with
 * regular expressions, a JavaTypeReader turns each Java type into its JNI descriptor, and
 * mismatches answers one line per difference. The tests run that chain over the real source, over
 * a small inline sample, and over the real source with one edit per data row. The work is on text
 * alone, so neither a Java compiler nor a virtual machine takes part.
 */
#include "kavorabridgemethods.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

// Reads the Java glue's source as a phone's class loader would see its methods, and compares it with the
// table the C++ side's JNI calls and registrations read: a renamed or retyped method fails here.
namespace {

namespace Bridge = KavoraBridgeMethods;

// The maps are keyed by the bare name, so of several overloads only the one declared last remains.
struct JavaDeclarations {
    QHash<QString, QString> methods; // name to JNI signature, static methods only
    QHash<QString, QString> natives;
    QHash<QString, QString> constants; // name to value as written (a string's without its quotes)
};

QString withoutComments(QString source)
{
    // The line-comment branch stops before the newline, which keeps the line starts that the
    // package and import patterns anchor on. The dot has to match newlines for a block comment
    // that spans several lines.
    static const QRegularExpression comments(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
        QRegularExpression::DotMatchesEverythingOption);
    return source.remove(comments);
}

class JavaTypeReader {
public:
    explicit JavaTypeReader(const QString &source)
    {
        static const QRegularExpression package(QStringLiteral(R"(^\s*package\s+([\w.]+)\s*;)"),
            QRegularExpression::MultilineOption);
        // Only plain single-class imports match. A wildcard or static import adds nothing here, so
        // a type it brings in resolves by the later rules of className.
        static const QRegularExpression imports(QStringLiteral(R"(^\s*import\s+([\w.]+)\.(\w+)\s*;)"),
            QRegularExpression::MultilineOption);
        m_package = package.match(source).captured(1).replace(u'.', u'/');
        // An import of android.app.Activity is stored as Activity to android/app/Activity, the
        // slashed form JNI uses.
        for (const auto &match : imports.globalMatch(source))
            m_imported.insert(match.captured(2), match.captured(1).replace(u'.', u'/') + u'/' + match.captured(2));
    }

    // Works from the outside in: each trailing pair of brackets becomes one leading bracket and
    // the rest is read again, so byte[][] goes through byte[] to [[B.
    QString descriptor(QString type) const
    {
        // Removing whitespace first lets a type written with spaces before or inside its brackets
        // still end in [].
        type = type.simplified().remove(u' ');
        if (type.endsWith(QLatin1String("[]")))
            return u'[' + descriptor(type.chopped(2));
        // JNI's one-letter codes. long is J and boolean is Z, because L opens a class name and B
        // is byte.
        static const QHash<QString, QString> primitives { { QStringLiteral("void"), QStringLiteral("V") },
            { QStringLiteral("boolean"), QStringLiteral("Z") },
            { QStringLiteral("byte"), QStringLiteral("B") },
            { QStringLiteral("char"), QStringLiteral("C") },
            { QStringLiteral("short"), QStringLiteral("S") },
            { QStringLiteral("int"), QStringLiteral("I") },
            { QStringLiteral("long"), QStringLiteral("J") },
            { QStringLiteral("float"), QStringLiteral("F") },
            { QStringLiteral("double"), QStringLiteral("D") } };
        if (const auto primitive = primitives.constFind(type); primitive != primitives.constEnd())
            return *primitive;
        return u'L' + className(type) + u';';
    }

private:
    // The order decides the answer: a dotted name is taken as complete, then the imports are
    // asked, then the short java.lang list, and what is left is placed in the source's own
    // package.
    QString className(const QString &type) const
    {
        if (type.contains(u'.'))
            return QString(type).replace(u'.', u'/');
        if (const auto imported = m_imported.constFind(type); imported != m_imported.constEnd())
            return *imported;
        // Java needs no import for java.lang, so its types can't be told from the package's own by
        // the text. A further java.lang type used in the glue has to be added here, or it resolves
        // to the glue's package.
        static const QStringList javaLang { QStringLiteral("String"),
            QStringLiteral("Object"),
            QStringLiteral("Runnable"),
            QStringLiteral("CharSequence") };
        return javaLang.contains(type) ? QStringLiteral("java/lang/") + type : m_package + u'/' + type;
    }

    QString m_package;
    QHash<QString, QString> m_imported;
};

JavaDeclarations readJava(const QString &rawSource)
{
    const QString source = withoutComments(rawSource);
    const JavaTypeReader types(source);
    // A declaration must follow the start of the text or one of ; { } and carry at least one
    // modifier, which keeps calls inside method bodies out. The groups are modifiers, return type,
    // name and parameter list. The match ends at the closing parenthesis, leaving the { or ; after
    // it free to open the next match.
    static const QRegularExpression method(QStringLiteral(
        R"((?:^|[;{}])\s*((?:(?:public|private|protected|static|final|native|synchronized)\s+)+)([\w.]+(?:\s*\[\s*\])*)\s+(\w+)\s*\(([^)]*)\))"));
    static const QRegularExpression parameter(QStringLiteral(R"(^(?:final\s+)?([\w.]+(?:\s*\[\s*\])*)\s+\w+$)"));
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would end a plain one. Text lands in group 2 and a number in group 3.
    static const QRegularExpression constant(
        QStringLiteral(R"re(static\s+final\s+(?:int|String)\s+(\w+)\s*=\s*(?:"([^"]*)"|(-?\d+))\s*;)re"));
    JavaDeclarations found;
    for (const auto &match : method.globalMatch(source)) {
        const QStringList modifiers = match.captured(1).split(u' ', Qt::SkipEmptyParts);
        // Instance methods are dropped, so a Java method that loses its static shows up as missing
        // from the glue.
        if (!modifiers.contains(QLatin1String("static")))
            continue;
        QString signature = QStringLiteral("(");
        // Skipping empty parts makes an empty parameter list yield "()" instead of one unreadable
        // parameter.
        for (const QString &declared : match.captured(4).split(u',', Qt::SkipEmptyParts)) {
            const auto typed = parameter.match(declared.simplified());
            // A question mark occurs in no JNI signature, so a parameter the pattern can't read
            // surfaces as a mismatch and isn't passed over.
            signature += typed.hasMatch() ? types.descriptor(typed.captured(1)) : QStringLiteral("?");
        }
        signature += u')' + types.descriptor(match.captured(2));
        (modifiers.contains(QLatin1String("native")) ? found.natives : found.methods)
            .insert(match.captured(3), signature);
    }
    // Asking whether group 2 took part, not whether it holds text, keeps a constant set to the
    // empty string from being read as a number.
    for (const auto &match : constant.globalMatch(source))
        found.constants.insert(match.captured(1), match.hasCaptured(2) ? match.captured(2) : match.captured(3));
    return found;
}

QString text(std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); }

// What the Java source and the C++ table disagree on, one line each.
QStringList mismatches(const JavaDeclarations &java)
{
    QStringList found;
    // Checked in one direction only: a static Java method that the table lacks is not reported.
    for (const auto &called : Bridge::CALLED_FROM_CPP) {
        const QString name = text(called.name);
        if (!java.methods.contains(name))
            found << QStringLiteral("no static method %1 in the Java glue").arg(name);
        else if (java.methods.value(name) != text(called.signature))
            found << QStringLiteral("%1 is %2 in Java, %3 in C++")
                         .arg(name, java.methods.value(name), text(called.signature));
    }
    QStringList registered;
    for (const auto &native : Bridge::NATIVES) {
        const QString name = text(native.name);
        registered << name;
        if (!java.natives.contains(name))
            found << QStringLiteral("no native method %1 in the Java glue").arg(name);
        else if (java.natives.value(name) != text(native.signature))
            found << QStringLiteral("native %1 is %2 in Java, %3 in C++")
                         .arg(name, java.natives.value(name), text(native.signature));
    }
    // Natives are checked the other way round too, since Java throws UnsatisfiedLinkError when it
    // calls a native that nobody registered.
    for (auto native = java.natives.cbegin(); native != java.natives.cend(); ++native)
        if (!registered.contains(native.key()))
            found << QStringLiteral("native %1 is declared in Java but never registered").arg(native.key());
    // A constant absent from the Java source reads as an empty value here, so it is reported
    // against any non-empty C++ value.
    const auto compareConstant = [&](std::string_view name, const QString &value) {
        if (java.constants.value(text(name)) != value)
            found << QStringLiteral("constant %1 is \"%2\" in Java, \"%3\" in C++")
                         .arg(text(name), java.constants.value(text(name)), value);
    };
    for (const auto &outcome : Bridge::GALLERY_OUTCOMES)
        compareConstant(outcome.name, QString::number(outcome.value));
    for (const auto &failure : Bridge::WRITE_FAILURES)
        compareConstant(failure.name, text(failure.value));
    return found;
}

// Answers an empty string when the file can't be opened. Both tests that use it check the text
// before relying on it.
QString bridgeSource()
{
    QFile file(QStringLiteral(KAVORA_JAVA_BRIDGE_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestJavaBridge : public QObject {
    Q_OBJECT

private slots:
    void tableMatchesJavaSource();
    void readsDeclarationsAsJniSees();
    void catchesEveryKindOfDrift_data();
    void catchesEveryKindOfDrift();
};

void TestJavaBridge::tableMatchesJavaSource()
{
    const QString source = bridgeSource();
    QVERIFY2(!source.isEmpty(), "the Java glue's source is missing");
    static const QRegularExpression declared(QStringLiteral(R"(package\s+([\w.]+)\s*;.*?\bclass\s+(\w+))"),
        QRegularExpression::DotMatchesEverythingOption);
    // Comments go first, because the word class followed by another word in a comment would be
    // taken for the declaration.
    const auto match = declared.match(withoutComments(source));
    QCOMPARE(QString(match.captured(1)).replace(u'.', u'/') + u'/' + match.captured(2), text(Bridge::CLASS_NAME));
    const QStringList found = mismatches(readJava(source));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestJavaBridge::readsDeclarationsAsJniSees()
{
    // The sample holds the awkward cases: a commented-out native, a parameter list over two lines,
    // a final parameter, an array result and an instance method.
    const JavaDeclarations java = readJava(QStringLiteral(R"(package a.b;
import android.app.Activity;
// static native void commentedOut(int gone);
public final class Glue {
    static final int COUNT = -3;
    static final String STEP = "open";
    static native void onValues(int first, byte[] bytes,
                                String text);
    public static String[] steps(Activity activity, final long at) { return null; }
    private static Glue self() { return null; }
    void notStatic(int x) {}
}
)"));
    // Comparing the whole map also proves that the commented-out native was not picked up.
    QCOMPARE(java.natives,
        (QHash<QString, QString> { { QStringLiteral("onValues"), QStringLiteral("(I[BLjava/lang/String;)V") } }));
    // Activity comes from the import, final is dropped, long gives J, and String[] gives the
    // leading bracket on the result.
    QCOMPARE(java.methods.value(QStringLiteral("steps")),
        QStringLiteral("(Landroid/app/Activity;J)[Ljava/lang/String;"));
    // Glue is neither imported nor in java.lang, so it takes the sample's package.
    QCOMPARE(java.methods.value(QStringLiteral("self")), QStringLiteral("()La/b/Glue;"));
    QVERIFY(!java.methods.contains(QStringLiteral("notStatic")));
    QCOMPARE(java.constants.value(QStringLiteral("COUNT")), QStringLiteral("-3"));
    QCOMPARE(java.constants.value(QStringLiteral("STEP")), QStringLiteral("open"));
}

void TestJavaBridge::catchesEveryKindOfDrift_data()
{
    // Each row is a text replacement in the real Java source that must make the comparison fail.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("called method renamed")
        << QStringLiteral("String[] writePicture(") << QStringLiteral("String[] writePng(");
    QTest::newRow("called method's parameter retyped")
        << QStringLiteral("vibrate(Activity activity, int milliseconds)")
        << QStringLiteral("vibrate(Activity activity, long milliseconds)");
    QTest::newRow("called method's answer retyped") << QStringLiteral("public static String finishPicture(")
                                                    << QStringLiteral("public static boolean finishPicture(");
    QTest::newRow("native retyped") << QStringLiteral("onGalleryResult(int outcome, byte[] picture)")
                                    << QStringLiteral("onGalleryResult(int outcome, byte[][] picture)");
    QTest::newRow("native renamed") << QStringLiteral("native void onPushToken(")
                                    << QStringLiteral("native void onPushTokenReceived(");
    // Renumbering leaves every signature as it was, so only the comparison of constants can notice
    // it.
    QTest::newRow("outcome renumbered") << QStringLiteral("GALLERY_CANCELLED = 2")
                                        << QStringLiteral("GALLERY_CANCELLED = 4");
    QTest::newRow("step renamed") << QStringLiteral("WRITE_NO_STREAM = \"no-stream\"")
                                  << QStringLiteral("WRITE_NO_STREAM = \"none\"");
}

void TestJavaBridge::catchesEveryKindOfDrift()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QString source = bridgeSource();
    // Without this guard, a row whose text has gone from the source would replace nothing and fail
    // later without saying why.
    QVERIFY2(source.contains(from), qPrintable(from));
    source.replace(from, to);
    // Any mismatch passes, whichever it is; this means something only while tableMatchesJavaSource
    // finds none in the unedited source.
    QVERIFY(!mismatches(readJava(source)).isEmpty());
}

QTEST_MAIN(TestJavaBridge)
#include "tst_javabridge.moc"
