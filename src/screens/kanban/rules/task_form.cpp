/*
 * Logic of the task dialog. modeOf picks edit, copy or create, and start seeds the state from an
 * optional source task. newTask and editedTask turn the typed texts and the state into what saving
 * passes on. newTask refuses editing modes and editedTask requires one, and both yield none for a
 * blank trimmed title.
 */
#include "task_form.h"

#include "models/text_trim.h"

#include <algorithm>

namespace task_form {

Mode modeOf(bool hasTaskToEdit, bool hasTaskToCopy)
{
    // Edit wins when there is both a task to edit and one to copy.
    if (hasTaskToEdit)
        return Mode::edit;
    return hasTaskToCopy ? Mode::copy : Mode::create;
}

State start(Mode mode, const QString &columnId, std::optional<KanbanTask> source)
{
    State state { .mode = mode, .columnId = columnId, .source = std::move(source) };
    // The chooser opens on the column palette at the source's background colour, or on "no colour"
    // when there is no source.
    state.chooser = color_chooser::start(kanban_colors::columnPalette(),
        state.source ? state.source->backgroundColor : std::nullopt);
    if (state.source) {
        state.priority = state.source->priority;
        state.labelIds = state.source->labelIds;
        state.dueDate = state.source->dueDate;
    }
    return state;
}

QStringList toggleLabel(QStringList labelIds, const QString &labelId)
{
    // removeAll drops every copy, so one toggle fully removes an id that is listed twice.
    if (labelIds.contains(labelId))
        labelIds.removeAll(labelId);
    else
        labelIds.append(labelId);
    return labelIds;
}

std::optional<NewTask> newTask(
    const State &state, const QString &typedTitle, const QString &typedDescription)
{
    const QString title = trimWhitespace(typedTitle);
    if (title.isEmpty() || isEditing(state.mode))
        return std::nullopt;
    // columnId comes from the state rather than from any source task.
    return NewTask { .columnId = state.columnId,
        .title = title,
        .description = trimWhitespace(typedDescription),
        .priority = state.priority,
        .labelIds = state.labelIds,
        .color = color_chooser::currentColorValue(state.chooser),
        .dueDate = state.dueDate };
}

std::optional<KanbanTask> editedTask(
    const State &state, const QString &typedTitle, const QString &typedDescription)
{
    const QString title = trimWhitespace(typedTitle);
    if (title.isEmpty() || !isEditing(state.mode) || !state.source)
        return std::nullopt;
    // Starting from the source keeps every field the form does not edit, such as the task's id and
    // column.
    KanbanTask task = *state.source;
    task.title = title;
    task.description = trimWhitespace(typedDescription);
    task.priority = state.priority;
    task.labelIds = state.labelIds;
    task.backgroundColor = color_chooser::currentColorValue(state.chooser);
    task.dueDate = state.dueDate;
    return task;
}

PickerRange pickerRange(QDate today, std::optional<QDate> dueDate)
{
    // The picker spans a year back and 1825 days ahead. It widens to include a due date outside
    // that span, so the task's current date still lies within the range.
    PickerRange range { today.addDays(-365), today.addDays(1825) };
    if (dueDate) {
        range.first = std::min(range.first, *dueDate);
        range.last = std::max(range.last, *dueDate);
    }
    return range;
}

} // namespace task_form
