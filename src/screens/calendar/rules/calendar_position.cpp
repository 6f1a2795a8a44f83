#include "calendar_position.h"

namespace calendar {

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate mondayOf(QDate day)
{
    return day.addDays(1 - day.dayOfWeek());
}

CalendarGrid buildCalendarGrid(QDate currentMonth)
{
    // The grid starts on the Monday of the month's first week, which lies in the month before
    // unless the 1st is a Monday; the rest follows day by day.
    const QDate first = mondayOf(firstOfMonth(currentMonth));
    CalendarGrid grid;
    for (int i = 0; i < kGridDays; ++i)
        grid[i] = first.addDays(i);
    return grid;
}

WeekDays weekDays(QDate weekStart)
{
    WeekDays days;
    for (int i = 0; i < kDaysInWeek; ++i)
        days[i] = weekStart.addDays(i);
    return days;
}

CalendarPosition::CalendarPosition(QDate today)
{
    goToToday(today);
}

void CalendarPosition::goToToday(QDate today)
{
    m_currentMonth = firstOfMonth(today);
    m_currentWeekStart = mondayOf(today);
}

void CalendarPosition::toggleView()
{
    m_viewType
        = m_viewType == CalendarViewType::month ? CalendarViewType::week : CalendarViewType::month;
}

void CalendarPosition::page(int steps)
{
    if (m_viewType == CalendarViewType::month)
        m_currentMonth = m_currentMonth.addMonths(steps);
    else
        m_currentWeekStart = m_currentWeekStart.addDays(qint64(steps) * kDaysInWeek);
}

} // namespace calendar
