#pragma once

#include <QList>
#include <QStringList>

// The row changes that turn a list model's rows, known by id, into a new list: removals of
// the ids that left, moves of the ids that changed places, then insertions of the new ids.
// The longest run of rows that kept their relative order stays put and every other row moves
// once, so one item dragged elsewhere is one move.
namespace row_sync {

struct Step
{
    enum class Kind { remove, insert, move };

    Kind kind;
    // remove: the row taken out; insert: the row the new id takes; move: QList::move(from, to).
    qsizetype from = -1;
    qsizetype to = -1;

    friend bool operator==(const Step &, const Step &) = default;
};

// The steps to apply one after the other; ids are unique within each list.
[[nodiscard]] QList<Step> steps(QStringList current, const QStringList &target);

} // namespace row_sync
