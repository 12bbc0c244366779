#include "markdowntext.h"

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
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(target, LINK_COLOR, label);
    }

    // A target that could carry markup of our own (a tag from the rules above) is no address.
    bool isWebTarget(const QString &target)
    {
        static const Pattern web(QStringLiteral("^https?://[^\\s<>\"]+$"), Pattern::CaseInsensitiveOption);
        return web.match(target).hasMatch();
    }

    std::vector<Piece> splitLinks(const QString &text)
    {
        static const Pattern link(QStringLiteral("\\[(.*?)\\]\\((.*?)\\)"));
        std::vector<Piece> pieces;
        qsizetype done = 0;
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (!isWebTarget(match.captured(2)))
                continue;
            pieces.push_back({ text.sliced(done, match.capturedStart() - done) });
            pieces.push_back({ linkMarkup(match.captured(2), match.captured(1)), true });
            done = match.capturedEnd();
        }
        pieces.push_back({ text.sliced(done) });
        return pieces;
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
    static const Pattern codeBlock(QStringLiteral("```\\n(.*?)\\n```"), Pattern::DotMatchesEverythingOption);
    static const Pattern bold(QStringLiteral("\\*\\*(.*?)\\*\\*"));
    static const Pattern italic(QStringLiteral("\\*(.*?)\\*"));
    static const Pattern inlineCode(QStringLiteral("`(.*?)`"));

    QString text = markdown.toHtmlEscaped();
    text.replace(codeBlock, RichTextCode::runReplacement());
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
