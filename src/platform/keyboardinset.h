#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

// The virtual keyboard's height over the app's window, as the phone reports it. When the keyboard
// goes away (the merchant's back press closes it before the app hears of the press), the input that
// had focus lets it go in the same step: a screen whose back request first releases a focused field
// then leaves with the next press, instead of releasing a field whose keyboard is long gone.
class KeyboardInset : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void attachWindow(QWindow *window) { m_window = window; }
    qreal height() const { return m_height; }
    void setHeight(qreal height);

signals:
    void heightChanged();

private:
    void releaseFocusedInput();

    QPointer<QWindow> m_window;
    qreal m_height = 0;
};
