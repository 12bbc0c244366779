/*
 * Builds one small QML page through the page harness and asks two kinds of question about it:
 * which faults the harness lists for the page as a whole, and what a single control's accessible
 * interface answers. The rig and the page are made once in initTestCase and shared by all the
 * tests, so the page's press counter carries over from one test to the next. Only the first test
 * moves that counter, and its counts rely on it starting at zero. The event test takes just an
 * item from the page and passes hand-made events straight to PasswordFieldAccessible.
 */
#include "pageharness.h"
#include "passwordfieldaccessible.h"

#include <QTemporaryDir>

namespace {

// A page with a control of each kind the check must tell apart, and two password fields.
const QByteArray FIXTURE = R"(
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

Column {
    property int presses: 0

    PrimaryButton { objectName: "handledButton"; text: "متابعة"; onClicked: parent.presses++ }
    Button { objectName: "silentButton"; text: "زر بلا فعل"; Accessible.name: text; onClicked: parent.presses++ }
    MouseArea {
        objectName: "silentArea"; width: 40; height: 40
        Accessible.role: Accessible.Button; Accessible.name: "منطقة بلا فعل"
        onClicked: parent.presses++
    }
    MouseArea { objectName: "hiddenArea"; width: 40; height: 40; onClicked: parent.presses++ }
    MouseArea { objectName: "blocker"; width: 40; height: 40; Accessible.ignored: true; onPressed: {} }
    TextField { objectName: "namedPassword"; echoMode: TextInput.Password; placeholderText: "الرمز السري"; text: "hunter22" }
    TextField { objectName: "unnamedPassword"; echoMode: TextInput.Password; text: "abc123" }
    // A password the merchant chose to see is still a password to a screen reader.
    TextField { objectName: "revealedPassword"; inputMethodHints: Qt.ImhSensitiveData; text: "opensesame" }

    // The marks that keep a Latin run in place, read out by a button named straight from its
    // text, and left to the drawing by the kit's button.
    Button {
        objectName: "markedButton"; text: "افتح \u2068Kavora-AI\u2069"; Accessible.name: text
        Accessible.onPressAction: parent.presses++
    }
    PrimaryButton { objectName: "kitButton"; text: "افتح \u2068Kavora-AI\u2069" }
    // A button drawn by a label of its own that a screen reader would read a second time.
    Button {
        objectName: "twiceButton"; text: "مرتين"; Accessible.name: text; Accessible.onPressAction: parent.presses++
        contentItem: AppText { objectName: "twiceLabel"; text: "مرتين" }
    }
    // A status line at rest: a bare text offers its emptiness, the kit's label does not.
    Text { objectName: "emptyText"; width: 40; height: 20; text: ""; Accessible.role: Accessible.StaticText }
    AppText { objectName: "emptyLabel"; width: 40; height: 20; text: "" }
    // A switch whose state its controller keeps, heard as a plain button.
    Switch { objectName: "statelessSwitch"; checkable: false; Accessible.name: "مفتاح"; Accessible.onPressAction: {} }
    Repeater {
        model: 2
        PrimaryButton { required property int index; objectName: "sameRow" + index; text: "حذف" }
    }
    Repeater {
        model: 2
        PrimaryButton { required property int index; objectName: "namedRow" + index; text: "حذف"; actsOn: "منتج " + index }
    }
}
)";

} // namespace

// The page harness's screen-reader check and the password fields' interface, on a small page
// made for them.
class AccessibilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared ahead of the page because members are destroyed in reverse order: the page is built
    // on *m_rig and goes first even when cleanupTestCase has not run.
    std::unique_ptr<ServiceRig> m_rig;
    std::unique_ptr<PageHarness> m_page;

