#pragma once

#include <QString>

// Qt's <code> draws in a fixed-pitch face, and the fixed-pitch faces a phone has shape Arabic badly:
// the letters of a word fall apart. A code run keeps the label's own face and stands out by a shaded
// background instead.
namespace RichTextCode {

// What stands between the angle brackets that open and close a code run.
inline QString openingTag() { return QStringLiteral("span style=\"background-color:#E8EDF3\""); }
inline QString closingTag() { return QStringLiteral("/span"); }

// The markup of a code run around rich text that is already escaped.
inline QString run(const QString &richText)
{
    return QStringLiteral("<%1>%2<%3>").arg(openingTag(), richText, closingTag());
}

// The replacement of a pattern whose first group is the code run.
inline QString runReplacement() { return run(QStringLiteral("\\1")); }

} // namespace RichTextCode
