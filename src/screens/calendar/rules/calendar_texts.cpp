/*
 * Builds the calendar's display texts from the numbers of a date or time. Each pattern is looked
 * up in the "calendar" translation context, and its placeholders are then filled with arg().
 */
#include "calendar_texts.h"

#include "calendar_position.h"

#include <QCoreApplication>

namespace calendar {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("calendar", text);
}

QString twoDigits(int value)
{
    // Pads with zeros to width two, so 8 becomes "08"; values of three or more digits are not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString monthTitle(QDate currentMonth)
{
    return translated(QT_TRANSLATE_NOOP("calendar", "%1年%2月"))
        .arg(currentMonth.year())
        .arg(currentMonth.month());
}

QString weekTitle(QDate weekStart)
{
    // The last day is six days after weekStart, so a week that crosses into the next month shows
    // both months.
    const QDate last = weekStart.addDays(kDaysInWeek - 1);
    return translated(QT_TRANSLATE_NOOP("calendar", "%1月%2日 - %3月%4日"))
        .arg(weekStart.month())
        .arg(weekStart.day())
        .arg(last.month())
        .arg(last.day());
}

QString dayNumberText(QDate day)
{
    return QString::number(day.day());
}

QString reminderTimeText(TimeOfDay time)
{
    return translated(QT_TRANSLATE_NOOP("calendar", "%1:%2"))
        .arg(twoDigits(time.hour), twoDigits(time.minute));
}

QString moreText(int hidden)
{
    return translated(QT_TRANSLATE_NOOP("calendar", "+%1")).arg(hidden);
}

} // namespace calendar
