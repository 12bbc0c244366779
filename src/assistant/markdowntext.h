#pragma once

#include <QString>

// The assistant's Markdown as Qt rich text. The text is escaped first, so nothing the assistant
// writes becomes markup except what these rules produce: bold, italic, code, links. A link is
// made only for an http or https address; any other target stays as typed.
namespace MarkdownText {

QString toRichText(const QString &markdown);
// The characters a reader sees of a rich text made by toRichText, markup excluded: what the
// typing reveal counts.
int visibleLength(const QString &richText);
// Those characters themselves, line breaks kept: what a revealing text shows the start of.
QString visibleText(const QString &richText);

} // namespace MarkdownText
