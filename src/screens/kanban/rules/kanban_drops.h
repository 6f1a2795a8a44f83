#pragma once

#include "models/kanban.h"

#include <optional>

// What a drop on a gap asks of the store. Gaps are numbered as the board shows them: gap k
// lies just before the k-th visible item and the last gap after them all. The item lands
// where the hovered gap shows it; the two gaps beside the dragged item leave it in place,
// and then the store is not called at all.
namespace kanban_drops {

// The order to pass to moveColumn for the column dropped on `gap` of `columnsByOrder` (the
// board's columns by order): the order of the column at the gap when it moves left, of the
// column before the gap when it moves right. None when nothing moves.
[[nodiscard]] std::optional<int> columnOrderForGap(
    const QList<KanbanColumn> &columnsByOrder, const QString &columnId, int gap);

// The index to pass to moveTask for the task dropped on `gap` of the target column's visible
// tasks: the position, among the target's other tasks (archived ones included, sorted as the
// store sorts them), of the visible task below the gap, or their count below the last card.
// None when nothing moves.
[[nodiscard]] std::optional<int> taskIndexForGap(
    const KanbanBoard &board, const QString &taskId, const QString &targetColumnId, int gap);

} // namespace kanban_drops
