#include "customerwhatsapp.h"

namespace {

// What the international numbering plan allows: a country code and a subscriber number of at
// least eight digits together, at most fifteen.
constexpr qsizetype MIN_DIGITS = 8;
constexpr qsizetype MAX_DIGITS = 15;
// A number written as the merchant's own country code followed by at least this many digits is
// already international; shorter ones are local numbers that happen to begin with those digits.
constexpr qsizetype MIN_SUBSCRIBER_DIGITS = 8;

const QString PERSON_ID_DOMAIN = QStringLiteral("@s.whatsapp.net");

bool isSeparator(QChar c) { return c.isSpace() || c == u'-' || c == u'.' || c == u'(' || c == u')'; }

bool isDirectionMark(QChar c) { return c.category() == QChar::Other_Format; }

// The digits of a number written with separators, in any script's digits; "" on anything else.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (isSeparator(c) || isDirectionMark(c))
            continue;
        const int value = c.digitValue();
        if (value < 0)
            return {};
        digits += QChar(u'0' + value);
    }
    return digits;
}

// "+967", "00967" and "967" are one country code.
QString countryDigits(const QString &countryCode)
{
    QString code = countryCode.trimmed();
    if (code.startsWith(u'+'))
        code.remove(0, 1);
    QString digits = digitsOf(code);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

// A WhatsApp id names a person by number before its domain, with an optional device after ":".
QString numberOfId(const QString &id)
{
    if (!id.endsWith(PERSON_ID_DOMAIN, Qt::CaseInsensitive))
        return {};
    const QString user = id.left(id.size() - PERSON_ID_DOMAIN.size());
    return user.section(u':', 0, 0);
}

QString withinPlan(const QString &digits)
{
    return digits.size() >= MIN_DIGITS && digits.size() <= MAX_DIGITS ? digits : QString();
}

} // namespace

namespace CustomerWhatsApp {

QString internationalNumber(const QString &text, const QString &countryCode)
{
    QString written = text.trimmed();
    if (written.contains(u'@'))
        return withinPlan(digitsOf(numberOfId(written)));
    if (written.startsWith(u'+'))
        return withinPlan(digitsOf(written.mid(1)));
    QString digits = digitsOf(written);
    if (digits.isEmpty())
        return {};
    if (digits.startsWith(QStringLiteral("00")))
        return withinPlan(digits.mid(2));
    const QString country = countryDigits(countryCode);
    if (country.isEmpty())
        return {};
    if (digits.startsWith(country) && digits.size() >= country.size() + MIN_SUBSCRIBER_DIGITS)
        return withinPlan(digits);
    // The trunk prefix of a local number is dialled inside the country only.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits.isEmpty() ? QString() : withinPlan(country + digits);
}

} // namespace CustomerWhatsApp
