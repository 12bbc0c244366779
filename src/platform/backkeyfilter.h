#pragma once

#include <QObject>

// Turns the phone's back key into one back request: the release asks, the press (and its repeats
// while held) is swallowed, so Qt never turns the key into closing the window.
class BackKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
