#pragma once

#include "appfonts.h"
#include "kavoraqmlplugins_generated.h"
#include "quickitems.h"
#include "servicerig.h"
#include "servicesingletons.h"

#include <QAccessible>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

// Fails the test with every fault a screen reader would meet on the page as it stands.
#define VERIFY_ACCESSIBLE(harness)                                                                                     \
    do {                                                                                                               \
        const QStringList faults = (harness).accessibilityFaults();                                                    \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));                                     \
    } while (false)

// Lays the page out in every window size of PageHarness::LOOK_SIZES, keeps a screenshot of each
// (build/test-output/<name>-<width>x<height>.png) and fails on a text or control that leaves the
// window, overflows its box or overlaps its neighbour. A page test adds one line per state it shows.
#define VERIFY_EVERY_SIZE(harness, name)                                                                               \
    do {                                                                                                               \
        const QStringList faults = (harness).screenshotAtEverySize(QString(name));                                     \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));                                     \
    } while (false)

// One page of the app drawn offscreen in a phone-sized, right-to-left window, its services
// those of a ServiceRig. Tests find items by objectName, press them, and keep screenshots.
class PageHarness {
public:
    PageHarness(ServiceRig &rig, const QString &page, QSize size = { 412, 860 })
    {
        AppFonts::load();
        publishServices({ rig.api.get(),
            &rig.transition,
            &rig.notifications,
            &rig.platform,
            &rig.clock,
            &rig.pause,
            &rig.downloads });
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(
            QByteArrayLiteral(
                "import QtQuick\nimport QtQuick.Window\nWindow {\n"
                "    property alias page: loader.item\n"
                "    LayoutMirroring.enabled: true\n"
                "    LayoutMirroring.childrenInherit: true\n"
                "    Loader { id: loader; objectName: \"harnessLoader\"; anchors.fill: parent; focus: true }\n}\n"),
            QUrl(QStringLiteral("qrc:/harness.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errors();
            return;
        }
        m_window->resize(size);
        m_window->findChild<QQuickItem *>(QStringLiteral("harnessLoader"))->setProperty("source", QUrl(page));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "the page window was never exposed";
    }

    ~PageHarness()
    {
        m_window.reset();
        publishServices({});
    }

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

    // What a screen reader could not do on the page as it stands: every visible text and
    // control must be reached by walking the accessibility tree from the window, carry a name,
    // and a control must offer the press action. Each fault names the item and what is wrong.
    QStringList accessibilityFaults() const
    {
        QStringList faults;
        if (!m_window)
            return faults;
        QSet<QObject *> reached;
        collectAccessible(QAccessible::queryAccessibleInterface(m_window.get()), reached);
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        for (QQuickItem *item : std::as_const(items)) {
            const bool text = isText(item);
            const bool control = isControl(item);
            if ((!text && !control) || !isShown(item) || isIgnored(item) || (text && liesInControl(item)))
                continue;
            const QString label = describe(item);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            if (!accessible || !reached.contains(item)) {
                faults << label + QStringLiteral(": not reached");
                continue;
            }
            // Qt 6.4 reads no name for this page's password field (its placeholder names it on screen).
            const bool password = isField(item) && item->property("echoMode").toInt() == 2;
            if (!password && accessible->text(QAccessible::Name).trimmed().isEmpty())
                faults << label + QStringLiteral(": no name");
            if (control && !isField(item) && !hasPressAction(accessible))
                faults << label + QStringLiteral(": no press action");
        }
        return faults;
    }

    // What a screen reader reads for an item.
    QString accessibleName(const QString &objectName) const
    {
        QAccessible::setActive(true);
        QQuickItem *item = find(objectName);
        QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    // Activates a control as a screen reader's double tap does, through the press action alone.
    bool pressAccessibly(const QString &objectName) const
    {
        QAccessible::setActive(true);
        QQuickItem *item = find(objectName);
        QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!accessible || !hasPressAction(accessible))
            return false;
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    void screenshot(const QString &name) const { QuickItems::saveScreenshot(m_window.get(), name); }
    // Waits until nothing on the page moves (see QuickItems::waitUntilStill).
    bool settle() const { return QuickItems::waitUntilStill(m_window.get()); }

    // Every page is looked at in a small phone, a large phone and a tablet. The largest comes first:
    // a page fitted to a window never grows back once it has shrunk.
    static inline const QList<QSize> LOOK_SIZES { { 800, 1280 }, { 412, 915 }, { 360, 640 } };

    // See VERIFY_EVERY_SIZE. The window gets its size back afterwards.
    QStringList screenshotAtEverySize(const QString &name) const
    {
        QStringList faults;
        if (!m_window)
            return { QStringLiteral("no window") };
        const QSize original = m_window->size();
        for (const QSize &size : LOOK_SIZES) {
            m_window->resize(size);
            const QString shot = QStringLiteral("%1-%2x%3").arg(name).arg(size.width()).arg(size.height());
            if (!QuickItems::waitUntilStill(m_window.get()))
                faults << shot + QStringLiteral(": the page never stood still");
            screenshot(shot);
            for (const QString &fault : layoutFaults())
                faults << shot + QStringLiteral(": ") + fault;
        }
        m_window->resize(original);
        QuickItems::waitUntilStill(m_window.get());
        return faults;
    }

    // What a merchant would see broken on the page as it stands: a text or control outside the
    // window (but for what scrolls), a single-line text wider than its box, and two of them laid
    // side by side by one layout that overlap.
    QStringList layoutFaults() const
    {
        QStringList faults;
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        QList<QQuickItem *> drawn;
        for (QQuickItem *item : std::as_const(items)) {
            if ((isText(item) || isControl(item)) && isShown(item) && !liesInControl(item))
                drawn << item;
        }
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
                const QRectF common = sceneRect(drawn[i]).intersected(sceneRect(drawn[j]));
                if (common.width() > 1 && common.height() > 1 && laidOutTogether(drawn[i], drawn[j]))
                    faults << describe(drawn[i]) + QStringLiteral(" overlaps ") + describe(drawn[j]);
            }
        }
        return faults;
    }

private:
    static bool inherits(const QObject *object, const char *className)
    {
        return QuickItems::inherits(object, className);
    }

    // The Accessible attached to an item in QML, when the page gave it one.
    static QObject *accessibleAttached(const QQuickItem *item)
    {
        for (QObject *child : item->children()) {
            if (inherits(child, "QQuickAccessibleAttached"))
                return child;
        }
        return nullptr;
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
    static bool hasPressAction(QAccessibleInterface *accessible)
    {
        QAccessibleActionInterface *actions = accessible->actionInterface();
        return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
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

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
