#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a label shows of a text. Outside texts (a business name, a server's message) can be
// of any length, so a label shows at most MAX_SHOWN_CHARACTERS of one; the full value stays in
// the data. A Latin run inside an Arabic line is isolated together with the punctuation
// written against it, so "Kavora-AI!" keeps its mark on its own side in a right-to-left line.
class LabelText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int MAX_SHOWN_CHARACTERS = 4000;

    using QObject::QObject;

    static QString capped(const QString &text);
    static QString isolateLatinRuns(const QString &text);
    // One left-to-right run set apart from the line around it.
    static QString isolated(const QString &run);
    // Both: what every label of a text made in C++ shows.
    static QString forLabel(const QString &text) { return isolateLatinRuns(capped(text)); }

    // For the few outside texts a page binds straight from a service.
    Q_INVOKABLE QString shown(const QString &text) const { return forLabel(text); }
    // What a screen reader reads of one of the app's own styled strings: its words, not its tags.
    Q_INVOKABLE QString plainOf(const QString &styledText) const;
    // What a screen reader reads of a label: the direction marks that keep a Latin run in its place
    // belong to the drawing, and a screen reader would spell them or stumble on them.
    Q_INVOKABLE QString spoken(const QString &text) const { return withoutDirectionMarks(text); }
    static QString withoutDirectionMarks(const QString &text);
    static bool hasDirectionMarks(const QString &text);
};
