#include "statistics.h"

#include "statistics_dates.h"

#include <QHash>

#include <algorithm>

namespace statistics {

namespace {

template <typename Count> QMap<QString, Count> byMonthKey(const QHash<QDate, Count> &byMonth)
{
    QMap<QString, Count> result;
    for (auto it = byMonth.cbegin(); it != byMonth.cend(); ++it)
        result.insert(monthKeyOf(it.key()), it.value());
    return result;
}

QDate monthOf(QDate date)
{
    int year = 0;
    int month = 0;
    date.getDate(&year, &month, nullptr);
    return QDate(year, month, 1);
}

// The moment by which the completed list is ordered: the latest recorded tick of a repeating
// to-do, else the tick of a one-off.
std::optional<LocalDateTime> completionSortKey(const Todo &todo)
{
    if (!todo.completedTimestamps.isEmpty()) {
        if (auto moment = momentOfText(todo.completedTimestamps.entries().last().second))
            return moment;
    }
    return todo.completedAt;
}

// The day of a completion entry, read from its packed form when it has one: a long history
// holds hundreds of thousands, and making a text of each only to parse it back dominated.
std::optional<QDate> dayOfEntry(const CompletedDates &dates, qsizetype index)
{
    if (const std::optional<QDate> day = dates.dayAt(index))
        return day;
    return dayOfText(dates.at(index));
}

// Counts completions by month. A history's entries come mostly in order, so the count of the
// current month is kept aside and added to the table only when the month changes.
class MonthCounter
{
public:
    explicit MonthCounter(QHash<QDate, int> &byMonth)
        : m_byMonth(byMonth)
    {
    }
    ~MonthCounter() { flush(); }
    MonthCounter(const MonthCounter &) = delete;
    MonthCounter &operator=(const MonthCounter &) = delete;

    void add(QDate day)
    {
        const qint64 julianDay = day.toJulianDay();
        if (julianDay < m_first || julianDay > m_last) {
            flush();
            m_month = monthOf(day);
            m_first = m_month.toJulianDay();
            m_last = m_month.addMonths(1).toJulianDay() - 1;
        }
        ++m_count;
    }

private:
    void flush()
    {
        if (m_count > 0)
            m_byMonth[m_month] += m_count;
        m_count = 0;
    }

    QHash<QDate, int> &m_byMonth;
    QDate m_month;
    qint64 m_first = 1;
    qint64 m_last = 0;
    int m_count = 0;
};

bool hasCompletion(const Todo &todo)
{
    return todo.completedAt.has_value() || !todo.completedDates.isEmpty();
}

} // namespace

QString monthKeyOf(QDate date)
{
    return dateKeyOf(monthOf(date)).chopped(3);
}

RangeStats getStatsForRange(const QList<Todo> &todos, const RangeState &range, QDate today)
{
    const RangeBounds bounds = rangeBounds(range, today);
    RangeStats stats;
    for (const Todo &todo : todos) {
        // A repeating to-do's focus time counts once, through its task date.
        if (bounds.contains(todo.taskDate.date()))
            stats.focusedSeconds += todo.totalFocusedSeconds;
        if (todo.completedAt && bounds.contains(*todo.completedAt))
            ++stats.completedCount;
        for (qsizetype i = 0; i < todo.completedDates.size(); ++i) {
            if (const auto day = dayOfEntry(todo.completedDates, i); day && bounds.contains(*day))
                ++stats.completedCount;
        }
        if (bounds.contains(todo.createdAt))
            ++stats.createdCount;
    }
    return stats;
}

int getCompletedCountForDate(const QList<Todo> &todos, QDate date)
{
    const QString key = dateKeyOf(date);
    int count = 0;
    for (const Todo &todo : todos) {
        if (todo.completedDates.contains(key))
            ++count;
        if (todo.completedAt && todo.completedAt->date() == date)
            ++count;
    }
    return count;
}

QMap<QString, int> getMonthlyCompletedCount(const QList<Todo> &todos)
{
    QHash<QDate, int> byMonth;
    {
        MonthCounter counter(byMonth);
        for (const Todo &todo : todos) {
            // The month in which a completion was ticked, which for a day ticked late is not
            // the month of the day it was ticked for.
            const CompletionTimestamps &ticks = todo.completedTimestamps;
            for (qsizetype i = 0; i < ticks.size(); ++i) {
                std::optional<QDate> day = ticks.tickDayAt(i);
                if (!day) {
                    const auto [key, timestamp] = ticks.at(i);
                    day = dayOfText(timestamp);
                    if (!day)
                        day = dayOfText(key);
                }
                if (day)
                    counter.add(*day);
            }
            if (todo.completedAt)
                counter.add(todo.completedAt->date());
        }
    }
    return byMonthKey(byMonth);
}

qint64 getFocusedSecondsForDate(const QList<Todo> &todos, QDate date)
{
    const QString key = dateKeyOf(date);
    qint64 seconds = 0;
    for (const Todo &todo : todos) {
        if (todo.taskDate.date() == date) {
            seconds += todo.totalFocusedSeconds;
        } else if (todo.repeatRule != RepeatRule::none) {
            // completedDates holds the key, so the share's divisor is at least 1.
            if (todo.totalFocusedSeconds > 0 && todo.completedDates.contains(key))
                seconds += todo.totalFocusedSeconds / todo.completedDates.size();
        } else if (todo.completedAt && todo.completedAt->date() == date) {
            seconds += todo.totalFocusedSeconds;
        }
    }
    return seconds;
}

QMap<QString, qint64> getMonthlyFocusedSeconds(const QList<Todo> &todos)
{
    QHash<QDate, qint64> byMonth;
    for (const Todo &todo : todos) {
        if (todo.totalFocusedSeconds > 0)
            byMonth[monthOf(todo.taskDate.date())] += todo.totalFocusedSeconds;
    }
    return byMonthKey(byMonth);
}

QList<qsizetype> completedTodoOrder(const QList<Todo> &todos)
{
    struct Ranked
    {
        std::optional<LocalDateTime> key;
        qsizetype index;
    };
    QList<Ranked> ranked;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        if (hasCompletion(todos.at(i)))
            ranked.append({ completionSortKey(todos.at(i)), i });
    }
    // Stable, so to-dos with equal moments keep their list order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.key && b.key)
            return *a.key > *b.key;
        return a.key.has_value() && !b.key.has_value();
    });
    QList<qsizetype> order;
    order.reserve(ranked.size());
    for (const Ranked &entry : std::as_const(ranked))
        order.append(entry.index);
    return order;
}

