/*
 * Decides what a list row on the board counts as showing, and groups tasks by column for those
 * lists. Each comparison checks only the fields that appear on screen.
 */
#include "board_rows.h"

#include <algorithm>

namespace board_rows {

bool sameShownColumn(const KanbanColumn &a, const KanbanColumn &b)
{
    // Only id, name and background are compared, so a change to anything else leaves the column
    // row alone.
    return a.id == b.id && a.name == b.name && a.backgroundColor == b.backgroundColor;
}

bool sameShownTask(const KanbanTask &a, const KanbanTask &b)
{
    // Order, updatedAt, column and archive fields are not compared, so a task that only moved
    // compares equal.
    return a.id == b.id && a.title == b.title && a.description == b.description
        && a.priority == b.priority && a.labelIds == b.labelIds
        && a.backgroundColor == b.backgroundColor && a.dueDate == b.dueDate;
}

QHash<QString, QList<KanbanTask>> visibleTasksByColumn(const KanbanBoard &board)
{
    QHash<QString, QList<KanbanTask>> byColumn;
    for (const KanbanTask &task : board.tasks) {
        // Archived tasks are left out, so a column with only archived tasks gets no entry in the
        // hash.
        if (!task.isArchived)
            byColumn[task.columnId].append(task);
    }
    for (QList<KanbanTask> &tasks : byColumn) {
        // The sort is stable, so tasks with equal order keep their board order; for example, two
        // tasks with order 3 stay in the order they were read.
        std::stable_sort(tasks.begin(), tasks.end(),
            [](const KanbanTask &a, const KanbanTask &b) { return a.order < b.order; });
    }
    return byColumn;
}

} // namespace board_rows
