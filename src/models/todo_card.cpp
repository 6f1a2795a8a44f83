#include "todo_card.h"

namespace todo_card {

CardState cardState(const Todo &todo, QDate shownDay, const QString &focusingTodoId)
{
    const bool done = todo.isCompletedForDate(LocalDateTime(shownDay));
    return {
        .focusing = !focusingTodoId.isEmpty() && focusingTodoId == todo.id,
        .done = done,
        .showsReminderButton = !done,
        .hasReminder = todo.reminderTime.has_value(),
    };
}

Subtitle buildSubtitle(const Todo &todo, QDate shownDay, QDate today)
{
    return {
        .showsNotes = !todo.notes.isEmpty(),
        .countdown = deadline_countdown::buildCountdown(todo, shownDay, today),
        .showsReminderLine
        = todo.reminderTime.has_value() && !todo.isCompletedForDate(LocalDateTime(shownDay)),
    };
}

QString tagChipText(const QString &tag)
{
    return QLatin1Char('#') + tag;
}

} // namespace todo_card
