#include "todo_merge.h"

#include <QSet>

#include <tuple>

namespace {

// Fields that only make sense together, as one value: of a const to-do to compare, of the
// merged one to assign.
template <typename T> auto deadlineOf(T &todo)
{
    return std::tie(todo.deadlineType, todo.deadlineDate);
}

template <typename T> auto repeatOf(T &todo)
{
    return std::tie(todo.repeatRule, todo.repeatWeekdays, todo.repeatMonthDay, todo.repeatYearMonth,
        todo.repeatYearDay);
}

template <typename T> auto oneOffCompletionOf(T &todo)
{
    return std::tie(todo.isCompleted, todo.completedAt);
}

class FieldMerger
{
public:
    FieldMerger(const Todo *base, const Todo &local, const Todo &remote, bool remoteIsLater)
        : m_base(base)
        , m_local(local)
        , m_remote(remote)
        , m_remoteIsLater(remoteIsLater)
    {
    }

    // Copies the group `view` picks from whichever side the rule chooses into `merged`.
    template <typename View> void take(Todo &merged, View view) const
    {
        const bool localChanged = !m_base || view(m_local) != view(*m_base);
        const bool remoteChanged = !m_base || view(m_remote) != view(*m_base);
        const bool takeRemote = remoteChanged
            && (!localChanged || view(m_local) == view(m_remote) || m_remoteIsLater);
        view(merged) = view(takeRemote ? m_remote : m_local);
    }

private:
    const Todo *m_base;
    const Todo &m_local;
    const Todo &m_remote;
    bool m_remoteIsLater;
};

// Set merge by date key; the merged order is the local order with the remote side's new days
// after it, each with the moment from the side that ticked it.
void mergeCompletedDays(const Todo *base, const Todo &local, const Todo &remote, Todo &merged)
{
    const auto ticked = [](const Todo *todo, const QString &key) {
        return todo && todo->completedDates.contains(key);
    };
    QStringList keys = local.completedDates.toStringList();
    for (const QString &key : remote.completedDates) {
        if (!local.completedDates.contains(key))
            keys.append(key);
    }
    if (base) {
        for (const QString &key : base->completedDates) {
            if (!keys.contains(key))
                keys.append(key);
        }
    }
    CompletedDates dates;
    CompletionTimestamps timestamps;
    for (const QString &key : keys) {
        const bool inBase = ticked(base, key);
        const bool inLocal = ticked(&local, key);
        const bool inRemote = ticked(&remote, key);
        // Without a base a day ticked on either side stays ticked.
        const bool keep = base ? (inLocal != inBase ? inLocal : inRemote) : (inLocal || inRemote);
        if (!keep)
            continue;
        dates.append(key);
        const Todo &from = inLocal ? local : remote;
        if (const auto moment = from.completedTimestamps.value(key))
            timestamps.insert(key, *moment);
    }
    merged.completedDates = dates;
    merged.completedTimestamps = timestamps;
}

qint64 mergedFocusTotal(const Todo *base, const Todo &local, const Todo &remote, bool remoteIsLater)
{
    const qint64 start = base ? base->totalFocusedSeconds : 0;
    const qint64 localAdded = local.totalFocusedSeconds - start;
    const qint64 remoteAdded = remote.totalFocusedSeconds - start;
    // Time is only ever added; a side that went down was set by hand elsewhere, and then the
    // later word counts as for any other field.
    if (localAdded >= 0 && remoteAdded >= 0)
        return base ? start + localAdded + remoteAdded
                    : std::max(local.totalFocusedSeconds, remote.totalFocusedSeconds);
    return remoteIsLater ? remote.totalFocusedSeconds : local.totalFocusedSeconds;
}

} // namespace

namespace todo_merge {

std::optional<Todo> merge(const std::optional<Todo> &base, const Side &local, const Side &remote)
{
    if (!local.todo && !remote.todo)
        return std::nullopt;
    // A deletion wins only over a copy that nobody changed since the base.
    if (!local.todo)
        return base && *remote.todo == *base ? std::nullopt : remote.todo;
    if (!remote.todo)
        return base && *local.todo == *base ? std::nullopt : local.todo;

    const Todo *baseTodo = base ? &*base : nullptr;
    const bool remoteIsLater = remote.changedAt > local.changedAt;
    const FieldMerger fields(baseTodo, *local.todo, *remote.todo, remoteIsLater);
    Todo merged = *local.todo;
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.title; });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.notes; });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.colorValue; });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.taskDate; });
    fields.take(merged, [](auto &todo) { return deadlineOf(todo); });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.reminderTime; });
    fields.take(merged, [](auto &todo) { return repeatOf(todo); });
    fields.take(merged, [](auto &todo) { return oneOffCompletionOf(todo); });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.focusMinutes; });
    fields.take(
        merged, [](auto &todo) -> auto & { return todo.tags; });
    merged.totalFocusedSeconds
        = mergedFocusTotal(baseTodo, *local.todo, *remote.todo, remoteIsLater);
    mergeCompletedDays(baseTodo, *local.todo, *remote.todo, merged);
    return merged;
}

} // namespace todo_merge
