#pragma once

#include "kanban.h"

// The board found on disk, written from outside, merged into the one in memory (see
// three_way_merge.h), record by record: each column, task and label by its id, and the board's
// own fields (id, name, creation time, background colour) as one more record.
namespace kanban_merge {

struct Merged
{
    KanbanBoard board;
    bool conflict = false;
};

Merged mergeBoards(const KanbanBoard &base, const KanbanBoard &ours, const KanbanBoard &theirs);

} // namespace kanban_merge
