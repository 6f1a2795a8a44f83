#include "todo_card_reminder.h"

namespace todo_card {

const QList<ReminderPreset> &reminderPresets()
{
    static const QList<ReminderPreset> presets {
        { QStringLiteral("5 分钟后"), 5 },
        { QStringLiteral("15 分钟后"), 15 },
        { QStringLiteral("30 分钟后"), 30 },
        { QStringLiteral("1 小时后"), 60 },
    };
    return presets;
}

QString reminderButtonTooltip()
{
    return QStringLiteral("设置提醒");
}

QString reminderSheetTitle()
{
    return QStringLiteral("设置提醒时间");
}

QString pickReminderTimeText()
{
    return QStringLiteral("选择具体时间");
}

QString clearReminderText()
{
    return QStringLiteral("清除提醒");
}

bool offersClearReminder(const Todo &todo)
{
    return todo.reminderTime.has_value();
}

TimeOfDay reminderPickerStart(const Todo &todo, const LocalDateTime &now)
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

} // namespace todo_card
