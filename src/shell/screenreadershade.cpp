#include "screenreadershade.h"

#include "passwordfieldaccessible.h"

#include <QHash>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace {

// How many shades hide each Accessible object, so the last to lift puts it back.
QHash<QObject *, int> &shadeCounts()
{
    static QHash<QObject *, int> counts;
    return counts;
}

bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

// What a screen reader reaches by itself: a control, a text or an input. Qt gives them their
// Accessible object only once a screen reader starts, so the shade makes it for them first.
bool reachedByItself(const QQuickItem *item)
{
    for (const char *kind : { "QQuickControl", "QQuickText", "QQuickTextInput", "QQuickTextEdit" }) {
        if (inherits(item, kind))
            return true;
    }
    return false;
}

QObject *accessibleOf(QQuickItem *item)
{
    if (QObject *attached = PasswordFieldAccessible::attachedAccessible(item))
        return attached;
    if (!reachedByItself(item))
        return nullptr;
    static const QMetaObject *attachedType = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!attachedType)
        return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, attachedType), true);
}

} // namespace

ScreenReaderShade::ScreenReaderShade(QObject *parent)
    : QObject(parent)
{
}

ScreenReaderShade::~ScreenReaderShade() { lift(); }

void ScreenReaderShade::setKeep(QQuickItem *keep)
{
    if (m_keep == keep)
        return;
    lift();
    m_keep = keep;
    if (m_active)
        cast();
    emit keepChanged();
}

void ScreenReaderShade::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (m_active)
        cast();
    else
        lift();
    emit activeChanged();
}

void ScreenReaderShade::cast()
{
    QQuickWindow *window = m_keep ? m_keep->window() : nullptr;
    if (!window || m_eachFrame)
        return;
    shade(window->contentItem());
    m_eachFrame = connect(window, &QQuickWindow::afterAnimating, this, [this, window] {
        if (m_keep && m_keep->window() == window)
            shade(window->contentItem());
    });
}

void ScreenReaderShade::shade(QQuickItem *item)
{
    if (item == m_keep)
        return;
    QObject *attached = item->isAncestorOf(m_keep) ? nullptr : accessibleOf(item);
    if (attached && !m_marked.contains(attached)) {
        m_marked.insert(attached);
        // A row's address may be taken by the next row a list makes.
        connect(attached, &QObject::destroyed, this, [this, attached] {
            m_marked.remove(attached);
            shadeCounts().remove(attached);
        });
        int &count = shadeCounts()[attached];
        // An item its page already leaves out stays as its page wants it.
        if (count > 0 || !attached->property("ignored").toBool()) {
            ++count;
            attached->setProperty("ignored", true);
            m_shaded.append(attached);
        } else {
            shadeCounts().remove(attached);
        }
    }
    for (QQuickItem *child : item->childItems())
        shade(child);
}

void ScreenReaderShade::lift()
{
    disconnect(m_eachFrame);
    m_eachFrame = {};
    // What is still marked is still alive: a destroyed object leaves the set as it goes.
    for (const QObject *marked : std::as_const(m_marked))
        disconnect(marked, &QObject::destroyed, this, nullptr);
    m_marked.clear();
    for (const QPointer<QObject> &attached : std::as_const(m_shaded)) {
        if (!attached)
            continue;
        auto found = shadeCounts().find(attached.data());
        if (found == shadeCounts().end())
            continue;
        if (--found.value() <= 0) {
            shadeCounts().erase(found);
            attached->setProperty("ignored", false);
        }
    }
    m_shaded.clear();
}
