#pragma once

#include "kanban.h"

// The renumbering behind dragging a column or a card. Records keep their places in the
// lists; only their `order` (and a moved task's column) change, and each task changed is a
// new version made at `now`.
namespace kanban_moves {

// Gives the column at `index` the order `newOrder` and shifts the columns between its old
// and new order by one to close the gap. Returns false, changing nothing, when the column
// already has that order.
bool moveColumn(QList<KanbanColumn> &columns, qsizetype index, int newOrder);

// Puts the task at `index` at position `newIndex` of the target column: the column's other
// tasks (archived ones included) are numbered 0, 1, 2, ... leaving `newIndex` free. When the
// task leaves another column, that column is numbered again from 0. Every task renumbered is
// a new version made at `now`, even when its order stays.
void moveTask(QList<KanbanTask> &tasks, qsizetype index, const QString &targetColumnId,
    int newIndex, const LocalDateTime &now);

// The order of a column added after the others: one past the greatest, 0 for the first. When
// the greatest is already the largest int, the columns are first numbered 0, 1, 2, ... in
// their order, so that the new one still goes last instead of wrapping round to the front.
int orderAfterColumns(QList<KanbanColumn> &columns);

// Frees order 0 of the column's tasks that are not archived, for a new task on top: each moves
// down by one, or, when one of them already has the largest int, they are numbered 1, 2, 3,
// ... in their order. Archived tasks keep their numbers.
void makeRoomOnTop(QList<KanbanTask> &tasks, const QString &columnId, const LocalDateTime &now);

// The order of a task put below the column's tasks that are not archived: one past the
// greatest, and at least 0. When that would pass the largest int, those tasks are first
// numbered 0, 1, 2, ... in their order.
int orderBelowTasks(QList<KanbanTask> &tasks, const QString &columnId, const LocalDateTime &now);

} // namespace kanban_moves
