#include "statistics_date_texts.h"

namespace statistics {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hoursAndMinutes(const LocalDateTime &moment)
{
    return twoDigits(moment.hour()) + QLatin1Char(':') + twoDigits(moment.minute());
}

} // namespace

QString slashMonthDay(QDate date)
{
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

QString chineseMonth(QDate date)
{
    return QStringLiteral("%1月").arg(date.month());
}

QString chineseMonthDay(QDate date)
{
    return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

QString chineseFullDate(QDate date)
{
    return QStringLiteral("%1年").arg(date.year(), 4, 10, QLatin1Char('0')) + chineseMonthDay(date);
}

QString dateTimeToMinute(const LocalDateTime &moment)
{
    return moment.dateKey() + QLatin1Char(' ') + hoursAndMinutes(moment);
}

QString monthDayTimeToMinute(const LocalDateTime &moment)
{
    return twoDigits(moment.date().month()) + QLatin1Char('-') + twoDigits(moment.date().day())
        + QLatin1Char(' ') + hoursAndMinutes(moment);
}

} // namespace statistics
