#pragma once

#include "apppalette.h"
#include "richtextcode.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Whether every tag of a rich text the app built is one its formatter makes: anything the input
// held that looked like markup must have come out escaped. `link` matches the one tag with an
// attribute the formatter may write (none when empty).
inline bool onlyTheseTags(const QString &rich, const QStringList &tags, const QRegularExpression &link = {})
{
    qsizetype from = 0;
    while ((from = rich.indexOf(u'<', from)) >= 0) {
        const qsizetype end = rich.indexOf(u'>', from);
        if (end < 0)
            return false;
        const QString tag = rich.mid(from + 1, end - from - 1);
        if (!tags.contains(tag) && !(link.isValid() && !link.pattern().isEmpty() && link.match(tag).hasMatch()))
            return false;
        from = end + 1;
    }
    return true;
}

// Whether a rich text holds only the tags the assistant's Markdown formatter writes, its links
// only to web addresses.
inline bool onlyTheAssistantsTags(const QString &rich)
{
    static const QStringList tags { "b",
        "/b",
        "i",
        "/i",
        RichTextCode::openingTag(),
        RichTextCode::closingTag(),
        "br",
        "/a",
        "/font",
        QStringLiteral("font color=\"%1\"").arg(AppPalette::hex(AppPalette::AssistantAccent)) };
    static const QRegularExpression link(QStringLiteral("^a href=\"https?://[^\"<>]*\"$"),
        QRegularExpression::CaseInsensitiveOption);
    return onlyTheseTags(rich, tags, link);
}
