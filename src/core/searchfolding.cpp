/*
 * Folds text one UTF-16 unit at a time: a unit is either dropped or replaced by exactly one other,
 * so the result is never longer than the input. Texts and searches match only if both went through
 * the same fold.
 */
#include "searchfolding.h"

namespace {

constexpr char16_t ALEF = u'\u0627';
constexpr char16_t YAA = u'\u064A';
constexpr char16_t HAA = u'\u0647';

bool isDropped(char16_t c)
{
    const bool diacritic = c >= u'\u064B' && c <= u'\u0652';
    return diacritic || c == u'\u0670' || c == u'\u0640';
}

// The Latin digit of an Arabic-Indic or Persian one, or 0.
char16_t latinDigit(char16_t c)
{
    if (c >= u'\u0660' && c <= u'\u0669')
        return static_cast<char16_t>(u'0' + (c - u'\u0660'));
    if (c >= u'\u06F0' && c <= u'\u06F9')
        return static_cast<char16_t>(u'0' + (c - u'\u06F0'));
    return 0;
}

char16_t folded(char16_t c)
{
    switch (c) {
    case u'\u0623':
    case u'\u0625':
    case u'\u0622':
    case u'\u0671':
        return ALEF;
    case u'\u0649':
        return YAA;
    case u'\u0629':
        return HAA;
    default:
        break;
    }
    // 0 can stand for "no digit" because the digit zero itself comes back as U+0030.
    if (const char16_t digit = latinDigit(c))
        return digit;
    // ASCII is settled here without a Unicode table lookup; other letters take Qt's case folding.
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
    return QChar(c).toCaseFolded().unicode();
}

} // namespace

QString SearchFolding::fold(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!isDropped(c.unicode()))
            out.append(QChar(folded(c.unicode())));
    }
    return out;
}
