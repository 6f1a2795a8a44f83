#include "statistics_series.h"

#include "models/statistics.h"

#include <QHash>

namespace statistics {

namespace {

ChartSeries monthlySeries(const QList<Todo> &todos, QList<QDate> months)
{
    const QMap<QString, int> completed = getMonthlyCompletedCount(todos);
    const QMap<QString, qint64> focused = getMonthlyFocusedSeconds(todos);
    ChartSeries series;
    for (const QDate month : months) {
        const QString key = monthKeyOf(month);
        series.completed.append(completed.value(key));
        series.focusSeconds.append(focused.value(key));
    }
    series.dates = std::move(months);
    return series;
}

// Positions of consecutive days, looked up by day or by the stored text of a date key.
class DayPositions
{
public:
    explicit DayPositions(const QList<QDate> &days)
        : m_first(days.value(0))
        , m_count(days.size())
    {
        m_byKey.reserve(days.size());
        for (qsizetype i = 0; i < days.size(); ++i)
            m_byKey.insert(dateKeyOf(days.at(i)), i);
    }

    qsizetype count() const { return m_count; }
    qsizetype of(QDate day) const
    {
        const qint64 offset = m_first.daysTo(day);
        return day.isValid() && offset >= 0 && offset < m_count ? qsizetype(offset) : -1;
    }
    // Entries are matched as text, so one that is not written as a key matches no day.
    qsizetype ofKey(const QString &key) const { return m_byKey.value(key, -1); }

private:
    QDate m_first;
    qsizetype m_count;
    QHash<QString, qsizetype> m_byKey;
};

ChartSeries dailySeries(const QList<Todo> &todos, QList<QDate> days)
{
    const DayPositions positions(days);
    ChartSeries series;
    series.completed.fill(0, positions.count());
    series.focusSeconds.fill(0, positions.count());
    // The to-do that last counted at each position: a key listed twice counts once per day.
    QList<qsizetype> lastCounted(positions.count(), -1);

    for (qsizetype t = 0; t < todos.size(); ++t) {
        const Todo &todo = todos.at(t);
        const qsizetype taskPosition = positions.of(todo.taskDate.date());
        if (taskPosition >= 0)
            series.focusSeconds[taskPosition] += todo.totalFocusedSeconds;

        const bool sharesFocus
            = todo.repeatRule != RepeatRule::none && todo.totalFocusedSeconds > 0;
        const CompletedDates &entries = todo.completedDates;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // A packed entry is a key as this program writes it, so its day finds its
            // position without a text; any other text must match a key exactly.
            const std::optional<QDate> day = entries.dayAt(i);
            const qsizetype p = day ? positions.of(*day) : positions.ofKey(entries.at(i));
            if (p < 0 || lastCounted.at(p) == t)
                continue;
            lastCounted[p] = t;
            ++series.completed[p];
            // The task date already carries the whole focus time.
            if (sharesFocus && p != taskPosition)
                series.focusSeconds[p] += todo.totalFocusedSeconds / todo.completedDates.size();
        }

        if (todo.completedAt) {
            const qsizetype p = positions.of(todo.completedAt->date());
            if (p >= 0) {
                ++series.completed[p];
                if (todo.repeatRule == RepeatRule::none && p != taskPosition)
                    series.focusSeconds[p] += todo.totalFocusedSeconds;
            }
        }
    }
    series.dates = std::move(days);
    return series;
}

} // namespace

ChartSeries chartSeries(const QList<Todo> &todos, const RangeState &range, QDate today)
{
    QList<QDate> dates = getDateRange(range, today);
    if (range.selectedRange == TimeRange::year)
        return monthlySeries(todos, std::move(dates));
    return dailySeries(todos, std::move(dates));
}

} // namespace statistics
