#include "textnumber.h"

#include <limits>

namespace TextNumber {

namespace {
    bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // Adds one digit to a magnitude that stops growing at its limit.
    template <typename T> T appendDigit(T magnitude, int digit, T limit)
    {
        if (magnitude > (limit - digit) / 10)
            return limit;
        return magnitude * 10 + digit;
    }

    // Negative readings stop at minus the largest positive value, one short of the type's minimum.
    template <typename T> T withSign(T magnitude, bool negative) { return negative ? -magnitude : magnitude; }
}

int digitsOf(const QString &text)
{
    int magnitude = 0;
    bool negative = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c == u'.')
            break;
        if (isAsciiDigit(c)) {
            seenDigit = true;
            magnitude = appendDigit(magnitude, c.unicode() - u'0', std::numeric_limits<int>::max());
        } else if (c == u'-' && !seenDigit) {
            negative = true;
        }
    }
    return withSign(magnitude, negative);
}

std::optional<qint64> signedWhole(const QString &text)
{
    qsizetype start = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        start = 1;
    }
    if (start == text.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
        magnitude = appendDigit<qint64>(magnitude, text.at(i).unicode() - u'0', std::numeric_limits<qint64>::max());
    }
    return withSign(magnitude, negative);
}

std::optional<int> unsignedWhole(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    int magnitude = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        magnitude = appendDigit(magnitude, c.unicode() - u'0', std::numeric_limits<int>::max());
    }
    return magnitude;
}

} // namespace TextNumber
