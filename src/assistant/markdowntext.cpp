#include "markdowntext.h"

#include "apppalette.h"
#include "richtextcode.h"

#include <QRegularExpression>
#include <vector>

namespace MarkdownText {

namespace {

    using Pattern = QRegularExpression;

    struct Piece {
        QString text;
        bool link = false;
    };

    QString linkMarkup(const QString &target, const QString &label)
    {
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
            .arg(target, AppPalette::hex(AppPalette::AssistantAccent), label);
    }

    // A target that could carry markup of our own (a tag from the rules above) is no address.
    bool isWebTarget(const QString &target)
    {
        static const Pattern web(QStringLiteral("^https?://[^\\s<>\"]+$"), Pattern::CaseInsensitiveOption);
        return web.match(target).hasMatch();
    }

    struct LinkSpan {
        qsizetype open; // the "["
        qsizetype labelEnd; // the "]" of "]("
        qsizetype close; // the ")"
    };

    // The links of \[(.*?)\]\((.*?)\) within one line, found by hand: a line whose first "[" has no
    // "](" and ")" after it holds no link at all, so it is left at once instead of being searched again
    // from each later "[" (a line of a million "[" would take a million searches to its end).
    std::vector<LinkSpan> linkSpans(QStringView text)
    {
        std::vector<LinkSpan> spans;
        qsizetype from = 0;
        qsizetype lineEnd = -1;
        while (from < text.size()) {
            const qsizetype open = text.indexOf(u'[', from);
            if (open < 0)
                break;
            if (open > lineEnd) {
                lineEnd = text.indexOf(u'\n', open);
                if (lineEnd < 0)
                    lineEnd = text.size();
            }
            const QStringView rest = text.sliced(open + 1, lineEnd - open - 1);
            const qsizetype labelEnd = rest.indexOf(u"](");
            const qsizetype close = labelEnd < 0 ? -1 : rest.indexOf(u')', labelEnd + 2);
            if (close < 0) {
                from = lineEnd + 1;
                continue;
            }
            spans.push_back({ open, open + 1 + labelEnd, open + 1 + close });
            from = open + 2 + close;
        }
        return spans;
    }

    std::vector<Piece> splitLinks(const QString &text)
    {
        std::vector<Piece> pieces;
        qsizetype done = 0;
        for (const LinkSpan &span : linkSpans(text)) {
            const QString target = text.sliced(span.labelEnd + 2, span.close - span.labelEnd - 2);
            if (!isWebTarget(target))
                continue;
            pieces.push_back({ text.sliced(done, span.open - done) });
            pieces.push_back({ linkMarkup(target, text.sliced(span.open + 1, span.labelEnd - span.open - 1)), true });
            done = span.close + 1;
        }
        pieces.push_back({ text.sliced(done) });
        return pieces;
    }

    // The code-block rule, ```\n(.*?)\n``` across lines, by hand for the same reason: an opening without a
    // closing after it means no later opening has one either, so the search ends there.
    QString replaceCodeBlocks(const QString &text)
    {
        static const QString opening = QStringLiteral("```\n");
        static const QString closing = QStringLiteral("\n```");
        QString replaced;
        qsizetype done = 0;
        for (;;) {
            const qsizetype open = text.indexOf(opening, done);
            const qsizetype close = open < 0 ? -1 : text.indexOf(closing, open + opening.size());
            if (close < 0)
                break;
            replaced += QStringView(text).sliced(done, open - done);
            replaced += RichTextCode::run(text.sliced(open + opening.size(), close - open - opening.size()));
            done = close + closing.size();
        }
        if (done == 0)
            return text;
        replaced += QStringView(text).sliced(done);
        return replaced;
    }

    // A bare address runs to the next blank; it also stops at a tag, which only the rules make.
    QString linkBareAddresses(QString text)
    {
        static const Pattern bare(QStringLiteral("(https?://[^\\s<]+)"));
        return text.replace(bare, linkMarkup(QStringLiteral("\\1"), QStringLiteral("\\1")));
    }

} // namespace

QString toRichText(const QString &markdown)
{
    static const Pattern bold(QStringLiteral("\\*\\*(.*?)\\*\\*"));
    static const Pattern italic(QStringLiteral("\\*(.*?)\\*"));
    static const Pattern inlineCode(QStringLiteral("`(.*?)`"));

    QString text = replaceCodeBlocks(markdown.toHtmlEscaped());
    text.replace(bold, QStringLiteral("<b>\\1</b>"));
    text.replace(italic, QStringLiteral("<i>\\1</i>"));
    text.replace(inlineCode, RichTextCode::runReplacement());
    QString rich;
    for (const Piece &piece : splitLinks(text))
        rich += piece.link ? piece.text : linkBareAddresses(piece.text);
    return rich.replace(u'\n', QStringLiteral("<br>"));
}

QString visibleText(const QString &richText)
{
    static const Pattern lineBreak(QStringLiteral("<br>"));
    static const Pattern tag(QStringLiteral("<[^>]*>"));
    QString plain = richText;
    plain.replace(lineBreak, QStringLiteral("\n")).remove(tag);
    return plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

int visibleLength(const QString &richText) { return int(visibleText(richText).toUcs4().size()); }

} // namespace MarkdownText
