/*
 * Reads whole numbers from text one digit at a time, with two ways to treat foreign characters:
 * digitsOf skips them, while the other readers reject the whole text. All of them grow the
 * magnitude through appendDigit, and those that accept a minus apply it last through withSign. The
 * templates let UTF-16 and Latin-1 text share one parser by way of unitOf. Digits outside ASCII,
 * such as Arabic-Indic ones, count as foreign.
 */
#include "textnumber.h"

#include <limits>

namespace TextNumber {

namespace {
    char16_t unitOf(QChar c) { return c.unicode(); }
    // The cast keeps a byte above 127 from being sign-extended where char is signed.
    char16_t unitOf(char c) { return static_cast<unsigned char>(c); }
    bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
    bool isAsciiDigit(QChar c) { return isAsciiDigit(c.unicode()); }

    // Adds one digit to a magnitude that stops growing at its limit.
    template <typename T> T appendDigit(T magnitude, int digit, T limit)
    {
        // Tested before multiplying, so nothing overflows. For int, 214748364 accepts a 7 and
        // becomes 2147483647; for an 8 the bound is (2147483647 - 8) / 10 = 214748363, so the
        // limit is returned.
        if (magnitude > (limit - digit) / 10)
            return limit;
        return magnitude * 10 + digit;
    }

    // Negative readings stop at minus the largest positive value, one short of the type's minimum.
    template <typename T> T withSign(T magnitude, bool negative) { return negative ? -magnitude : magnitude; }
}

// "-1,250.75" gives -1250, and "12-3" gives 123 because its minus comes after a digit.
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

namespace {
    template <typename Text> std::optional<qint64> signedWholeOf(Text text)
    {
        qsizetype start = 0;
        bool negative = false;
        if (!text.isEmpty() && (unitOf(text.front()) == u'-' || unitOf(text.front()) == u'+')) {
            negative = unitOf(text.front()) == u'-';
            start = 1;
        }
        // Covers both an empty text and a lone sign.
        if (start == text.size())
            return std::nullopt;
        qint64 magnitude = 0;
        for (qsizetype i = start; i < text.size(); ++i) {
            const char16_t c = unitOf(text[i]);
            if (!isAsciiDigit(c))
                return std::nullopt;
            magnitude = appendDigit<qint64>(magnitude, c - u'0', std::numeric_limits<qint64>::max());
        }
        return withSign(magnitude, negative);
    }

    // Even a "+" is refused here, but leading zeros pass: "007" gives 7.
    template <typename Text> std::optional<int> unsignedWholeOf(Text text)
    {
        if (text.isEmpty())
            return std::nullopt;
        int magnitude = 0;
        for (const auto c : text) {
            if (!isAsciiDigit(unitOf(c)))
                return std::nullopt;
            magnitude = appendDigit(magnitude, unitOf(c) - u'0', std::numeric_limits<int>::max());
        }
        return magnitude;
    }
}

std::optional<qint64> signedWhole(QStringView text) { return signedWholeOf(text); }
std::optional<qint64> signedWhole(QLatin1String text) { return signedWholeOf(text); }
std::optional<int> unsignedWhole(QStringView text) { return unsignedWholeOf(text); }
std::optional<int> unsignedWhole(QLatin1String text) { return unsignedWholeOf(text); }

} // namespace TextNumber
