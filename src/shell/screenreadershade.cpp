#include "screenreadershade.h"

#include "passwordfieldaccessible.h"

#include <QHash>
#include <QQuickWindow>
#include <QtQml/qqml.h>
#include <algorithm>
#include <array>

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
    static constexpr std::array kinds { "QQuickControl", "QQuickText", "QQuickTextInput", "QQuickTextEdit" };
    return std::any_of(kinds.begin(), kinds.end(), [item](const char *kind) { return inherits(item, kind); });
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

// The shades that are cast, the oldest first: only the newest one's kept item is reached.
QList<ScreenReaderShade *> &castShades()
{
    static QList<ScreenReaderShade *> shades;
    return shades;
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
    if (!window || m_cast)
        return;
    m_cast = true;
    // The dialogs below leave this one to the screen reader.
    for (ScreenReaderShade *below : std::as_const(castShades()))
        below->unshadeWithin(m_keep);
    castShades().append(this);
    shadeWindow();
    m_eachFrame = connect(window, &QQuickWindow::afterAnimating, this, &ScreenReaderShade::shadeWindow);
}

void ScreenReaderShade::shadeWindow()
{
    if (m_keep && m_keep->window())
        shade(m_keep->window()->contentItem());
}

bool ScreenReaderShade::keptAbove(const QQuickItem *item)
{
    const QList<ScreenReaderShade *> &shades = castShades();
    for (qsizetype i = shades.indexOf(this) + 1; i < shades.size(); ++i) {
        if (shades[i]->m_keep == item)
            return true;
    }
    return false;
}

void ScreenReaderShade::shade(QQuickItem *item)
{
    if (item == m_keep || keptAbove(item))
        return;
    QObject *attached = item->isAncestorOf(m_keep) ? nullptr : accessibleOf(item);
    if (attached) {
        const auto marked = m_marked.find(attached);
        if (marked == m_marked.end())
            mark(attached);
        else if (!attached->property("ignored").toBool())
            hideAgain(attached, marked.value());
    }
    for (QQuickItem *child : item->childItems())
        shade(child);
}

void ScreenReaderShade::mark(QObject *attached)
{
    // A row's address may be taken by the next row a list makes.
    connect(attached, &QObject::destroyed, this, [this, attached] {
        m_marked.remove(attached);
        shadeCounts().remove(attached);
    });
    int &count = shadeCounts()[attached];
    // An item its page already leaves out stays as its page wants it.
    const bool hide = count > 0 || !attached->property("ignored").toBool();
    if (hide) {
        ++count;
        attached->setProperty("ignored", true);
    } else {
        shadeCounts().remove(attached);
    }
    m_marked.insert(attached, hide);
}

void ScreenReaderShade::hideAgain(QObject *attached, bool &hidden)
{
    // A page's own binding (a label that is no longer empty) offered the item again meanwhile.
    if (!hidden) {
        ++shadeCounts()[attached];
        hidden = true;
    }
    attached->setProperty("ignored", true);
}

void ScreenReaderShade::release(QObject *attached, bool hidden)
{
    disconnect(attached, &QObject::destroyed, this, nullptr);
    if (!hidden)
        return;
    auto found = shadeCounts().find(attached);
    if (found != shadeCounts().end() && --found.value() <= 0) {
        shadeCounts().erase(found);
        // A label emptied meanwhile stays out, as its page wants an empty label.
        const auto *text = qobject_cast<const QQuickItem *>(attached->parent());
        if (!text || !text->inherits("QQuickText") || !text->property("text").toString().isEmpty())
            attached->setProperty("ignored", false);
    }
}

void ScreenReaderShade::unshadeWithin(const QQuickItem *subtree)
{
    for (auto marked = m_marked.begin(); marked != m_marked.end();) {
        const auto *item = qobject_cast<const QQuickItem *>(marked.key()->parent());
        if (item && (item == subtree || subtree->isAncestorOf(item))) {
            release(marked.key(), marked.value());
            marked = m_marked.erase(marked);
        } else {
            ++marked;
        }
    }
}

void ScreenReaderShade::lift()
{
    if (!m_cast)
        return;
    m_cast = false;
    castShades().removeOne(this);
    disconnect(m_eachFrame);
    m_eachFrame = {};
    // What is still marked is still alive: a destroyed object leaves the set as it goes.
    for (auto marked = m_marked.cbegin(); marked != m_marked.cend(); ++marked)
        release(marked.key(), marked.value());
    m_marked.clear();
    // The dialogs below hide again what this one kept.
    for (ScreenReaderShade *below : std::as_const(castShades()))
        below->shadeWindow();
}
