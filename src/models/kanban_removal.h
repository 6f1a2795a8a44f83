#pragma once

#include "kanban.h"

// What one of the board's removing operations took, kept so that it can be undone: every
// record as it was and where it stood in its list, and for a label the tasks as they were
// before the label left them.
struct KanbanRemoval
{
    template <typename Record> struct Placed
    {
        qsizetype index = 0;
        Record record;
    };
    // Each list in the order the records stood.
    QList<Placed<KanbanColumn>> columns;
    QList<Placed<KanbanTask>> tasks;
    QList<Placed<TaskLabel>> labels;
    // Tasks that named a removed label, as they were.
    QList<KanbanTask> relabelled;

    bool isEmpty() const
    {
        return columns.isEmpty() && tasks.isEmpty() && labels.isEmpty() && relabelled.isEmpty();
    }
};

// What each removing operation of the store would take from `board`.
namespace kanban_removal {

[[nodiscard]] KanbanRemoval ofTask(const KanbanBoard &board, const QString &taskId);
[[nodiscard]] KanbanRemoval ofArchivedTask(const KanbanBoard &board, const QString &taskId);
[[nodiscard]] KanbanRemoval ofArchive(const KanbanBoard &board);
// The column and every task of it, archived ones included.
[[nodiscard]] KanbanRemoval ofColumn(const KanbanBoard &board, const QString &columnId);
[[nodiscard]] KanbanRemoval ofLabel(const KanbanBoard &board, const QString &labelId);

// Puts back into `board` what `removal` took, with the same ids, places, orders and label
// references; a record whose id the board holds again is left out. When the board changed in
// between, what comes back makes room instead of sharing a place: a column or an open task
// whose order another one now has pushes that one and those after it down by one, and an open
// task whose column is gone goes to the bottom of the oldest column (left out when there is
// none). A task relabelled since the label went gets the label back at its old place in the
// list; one left as it was gets its old record back. Every task changed besides the restored
// ones is a new copy made at `now`. Returns false when nothing came back.
bool restore(KanbanBoard &board, const KanbanRemoval &removal, const LocalDateTime &now);

} // namespace kanban_removal
