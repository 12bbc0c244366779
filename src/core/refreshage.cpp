/*
 * Words the age of a list's data in Arabic and works out when that wording goes out of date. Both
 * calculations start from the same clamped age in seconds and switch units at the same limits, an
 * hour and a day, so a change to the limits of one has to be made in the other.
 */
#include "refreshage.h"

namespace RefreshAge {

namespace {

    constexpr qint64 MINUTE = 60;
    constexpr qint64 HOUR = 60 * MINUTE;
    constexpr qint64 DAY = 24 * HOUR;

    // The forms an Arabic count takes with its noun: one, two, three to ten, eleven to ninety-nine, and the
    // round hundreds (100, 101, 102, ... take the noun as after one).
    struct Noun {
        const char16_t *one;
        const char16_t *two;
        const char16_t *few;
        const char16_t *many;
        const char16_t *hundreds;
    };

    const Noun MINUTES { u"دقيقة", u"دقيقتين", u"دقائق", u"دقيقة", u"دقيقة" };
    const Noun HOURS { u"ساعة", u"ساعتين", u"ساعات", u"ساعة", u"ساعة" };
    const Noun DAYS { u"يوم", u"يومين", u"أيام", u"يومًا", u"يوم" };

    // One and two are said by the noun alone, without a digit. Above that the last two digits
    // choose the form: 5 and 103 take few, 11 and 111 take many, 100 and 102 take hundreds.
    QString counted(qint64 count, const Noun &noun)
    {
        if (count == 1)
            return QString::fromUtf16(noun.one);
        if (count == 2)
            return QString::fromUtf16(noun.two);
        const qint64 lastTwo = count % 100;
        const char16_t *form = lastTwo >= 3 && lastTwo <= 10 ? noun.few : lastTwo >= 11 ? noun.many : noun.hundreds;
        return arabicDigits(QString::number(count)) + u' ' + QString::fromUtf16(form);
    }

    qint64 secondsBetween(const QDateTime &from, const QDateTime &to) { return qMax<qint64>(0, from.secsTo(to)); }

} // namespace

QString arabicDigits(const QString &text)
{
    QString written = text;
    for (QChar &character : written) {
        // The ten digits are consecutive in both ranges, so the offset carries over: '7' becomes
        // U+0667.
        if (character >= u'0' && character <= u'9')
            character = QChar(u'\u0660' + (character.unicode() - u'0'));
    }
    return written;
}

QString line(const std::optional<QDateTime> &broughtIn, const QDateTime &now)
{
    if (!broughtIn || !broughtIn->isValid())
        return {};
    // Whole units are counted and the rest is cut off, so 119 seconds still reads as one minute.
    const qint64 age = secondsBetween(*broughtIn, now);
    QString when;
    if (age < MINUTE)
        when = QStringLiteral("الآن");
    else if (age < HOUR)
        when = QStringLiteral("منذ ") + counted(age / MINUTE, MINUTES);
    else if (age < DAY)
        when = QStringLiteral("منذ ") + counted(age / HOUR, HOURS);
    else
        when = QStringLiteral("منذ ") + counted(age / DAY, DAYS);
    return QStringLiteral("آخر تحديث: ") + when;
}

qint64 msUntilChange(const QDateTime &broughtIn, const QDateTime &now)
{
    const qint64 age = secondsBetween(broughtIn, now);
    const qint64 step = age < HOUR ? MINUTE : age < DAY ? HOUR : DAY;
    // The remainder is always below step, so the wait is never 0. At an age of 3700 seconds the
    // step is an hour, 100 seconds of it are gone, and 3500 remain: 3500000 ms.
    return (step - age % step) * 1000;
}

} // namespace RefreshAge
