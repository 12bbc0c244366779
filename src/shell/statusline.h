#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Clock;
class PauseFlag;
class Timer;

// A screen's one-line status: a text that begins with the emoji of its kind and a colour that
// follows the kind. A transient text empties itself after its time unless a newer text took its
// place meanwhile, so a late timer never wipes a message it did not show.
class StatusLine : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
public:
    explicit StatusLine(QObject *parent = nullptr);
    ~StatusLine() override;

    // The screen's clock and pause, known once the screen starts.
    void setTimeSource(Clock *clock, PauseFlag *pause);

    QString text() const { return m_text; }
    QColor color() const { return m_color; }

    void show(const QString &text, const QColor &color);
    void showFor(const QString &text, const QColor &color, int milliseconds);
    void clear();

signals:
    void changed();

private:
    QString m_text;
    QColor m_color;
    std::unique_ptr<Timer> m_clearTimer;
};
