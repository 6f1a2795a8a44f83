/*
 * Finds what each removing operation would take from a board and puts it back. The of… functions
 * collect matching records with their positions in the whole list, and a label removal also keeps
 * the tasks that named it. restore() brings back labels, then columns, then tasks, then relabelled
 * tasks, so a task's column is back before the task is placed. A record whose id is present again
 * is skipped, and a restored order pushes the current holder and those after it down.
 */
#include "kanban_removal.h"

#include <algorithm>

namespace kanban_removal {

namespace {

// Each index is the record's position in the full list, in ascending order, so inserting them in
// that order puts every earlier record back before a later index is used.
template <typename Record, typename Pred>
QList<KanbanRemoval::Placed<Record>> placed(const QList<Record> &records, Pred taken)
{
    QList<KanbanRemoval::Placed<Record>> result;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (taken(records.at(i)))
            result.append({ i, records.at(i) });
    }
    return result;
}

template <typename Record> bool holds(const QList<Record> &records, const QString &id)
{
    return std::any_of(
        records.cbegin(), records.cend(), [&](const Record &record) { return record.id == id; });
}

template <typename Record>
void insertAtPlace(QList<Record> &records, const KanbanRemoval::Placed<Record> &placed)
{
    // Clamped to the end when the list shrank: index 5 into 3 records appends at 3.
    records.insert(std::min(placed.index, records.size()), placed.record);
}

// Shifts only when the order is taken. Orders 0, 1, 2 with a restored 1 become 0, 2, 3 plus the
// restored 1. Columns change in place, with no new version.
void makeRoomForColumn(QList<KanbanColumn> &columns, int order)
{
    const auto taken = [&](const KanbanColumn &column) { return column.order == order; };
    if (std::none_of(columns.cbegin(), columns.cend(), taken))
        return;
    for (KanbanColumn &column : columns) {
        if (column.order >= order)
            column.order += 1;
    }
}

bool isOpenIn(const KanbanTask &task, const QString &columnId)
{
    return task.columnId == columnId && !task.isArchived;
}

// Only open tasks of the restored task's column shift; archived ones keep their numbers. Each
// shifted task is a new version made at `now`.
void makeRoomForTask(QList<KanbanTask> &tasks, const KanbanTask &restored, const LocalDateTime &now)
{
    const auto taken = [&](const KanbanTask &task) {
        return isOpenIn(task, restored.columnId) && task.order == restored.order;
    };
    if (std::none_of(tasks.cbegin(), tasks.cend(), taken))
        return;
    for (KanbanTask &task : tasks) {
        if (isOpenIn(task, restored.columnId) && task.order >= restored.order)
            task = copyWith(task, { .order = task.order + 1 }, now);
    }
}

// The task as it can come back: an open task whose column is gone moves to the bottom of the
// oldest column. Nothing when there is no column to take it.
std::optional<KanbanTask> placeable(
    const KanbanBoard &board, const KanbanTask &task, const LocalDateTime &now)
{
    // An archived task comes back unchanged even when its column is gone.
    if (task.isArchived || holds(board.columns, task.columnId))
        return task;
    if (board.columns.isEmpty())
        return std::nullopt;
    // The first column in the list takes the task.
    const QString columnId = board.columns.first().id;
    // Starting at 0 gives an empty column order 0. Open orders 0 and 4 give 5.
    int order = 0;
    for (const KanbanTask &other : board.tasks) {
        if (isOpenIn(other, columnId))
            order = std::max(order, other.order + 1);
    }
    return copyWith(task, { .columnId = columnId, .order = order }, now);
}

// Returns true only when the task changed. It is false when the task is gone or already holds
// every label it had.
bool relabel(QList<KanbanTask> &tasks, const KanbanTask &before, const QStringList &labelIds,
    const LocalDateTime &now)
{
    const auto found = std::find_if(
        tasks.begin(), tasks.end(), [&](const KanbanTask &task) { return task.id == before.id; });
    if (found == tasks.end())
        return false;
    QStringList stripped = before.labelIds;
    for (const QString &labelId : labelIds)
        stripped.removeAll(labelId);
    // Compares every field besides labels and time, to tell whether the task changed since the
    // removal.
    KanbanTask untouched = *found;
    untouched.labelIds = before.labelIds;
    untouched.updatedAt = before.updatedAt;
    // Unchanged since the removal, so the old record, with its old `updatedAt`, comes back whole.
    if (found->labelIds == stripped && untouched == before) {
        *found = before;
        return true;
    }
    QStringList current = found->labelIds;
    for (const QString &labelId : labelIds) {
        const qsizetype was = before.labelIds.indexOf(labelId);
        if (was < 0 || current.contains(labelId))
            continue;
        // Before [a, x, b] with x removed and now [a, b, c]: x goes back at 1, giving [a, x, b,
        // c].
        current.insert(std::min(was, current.size()), labelId);
    }
    if (current == found->labelIds)
        return false;
    *found = copyWith(*found, { .labelIds = current }, now);
    return true;
}

} // namespace

KanbanRemoval ofTask(const KanbanBoard &board, const QString &taskId)
{
    return { .tasks = placed(board.tasks, [&](const KanbanTask &t) { return t.id == taskId; }) };
}

KanbanRemoval ofArchivedTask(const KanbanBoard &board, const QString &taskId)
{
    // Empty when the task is open.
    return { .tasks = placed(board.tasks,
                 [&](const KanbanTask &t) { return t.id == taskId && t.isArchived; }) };
}

KanbanRemoval ofArchive(const KanbanBoard &board)
{
    return { .tasks = placed(board.tasks, [](const KanbanTask &t) { return t.isArchived; }) };
}

KanbanRemoval ofColumn(const KanbanBoard &board, const QString &columnId)
{
    return {
        .columns = placed(board.columns, [&](const KanbanColumn &c) { return c.id == columnId; }),
        .tasks = placed(board.tasks, [&](const KanbanTask &t) { return t.columnId == columnId; }),
    };
}

KanbanRemoval ofLabel(const KanbanBoard &board, const QString &labelId)
{
    KanbanRemoval removal {
        .labels = placed(board.labels, [&](const TaskLabel &l) { return l.id == labelId; }),
    };
    for (const KanbanTask &task : board.tasks) {
        // The whole task is kept, so restore() can tell whether it changed since.
        if (task.labelIds.contains(labelId))
            removal.relabelled.append(task);
    }
    return removal;
}

bool restore(KanbanBoard &board, const KanbanRemoval &removal, const LocalDateTime &now)
{
    bool restored = false;
    QStringList labelIds;
    for (const auto &label : removal.labels) {
        // Every removed label's id is collected, even one skipped below, so tasks still get it
        // back.
        labelIds.append(label.record.id);
        if (holds(board.labels, label.record.id))
            continue;
        insertAtPlace(board.labels, label);
        restored = true;
    }
    for (const auto &column : removal.columns) {
        if (holds(board.columns, column.record.id))
            continue;
        makeRoomForColumn(board.columns, column.record.order);
        insertAtPlace(board.columns, column);
        restored = true;
    }
    for (const auto &task : removal.tasks) {
        if (holds(board.tasks, task.record.id))
            continue;
        const std::optional<KanbanTask> record = placeable(board, task.record, now);
        if (!record)
            continue;
        if (!record->isArchived)
            makeRoomForTask(board.tasks, *record, now);
        insertAtPlace(board.tasks, { task.index, *record });
        restored = true;
    }
    for (const KanbanTask &before : removal.relabelled)
        restored = relabel(board.tasks, before, labelIds, now) || restored;
    return restored;
}

} // namespace kanban_removal
