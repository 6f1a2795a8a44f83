/*
 * Turns a drop on a board gap into the argument the store's move calls expect. It returns none
 * when the drop would leave the item where it is. A column drop maps to an order value taken from
 * the column list. A task drop maps from the visible gap to an index among all of the target
 * column's other tasks, so tasks not shown keep their places around the dropped one.
 */
#include "kanban_drops.h"

#include <algorithm>

namespace kanban_drops {
namespace {

template <typename Item> qsizetype indexOfId(const QList<Item> &items, const QString &id)
{
    const auto found = std::find_if(
        items.cbegin(), items.cend(), [&id](const Item &item) { return item.id == id; });
    // Linear search; -1 means the id is absent.
    return found == items.cend() ? -1 : found - items.cbegin();
}

// The target column's tasks other than the dragged one, archived ones included, in the
// order the store numbers them when it moves a task: by `order`, equal orders in list order.
QList<KanbanTask> othersInStoreOrder(
    const KanbanBoard &board, const QString &taskId, const QString &targetColumnId)
{
    QList<KanbanTask> others;
    for (const KanbanTask &task : board.tasks) {
        if (task.columnId == targetColumnId && task.id != taskId)
            others.append(task);
    }
    std::stable_sort(others.begin(), others.end(),
        [](const KanbanTask &a, const KanbanTask &b) { return a.order < b.order; });
    return others;
}

} // namespace

std::optional<int> columnOrderForGap(
    const QList<KanbanColumn> &columnsByOrder, const QString &columnId, int gap)
{
    const qsizetype dragged = indexOfId(columnsByOrder, columnId);
    // Example: with columns A, B, C, D and B dragged (index 1), gaps 1 and 2 give none. Gap 0
    // gives A's order, and gap 4 gives D's order through gap - 1 = 3.
    if (dragged < 0 || gap < 0 || gap > columnsByOrder.size() || gap == dragged
        || gap == dragged + 1)
        return std::nullopt;
    return gap < dragged ? columnsByOrder.at(gap).order : columnsByOrder.at(gap - 1).order;
}

std::optional<int> taskIndexForGap(
    const KanbanBoard &board, const QString &taskId, const QString &targetColumnId, int gap)
{
    if (indexOfId(board.tasks, taskId) < 0)
        return std::nullopt;
    // Gap numbers refer to this visible list; tasks it leaves out enter only through
    // othersInStoreOrder.
    const QList<KanbanTask> visible = board.getTasksForColumn(targetColumnId);
    if (gap < 0 || gap > visible.size())
        return std::nullopt;
    const qsizetype dragged = indexOfId(visible, taskId);
    // The beside-the-item check applies only when the task already shows in this column; a drop
    // into another column always moves it.
    if (dragged >= 0 && (gap == dragged || gap == dragged + 1))
        return std::nullopt;
    const QList<KanbanTask> others = othersInStoreOrder(board, taskId, targetColumnId);
    if (gap == visible.size())
        return int(others.size());
    // The visible task below the gap is looked up among the other tasks, so its index also counts
    // the hidden tasks stored before it.
    return int(indexOfId(others, visible.at(gap).id));
}

} // namespace kanban_drops
