#pragma once

#include "appearancesetting.h"
#include "appfonts.h"
#include "apppalette.h"
#include "kavoraqmlplugins_generated.h"
#include "labeltext.h"
#include "modallayers.h"
#include "passwordfieldaccessible.h"
#include "quickitems.h"
#include "screenreadershade.h"
#include "servicerig.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Fails the test with every fault a screen reader would meet on the page as it stands.
#define VERIFY_ACCESSIBLE(harness)                                                                                     \
    do {                                                                                                               \
        const QStringList faults = (harness).accessibilityFaults();                                                    \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));                                     \
    } while (false)

// Lays the page out in every window size of PageHarness::LOOK_SIZES, keeps a screenshot of each
// (build/test-output/<name>-<width>x<height>.png) and fails on a text or control that leaves the
// window, overflows its box or overlaps its neighbour, or that lies under the assistant's floating
// button once the page is scrolled to its end (kept as <name>-<width>x<height>-end.png). Each size
// is kept in the dark scheme too (<name>-dark-<width>x<height>.png). A page test adds one line per
// state it shows.
#define VERIFY_EVERY_SIZE(harness, name)                                                                               \
    do {                                                                                                               \
        const QStringList faults = (harness).screenshotAtEverySize(QString(name));                                     \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));                                     \
    } while (false)

// One page of the app drawn offscreen in a phone-sized, right-to-left window, its services
// those of a ServiceRig. Tests find items by objectName, press them, and keep screenshots.
// When the rig hands the screens the app's own assistant, its overlay lies above the page as in the app.
class PageHarness {
public:
    static inline const QString ASSISTANT_OVERLAY
        = QStringLiteral("qrc:/qt/qml/Kavora/Assistant/qml/AssistantOverlaySheet.qml");

    // The address of a page a test writes itself: its QML source, in a file of that name in `folder`.
    static QString writtenPage(const QTemporaryDir &folder, const QString &fileName, const QByteArray &source)
    {
        QFile page(folder.filePath(fileName));
        if (!page.open(QIODevice::WriteOnly) || page.write(source) != source.size())
            return {};
        return QUrl::fromLocalFile(page.fileName()).toString();
    }

