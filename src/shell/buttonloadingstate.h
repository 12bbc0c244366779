#pragma once

#include <QString>

// A button that turns into a spinner while its request is out. It remembers the label it
// had, so that leaving the state puts the right label back even when it was changed meanwhile.
class ButtonLoadingState {
public:
    explicit ButtonLoadingState(QString label)
        : m_text(std::move(label))
    {
    }

    // An empty label keeps the button's current one.
    void enter(const QString &label = {});
    void leave(const QString &label = {});
    // A new label for the button: shown at once, or after the loading when it is loading.
    void setLabel(const QString &label);

    bool loading() const { return m_loading; }
    // What the button reads: two blanks under the spinner while loading.
    QString text() const { return m_text; }

private:
    QString m_text;
    QString m_remembered;
    bool m_loading = false;
};
