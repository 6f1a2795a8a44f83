#include "kanban_moves.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kanban_moves {
namespace {

// Sorts positions of tasks by ascending `order`; equal orders keep list order.
void sortByOrder(QList<qsizetype> &positions, const QList<KanbanTask> &tasks)
{
    std::stable_sort(positions.begin(), positions.end(),
        [&tasks](qsizetype a, qsizetype b) { return tasks.at(a).order < tasks.at(b).order; });
}

// Positions of the tasks that match, in ascending `order`; equal orders keep list order.
template <typename Predicate>
QList<qsizetype> positionsByOrder(const QList<KanbanTask> &tasks, Predicate matches)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (matches(tasks.at(i)))
            positions.append(i);
    }
    sortByOrder(positions, tasks);
    return positions;
}

// Every renumbered task is a new version of it. The two fields change in place: a copy of
// each of a column's hundreds of tasks was most of the time a card's drop took.
void renumber(QList<KanbanTask> &tasks, qsizetype position, int order, const LocalDateTime &now)
{
    KanbanTask &task = tasks[position];
    task.order = order;
    task.updatedAt = now;
}

constexpr int kLargestOrder = std::numeric_limits<int>::max();

QList<qsizetype> shownPositions(const QList<KanbanTask> &tasks, const QString &columnId)
{
    return positionsByOrder(tasks,
        [&](const KanbanTask &task) { return task.columnId == columnId && !task.isArchived; });
}

bool reachesLargestOrder(const QList<KanbanTask> &tasks, const QList<qsizetype> &positions)
{
    return std::any_of(positions.cbegin(), positions.cend(),
        [&](qsizetype position) { return tasks.at(position).order == kLargestOrder; });
}

} // namespace

bool moveColumn(QList<KanbanColumn> &columns, qsizetype index, int newOrder)
{
    const int oldOrder = columns.at(index).order;
    if (newOrder == oldOrder)
        return false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i == index)
            continue;
        const int order = columns.at(i).order;
        if (oldOrder < newOrder && oldOrder < order && order <= newOrder)
            columns[i] = copyWith(columns.at(i), { .order = order - 1 });
        else if (oldOrder > newOrder && newOrder <= order && order < oldOrder)
            columns[i] = copyWith(columns.at(i), { .order = order + 1 });
    }
    columns[index] = copyWith(columns.at(index), { .order = newOrder });
    return true;
}

void moveTask(QList<KanbanTask> &tasks, qsizetype index, const QString &targetColumnId,
    int newIndex, const LocalDateTime &now)
{
    const QString movedId = tasks.at(index).id;
    const QString sourceColumnId = tasks.at(index).columnId;
    const bool leavesSource = sourceColumnId != targetColumnId;

    // One pass finds the tasks of both columns, which renumbering leaves where they are in
    // the list: the rest of the board is most of it, and each of its tasks is looked at once.
    QList<qsizetype> others;
    QList<qsizetype> left;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const KanbanTask &task = tasks.at(i);
        if (task.columnId == targetColumnId) {
            if (task.id != movedId)
                others.append(i);
        } else if (leavesSource && i != index && task.columnId == sourceColumnId) {
            left.append(i);
        }
    }

    sortByOrder(others, tasks);
    int counter = 0;
    for (qsizetype position : std::as_const(others)) {
        if (counter == newIndex)
            ++counter;
        renumber(tasks, position, counter++, now);
    }

    tasks[index]
        = copyWith(tasks.at(index), { .columnId = targetColumnId, .order = newIndex }, now);

    sortByOrder(left, tasks);
    int order = 0;
    for (qsizetype position : std::as_const(left))
        renumber(tasks, position, order++, now);
}

int orderAfterColumns(QList<KanbanColumn> &columns)
{
    if (columns.isEmpty())
        return 0;
    const auto byOrder
        = [](const KanbanColumn &a, const KanbanColumn &b) { return a.order < b.order; };
    const int greatest = std::max_element(columns.cbegin(), columns.cend(), byOrder)->order;
    if (greatest < kLargestOrder)
        return greatest + 1;
    QList<qsizetype> positions(columns.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(),
        [&](qsizetype a, qsizetype b) { return byOrder(columns.at(a), columns.at(b)); });
    int order = 0;
    for (qsizetype position : positions)
        columns[position] = copyWith(columns.at(position), { .order = order++ });
    return order;
}

void makeRoomOnTop(QList<KanbanTask> &tasks, const QString &columnId, const LocalDateTime &now)
{
    const QList<qsizetype> shown = shownPositions(tasks, columnId);
    const bool renumbers = reachesLargestOrder(tasks, shown);
    int order = 1;
    for (qsizetype position : shown)
        renumber(tasks, position, renumbers ? order++ : tasks.at(position).order + 1, now);
}

int orderBelowTasks(QList<KanbanTask> &tasks, const QString &columnId, const LocalDateTime &now)
{
    const QList<qsizetype> shown = shownPositions(tasks, columnId);
    if (shown.isEmpty())
        return 0;
    if (!reachesLargestOrder(tasks, shown))
        return std::max(0, tasks.at(shown.last()).order + 1);
    int order = 0;
    for (qsizetype position : shown)
        renumber(tasks, position, order++, now);
    return order;
}

} // namespace kanban_moves
