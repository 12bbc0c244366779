#pragma once

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Finding what a page drew and keeping pictures of it. Items a Repeater made have no object
// parent, so the search walks the visual tree.
namespace QuickItems {

inline QQuickItem *find(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = find(child, objectName))
            return found;
    }
    return nullptr;
}

inline void collect(QQuickItem *root, QList<QQuickItem *> &items)
{
    for (QQuickItem *child : root->childItems()) {
        items.append(child);
        collect(child, items);
    }
}

inline bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

// Whether an animation never ends by itself: it loops for ever, or a part of it does (a button's
// entrance that ends in a breathing loop).
inline bool endless(const QObject *animation)
{
    if (animation->property("loops").toInt() < 0 || animation->property("repeat").toBool())
        return true;
    for (const QObject *part : animation->children()) {
        if (inherits(part, "QQuickAbstractAnimation") && endless(part))
            return true;
    }
    return false;
}

// The animations and QML timers under an item that are running and not paused, each named by
// its type and the object it sits in. An animation inside a group runs with its group, so only
// the outermost ones are asked. Endless ones (a spinner) are left out unless asked for.
inline QStringList runningAnimations(QQuickItem *root, bool endlessToo = true)
{
    QList<QQuickItem *> items { root };
    collect(root, items);
    QSet<QObject *> seen;
    QStringList running;
    for (QQuickItem *item : std::as_const(items)) {
        for (QObject *child : item->findChildren<QObject *>()) {
            if (seen.contains(child))
                continue;
            seen.insert(child);
            const bool animation = inherits(child, "QQuickAbstractAnimation");
            if (animation && child->parent() && inherits(child->parent(), "QQuickAbstractAnimation"))
                continue;
            const bool ticking
                = (animation && child->property("running").toBool() && !child->property("paused").toBool())
                || (inherits(child, "QQmlTimer") && child->property("running").toBool());
            if (ticking && (endlessToo || !endless(child)))
                running << QString::fromLatin1(child->metaObject()->className()) + QStringLiteral(" in ")
                        + (child->parent()->objectName().isEmpty()
                                ? QString::fromLatin1(child->parent()->metaObject()->className())
                                : child->parent()->objectName());
        }
    }
    return running;
}

// Whether an item's entrance is over: it is fully opaque and at its own size, but for the few
// percent an endless breathing after the entrance adds.
inline bool hasComeIn(const QQuickItem *item)
{
    return item && qFuzzyCompare(item->opacity(), 1.0) && qAbs(item->scale() - 1.0) <= 0.03;
}

// Waits until nothing on the window moves: no animation that ends is running, and the item (when
// given) stands where it stood one drawn frame earlier. A press aimed after this lands where aimed.
inline bool waitUntilStill(QQuickWindow *window, QQuickItem *item = nullptr, int timeoutMs = 5000)
{
    const auto sceneRect
        = [item] { return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF(); };
    return QTest::qWaitFor(
        [&] {
            if (!runningAnimations(window->contentItem(), false).isEmpty())
                return false;
            const QRectF before = sceneRect();
            QSignalSpy frame(window, &QQuickWindow::frameSwapped);
            window->update();
            return frame.wait(200) && sceneRect() == before
                && runningAnimations(window->contentItem(), false).isEmpty();
        },
        timeoutMs);
}

// Writes what the window shows into the build's test output folder for a person to look at.
inline void saveScreenshot(QQuickWindow *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("KAVORA_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(folder);
    window->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace QuickItems
