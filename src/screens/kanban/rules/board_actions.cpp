/*
 * Converts typed input and board records into the values the board page passes to the store. Every
 * function reads its inputs and changes nothing.
 */
#include "board_actions.h"

#include "models/text_trim.h"

#include <algorithm>

namespace board_actions {

std::optional<QString> columnName(const QString &typed)
{
    // Only the blanks around the name are removed; inner spaces are kept.
    QString name = trimWhitespace(typed);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<ColumnEdit> columnEdit(const QString &typedName, const color_chooser::State &chooser)
{
    const std::optional<QString> name = columnName(typedName);
    if (!name)
        return std::nullopt;
    // The colour comes from the chooser's current state and may be none.
    return ColumnEdit { *name, color_chooser::currentColorValue(chooser) };
}

int tasksRemovedWithColumn(const KanbanBoard &board, const QString &columnId)
{
    // Counts every task with this column id, archived tasks included.
    return int(std::count_if(board.tasks.cbegin(), board.tasks.cend(),
        [&columnId](const KanbanTask &task) { return task.columnId == columnId; }));
}

std::optional<KanbanTask> undoArchive(const KanbanBoard &board, const QString &taskId)
{
    const auto found = std::find_if(board.tasks.cbegin(), board.tasks.cend(),
        [&taskId](const KanbanTask &task) { return task.id == taskId; });
    // Returns none for a missing task and for one that is not archived, so undoing twice does
    // nothing.
    if (found == board.tasks.cend() || !found->isArchived)
        return std::nullopt;
    // The copy keeps its column id and order, and only the three archive fields are cleared.
    KanbanTask restored = *found;
    restored.isArchived = false;
    restored.archivedAt.reset();
    restored.archivedFromColumnId.reset();
    return restored;
}

} // namespace board_actions
