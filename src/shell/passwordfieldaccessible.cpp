/*
 * Lets assistive technology see a password field only as a run of bullets. install() registers two
 * hooks with Qt: a factory that answers questions about such a field with a
 * PasswordFieldAccessible, and an update handler that swaps its text and value events for masked
 * copies. Both decide through isPasswordField(), so they agree on which fields are hidden. The
 * factory also leaves a ModeWatcher on the text inputs it is asked about, which drops the kept
 * interface when the mode or the input hints change.
 */
#include "passwordfieldaccessible.h"

#include <QQuickWindow>

const QString PasswordFieldAccessible::DEFAULT_NAME = QStringLiteral("كلمة المرور");

namespace {

constexpr QChar BULLET(0x2022);
// TextInput.Normal: every other echo mode hides what is typed.
constexpr int NORMAL_ECHO = 0;

// Counts UTF-16 units, as QString does, so text positions reported beside the bullets still fit.
// Six letters give six bullets; an emoji stored as a surrogate pair gives two.
QString bullets(qsizetype count) { return { count, BULLET }; }

// Compares class names up the whole chain, so a control derived from the text input matches as
// well, and Qt Quick's private headers are not needed.
bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

// Whether Qt lists the item in the accessibility tree: a page gave it an Accessible object (every
// control gets one) and did not mark it ignored.
bool isListed(const QQuickItem *item)
{
    const QObject *attached = PasswordFieldAccessible::attachedAccessible(item);
    return attached && !attached->property("ignored").toBool();
}

// An unlisted child is replaced by the listed items below it, while a listed one ends the descent,
// since it reports its own children. For a plain Item holding a listed button, the button is
// collected.
void collectListed(const QQuickItem *item, QList<QQuickItem *> &listed)
{
    for (QQuickItem *child : item->childItems()) {
        if (isListed(child))
            listed.append(child);
        else
            collectListed(child, listed);
    }
}

// Qt keeps an item's interface for the item's life, and a field may be asked for one before its
// page has made it a password field: a change of its mode drops the kept one, so the next
// question is answered anew.
class ModeWatcher : public QObject {
    Q_OBJECT
public:
    explicit ModeWatcher(QObject *field)
        : QObject(field)
    {
        // Signals are looked up by signature at run time because the field's class is private to
        // Qt. One that is not found has index -1 and is skipped.
        const QMetaObject *type = field->metaObject();
        const QMetaMethod forget = metaObject()->method(metaObject()->indexOfSlot("forget()"));
        for (const char *signal : { "echoModeChanged(QQuickTextInput::EchoMode)", "inputMethodHintsChanged()" }) {
            const int index = type->indexOfSignal(signal);
            if (index >= 0)
                connect(field, type->method(index), this, forget);
        }
    }

    static void watch(QObject *field)
    {
        // The factory can be asked about the same field many times; one watcher per field is
        // enough, and as its child it goes with it.
        if (!field->findChild<ModeWatcher *>(QString(), Qt::FindDirectChildrenOnly))
            new ModeWatcher(field);
    }

public slots:
    void forget()
    {
        // Deletes the interface in Qt's cache, so the next query runs the factory again under the
        // new mode.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(parent())));
    }
};

QAccessibleInterface *passwordFieldFactory(const QString &, QObject *object)
{
    if (!object || !inherits(object, "QQuickTextInput"))
        return nullptr;
    // Comes before the mode check, so that a field still in normal mode is watched too and can
    // become a password field later. Returning null leaves the object to Qt's other factories.
    ModeWatcher::watch(object);
    if (!PasswordFieldAccessible::isPasswordField(object))
        return nullptr;
    return new PasswordFieldAccessible(static_cast<QQuickItem *>(object));
}

QAccessible::UpdateHandler previousHandler = nullptr;

void maskPasswordEvents(QAccessibleEvent *event)
{
    // The masked copy is owned here and must live until the handler it is passed to has returned.
    const std::unique_ptr<QAccessibleEvent> replacement = PasswordFieldAccessible::masked(event);
    QAccessibleEvent *sent = replacement ? replacement.get() : event;
    if (previousHandler) {
        previousHandler(sent);
        return;
    }
    // Without a handler before this one, Qt hands the event to the platform itself.
    QAccessible::installUpdateHandler(nullptr);
    // With this handler still installed, the call would come straight back here and recurse
    // without end.
    QAccessible::updateAccessibility(sent);
    QAccessible::installUpdateHandler(maskPasswordEvents);
}

} // namespace

PasswordFieldAccessible::PasswordFieldAccessible(QQuickItem *field)
    : QAccessibleObject(field)
{
}

std::unique_ptr<QAccessibleEvent> PasswordFieldAccessible::masked(QAccessibleEvent *event)
{
    QObject *field = event->object();
    if (!isPasswordField(field))
        return nullptr;
    // The event's type tells which subclass it is, which is what makes the casts below valid.
    // Positions are kept and only the characters are replaced; types not listed, such as a focus
    // change, return null and go out unchanged.
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(field,
            inserted->changePosition(),
            bullets(inserted->textInserted().size()));
    }
    case QAccessible::TextRemoved: {
        auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(field,
            removed->changePosition(),
            bullets(removed->textRemoved().size()));
    }
    case QAccessible::TextUpdated: {
        auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(field,
            updated->changePosition(),
            bullets(updated->textRemoved().size()),
            bullets(updated->textInserted().size()));
    }
    case QAccessible::ValueChanged: {
        auto *changed = static_cast<QAccessibleValueChangeEvent *>(event);
        return std::make_unique<QAccessibleValueChangeEvent>(field, bullets(changed->value().toString().size()));
    }
    default:
        return nullptr;
    }
}

