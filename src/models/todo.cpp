#include "todo.h"

#include "replace_if_given.h"

bool Todo::isCompletedForDate(const LocalDateTime &date) const
{
    if (repeatRule == RepeatRule::none)
        return isCompleted;
    return completedDates.contains(date.date());
}

Todo Todo::toggleCompletionForDate(const LocalDateTime &date, const LocalDateTime &now) const
{
    if (repeatRule == RepeatRule::none) {
        if (isCompleted)
            return copyWith(*this, { .isCompleted = false, .clearCompletedAt = true });
        return copyWith(*this, { .isCompleted = true, .completedAt = now });
    }
    CompletedDates dates = completedDates;
    CompletionTimestamps timestamps = completedTimestamps;
    if (const qsizetype index = dates.indexOf(date.date()); index >= 0) {
        dates.removeAt(index);
        timestamps.remove(date.dateKey());
    } else {
        dates.append(date.date());
        timestamps.insert(date.dateKey(), now.toIsoString());
    }
    return copyWith(*this, { .completedDates = dates, .completedTimestamps = timestamps });
}

bool isTodoOnDate(const Todo &todo, QDate date)
{
    const QDate taskDay = todo.taskDate.date();
    if (taskDay == date)
        return true;
    if (date <= taskDay)
        return false;
    return repeatRuleMatches(todo, date);
}

bool repeatRuleMatches(const Todo &todo, QDate date)
{
    switch (todo.repeatRule) {
    case RepeatRule::daily:
        return true;
    case RepeatRule::weekly:
        if (todo.repeatWeekdays.isEmpty())
            return date.dayOfWeek() == todo.taskDate.date().dayOfWeek();
        return todo.repeatWeekdays.contains(date.dayOfWeek());
    case RepeatRule::monthly:
        return todo.repeatMonthDay == date.day();
    case RepeatRule::yearly:
        return todo.repeatYearMonth == date.month() && todo.repeatYearDay == date.day();
    case RepeatRule::none:
        break;
    }
    return false;
}

Todo copyWith(const Todo &todo, const TodoChanges &c)
{
    Todo copy = todo;
    replaceIfGiven(copy.title, c.title);
    replaceIfGiven(copy.notes, c.notes);
    replaceIfGiven(copy.colorValue, c.colorValue);
    replaceIfGiven(copy.taskDate, c.taskDate);
    replaceIfGiven(copy.deadlineType, c.deadlineType);
    if (c.deadlineDate)
        copy.deadlineDate = c.deadlineDate;
    if (c.reminderTime)
        copy.reminderTime = c.reminderTime;
    replaceIfGiven(copy.repeatRule, c.repeatRule);
    replaceIfGiven(copy.repeatWeekdays, c.repeatWeekdays);
    replaceIfGiven(copy.repeatMonthDay, c.repeatMonthDay);
    replaceIfGiven(copy.repeatYearMonth, c.repeatYearMonth);
    replaceIfGiven(copy.repeatYearDay, c.repeatYearDay);
    replaceIfGiven(copy.isCompleted, c.isCompleted);
    replaceIfGiven(copy.focusMinutes, c.focusMinutes);
    replaceIfGiven(copy.totalFocusedSeconds, c.totalFocusedSeconds);
    replaceIfGiven(copy.tags, c.tags);
    replaceIfGiven(copy.completedDates, c.completedDates);
    replaceIfGiven(copy.completedTimestamps, c.completedTimestamps);
    if (c.clearCompletedAt)
        copy.completedAt.reset();
    else if (c.completedAt)
        copy.completedAt = c.completedAt;
    return copy;
}
