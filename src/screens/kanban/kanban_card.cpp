/*
 * Converts a task row into the card value QML shows, passing title and description through
 * shown_text::bounded and deriving the colour fields from the optional background colour.
 */
#include "kanban_card.h"

#include "models/shown_text.h"
#include "rules/kanban_colors.h"

KanbanCard KanbanCard::of(const task_rows::TaskRow &row)
{
    const KanbanTask &task = row.task;
    return { .taskId = task.id,
        .title = shown_text::bounded(task.title),
        .description = shown_text::bounded(task.description),
        .priority = int(task.priority),
        .hasColor = task.backgroundColor.has_value(),
        .cardColor = task.backgroundColor ? QColor::fromRgba(*task.backgroundColor) : QColor(),
        .colorIsDark = task.backgroundColor && kanban_colors::isColorDark(*task.backgroundColor),
        .labels = task_rows::chipList(row.labels),
        .hasDueDate = task.dueDate.has_value(),
        .dueText = row.dueText,
        .dueState = int(row.dueState) };
}
