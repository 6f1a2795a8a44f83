#pragma once

#include "color_chooser.h"
#include "models/kanban.h"

#include <optional>

// The task dialog's state: what it starts from in each of its modes and what "保存" or "添加"
// hands to the store.
namespace task_form {

enum class Mode { create, edit, copy };

// Edit when a task to edit is given, copy when only a task to copy is.
[[nodiscard]] Mode modeOf(bool hasTaskToEdit, bool hasTaskToCopy);
[[nodiscard]] inline bool isEditing(Mode mode)
{
    return mode == Mode::edit;
}

struct State
{
    Mode mode = Mode::create;
    QString columnId;
    // The task as it was when the dialog opened: the one edited, or the one copied.
    std::optional<KanbanTask> source;
    TaskPriority priority = TaskPriority::medium;
    // May hold ids of labels that are gone; they are kept and saved back.
    QStringList labelIds;
    color_chooser::State chooser;
    std::optional<LocalDateTime> dueDate;

    friend bool operator==(const State &, const State &) = default;
};

// The starting table: the source task's values, or a medium task without labels, colour or due
// date. The chooser starts on the column palette.
[[nodiscard]] State start(Mode mode, const QString &columnId, std::optional<KanbanTask> source);

// Selecting appends the id at the end; deselecting removes it.
[[nodiscard]] QStringList toggleLabel(QStringList labelIds, const QString &labelId);

struct NewTask
{
    QString columnId;
    QString title;
    QString description;
    TaskPriority priority = TaskPriority::medium;
    QStringList labelIds;
    std::optional<ColorValue> color;
    std::optional<LocalDateTime> dueDate;

    friend bool operator==(const NewTask &, const NewTask &) = default;
};

// What create and copy mode add: a new task in the dialog's column. None for a blank title.
[[nodiscard]] std::optional<NewTask> newTask(
    const State &state, const QString &typedTitle, const QString &typedDescription);
// What edit mode stores: the task as it opened with the dialog's values. Its id, column,
// order, creation time and archive fields stay; no colour or no due date removes them. None
// for a blank title or outside edit mode.
[[nodiscard]] std::optional<KanbanTask> editedTask(
    const State &state, const QString &typedTitle, const QString &typedDescription);

// The date picker's range: a year back and five years ahead of today, widened to take a due
// date outside it, so that confirming the picker unchanged keeps the date.
struct PickerRange
{
    QDate first;
    QDate last;

    friend bool operator==(const PickerRange &, const PickerRange &) = default;
};
[[nodiscard]] PickerRange pickerRange(QDate today, std::optional<QDate> dueDate);

} // namespace task_form
