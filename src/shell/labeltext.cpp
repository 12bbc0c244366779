#include "labeltext.h"

#include <QTextDocumentFragment>
#include <algorithm>

namespace {

constexpr QChar FIRST_STRONG_ISOLATE(0x2068);
constexpr QChar POP_DIRECTIONAL_ISOLATE(0x2069);
constexpr QChar ELLIPSIS(0x2026);
// The isolates: left-to-right, right-to-left and first-strong, and their closing one.
bool isDirectionMark(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= POP_DIRECTIONAL_ISOLATE.unicode(); }

bool isLatinLetter(QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAsciiPunctuation(QChar c) { return c.unicode() < 0x80 && c.isPunct(); }
bool isAsciiSymbol(QChar c) { return c.unicode() < 0x80 && c.isSymbol(); }
bool isClosingBracket(QChar c) { return c == u')' || c == u']' || c == u'}'; }
QChar openingOf(QChar closing) { return closing == u')' ? QChar(u'(') : closing == u']' ? QChar(u'[') : QChar(u'{'); }
bool isRunPart(QChar c)
{
    return isLatinLetter(c) || isAsciiDigit(c) || isAsciiPunctuation(c) || isAsciiSymbol(c) || c == u' ';
}
bool hasRightToLeftLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const auto direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

} // namespace

QString LabelText::capped(const QString &text)
{
    if (text.size() <= MAX_SHOWN_CHARACTERS)
        return text;
    int end = MAX_SHOWN_CHARACTERS;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + ELLIPSIS;
}

QString LabelText::isolated(const QString &run) { return FIRST_STRONG_ISOLATE + run + POP_DIRECTIONAL_ISOLATE; }

QString LabelText::isolateLatinRuns(const QString &text)
{
    if (!hasRightToLeftLetter(text) || text.contains(FIRST_STRONG_ISOLATE))
        return text;
    QString result;
    result.reserve(text.size() + 8);
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isLatinLetter(text.at(i))) {
            result.append(text.at(i++));
            continue;
        }
        // The run spans Latin words and the spaces between them, and ends at the last letter
        // or digit plus the punctuation written right against it. Digits written right before
        // the first letter belong to it ("20000km").
        qsizetype start = i;
        while (start > 0 && isAsciiDigit(text.at(start - 1))) {
            result.chop(1);
            --start;
        }
        qsizetype scan = i;
        qsizetype lastWordEnd = i;
        while (scan < text.size() && isRunPart(text.at(scan))) {
            if (isLatinLetter(text.at(scan)) || isAsciiDigit(text.at(scan)))
                lastWordEnd = scan + 1;
            ++scan;
        }
        // A closing bracket whose opening one stands outside the run stays with the line, so the
        // pair mirrors together: "(PC):" keeps both brackets around the run.
        const QString word = text.mid(start, lastWordEnd - start);
        qsizetype end = lastWordEnd;
        while (end < text.size() && (isAsciiPunctuation(text.at(end)) || isAsciiSymbol(text.at(end)))
            && !(isClosingBracket(text.at(end)) && !word.contains(openingOf(text.at(end)))))
            ++end;
        if (end == lastWordEnd) {
            result.append(text.mid(start, end - start));
        } else {
            result.append(isolated(text.mid(start, end - start)));
        }
        i = end;
    }
    return result;
}

QString LabelText::plainOf(const QString &styledText) const
{
    return withoutDirectionMarks(QTextDocumentFragment::fromHtml(styledText).toPlainText());
}

QString LabelText::withoutDirectionMarks(const QString &text)
{
    if (!hasDirectionMarks(text))
        return text;
    QString result = text;
    result.removeIf(isDirectionMark);
    return result;
}

bool LabelText::hasDirectionMarks(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isDirectionMark);
}
