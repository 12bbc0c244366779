#pragma once

#include <QString>

// Qt's <code> draws in a fixed-pitch face, and the fixed-pitch faces a phone has shape Arabic badly:
// the letters of a word fall apart. A code run keeps the label's own face and stands out by a shaded
// background instead.
namespace RichTextCode {

// The markup of a code run around rich text that is already escaped.
inline QString run(const QString &richText)
{
    return QStringLiteral("<span style=\"background-color:#E8EDF3\">%1</span>").arg(richText);
}

// The replacement of a pattern whose first group is the code run.
inline QString runReplacement() { return run(QStringLiteral("\\1")); }

} // namespace RichTextCode
