#include "packageexpiry.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace PackageExpiry {

namespace {

    bool isWholeNumber(const QString &piece)
    {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        return digits.match(piece).hasMatch();
    }

    // A time that does not read as hours and minutes counts as midnight, and its mark is ignored.
    QTime timeOf(const QStringList &pieces)
    {
        if (pieces.size() < 2)
            return { 0, 0 };
        const QStringList parts = pieces[1].split(u':');
        if (parts.size() < 2 || !isWholeNumber(parts[0]) || !isWholeNumber(parts[1]))
            return { 0, 0 };
        int hour = parts[0].toInt();
        const int minute = parts[1].toInt();
        const int second = parts.size() >= 3 && isWholeNumber(parts[2]) ? parts[2].toInt() : 0;
        const QString mark = pieces.size() >= 3 ? pieces[2].toUpper() : QString();
        if (mark == u"PM" && hour < 12)
            hour += 12;
        else if (mark == u"AM" && hour == 12)
            hour = 0;
        const QTime time(hour, minute, second);
        return time.isValid() ? time : QTime(0, 0);
    }

} // namespace

qint64 parse_expiry_to_unix(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList pieces = text.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return -1;
    const QStringList date = pieces[0].split(u'-');
    if (date.size() != 3 || !isWholeNumber(date[0]) || !isWholeNumber(date[1]) || !isWholeNumber(date[2]))
        return -1;
    int year = 0;
    int day = 0;
    if (date[0].size() == 4 && date[2].size() == 2) {
        year = date[0].toInt();
        day = date[2].toInt();
    } else if (date[0].size() == 2 && date[2].size() == 4) {
        day = date[0].toInt();
        year = date[2].toInt();
    } else {
        return -1;
    }
    const QDate calendarDate(year, date[1].toInt(), day);
    if (!calendarDate.isValid())
        return -1;
    return QDateTime(calendarDate, timeOf(pieces), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace PackageExpiry
