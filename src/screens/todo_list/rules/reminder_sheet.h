#pragma once

#include "models/todo.h"

// The card's reminder sheet: setting a reminder time of day, from a picker or a preset offset
// from now, and clearing it.
namespace reminder_sheet {

// Where the time picker starts: the to-do's reminder time, else the current time of day.
[[nodiscard]] TimeOfDay pickerStart(const Todo &todo, const LocalDateTime &now);

[[nodiscard]] Todo withReminderTime(const Todo &todo, TimeOfDay time);

// The reminder at the hour and minute `minutes` from now; seconds are dropped. A reminder time
// carries no date, so 23:50 plus 30 minutes gives 00:20.
[[nodiscard]] Todo setReminderFromNow(const Todo &todo, int minutes, const LocalDateTime &now);

// The same to-do without a reminder time. copyWith cannot clear a value, so this copies the
// record whole and drops only the reminder.
[[nodiscard]] Todo clearReminder(const Todo &todo);

} // namespace reminder_sheet
