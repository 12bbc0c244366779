#include "densityscale.h"
#include "pageharness.h"

#include <QTemporaryDir>

namespace {

// The kit's presses and its picture viewer on a page of their own. The viewer's picture is a
// plain rectangle; its close button is switched on and off by the test. The column on the right
// takes the metrics the test hands it, after its controls were made, and one of them is a list's
// row placed after it was made; the field below it has no metrics above it.
const QByteArray FIXTURE = R"(
import QtQuick
import Kavora.Shell

Item {
    property int presses: 0
    property int closes: 0
    property DensityScale sizes: null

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

    Column {
        x: 200
        KitMetrics.scale: sizes

        FormField { objectName: "sizedField"; width: 120; height: 40; placeholderText: "الاسم" }
        ChoiceTab { objectName: "sizedTab"; width: 120; height: 40; text: "باقة" }
        ListView {
            width: 120; height: 40
            model: 1
            delegate: PrimaryButton { objectName: "listedButton"; width: 120; height: 40; text: "حفظ" }
        }
    }
    FormField { objectName: "plainField"; x: 200; y: 200; width: 120; height: 40; placeholderText: "الهاتف" }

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

    // A control takes its sizes from the metrics set above it, follows them as they change, and
    // keeps the kit's own without any.
    void aControlComesInTheSizesOfTheMetricsAboveIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<int>("atTwice");
        QTest::addColumn<int>("atOnce");
        QTest::newRow("field's text") << "sizedField" << QByteArray("fontSize") << 30 << 15;
        QTest::newRow("field's margin") << "sizedField" << QByteArray("textMargin") << 24 << 12;
        QTest::newRow("field's corners") << "sizedField" << QByteArray("radius") << 20 << 10;
        QTest::newRow("field's frame") << "sizedField" << QByteArray("borderWidth") << 2 << 1;
        QTest::newRow("tab's text") << "sizedTab" << QByteArray("fontSize") << 30 << 15;
        QTest::newRow("a list's button") << "listedButton" << QByteArray("fontSize") << 34 << 17;
        QTest::newRow("no metrics above") << "plainField" << QByteArray("fontSize") << 16 << 16;
    }
    void aControlComesInTheSizesOfTheMetricsAboveIt()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, size);
        QFETCH(int, atTwice);
        QFETCH(int, atOnce);
        using Kind = DensityScale::Kind;
        DensityScale sizes({ 160, 0.5, 4 },
            { { "FONT_BODY", Kind::Whole, 15 },
                { "FONT_BUTTON", Kind::Whole, 17 },
                { "CORNER_RADIUS", Kind::Whole, 10 },
                { "BORDER", Kind::Whole, 1, 1 },
                { "FIELD_CONTENT_MARGIN", Kind::Whole, 12 } });
        sizes.compute(320);
        m_page->page()->setProperty("sizes", QVariant::fromValue(&sizes));
        QTRY_VERIFY(m_page->find(control));
        QCOMPARE(qRound(m_page->find(control)->property(size).toReal()), atTwice);
        sizes.compute(160);
        QCOMPARE(qRound(m_page->find(control)->property(size).toReal()), atOnce);
        m_page->page()->setProperty("sizes", QVariant::fromValue<DensityScale *>(nullptr));
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_rig.reset();
    }
};

QTEST_MAIN(KitControlsTest)
#include "tst_kitcontrols.moc"
