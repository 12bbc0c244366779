#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Clock;
class PauseFlag;
class Timer;

// A screen's status line: a text that begins with the emoji of its kind and a colour that
// follows the kind, taken from the app's palette. A transient text empties itself after its
// time unless a newer text took its place meanwhile, so a late timer never wipes a message it
// did not show. Every screen's status and result lines are one of these.
class StatusLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a controller owns its status lines")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
public:
    enum class Kind {
        Info,
        Progress,
        Success,
        Warning,
        Error,
    };
    Q_ENUM(Kind)

    explicit StatusLine(QObject *parent = nullptr);
    ~StatusLine() override;

    static QColor colorOf(Kind kind);

    // The screen's clock and pause, known once the screen starts. Without them a transient
    // text stays until the next one.
    void setTimeSource(Clock *clock, PauseFlag *pause);

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    QColor color() const { return colorOf(m_kind); }

    void show(const QString &text, Kind kind);
    void showFor(const QString &text, Kind kind, int milliseconds);
    void clear();
    // Asks the page to bring the line into view, after a press the line answers.
    void reveal() { emit revealRequested(); }

signals:
    void changed();
    void revealRequested();

private:
    QString m_text;
    Kind m_kind = Kind::Info;
    std::unique_ptr<Timer> m_clearTimer;
};
