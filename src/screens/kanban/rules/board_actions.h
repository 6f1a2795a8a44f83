#pragma once

#include "color_chooser.h"
#include "models/kanban.h"

#include <optional>

// What the board page works out before it calls the store.
namespace board_actions {

// A name as the add-column and column-edit dialogs take it: without surrounding blanks;
// none when nothing is left.
[[nodiscard]] std::optional<QString> columnName(const QString &typed);
struct ColumnEdit
{
    QString name;
    std::optional<ColorValue> color;

    friend bool operator==(const ColumnEdit &, const ColumnEdit &) = default;
};
// What the column editor's "保存" hands to updateColumn: the trimmed name and the chooser's
// current colour (none removes the column's colour). None for a blank name.
[[nodiscard]] std::optional<ColumnEdit> columnEdit(
    const QString &typedName, const color_chooser::State &chooser);
// Every task that deleteColumn removes with the column, archived ones included.
[[nodiscard]] int tasksRemovedWithColumn(const KanbanBoard &board, const QString &columnId);
// The record that undoes an archive: the task as it stands now, no longer archived, in the
// column and at the order it kept. None when the task is gone or no longer archived.
[[nodiscard]] std::optional<KanbanTask> undoArchive(
    const KanbanBoard &board, const QString &taskId);

} // namespace board_actions
