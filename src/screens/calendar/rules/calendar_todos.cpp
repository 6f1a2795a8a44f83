#include "calendar_todos.h"

#include <algorithm>

namespace calendar {

namespace {

// What the repeat rules ask of a shown day, worked out once per day instead of once per to-do.
struct ShownDay
{
    int weekday = 0; // 1 = Monday … 7 = Sunday
    int day = 0;
    int month = 0;
};

bool repeatsOn(const Todo &todo, const ShownDay &shown, int taskWeekday)
{
    switch (todo.repeatRule) {
    case RepeatRule::daily:
        return true;
    case RepeatRule::weekly:
        if (todo.repeatWeekdays.isEmpty())
            return shown.weekday == taskWeekday;
        return todo.repeatWeekdays.contains(shown.weekday);
    case RepeatRule::monthly:
        return todo.repeatMonthDay == shown.day;
    case RepeatRule::yearly:
        return todo.repeatYearMonth == shown.month && todo.repeatYearDay == shown.day;
    case RepeatRule::none:
        break;
    }
    return false;
}

} // namespace

QList<Todo> getTodosForDate(QDate day, const QList<Todo> &todos)
{
    QList<Todo> shown;
    for (const Todo &todo : todos) {
        if (isTodoOnDate(todo, day))
            shown.append(todo);
    }
    return shown;
}

QList<QList<qsizetype>> todosOfDays(QDate first, int dayCount, const QList<Todo> &todos)
{
    QList<QList<qsizetype>> perDay(dayCount);
    if (dayCount <= 0)
        return perDay;
    QList<ShownDay> days(dayCount);
    for (int i = 0; i < dayCount; ++i) {
        const QDate day = first.addDays(i);
        days[i] = { day.dayOfWeek(), day.day(), day.month() };
    }
    const qint64 firstJulian = first.toJulianDay();
    for (qsizetype position = 0; position < todos.size(); ++position) {
        const Todo &todo = todos.at(position);
        const QDate taskDay = todo.taskDate.date();
        // Offset of the task date from the first shown day; it may lie outside the range. A
        // date that is not one lies before every day, as isTodoOnDate compares it.
        const qint64 taskOffset
            = taskDay.isValid() ? taskDay.toJulianDay() - firstJulian : qint64(-1);
        if (taskOffset >= 0 && taskOffset < dayCount)
            perDay[taskOffset].append(position);
        if (todo.repeatRule == RepeatRule::none || taskOffset >= dayCount - 1)
            continue;
        // A repeat shows only on days after its task date.
        const int from = int(std::max<qint64>(0, taskOffset + 1));
        const int taskWeekday = taskDay.dayOfWeek();
        for (int i = from; i < dayCount; ++i) {
            if (repeatsOn(todo, days.at(i), taskWeekday))
                perDay[i].append(position);
        }
    }
    return perDay;
}

} // namespace calendar
