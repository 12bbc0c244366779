#pragma once

#include <QAccessibleObject>
#include <QQuickItem>
#include <memory>

// What a screen reader is told of a password field. Qt's own interface for a text field hands
// out the typed text (its value and its text interface) and, once marked as a password field,
// loses the field's name. This one names the field, says it is a password field and answers
// with one bullet per typed character; it has no text or value interface to read the rest
// through. The field's change events are masked the same way before they reach the platform.
class PasswordFieldAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // What a field reads when its page gave it no name.
    static const QString DEFAULT_NAME;

    explicit PasswordFieldAccessible(QQuickItem *field);

    // Installs the factory and the event mask for the whole app; once is enough, twice is harmless.
    static void install();
    // A text input in a password mode, or one its page marked as holding a secret (a password
    // field shown in clear keeps its mark, so it is never read out either).
    static bool isPasswordField(const QObject *object);
    // A password field's change event with a bullet for each typed character; null for any other.
    static std::unique_ptr<QAccessibleEvent> masked(QAccessibleEvent *event);
    // The Accessible object a page attached to an item, if any.
    static QObject *attachedAccessible(const QQuickItem *item);

    QWindow *window() const override;
    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QQuickItem *field() const { return static_cast<QQuickItem *>(object()); }
    QList<QQuickItem *> childItems() const;
};
