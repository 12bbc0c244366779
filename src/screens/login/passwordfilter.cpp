/*
 * Reduces password text to ASCII letters and digits and shifts the caret to match.
 */
#include "passwordfilter.h"

#include <algorithm>

namespace {

bool isEnglishLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

PasswordFilter::Filtered PasswordFilter::filter(const QString &text, int caret)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (isEnglishLetterOrDigit(c))
            kept.append(c);
    }
    const int removed = static_cast<int>(text.size() - kept.size());
    // "ab-" with the caret at 3 gives "ab" and 2; the floor prevents a negative position.
    return { kept, removed > 0 ? std::max(0, caret - removed) : caret };
}
