#pragma once

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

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

// Writes what the window shows into the build's test output folder for a person to look at.
inline void saveScreenshot(QQuickWindow *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("KAVORA_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(folder);
    window->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace QuickItems