private slots:
    void initTestCase()
    {
        // The fixture becomes a real file in the temporary folder, and the harness loads the page
        // from the path returned here.
        const QString page = PageHarness::writtenPage(m_dir, QStringLiteral("FixturePage.qml"), FIXTURE);
        QVERIFY(!page.isEmpty());
        m_rig = std::make_unique<ServiceRig>(ServiceRig::FakeBackend {});
        m_page = std::make_unique<PageHarness>(*m_rig, page);
        // A check that fails in initTestCase makes Qt Test skip the test functions, so they can
        // use m_page and its page without testing for null.
        QVERIFY(m_page->page());
    }

    // Compares the harness's verdict with what a press really does. The counter must still be 0
    // after accessibilityFaults(), so looking for faults must not itself set off a handler that
    // counts.
    void aPressActionThatDoesNothingIsAFault()
    {
        const QStringList faults = m_page->accessibilityFaults();
        QVERIFY2(faults.contains(QStringLiteral("silentButton: its press action does nothing")),
            qPrintable(faults.join("; ")));
        QVERIFY2(faults.contains(QStringLiteral("silentArea: its press action does nothing")),
            qPrintable(faults.join("; ")));
        QVERIFY2(faults.contains(QStringLiteral("hiddenArea: takes presses a screen reader cannot make")),
            qPrintable(faults.join("; ")));
        // Three is the whole list: silentButton, silentArea and hiddenArea. The filter matches the
        // bare word, so a wrong press fault on handledButton, or on blocker, which is marked as
        // ignored, would raise the count.
        QCOMPARE(faults.filter(QStringLiteral("press")).size(), 3);

        QVERIFY(m_page->pressAccessibly(QStringLiteral("handledButton")));
        QCOMPARE(m_page->page()->property("presses").toInt(), 1);
        // True here means only that the action was offered. The counter staying at 1 shows that
        // the onClicked handler did not run, which is what makes the button a fault.
        QVERIFY(m_page->pressAccessibly(QStringLiteral("silentButton")));
        QCOMPARE(m_page->page()->property("presses").toInt(), 1);
    }

    // What a screen reader would stumble on besides: each shows once, on the item at fault alone.
    void whatAScreenReaderStumblesOnIsAFault()
    {
        const QStringList faults = m_page->accessibilityFaults();
        const QStringList expected {
            QStringLiteral("markedButton: its name carries direction marks"),
            QStringLiteral("emptyText: an empty text is offered to a screen reader"),
            QStringLiteral("statelessSwitch: a switch that does not say whether it is on"),
            QStringLiteral("twiceLabel: a control's own text is read apart from it"),
        };
        for (const QString &fault : expected)
            QVERIFY2(faults.contains(fault), qPrintable(faults.join("; ")));
        // The two sameRow buttons share one name and must give one fault between them, not one
        // each. Which row it is reported on is left open, so only the start of the object name is
        // compared.
        const QStringList repeated = faults.filter(QStringLiteral("on 2 rows does not say what it acts on"));
        QCOMPARE(repeated.size(), 1);
        QVERIFY2(repeated.constFirst().startsWith(QStringLiteral("sameRow")), qPrintable(repeated.constFirst()));
        // Closes the list: 3 press faults from the test above, 4 expected here and 1 for the
        // repeated rows make 8. A new faulty control in the fixture has to be counted here too.
        QCOMPARE(faults.size(), 3 + expected.size() + repeated.size());

        // The same text as markedButton's, but the name comes without U+2068 and U+2069 around the
        // Latin run.
        QCOMPARE(m_page->accessibleName(QStringLiteral("kitButton")), QStringLiteral("افتح Kavora-AI"));
        // The second row has index 1, so its text is joined to "منتج 1" by an Arabic comma. That
        // is what sets these rows apart and keeps them off the list of faults.
        QCOMPARE(m_page->accessibleName(QStringLiteral("namedRow1")), QStringLiteral("حذف، منتج 1"));
        QVERIFY(!m_page->reaches(QStringLiteral("emptyLabel")));
    }

    void aPasswordFieldIsNamedAndKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        // The length of the text each field holds in the fixture: "hunter22" has 8 characters,
        // "abc123" 6 and "opensesame" 10.
        QTest::addColumn<int>("typed");
        QTest::newRow("named") << "namedPassword"
                               << "الرمز السري" << 8;
        // Without a placeholder there is nothing on the field to name it by, so the default name
        // is expected.
        QTest::newRow("unnamed") << "unnamedPassword" << PasswordFieldAccessible::DEFAULT_NAME << 6;
        // This field has no password echo mode. Its sensitive-data input hint is the one sign that
        // it holds a password.
        QTest::newRow("shown in clear") << "revealedPassword" << PasswordFieldAccessible::DEFAULT_NAME << 10;
    }

    void aPasswordFieldIsNamedAndKeepsWhatWasTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(int, typed);
        QAccessibleInterface *accessible = m_page->accessible(field);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().passwordEdit);
        // One bullet (U+2022) for each character, so the value gives away the length and nothing
        // more.
        QCOMPARE(accessible->text(QAccessible::Value), QString(typed, QChar(0x2022)));
        // A screen reader could also read or edit the contents through these interfaces, going
        // round the bullets, so the field must offer none of them.
        QVERIFY(!accessible->textInterface());
        QVERIFY(!accessible->valueInterface());
        QVERIFY(!accessible->editableTextInterface());
        // indexOfChild() gives -1 for a stranger. The field's interface must still be found among
        // its parent's children, or moving through the tree would miss it.
        QCOMPARE(accessible->parent()->indexOfChild(accessible) >= 0, true);
    }

    // What the field's change events tell the platform: bullets for the typed characters.
    void aPasswordFieldsEventsCarryOnlyBullets()
    {
        const QString typed = QStringLiteral("zq9");
        const QString bullets(3, QChar(0x2022));
        QQuickItem *field = m_page->find(QStringLiteral("unnamedPassword"));
        // The events are built on the stack and never sent. Each holds the clear text "zq9", and
        // masked() must hand back an event of the same kind with three bullets in its place, which
        // is why the results can be cast to the type that went in.
        QAccessibleTextInsertEvent inserted(field, 0, typed);
        QAccessibleTextRemoveEvent removed(field, 0, typed);
        QAccessibleTextUpdateEvent updated(field, 0, typed, typed);
        QAccessibleValueChangeEvent changed(field, typed);
        QCOMPARE(
            static_cast<QAccessibleTextInsertEvent *>(PasswordFieldAccessible::masked(&inserted).get())->textInserted(),
            bullets);
        QCOMPARE(
            static_cast<QAccessibleTextRemoveEvent *>(PasswordFieldAccessible::masked(&removed).get())->textRemoved(),
            bullets);
        // Kept in a variable because two texts are read from it. An update carries both the old
        // and the new text, and either one would reveal what was typed.
        const auto update = PasswordFieldAccessible::masked(&updated);
        QCOMPARE(static_cast<QAccessibleTextUpdateEvent *>(update.get())->textInserted(), bullets);
        QCOMPARE(static_cast<QAccessibleTextUpdateEvent *>(update.get())->textRemoved(), bullets);
        QCOMPARE(static_cast<QAccessibleValueChangeEvent *>(PasswordFieldAccessible::masked(&changed).get())
                     ->value()
                     .toString(),
            bullets);

        // An event from an item that is not a password field gives null instead of a masked copy.
        QAccessibleTextInsertEvent ordinary(m_page->find(QStringLiteral("handledButton")), 0, typed);
        QVERIFY(!PasswordFieldAccessible::masked(&ordinary));
    }

    void cleanupTestCase()
    {
        // The page goes before the rig it was built on.
        m_page.reset();
        m_rig.reset();
    }
};

// Quick items and their window need a GUI application, which this macro creates. The .moc include
// below it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
