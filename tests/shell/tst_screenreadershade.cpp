#include "pageharness.h"

#include <QAccessible>
#include <QTemporaryDir>

namespace {

// A page with controls behind two dialogs, one opened over the other, a text its page leaves out
// itself, a status line that is left out while it is empty, and a list behind them that can grow
// while a dialog is open.
const QByteArray FIXTURE = R"(
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

Item {
    property alias outerShown: outer.shown
    property alias innerShown: inner.shown
    property alias rows: list.model
    property alias statusText: status.text
    anchors.fill: parent

    Column {
        PrimaryButton { objectName: "behindButton"; text: "خلف"; onClicked: {} }
        AppText { id: status; objectName: "statusText"; text: "" }
        AppText { objectName: "leftOutText"; text: "مخفي"; Accessible.ignored: true }
        Repeater {
            id: list
            model: 1
            delegate: AppText { required property int index; objectName: "row" + index; text: "سطر " + index }
        }
    }
    ModalDialog {
        id: outer
        objectName: "outerDialog"
        PrimaryButton { objectName: "outerButton"; text: "الأول"; onClicked: {} }
    }
    ModalDialog {
        id: inner
        objectName: "innerDialog"
        PrimaryButton { objectName: "innerButton"; text: "الثاني"; onClicked: {} }
    }
}
)";

void collect(QAccessibleInterface *accessible, QSet<QString> &names)
{
    if (!accessible)
        return;
    if (QObject *object = accessible->object(); object && !object->objectName().isEmpty())
        names.insert(object->objectName());
    for (int i = 0; i < accessible->childCount(); ++i)
        collect(accessible->child(i), names);
}

} // namespace

// The shade an open dialog casts: what a screen reader reaches while one or two dialogs are open,
// and that everything is as its page left it once they have closed.
class ScreenReaderShadeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ServiceRig> m_rig;
    std::unique_ptr<PageHarness> m_page;

    // The named items a screen reader reaches from the window.
    QSet<QString> reached() const
    {
        QAccessible::setActive(true);
        QSet<QString> names;
        collect(QAccessible::queryAccessibleInterface(m_page->window()), names);
        return names;
    }
    void set(const char *property, const QVariant &value) const { m_page->page()->setProperty(property, value); }

private slots:
    void initTestCase()
    {
        const QString page = PageHarness::writtenPage(m_dir, QStringLiteral("ShadePage.qml"), FIXTURE);
        QVERIFY(!page.isEmpty());
        m_rig = std::make_unique<ServiceRig>(ServiceRig::FakeBackend {});
        m_page = std::make_unique<PageHarness>(*m_rig, page);
        QVERIFY(m_page->page());
    }

    void aDialogOverADialogHidesAllButTheTopOne()
    {
        QVERIFY(reached().contains(QStringLiteral("behindButton")));
        QVERIFY(!reached().contains(QStringLiteral("leftOutText")));

        set("outerShown", true);
        QSet<QString> names = reached();
        QVERIFY(names.contains(QStringLiteral("outerButton")));
        QVERIFY(!names.contains(QStringLiteral("behindButton")));
        QVERIFY(!names.contains(QStringLiteral("row0")));
        VERIFY_ACCESSIBLE(*m_page);

        set("innerShown", true);
        names = reached();
        QVERIFY(names.contains(QStringLiteral("innerButton")));
        QVERIFY(!names.contains(QStringLiteral("outerButton")));
        QVERIFY(!names.contains(QStringLiteral("behindButton")));

        // The inner one closes: the outer one is reached again, what lies behind both is not.
        set("innerShown", false);
        names = reached();
        QVERIFY(names.contains(QStringLiteral("outerButton")));
        QVERIFY(!names.contains(QStringLiteral("behindButton")));

        set("outerShown", false);
        names = reached();
        QVERIFY(names.contains(QStringLiteral("behindButton")));
        QVERIFY(names.contains(QStringLiteral("row0")));
        QVERIFY(!names.contains(QStringLiteral("leftOutText")));
    }

    void aRowMadeBehindAnOpenDialogIsHiddenToo()
    {
        set("outerShown", true);
        set("rows", 3);
        QVERIFY(m_page->find(QStringLiteral("row2")));
        QVERIFY(m_page->settle());
        QVERIFY(!reached().contains(QStringLiteral("row2")));
        VERIFY_ACCESSIBLE(*m_page);

        set("outerShown", false);
        QVERIFY(reached().contains(QStringLiteral("row2")));
    }

    // A label behind the dialog that gets its text meanwhile is not reached through the dialog, and
    // one emptied meanwhile is not offered once the dialog has closed.
    void aLabelThatChangesBehindAnOpenDialogStaysBehindIt()
    {
        QVERIFY(!reached().contains(QStringLiteral("statusText")));
        set("outerShown", true);
        set("statusText", QStringLiteral("✅ تم الحفظ"));
        QVERIFY(m_page->settle());
        QVERIFY(!reached().contains(QStringLiteral("statusText")));
        VERIFY_ACCESSIBLE(*m_page);
        set("outerShown", false);
        QVERIFY(reached().contains(QStringLiteral("statusText")));

        set("outerShown", true);
        QVERIFY(m_page->settle());
        set("statusText", QString());
        set("outerShown", false);
        QVERIFY(!reached().contains(QStringLiteral("statusText")));
        VERIFY_ACCESSIBLE(*m_page);
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_rig.reset();
    }
};

QTEST_MAIN(ScreenReaderShadeTest)
#include "tst_screenreadershade.moc"
