#pragma once

#include "screenpart.h"

#include <QStringList>
#include <map>
#include <memory>

class Timer;

// The copy buttons of a screen: a press puts a text on the phone's clipboard, and the button that
// was pressed reads its confirmation for a while before it shows its value again. The screen names
// each button by a key of its own; a second press of the same button starts its time afresh, and
// the confirmations of different buttons run side by side.
class CopyConfirmations : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    Q_PROPERTY(QStringList confirmed READ confirmed NOTIFY confirmedChanged)
public:
    explicit CopyConfirmations(int shownMs, QObject *parent = nullptr);
    ~CopyConfirmations() override;

    // The keys of the buttons that read their confirmation now.
    QStringList confirmed() const;
    Q_INVOKABLE bool isConfirmed(const QString &key) const;

    // Copies `text` as it is given; nothing happens before the part is attached or for an empty text.
    void copy(const QString &key, const QString &text);
    // Every button shows its value again (the buttons were rebuilt for other records).
    void clear();

signals:
    void confirmedChanged();

protected:
    void onAttached() override { }

private:
    int m_shownMs;
    // One timer per button pressed since the last clear; a confirmation ends when its timer does.
    std::map<QString, std::unique_ptr<Timer>> m_timers;
    QStringList m_confirmed;
};
