#include "screenreadershade.h"

#include "passwordfieldaccessible.h"

#include <QHash>
#include <QQuickWindow>

namespace {

// How many shades hide each Accessible object, so the last to lift puts it back.
QHash<QObject *, int> &shadeCounts()
{
    static QHash<QObject *, int> counts;
    return counts;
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
    if (!m_keep || !m_keep->window() || !m_shaded.isEmpty())
        return;
    shade(m_keep->window()->contentItem());
}

void ScreenReaderShade::shade(QQuickItem *item)
{
    if (item == m_keep)
        return;
    QObject *attached = PasswordFieldAccessible::attachedAccessible(item);
    const bool isAncestor = item->isAncestorOf(m_keep);
    if (attached && !isAncestor) {
        int &count = shadeCounts()[attached];
        // An item its page already leaves out stays as its page wants it.
        if (count > 0 || !attached->property("ignored").toBool()) {
            if (count++ == 0)
                connect(attached, &QObject::destroyed, this, [attached] { shadeCounts().remove(attached); });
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
