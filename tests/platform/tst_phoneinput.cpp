/*
 * Checks how back keys, window insets and the on-screen keyboard are turned into what the
 * interface acts on. A filter must swallow back keys and ask once per press, WindowInsets must
 * convert physical pixels into the part of the view that is covered, and WindowInsetsTracker must
 * signal only real changes. The last test opens a real QML window and checks that KeyboardInset
 * takes the focus from a text field once the keyboard's height returns to zero.
 */
#include "backkeyfilter.h"
#include "keyboardinset.h"
#include "windowinsets.h"
#include "windowinsetstracker.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Lets the struct travel through QVariant as a test data column; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(WindowInsets)

namespace {

// Whether the filter took the key: a plain object leaves a key event it gets unhandled.
bool taken(QObject *target, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    // sendEvent delivers at once and answers true when an installed event filter stops the event.
    return QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TestPhoneInput : public QObject {
    Q_OBJECT

private slots:
    void turnsBackKeyIntoOneRequest_data();
    void turnsBackKeyIntoOneRequest();
    void letsOtherKeysThrough();
    void convertsInsetsToWhatCoversTheView_data();
    void convertsInsetsToWhatCoversTheView();
    void signalsEachChangeOnce();
    void hidingKeyboardReleasesFocusedInput();
};

void TestPhoneInput::turnsBackKeyIntoOneRequest_data()
{
    QTest::addColumn<QList<QEvent::Type>>("events");
    QTest::addColumn<QList<bool>>("repeats");
    QTest::addColumn<int>("requests");

    QTest::newRow("press and release") << QList { QEvent::KeyPress, QEvent::KeyRelease } << QList { false, false } << 1;
    // A held key arrives as a real press, a repeated release and press, then the real release.
    // Only that last release may count, hence one request for four events.
    QTest::newRow("held with repeats") << QList { QEvent::KeyPress,
        QEvent::KeyRelease,
        QEvent::KeyPress,
        QEvent::KeyRelease } << QList { false, true, true, false }
                                       << 1;
    // Shows that the request belongs to the release and not to the press.
    QTest::newRow("press alone asks nothing yet") << QList { QEvent::KeyPress } << QList { false } << 0;
}

void TestPhoneInput::turnsBackKeyIntoOneRequest()
{
    QFETCH(QList<QEvent::Type>, events);
    QFETCH(QList<bool>, repeats);
    QFETCH(int, requests);
    QObject window;
    BackKeyFilter filter;
    window.installEventFilter(&filter);
    QSignalSpy asked(&filter, &BackKeyFilter::backRequested);

    // Each single event must be taken, the repeats included, not just the one that raises the
    // request.
    for (qsizetype i = 0; i < events.size(); ++i)
        QVERIFY2(taken(&window, events.at(i), Qt::Key_Back, repeats.at(i)),
            "the back key reached Qt, which closes the window on it");
    QCOMPARE(asked.count(), requests);
}

void TestPhoneInput::letsOtherKeysThrough()
{
    QObject window;
    BackKeyFilter filter;
    window.installEventFilter(&filter);
    QSignalSpy asked(&filter, &BackKeyFilter::backRequested);
    QVERIFY(!taken(&window, QEvent::KeyPress, Qt::Key_A));
    QVERIFY(!taken(&window, QEvent::KeyRelease, Qt::Key_Escape));
    QCOMPARE(asked.count(), 0);
}

void TestPhoneInput::convertsInsetsToWhatCoversTheView_data()
{
    QTest::addColumn<WindowInsets>("insets");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QMarginsF>("safeArea");
    QTest::addColumn<qreal>("keyboard");

    // A 3x phone: a 24 dp status bar (72 px) and a 48 dp three-button navigation bar (144 px).
    const QMargins bars(0, 72, 0, 144);
    // The view's margins equal the bars, so 72 - 72 and 144 - 144 leave nothing covered.
    QTest::newRow("view between the bars has no safe area")
        << WindowInsets { bars, 0, QMargins(0, 72, 0, 144) } << 3.0 << QMarginsF() << 0.0;
    // With no margins the bars lie over the view: 72 / 3 = 24 at the top and 144 / 3 = 48 at the
    // bottom.
    QTest::newRow("edge to edge: the bars cover the view")
        << WindowInsets { bars, 0, QMargins() } << 3.0 << QMarginsF(0, 24, 0, 48) << 0.0;
    QTest::newRow("keyboard over an edge-to-edge view")
        << WindowInsets { bars, 900, QMargins() } << 3.0 << QMarginsF(0, 24, 0, 48) << 300.0;
    // The view already ends 144 px above the bottom edge, so the keyboard covers (900 - 144) / 3 =
    // 252 of it.
    QTest::newRow("keyboard over a view above the navigation bar")
        << WindowInsets { bars, 900, QMargins(0, 72, 0, 144) } << 3.0 << QMarginsF() << 252.0;
    // The bottom margin of 900 exceeds the bar's 144, and the difference must come out as zero,
    // not as a negative safe area.
    QTest::newRow("keyboard the window already made room for")
        << WindowInsets { bars, 900, QMargins(0, 72, 0, 900) } << 3.0 << QMarginsF() << 0.0;
    // 48 / 2 = 24 at the top and 96 / 2 = 48 on the right.
    QTest::newRow("landscape bar on the right at 2x")
        << WindowInsets { QMargins(0, 48, 96, 0), 0, QMargins(0, 0, 0, 0) } << 2.0 << QMarginsF(0, 24, 48, 0) << 0.0;
    // A ratio of zero must give empty results instead of a division by it.
    QTest::newRow("unknown pixel ratio") << WindowInsets { bars, 900, QMargins() } << 0.0 << QMarginsF() << 0.0;
}

void TestPhoneInput::convertsInsetsToWhatCoversTheView()
{
    QFETCH(WindowInsets, insets);
    QFETCH(qreal, ratio);
    QFETCH(QMarginsF, safeArea);
    QFETCH(qreal, keyboard);
    QCOMPARE(insets.safeArea(ratio), safeArea);
    QCOMPARE(insets.keyboardHeight(ratio), keyboard);
}

void TestPhoneInput::signalsEachChangeOnce()
{
    WindowInsetsTracker tracker;
    QSignalSpy safeArea(&tracker, &WindowInsetsTracker::safeAreaChanged);
    QSignalSpy keyboard(&tracker, &WindowInsetsTracker::keyboardHeightChanged);
    const QMargins bars(0, 72, 0, 144);

    // The converted safe area is still empty after this update, so nothing has changed and no
    // signal may come.
    tracker.update({ bars, 0, QMargins(0, 72, 0, 144) }, 3.0); // between the bars, as before edge to edge
    QCOMPARE(safeArea.count(), 0);
    tracker.update({ bars, 0, QMargins() }, 3.0); // laid out again edge to edge
    QCOMPARE(safeArea.count(), 1);
    QCOMPARE(tracker.safeArea(), QMarginsF(0, 24, 0, 48));
    // The same insets twice: the keyboard is signalled once, and the safe area, which stays the
    // same, not again.
    tracker.update({ bars, 900, QMargins() }, 3.0);
    tracker.update({ bars, 900, QMargins() }, 3.0);
    QCOMPARE(safeArea.count(), 1);
    QCOMPARE(keyboard.count(), 1);
    QCOMPARE(tracker.keyboardHeight(), 300.0);
}

void TestPhoneInput::hidingKeyboardReleasesFocusedInput()
{
    // Declared first so that it is destroyed last, after the component and the window made from
    // it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The alias makes the inner text field reachable from C++ as a property of the window.
    component.setData("import QtQuick\nWindow { width: 200; height: 100; visible: true\n"
                      "  property alias field: field\n  FocusScope { anchors.fill: parent; focus: true\n"
                      "    TextInput { id: field; width: 100; height: 30; focus: true } } }",
        QUrl());
    // create() hands the object to its caller, so it is held here.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // An item has active focus only in an active window, and activation arrives later through the
    // event loop, hence the retrying check below.
    window->requestActivate();
    auto *field = root->property("field").value<QQuickItem *>();
    QTRY_VERIFY(field->hasActiveFocus());

    KeyboardInset keyboard;
    keyboard.attachWindow(window);
    QSignalSpy changed(&keyboard, &KeyboardInset::heightChanged);
    // A keyboard coming up must leave the focus alone, and the same height again must not signal a
    // second time.
    keyboard.setHeight(280);
    QVERIFY(field->hasActiveFocus());
    keyboard.setHeight(280);
    QCOMPARE(changed.count(), 1);

    // Falling to zero is the second change, and the one that must take the focus away.
    keyboard.setHeight(0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(keyboard.height(), 0.0);
    QVERIFY2(!field->hasActiveFocus(), "the field kept its focus after its keyboard went away");
}

QTEST_MAIN(TestPhoneInput)
#include "tst_phoneinput.moc"