    PageHarness(ServiceRig &rig, const QString &page, QSize size = { 412, 860 })
    {
        AppFonts::load();
        PasswordFieldAccessible::install();
        m_appearance = std::make_unique<AppearanceSetting>(rig.api->dataFolder(), &rig.platform);
        AppServices::Services published = rig.handed();
        published.appearance = m_appearance.get();
        rig.services(published)->publishTo(m_engine);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(
            QByteArrayLiteral(
                "import QtQuick\nimport QtQuick.Window\nWindow {\n"
                "    property alias page: loader.item\n"
                "    LayoutMirroring.enabled: true\n"
                "    LayoutMirroring.childrenInherit: true\n"
                "    Loader { id: loader; objectName: \"harnessLoader\"; anchors.fill: parent; focus: true }\n"
                "    Loader { objectName: \"harnessOverlay\"; anchors.fill: parent }\n}\n"),
            QUrl(QStringLiteral("qrc:/harness.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errors();
            return;
        }
        m_window->resize(size);
        m_window->findChild<QQuickItem *>(QStringLiteral("harnessLoader"))->setProperty("source", QUrl(page));
        if (rig.assistantAbovePages)
            m_window->findChild<QQuickItem *>(QStringLiteral("harnessOverlay"))
                ->setProperty("source", QUrl(ASSISTANT_OVERLAY));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "the page window was never exposed";
    }

    ~PageHarness() { m_window.reset(); }

    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *page() const { return m_window ? m_window->property("page").value<QQuickItem *>() : nullptr; }

    // Items a Repeater made have no object parent, so the visual tree is searched as well.
    template <typename T = QQuickItem> T *find(const QString &objectName) const
    {
        if (!m_window)
            return nullptr;
        if (T *child = m_window->findChild<T *>(objectName))
            return child;
        return qobject_cast<T *>(QuickItems::find(m_window->contentItem(), objectName));
    }

    // Whether the item is there and shown: a part of a page built when first wanted may not be yet.
    bool shows(const QString &objectName) const
    {
        const QQuickItem *item = find(objectName);
        return item && item->isVisible();
    }

    // Presses an item as a finger would, at its centre.
    bool click(const QString &objectName) const
    {
        QQuickItem *item = find(objectName);
        if (!item || !item->isVisible())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // Types into the focused field as a keyboard does, a key at a time.
    void type(const QString &text) const
    {
        for (const QChar key : text)
            QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_unknown, QString(key), Qt::NoModifier);
    }

    // What a screen reader could not do on the page as it stands: every visible text and
    // control must be reached by walking the accessibility tree from the window and carry a
    // name, and nothing behind an open dialog, drawer or overlay may be reached; a control must offer the press action
    // and its page must handle it (Qt 6.4 lists the action on every button but presses nothing), a switch must be heard
    // as a toggle with its state, and a password field must not give away what was typed. A name carries no direction
    // mark, an empty text is not offered, and a button that stands on every row of a list says what it acts on. Each
    // fault names the item and what is wrong.
    QStringList accessibilityFaults() const
    {
        QStringList faults;
        if (!m_window)
            return faults;
        QSet<QObject *> reached;
        collectAccessible(QAccessible::queryAccessibleInterface(m_window.get()), reached);
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        // While a dialog, the drawer or the assistant is open nothing behind it may be reached.
        QList<QQuickItem *> openDialogs;
        // A dialog counts while it is shown, not while it fades out; the other layers (the drawer) while they show.
        for (QQuickItem *layer : modalLayers()) {
            if (!isModalDialog(layer))
                openDialogs << layer;
        }
        for (QQuickItem *item : std::as_const(items)) {
            if (isModalDialog(item) && item->property("shown").toBool())
                openDialogs << item;
            for (const ScreenReaderShade *shade : item->findChildren<ScreenReaderShade *>(Qt::FindDirectChildrenOnly)) {
                if (shade->active() && shade->keep())
                    openDialogs << shade->keep();
            }
        }
        // The rows of a list each control is named in, by its name.
        QHash<QString, QSet<QObject *>> rowsByName;
        QHash<QString, QString> controlByName;
        const auto inOpenDialog = [&openDialogs](const QQuickItem *item) {
            return std::any_of(openDialogs.begin(), openDialogs.end(), [item](const QQuickItem *dialog) {
                return dialog == item || dialog->isAncestorOf(item);
            });
        };
        for (QQuickItem *item : std::as_const(items)) {
            if (!openDialogs.isEmpty() && reached.contains(item) && !inOpenDialog(item))
                faults << describe(item) + QStringLiteral(": reached behind an open dialog");
            const bool text = isText(item);
            const bool control = isControl(item);
            if (!control && isShown(item) && !isIgnored(item) && takesPresses(item))
                faults << describe(item) + QStringLiteral(": takes presses a screen reader cannot make");
            if (isEmptyText(item) && isShown(item) && !isIgnored(item) && !liesInControl(item)
                && reached.contains(item))
                faults << describe(item) + QStringLiteral(": an empty text is offered to a screen reader");
            if (isText(item) && liesInControl(item) && isShown(item) && !isIgnored(item) && reached.contains(item))
                faults << describe(item) + QStringLiteral(": a control's own text is read apart from it");
            if (reached.contains(item) && LabelText::hasDirectionMarks(accessibleText(item)))
                faults << describe(item) + QStringLiteral(": its name carries direction marks");
            if ((!text && !control) || !isShown(item) || isIgnored(item) || (text && liesInControl(item)))
                continue;
            const QString label = describe(item);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            if (!accessible || !reached.contains(item)) {
                faults << label + QStringLiteral(": not reached");
                continue;
            }
            const QString name = accessible->text(QAccessible::Name).trimmed();
            if (name.isEmpty())
                faults << label + QStringLiteral(": no name");
            if (control && !name.isEmpty()) {
                if (QObject *row = listRowOf(item)) {
                    rowsByName[name].insert(row);
                    controlByName.insert(name, label);
                }
            }
            if (control && isToggle(item) && !accessible->state().checkable)
                faults << label + QStringLiteral(": a switch that does not say whether it is on");
            if (control && !isField(item) && !hasPressAction(accessible))
                faults << label + QStringLiteral(": no press action");
            else if (control && !isField(item) && !handlesAction(item, "pressAction()"))
                faults << label + QStringLiteral(": its press action does nothing");
            if (control && offersAction(accessible, QAccessibleActionInterface::toggleAction())
                && !handlesAction(item, "toggleAction()"))
                faults << label + QStringLiteral(": its toggle action is not handled");
            if (PasswordFieldAccessible::isPasswordField(item) && exposesTypedText(item, accessible))
                faults << label + QStringLiteral(": exposes what was typed");
        }
        for (auto named = rowsByName.cbegin(); named != rowsByName.cend(); ++named) {
            if (named.value().size() > 1)
                faults << controlByName.value(named.key())
                        + QStringLiteral(": \"%1\" on %2 rows does not say what it acts on")
                              .arg(named.key())
                              .arg(named.value().size());
        }
        return faults;
    }

    // Whether a screen reader walking from the window comes to an item.
    bool reaches(const QString &objectName) const
    {
        QSet<QObject *> reached;
        collectAccessible(QAccessible::queryAccessibleInterface(m_window.get()), reached);
        QQuickItem *item = find(objectName);
        return item && reached.contains(item);
    }

    // What a screen reader is given for an item.
    QAccessibleInterface *accessible(const QString &objectName) const
    {
        QAccessible::setActive(true);
        QQuickItem *item = find(objectName);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // What a screen reader reads for an item.
    QString accessibleName(const QString &objectName) const
    {
        QAccessibleInterface *found = accessible(objectName);
        return found ? found->text(QAccessible::Name) : QString();
    }

    // Activates a control as a screen reader's double tap does, through the press action alone.
    bool pressAccessibly(const QString &objectName) const
    {
        QAccessibleInterface *found = accessible(objectName);
        if (!found || !hasPressAction(found))
            return false;
        found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    void screenshot(const QString &name) const { QuickItems::saveScreenshot(m_window.get(), name); }
    // Waits until nothing on the page moves (see QuickItems::waitUntilStill).
    bool settle() const { return QuickItems::waitUntilStill(m_window.get()); }

    // Every page is looked at in a small phone, a large phone and a tablet. The largest comes first:
    // a page fitted to a window never grows back once it has shrunk.
    static inline const QList<QSize> LOOK_SIZES { { 800, 1280 }, { 412, 915 }, { 360, 640 } };

    // See VERIFY_EVERY_SIZE: in the light scheme and then the dark one ("<name>-dark-<size>"). The
    // window gets its size and its scheme back afterwards.
    QStringList screenshotAtEverySize(const QString &name) const
    {
        QStringList faults;
        if (!m_window)
            return { QStringLiteral("no window") };
        const QSize original = m_window->size();
        const AppPalette::Scheme scheme = AppPalette::scheme();
        AppPalette::setScheme(AppPalette::Scheme::Light);
        for (const QSize &size : LOOK_SIZES) {
            m_window->resize(size);
            const QString shot = QStringLiteral("%1-%2x%3").arg(name).arg(size.width()).arg(size.height());
            if (!QuickItems::waitUntilStill(m_window.get()) || !placeLauncherAtRest())
                faults << shot + QStringLiteral(": the page never stood still");
            screenshot(shot);
            for (const QString &fault : layoutFaults(shot + QStringLiteral("-end")))
                faults << shot + QStringLiteral(": ") + fault;
        }
        // The dark scheme changes colours only, never the layout checked above: it is looked at.
        AppPalette::setScheme(AppPalette::Scheme::Dark);
        for (const QSize &size : LOOK_SIZES) {
            m_window->resize(size);
            const QString shot = QStringLiteral("%1-dark-%2x%3").arg(name).arg(size.width()).arg(size.height());
            if (!QuickItems::waitUntilStill(m_window.get()) || !placeLauncherAtRest())
                faults << shot + QStringLiteral(": the page never stood still");
            screenshot(shot);
        }
        AppPalette::setScheme(scheme);
        m_window->resize(original);
        QuickItems::waitUntilStill(m_window.get());
        return faults;
    }

    // What a merchant would see broken on the page as it stands: a text or control outside the
    // window (but for what scrolls), a single-line text wider than its box, two of them laid side by
    // side by one layout that overlap, and one under the assistant's floating button when every
    // list is scrolled to its end (a screenshot of that is kept as `endShot`, when named).
    QStringList layoutFaults(const QString &endShot = {}) const
    {
        QStringList faults = launcherFaults(endShot);
        const QList<QQuickItem *> drawn = drawnItems();
        const QRectF window = QRectF(QPointF(0, 0), m_window->size()).adjusted(-1, -1, 1, 1);
        for (QQuickItem *item : std::as_const(drawn)) {
            if (!window.contains(sceneRect(item)) && !scrolls(item) && !clipped(item))
                faults << describe(item) + QStringLiteral(" leaves the window");
            if (isText(item) && item->property("wrapMode").toInt() == 0
                && item->property("elide").toInt() == Qt::ElideNone
                && item->property("contentWidth").toReal() > item->width() + 1)
                faults << describe(item) + QStringLiteral(" is wider than its box");
        }
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                const QRectF common = shownRect(drawn[i]).intersected(shownRect(drawn[j]));
                if (common.width() > 1 && common.height() > 1 && laidOutTogether(drawn[i], drawn[j]))
                    faults << describe(drawn[i]) + QStringLiteral(" overlaps ") + describe(drawn[j]);
            }
        }
        return faults;
    }

private:
    // The texts and controls a merchant sees, but for the texts that draw a control.
    QList<QQuickItem *> drawnItems() const
    {
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        QList<QQuickItem *> drawn;
        for (QQuickItem *item : std::as_const(items)) {
            if ((isText(item) || isControl(item)) && isShown(item) && !liesInControl(item))
                drawn << item;
        }
        return drawn;
    }

    // The assistant's floating button and its label where they rest, at their own size whatever
    // their entrance or breathing scale; none on a page that shows no button.
    QList<QRectF> launcherRects() const
    {
        QList<QRectF> rects;
        for (const char *part : { "launcherButton", "launcherLabel" }) {
            const QQuickItem *item = find(QLatin1String(part));
            if (item && item->isVisible() && item->parentItem() && item->parentItem()->isVisible())
                rects << item->parentItem()->mapRectToScene(QRectF(item->position(), item->size()));
        }
        return rects;
    }
    // The button is looked at where it rests, come in: the recharge screen keeps it where it stood
    // when the window changes size.
    bool placeLauncherAtRest() const
    {
        QQuickItem *launcher = find(QStringLiteral("assistantLauncher"));
        const QQuickItem *button = find(QStringLiteral("launcherButton"));
        if (!launcher || !button || !button->isVisible())
            return true;
        QMetaObject::invokeMethod(launcher, "placeAtStart");
        return QuickItems::waitUntilStill(m_window.get())
            && QTest::qWaitFor([button] { return QuickItems::hasComeIn(button); }, 5000);
    }

    // Every page keeps room at its end for the floating button: scrolled to its end, nothing of it
    // lies under the button or its label.
    QStringList launcherFaults(const QString &endShot) const
    {
        const QList<QRectF> launcher = launcherRects();
        if (launcher.isEmpty())
            return {};
        const QQuickItem *launcherItem = find(QStringLiteral("assistantLauncher"));
        const QList<QPair<QQuickItem *, qreal>> scrolled = scrollEveryListToItsEnd();
        if (!endShot.isEmpty() && !scrolled.isEmpty())
            screenshot(endShot);
        QStringList faults;
        for (QQuickItem *item : drawnItems()) {
            if (launcherItem && launcherItem->isAncestorOf(item))
                continue;
            const QRectF shown = shownRect(item);
            const bool covered = std::any_of(launcher.begin(), launcher.end(), [&shown](const QRectF &part) {
                const QRectF common = shown.intersected(part);
                return common.width() > 1 && common.height() > 1;
            });
            if (covered)
                faults << describe(item) + QStringLiteral(" lies under the assistant's button");
        }
        for (const auto &[flickable, contentY] : scrolled)
            flickable->setProperty("contentY", contentY);
        return faults;
    }
    // Scrolls every list taller than its view to its end, outer ones first; gives each one's position before.
    QList<QPair<QQuickItem *, qreal>> scrollEveryListToItsEnd() const
    {
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        QList<QPair<QQuickItem *, qreal>> scrolled;
        for (QQuickItem *item : std::as_const(items)) {
            if (!inherits(item, "QQuickFlickable") || !isShown(item))
                continue;
            const qreal contentHeight = item->property("contentHeight").toReal();
            if (contentHeight <= item->height() + 1)
                continue;
            scrolled.append({ item, item->property("contentY").toReal() });
            if (inherits(item, "QQuickItemView"))
                QMetaObject::invokeMethod(item, "positionViewAtEnd");
            else
                item->setProperty("contentY", item->property("originY").toReal() + contentHeight - item->height());
        }
        return scrolled;
    }

    static bool inherits(const QObject *object, const char *className)
    {
        return QuickItems::inherits(object, className);
    }

    // The Accessible attached to an item in QML, when the page gave it one.
    static QObject *accessibleAttached(const QQuickItem *item)
    {
        return PasswordFieldAccessible::attachedAccessible(item);
    }

    // Whether the page handles an action (Accessible.onPressAction, onToggleAction): Qt presses a
    // control through the action only when a handler is connected to the Accessible object's
    // signal, and without one it flips a checkable control behind its controller's back.
    static bool handlesAction(const QQuickItem *item, const char *signal)
    {
        const QObject *attached = accessibleAttached(item);
        return attached && handlesSignal(attached, signal);
    }
    // Whether anything (a QML handler among them) listens to one of an object's signals.
    static bool handlesSignal(const QObject *object, const char *signal)
    {
        struct SignalProbe : QObject {
            static bool connected(const QObject *object, const QMetaMethod &signal)
            {
                const auto probe = &SignalProbe::isSignalConnected;
                return (object->*probe)(signal);
            }
        };
        const int index = object->metaObject()->indexOfSignal(signal);
        return index >= 0 && SignalProbe::connected(object, object->metaObject()->method(index));
    }

    // A mouse area the page acts on: a control in all but name unless it is marked as one, or
    // as ignored (a press blocker, or a second way to reach a control that is reached anyway).
    static bool takesPresses(const QQuickItem *item)
    {
        if (!inherits(item, "QQuickMouseArea"))
            return false;
        for (const char *signal : { "clicked(QQuickMouseEvent*)", "pressed(QQuickMouseEvent*)" }) {
            if (handlesSignal(item, signal))
                return true;
        }
        return false;
    }

    // A password field's name, value and text interfaces must not carry what was typed.
    static bool exposesTypedText(const QQuickItem *item, QAccessibleInterface *accessible)
    {
        const QString typed = item->property("text").toString();
        if (accessible->role() != QAccessible::EditableText || !accessible->state().passwordEdit
            || accessible->textInterface() || accessible->valueInterface())
            return true;
        if (typed.isEmpty())
            return false;
        for (QAccessible::Text kind : { QAccessible::Name, QAccessible::Value, QAccessible::Description }) {
            if (accessible->text(kind).contains(typed))
                return true;
        }
        return false;
    }

    // The kit's dialog frame, or a dialog made of it.
    static bool isModalDialog(const QObject *object)
    {
        for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
            const QLatin1String name(type->className());
            if (name == QLatin1String("ModalDialog") || name.startsWith(QLatin1String("ModalDialog_QML")))
                return true;
        }
        return false;
    }
    // The page's layers that cover the window and take every press while they show (its drawer).
    QList<QQuickItem *> modalLayers() const
    {
        static const int type = qmlTypeId("Kavora.Shell", 1, 0, "ModalLayers");
        auto *layers = type >= 0 ? const_cast<QQmlEngine &>(m_engine).singletonInstance<ModalLayers *>(type) : nullptr;
        return layers ? layers->layers() : QList<QQuickItem *>();
    }
    // The delegate of a list (a Repeater's or a view's) an item stands in, if any: the context the
    // list made for the row, which holds the row's model item, or nothing when its delegate takes
    // required properties, and unlike the engine's root context has a context above it.
    static QObject *listRowOf(const QQuickItem *item)
    {
        for (QQmlContext *context = qmlContext(item); context; context = context->parentContext()) {
            const QObject *holder = context->contextObject();
            if ((holder && inherits(holder, "QQmlDelegateModelItem")) || (!holder && context->parentContext()))
                return context;
        }
        return nullptr;
    }
    static QString accessibleText(QQuickItem *item)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) + accessible->text(QAccessible::Description)
                          : QString();
    }
    static bool isToggle(const QQuickItem *item)
    {
        return inherits(item, "QQuickSwitch") || inherits(item, "QQuickCheckBox");
    }
    static bool isEmptyText(const QQuickItem *item)
    {
        return inherits(item, "QQuickText") && item->property("text").toString().trimmed().isEmpty();
    }
    static bool isText(const QQuickItem *item)
    {
        return inherits(item, "QQuickText") && !item->property("text").toString().trimmed().isEmpty();
    }
    static bool isField(const QQuickItem *item) { return inherits(item, "QQuickTextInput"); }
    static bool isControl(const QQuickItem *item)
    {
        if (inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickComboBox") || isField(item))
            return true;
        const QObject *attached = accessibleAttached(item);
        return attached && attached->property("role").toInt() == QAccessible::Button;
    }
    // A control or a field reads its own name: the texts that draw it are not read apart.
    static bool liesInControl(const QQuickItem *item)
    {
        for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (inherits(parent, "QQuickControl") || inherits(parent, "QQuickTextInput"))
                return true;
        }
        return false;
    }
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The part of an item a clipping item above it lets through (a scrolled list's rows).
    static QRectF shownRect(const QQuickItem *item)
    {
        QRectF shown = sceneRect(item);
        for (const QQuickItem *step = item->parentItem(); step; step = step->parentItem()) {
            if (step->clip())
                shown = shown.intersected(sceneRect(step));
        }
        return shown;
    }
    static bool scrolls(const QQuickItem *item)
    {
        for (const QQuickItem *step = item->parentItem(); step; step = step->parentItem()) {
            if (inherits(step, "QQuickFlickable"))
                return true;
        }
        return false;
    }
    static bool clipped(const QQuickItem *item)
    {
        for (const QQuickItem *step = item->parentItem(); step; step = step->parentItem()) {
            if (step->clip())
                return true;
        }
        return false;
    }
    // Two items placed by one layout or positioner, which should never lay one over the other.
    static bool laidOutTogether(const QQuickItem *first, const QQuickItem *second)
    {
        QSet<const QQuickItem *> above;
        for (const QQuickItem *step = first; step; step = step->parentItem())
            above.insert(step);
        for (const QQuickItem *step = second; step; step = step->parentItem()) {
            if (above.contains(step)) {
                return step != first && step != second
                    && (inherits(step, "QQuickLayout") || inherits(step, "QQuickBasePositioner"));
            }
        }
        return false;
    }
    static bool isShown(const QQuickItem *item)
    {
        for (const QQuickItem *step = item; step; step = step->parentItem()) {
            if (!step->isVisible() || step->opacity() <= 0)
                return false;
        }
        return true;
    }
    static bool isIgnored(const QQuickItem *item)
    {
        for (const QQuickItem *step = item; step; step = step->parentItem()) {
            const QObject *attached = accessibleAttached(step);
            if (attached && attached->property("ignored").toBool())
                return true;
        }
        return false;
    }
    static bool offersAction(QAccessibleInterface *accessible, const QString &action)
    {
        QAccessibleActionInterface *actions = accessible->actionInterface();
        return actions && actions->actionNames().contains(action);
    }
    static bool hasPressAction(QAccessibleInterface *accessible)
    {
        return offersAction(accessible, QAccessibleActionInterface::pressAction());
    }
    static void collectAccessible(QAccessibleInterface *accessible, QSet<QObject *> &reached)
    {
        if (!accessible)
            return;
        QAccessible::setActive(true);
        if (QObject *object = accessible->object())
            reached.insert(object);
        for (int i = 0; i < accessible->childCount(); ++i)
            collectAccessible(accessible->child(i), reached);
    }
    static QString describe(const QQuickItem *item)
    {
        if (!item->objectName().isEmpty())
            return item->objectName();
        const QString text = item->property("text").toString();
        return QString::fromLatin1(item->metaObject()->className())
            + (text.isEmpty() ? QString() : QStringLiteral(" \"") + text.left(30) + QStringLiteral("\""));
    }

    std::unique_ptr<AppearanceSetting> m_appearance;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
