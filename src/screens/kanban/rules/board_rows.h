#pragma once

#include "models/kanban.h"

#include <QHash>

// What the board's list models show of the records, so that a row is refreshed only when
// something on screen changed: every task replaced by a move gets a new `updatedAt` and often
// a new `order`, and neither shows.
namespace board_rows {

[[nodiscard]] bool sameShownColumn(const KanbanColumn &a, const KanbanColumn &b);
[[nodiscard]] bool sameShownTask(const KanbanTask &a, const KanbanTask &b);

// Each column's visible tasks, exactly as getTasksForColumn gives them, in one pass.
[[nodiscard]] QHash<QString, QList<KanbanTask>> visibleTasksByColumn(const KanbanBoard &board);

} // namespace board_rows
