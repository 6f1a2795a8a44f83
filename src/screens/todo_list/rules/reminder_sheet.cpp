#include "reminder_sheet.h"

namespace reminder_sheet {

TimeOfDay pickerStart(const Todo &todo, const LocalDateTime &now)
{
    return todo.reminderTime.value_or(TimeOfDay { now.hour(), now.minute() });
}

Todo withReminderTime(const Todo &todo, TimeOfDay time)
{
    return copyWith(todo, { .reminderTime = time });
}

Todo setReminderFromNow(const Todo &todo, int minutes, const LocalDateTime &now)
{
    // Real elapsed time, so "in an hour" still means an hour on a daylight-saving change.
    const LocalDateTime at
        = LocalDateTime::fromQDateTime(now.toQDateTime().addSecs(qint64(minutes) * 60));
    return withReminderTime(todo, { at.hour(), at.minute() });
}

Todo clearReminder(const Todo &todo)
{
    Todo cleared = todo;
    cleared.reminderTime.reset();
    return cleared;
}

} // namespace reminder_sheet
