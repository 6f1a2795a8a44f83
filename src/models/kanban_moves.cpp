#include "kanban_moves.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kanban_moves {
namespace {

// Positions of the tasks that match, in ascending `order`; equal orders keep list order.
template <typename Predicate>
QList<qsizetype> positionsByOrder(const QList<KanbanTask> &tasks, Predicate matches)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (matches(tasks.at(i)))
            positions.append(i);
    }
    std::stable_sort(positions.begin(), positions.end(),
        [&tasks](qsizetype a, qsizetype b) { return tasks.at(a).order < tasks.at(b).order; });
    return positions;
}

void renumber(QList<KanbanTask> &tasks, qsizetype position, int order, const LocalDateTime &now)
{
    tasks[position] = copyWith(tasks.at(position), { .order = order }, now);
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

    const QList<qsizetype> others = positionsByOrder(tasks, [&](const KanbanTask &task) {
        return task.columnId == targetColumnId && task.id != movedId;
    });
    int counter = 0;
    for (qsizetype position : others) {
        if (counter == newIndex)
            ++counter;
        renumber(tasks, position, counter++, now);
    }

    tasks[index]
        = copyWith(tasks.at(index), { .columnId = targetColumnId, .order = newIndex }, now);

    if (sourceColumnId == targetColumnId)
        return;
    const QList<qsizetype> left = positionsByOrder(
        tasks, [&](const KanbanTask &task) { return task.columnId == sourceColumnId; });
    int order = 0;
    for (qsizetype position : left)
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
