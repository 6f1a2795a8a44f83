#pragma once

#include "kanban.h"

// The renumbering behind dragging a column or a card. Records keep their places in the
// lists; only their `order` (and a moved task's column) change, each through a new copy.
namespace kanban_moves {

// Gives the column at `index` the order `newOrder` and shifts the columns between its old
// and new order by one to close the gap. Returns false, changing nothing, when the column
// already has that order.
bool moveColumn(QList<KanbanColumn> &columns, qsizetype index, int newOrder);

// Puts the task at `index` at position `newIndex` of the target column: the column's other
// tasks (archived ones included) are numbered 0, 1, 2, ... leaving `newIndex` free. When the
// task leaves another column, that column is numbered again from 0. Every task renumbered is
// replaced by a copy made at `now`, even when its order stays.
void moveTask(QList<KanbanTask> &tasks, qsizetype index, const QString &targetColumnId,
    int newIndex, const LocalDateTime &now);

} // namespace kanban_moves