void PasswordFieldAccessible::install()
{
    // A second pass would store maskPasswordEvents as its own previous handler, and the first
    // event would then recurse without end.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(passwordFieldFactory);
    previousHandler = QAccessible::installUpdateHandler(maskPasswordEvents);
}

bool PasswordFieldAccessible::isPasswordField(const QObject *object)
{
    if (!object || !inherits(object, "QQuickTextInput"))
        return false;
    // Either sign is enough. Password echo without hints is masked, and so is normal echo with
    // ImhSensitiveData; normal echo with neither hint is an ordinary field.
    const auto hints = Qt::InputMethodHints(object->property("inputMethodHints").toInt());
    return object->property("echoMode").toInt() != NORMAL_ECHO
        || hints.testAnyFlags(Qt::ImhHiddenText | Qt::ImhSensitiveData);
}

QObject *PasswordFieldAccessible::attachedAccessible(const QQuickItem *item)
{
    // Qt parents the attached object to its item, so a search of the direct children finds it.
    for (QObject *child : item->children()) {
        if (inherits(child, "QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QWindow *PasswordFieldAccessible::window() const { return field()->window(); }

QRect PasswordFieldAccessible::rect() const
{
    QQuickWindow *window = field()->window();
    if (!window)
        return {};
    // Goes from item to scene to screen coordinates, so scaling by the items above is included in
    // the size.
    const QRectF scene = field()->mapRectToScene(QRectF(0, 0, field()->width(), field()->height()));
    return { window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize() };
}

// The nearest listed item above, or the window when none lies between the field and the page's root.
QAccessibleInterface *PasswordFieldAccessible::parent() const
{
    QQuickWindow *window = field()->window();
    QQuickItem *root = window ? window->contentItem() : nullptr;
    for (QQuickItem *above = field()->parentItem(); above; above = above->parentItem()) {
        // The window's content item is not offered as a parent; the window stands in for it. Null
        // is left for a field whose chain of parents ends without meeting a listed item or that
        // root.
        if (above == root)
            return QAccessible::queryAccessibleInterface(window);
        if (isListed(above))
            return QAccessible::queryAccessibleInterface(above);
    }
    return nullptr;
}

QList<QQuickItem *> PasswordFieldAccessible::childItems() const
{
    QList<QQuickItem *> listed;
    collectListed(field(), listed);
    return listed;
}

QAccessibleInterface *PasswordFieldAccessible::child(int index) const
{
    // The list is gathered anew on each call, so an index holds only while the item tree stays the
    // same.
    const QList<QQuickItem *> children = childItems();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int PasswordFieldAccessible::childCount() const { return static_cast<int>(childItems().size()); }

int PasswordFieldAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? static_cast<int>(childItems().indexOf(child->object())) : -1;
}

QAccessibleInterface *PasswordFieldAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, like rect(). Where children overlap, the first in the list
    // wins.
    for (QQuickItem *child : childItems()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->rect().contains(x, y))
            return accessible;
    }
    return nullptr;
}

QString PasswordFieldAccessible::text(QAccessible::Text kind) const
{
    const QObject *attached = attachedAccessible(field());
    switch (kind) {
    case QAccessible::Name: {
        // Qt empties the page's name once the field is in a password mode; its hint names it too.
        const QString name = attached ? attached->property("name").toString() : QString();
        const QString placeholder = field()->property("placeholderText").toString();
        // The page's name comes first, then the placeholder, then the default, so the name is
        // never empty while the default is not.
        return !name.isEmpty() ? name : !placeholder.isEmpty() ? placeholder : DEFAULT_NAME;
    }
    case QAccessible::Description:
        return attached ? attached->property("description").toString() : QString();
    case QAccessible::Value:
        // Only the length of the typed text leaves this method.
        return bullets(field()->property("text").toString().size());
    default:
        return {};
    }
}

QAccessible::Role PasswordFieldAccessible::role() const { return QAccessible::EditableText; }

QAccessible::State PasswordFieldAccessible::state() const
{
    QAccessible::State state;
    const bool readOnly = field()->property("readOnly").toBool();
    state.passwordEdit = true;
    state.focusable = true;
    state.focused = field()->hasActiveFocus();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.disabled = !field()->isEnabled();
    // isVisible() already takes hidden parents into account, whereas opacity() is the field's own
    // alone.
    state.invisible = !field()->isVisible() || field()->opacity() <= 0;
    state.offscreen = state.invisible;
    return state;
}

void *PasswordFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Requests for the text, value or other interfaces get null, which leaves text() as the way to
    // the content.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList PasswordFieldAccessible::actionNames() const { return { setFocusAction() }; }

void PasswordFieldAccessible::doAction(const QString &actionName)
{
    // Focus is the one action offered; other names are ignored.
    if (actionName == setFocusAction())
        field()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList PasswordFieldAccessible::keyBindingsForAction(const QString &) const { return {}; }

#include "passwordfieldaccessible.moc"