QList<Todo> getCompletedTodos(const QList<Todo> &todos)
{
    QList<Todo> completed;
    for (const qsizetype index : completedTodoOrder(todos))
        completed.append(todos.at(index));
    return completed;
}

OverallTotals overallTotals(const QList<Todo> &todos)
{
    OverallTotals totals;
    totals.totalCount = int(todos.size());
    for (const Todo &todo : todos) {
        // Entries are counted, not read: one that is not a date still counts here.
        totals.completedCount += int(todo.isCompleted) + int(todo.completedDates.size());
        totals.focusedSeconds += todo.totalFocusedSeconds;
    }
    return totals;
}

UntaggedGroup untaggedGroup(const QList<Todo> &todos)
{
    UntaggedGroup group;
    for (const Todo &todo : todos) {
        if (todo.tags.isEmpty()) {
            group.todos.append(todo);
            group.focusedSeconds += todo.totalFocusedSeconds;
        }
    }
    return group;
}

QList<TagStatistics> getTagStatistics(const QList<Todo> &todos, const QStringList &allTags)
{
    QHash<QString, TagStatistics> byTag;
    for (const QString &tag : allTags)
        byTag.insert(tag, { tag });
    for (const Todo &todo : todos) {
        for (qsizetype i = 0; i < todo.tags.size(); ++i) {
            const QString &tag = todo.tags.at(i);
            // A tag given twice on one to-do still makes it one of the tag's to-dos.
            if (todo.tags.indexOf(tag) != i)
                continue;
            const auto it = byTag.find(tag);
            if (it == byTag.end())
                continue;
            ++it->totalTasks;
            // A repeating to-do counts as completed only through its flag, never per day.
            it->completedTasks += int(todo.isCompleted);
            it->totalFocusedSeconds += todo.totalFocusedSeconds;
        }
    }
    QList<TagStatistics> result;
    result.reserve(allTags.size());
    for (const QString &tag : allTags)
        result.append(byTag.value(tag));
    return result;
}

qint64 getTotalFocusedSecondsByTag(const QList<Todo> &todos, const QString &tag)
{
    qint64 seconds = 0;
    for (const Todo &todo : todos) {
        if (todo.tags.contains(tag))
            seconds += todo.totalFocusedSeconds;
    }
    return seconds;
}

} // namespace statistics
