#pragma once

#include "models/todo.h"

#include <QList>
#include <QString>

// The card's reminder sheet: setting a reminder time of day, from a picker or a preset offset
// from now, and clearing it.
namespace todo_card {

struct ReminderPreset
{
    QString label;
    int minutes = 0;
};

// "5 分钟后", "15 分钟后", "30 分钟后" and "1 小时后", in the order the sheet lists them.
const QList<ReminderPreset> &reminderPresets();

QString reminderButtonTooltip();
QString reminderSheetTitle();
QString pickReminderTimeText();
QString clearReminderText();

// "清除提醒" is offered only when there is a reminder to clear.
bool offersClearReminder(const Todo &todo);

// Where the time picker starts: the to-do's reminder time, else the current time of day.
TimeOfDay reminderPickerStart(const Todo &todo, const LocalDateTime &now);

Todo withReminderTime(const Todo &todo, TimeOfDay time);

// The reminder at the hour and minute `minutes` from now; seconds are dropped. A reminder time
// carries no date, so 23:50 plus 30 minutes gives 00:20.
Todo setReminderFromNow(const Todo &todo, int minutes, const LocalDateTime &now);

// The same to-do without a reminder time. copyWith cannot clear a value, so this copies the
// record whole and drops only the reminder.
Todo clearReminder(const Todo &todo);

} // namespace todo_card
