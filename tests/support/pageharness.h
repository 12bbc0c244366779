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
#include <QTest>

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

    // Buttons, fields and lists a screen reader could not name: each carries its text or
    // its placeholder as its accessible name.
    QStringList controlsWithoutAccessibleName() const
    {
        QStringList unnamed;
        if (!m_window)
            return unnamed;
        QAccessible::setActive(true);
        QList<QQuickItem *> items;
        QuickItems::collect(m_window->contentItem(), items);
        for (QQuickItem *item : std::as_const(items)) {
            const QMetaObject *type = item->metaObject();
            const bool interactive = type->inherits(&QQuickItem::staticMetaObject)
                && (inherits(type, "QQuickAbstractButton") || inherits(type, "QQuickTextInput")
                    || inherits(type, "QQuickTextEdit") || inherits(type, "QQuickComboBox"));
            if (!interactive || !item->isVisible())
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            // The accessibility layer keeps a password field's name to itself; its placeholder names it.
            const bool password
                = item->property("echoMode").toInt() == 2 && !item->property("placeholderText").toString().isEmpty();
            if (!password && (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()))
                unnamed << (item->objectName().isEmpty() ? QString::fromLatin1(type->className()) : item->objectName());
        }
        return unnamed;
    }

    void screenshot(const QString &name) const { QuickItems::saveScreenshot(m_window.get(), name); }

private:
    static bool inherits(const QMetaObject *type, const char *className)
    {
        for (; type; type = type->superClass()) {
            if (qstrcmp(type->className(), className) == 0)
                return true;
        }
        return false;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
