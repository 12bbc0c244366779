#include "pageharness.h"

#include <QTemporaryDir>

namespace {

// The kit's presses and its picture viewer on a page of their own. The viewer's picture is a
// plain rectangle; its close button is switched on and off by the test.
const QByteArray FIXTURE = R"(
import QtQuick
import Kavora.Shell

Item {
    property int presses: 0
    property int closes: 0

    Column {
        PressArea { objectName: "area"; width: 80; height: 40; text: "اضغط"; onClicked: presses++ }
        PressArea { objectName: "offArea"; width: 80; height: 40; text: "معطل"; enabled: false; onClicked: presses++ }
        CopyButton {
            objectName: "copy"; width: 160; height: 40
            value: "777123456"; confirmation: "✓ تم النسخ"
            onClicked: { presses++; confirmed = true; }
        }
        ChoiceTab { objectName: "tab"; width: 120; height: 40; text: "حساب جديد"; onClicked: presses++ }
    }

    PictureViewer {
        objectName: "viewer"
        anchors.fill: parent
        visible: false
        color: Theme.viewerBackdrop
        closeButtonName: "viewerClose"
        closeAreaName: "viewerArea"
        onCloseRequested: closes++

        Rectangle { objectName: "picture"; anchors.fill: parent; color: Theme.primary }
    }
}
)";

} // namespace

class KitControlsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ServiceRig> m_rig;
    std::unique_ptr<PageHarness> m_page;

    int count(const char *name) const { return m_page->page()->property(name).toInt(); }
    QQuickItem *viewer() const { return m_page->find(QStringLiteral("viewer")); }

private slots:
    void initTestCase()
    {
        const QString page = PageHarness::writtenPage(m_dir, QStringLiteral("KitPage.qml"), FIXTURE);
        QVERIFY(!page.isEmpty());
        m_rig = std::make_unique<ServiceRig>(ServiceRig::FakeBackend {});
        m_page = std::make_unique<PageHarness>(*m_rig, page);
        QVERIFY(m_page->page());
    }

    void init()
    {
        m_page->page()->setProperty("presses", 0);
        m_page->page()->setProperty("closes", 0);
        viewer()->setVisible(false);
        m_page->find(QStringLiteral("copy"))->setProperty("confirmed", false);
    }

    // Qt 6.4 lists the press action on a button and presses nothing: the kit's presses must act on it.
    void aScreenReaderPressesAsAFingerDoes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("presses");
        QTest::newRow("press area") << "area" << 1;
        QTest::newRow("copy button") << "copy" << 1;
        QTest::newRow("tab") << "tab" << 1;
        QTest::newRow("switched off") << "offArea" << 0;
    }
    void aScreenReaderPressesAsAFingerDoes()
    {
        QFETCH(QString, control);
        QFETCH(int, presses);
        // A control that is switched off may offer the action; it must not act on it.
        QCOMPARE(m_page->pressAccessibly(control) && count("presses") == 1, presses == 1);
        QCOMPARE(count("presses"), presses);
        QVERIFY(m_page->click(control));
        QCOMPARE(count("presses"), 2 * presses);
    }

    void aCopyButtonSaysItCopiedInPlaceOfTheValue()
    {
        QCOMPARE(m_page->accessibleName(QStringLiteral("copy")), QStringLiteral("777123456"));
        QVERIFY(m_page->click(QStringLiteral("copy")));
        QCOMPARE(m_page->accessibleName(QStringLiteral("copy")), QStringLiteral("✓ تم النسخ"));
        QVERIFY2(m_page->accessibilityFaults().isEmpty(), qPrintable(m_page->accessibilityFaults().join("; ")));
    }

    // With a close button, a press on the picture keeps it and only a press beside it closes it;
    // without one, any press closes it.
    void thePictureViewerClosesWhereItShould_data()
    {
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("closes");
        QTest::newRow("button, on the picture") << true << "picture" << 0;
        QTest::newRow("button, beside the picture") << true << "beside" << 1;
        QTest::newRow("button, its button") << true << "viewerClose" << 1;
        QTest::newRow("no button, on the picture") << false << "picture" << 1;
        QTest::newRow("no button, beside the picture") << false << "beside" << 1;
    }
    void thePictureViewerClosesWhereItShould()
    {
        QFETCH(bool, withButton);
        QFETCH(QString, pressed);
        QFETCH(int, closes);
        viewer()->setProperty("closeButtonSize", withButton ? 40 : 0);
        viewer()->setVisible(true);
        if (pressed == u"beside")
            QTest::mouseClick(m_page->window(), Qt::LeftButton, {}, QPoint(4, m_page->window()->height() - 4));
        else
            QVERIFY(m_page->click(pressed));
        QCOMPARE(count("closes"), closes);
    }

    // A screen reader closes it by its button when it has one, else by the whole screen, and
    // reaches nothing else while it is shown.
    void aScreenReaderClosesThePictureViewer_data()
    {
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<QString>("closer");
        QTest::newRow("button") << true << "viewerClose";
        QTest::newRow("no button") << false << "viewerArea";
    }
    void aScreenReaderClosesThePictureViewer()
    {
        QFETCH(bool, withButton);
        QFETCH(QString, closer);
        viewer()->setProperty("closeButtonSize", withButton ? 40 : 0);
        viewer()->setVisible(true);
        QVERIFY2(m_page->accessibilityFaults().isEmpty(), qPrintable(m_page->accessibilityFaults().join("; ")));
        QCOMPARE(m_page->reaches(QStringLiteral("viewerArea")), !withButton);
        QVERIFY(!m_page->reaches(QStringLiteral("area")));
        QCOMPARE(m_page->accessibleName(closer), QStringLiteral("إغلاق الصورة"));
        QVERIFY(m_page->pressAccessibly(closer));
        QCOMPARE(count("closes"), 1);
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_rig.reset();
    }
};

QTEST_MAIN(KitControlsTest)
#include "tst_kitcontrols.moc"
