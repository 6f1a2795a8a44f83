#include "kanban_merge.h"

#include "three_way_merge.h"

namespace kanban_merge {

namespace {

// The board without its lists, merged as one record.
KanbanBoard fieldsOf(const KanbanBoard &board)
{
    return { .id = board.id,
        .name = board.name,
        .createdAt = board.createdAt,
        .backgroundColor = board.backgroundColor };
}

template <typename Record>
QList<Record> mergeList(const QList<Record> &base, const QList<Record> &ours,
    const QList<Record> &theirs, bool &conflict)
{
    auto merged = three_way_merge::merge(
        base, ours, theirs, [](const Record &record) { return record.id; });
    conflict = conflict || merged.conflict;
    return std::move(merged.records);
}

} // namespace

Merged mergeBoards(const KanbanBoard &base, const KanbanBoard &ours, const KanbanBoard &theirs)
{
    Merged merged;
    // The board's fields are one record under one id, whatever the board's `id` says; neither
    // side can delete it, so it always comes out.
    const auto fields = three_way_merge::merge(QList { fieldsOf(base) }, QList { fieldsOf(ours) },
        QList { fieldsOf(theirs) }, [](const KanbanBoard &) { return 0; });
    merged.conflict = fields.conflict;
    merged.board = fields.records.first();
    merged.board.columns = mergeList(base.columns, ours.columns, theirs.columns, merged.conflict);
    merged.board.tasks = mergeList(base.tasks, ours.tasks, theirs.tasks, merged.conflict);
    merged.board.labels = mergeList(base.labels, ours.labels, theirs.labels, merged.conflict);
    return merged;
}

} // namespace kanban_merge
