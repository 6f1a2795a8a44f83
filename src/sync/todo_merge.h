#pragma once

#include "models/todo.h"

#include <optional>

// Two copies of one to-do that changed apart from each other since they were last the same
// (the base), merged so that no change of either side is lost.
namespace todo_merge {

struct Side
{
    // Unset: the to-do was deleted on this side.
    std::optional<Todo> todo;
    // When this side last changed the to-do; decides a field both sides changed.
    LocalDateTime changedAt;
};

// Field by field against `base`: a field changed on one side takes that side's value; a field
// changed on both takes the later side's. Fields that only make sense together move together
// (the deadline's type and date, the repeat rule and its days, a one-off's tick and its
// moment). Ticked days merge as sets by date key: a day ticked or unticked on one side and
// untouched on the other follows that side. The focused time is a running total: what both
// sides added is added up. An edit against a deletion keeps the edited to-do; a deletion
// against an unchanged copy deletes. Without a base (both sides made the to-do apart), every
// differing field counts as changed on both.
[[nodiscard]] std::optional<Todo> merge(
    const std::optional<Todo> &base, const Side &local, const Side &remote);

} // namespace todo_merge
