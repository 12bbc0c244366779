#pragma once

#include <QString>

// Qt's <code> draws in a fixed-pitch face, and the fixed-pitch faces a phone has shape Arabic badly:
// the letters of a word fall apart. A code run keeps the label's own face and stands out by a shaded
// background instead: a translucent grey over whatever lies beneath, so the run reads in the light
// scheme and the dark one alike, and a text written before a change of scheme needs no rewriting.
namespace RichTextCode {

// What stands between the angle brackets that open and close a code run.
inline QString openingTag() { return QStringLiteral("span style=\"background-color:rgba(148,163,184,0.3)\""); }
inline QString closingTag() { return QStringLiteral("/span"); }

// The markup of a code run around rich text that is already escaped.
inline QString run(const QString &richText)
{
    return QStringLiteral("<%1>%2<%3>").arg(openingTag(), richText, closingTag());
}

// The replacement of a pattern whose first group is the code run.
inline QString runReplacement() { return run(QStringLiteral("\\1")); }

} // namespace RichTextCode
