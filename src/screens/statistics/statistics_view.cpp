/*
 * Holds the statistics page's summary figures and keeps them in step with its store. Once
 * StoreLink calls followStore, changes of the to-do list run followTodos and a new day runs
 * followDay; both end in recomputeRange. followTodos refreshes the all-time totals, and
 * recomputeRange rebuilds the range totals and both charts, emitting only when something shown
 * differs. The range is changed through selectRange or setCustomRange, each of which emits
 * rangeChanged before recomputing.
 */
#include "statistics_view.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/statistics/rules/statistics_series.h"
#include "screens/statistics/rules/statistics_texts.h"

// selectedRange and selectRange convert between Range and TimeRange by plain casts, so both enums
// must keep the same order.
static_assert(int(TimeRange::week) == StatisticsView::Week);
static_assert(int(TimeRange::month) == StatisticsView::Month);
static_assert(int(TimeRange::year) == StatisticsView::Year);
static_assert(int(TimeRange::custom) == StatisticsView::Custom);

StatisticsView::StatisticsView(QObject *parent)
    : QObject(parent)
{
}

void StatisticsView::followStore(TodoProvider &store)
{
    // The figures read the list and today only: the focus countdown's tick, the selected
    // day and the saved tags leave them as they are.
    connect(&store, &TodoProvider::todosChanged, this, &StatisticsView::followTodos);
    connect(&store, &TodoProvider::dayChanged, this, &StatisticsView::followDay);
    // Today and the initial range are set from the store's clock before any figures are computed.
    m_today = store.clock().today();
    m_range = RangeState::initial(m_today);
    Q_EMIT rangeChanged();
}

QString StatisticsView::focusTotalText() const
{
    return statistics::formatDuration(m_overall.focusedSeconds);
}

QString StatisticsView::customRangeTitle() const
{
    return statistics::customRangeTitle(m_range);
}

QString StatisticsView::customChipSpan() const
{
    return statistics::customChipSpan(m_range);
}

// The custom dates are read even while another range is selected.
QString StatisticsView::customStart() const
{
    return dateKeyOf(m_range.customStartDate);
}

QString StatisticsView::customEnd() const
{
    return dateKeyOf(m_range.customEndDate);
}

QString StatisticsView::today() const
{
    return dateKeyOf(m_today);
}

QString StatisticsView::rangeFocusText() const
{
    return statistics::formatDuration(m_rangeStats.focusedSeconds);
}

void StatisticsView::selectRange(Range range)
{
    // Custom is refused here because it needs dates; only setCustomRange can select it.
    if (range == Custom || range == selectedRange())
        return;
    m_range.selectedRange = TimeRange(range);
    Q_EMIT rangeChanged();
    recomputeRange();
}

// An invalid or missing end copies the start, so ("2025-03-15", "") selects that one day; an
// invalid start, or an end before the start, leaves the range as it was.
void StatisticsView::setCustomRange(const QString &start, const QString &end)
{
    const QDate first = QDate::fromString(start, Qt::ISODate);
    QDate last = QDate::fromString(end, Qt::ISODate);
    if (!last.isValid())
        last = first;
    if (!first.isValid() || last < first)
        return;
    const RangeState custom { TimeRange::custom, first, last };
    // A confirmed span equal to the current one emits nothing and recomputes nothing.
    if (custom == m_range)
        return;
    m_range = custom;
    Q_EMIT rangeChanged();
    recomputeRange();
}

void StatisticsView::followTodos()
{
    // Without a store the totals fall back to zero.
    const OverallTotals overall
        = m_store ? statistics::overallTotals(m_store->todos()) : OverallTotals {};
    if (overall != m_overall) {
        m_overall = overall;
        Q_EMIT overviewChanged();
    }
    recomputeRange();
}

void StatisticsView::followDay()
{
    m_today = m_store->clock().today();
    recomputeRange();
}

void StatisticsView::recomputeRange()
{
    const QList<Todo> todos = m_store ? m_store->todos() : QList<Todo> {};
    const RangeStats stats = statistics::getStatsForRange(todos, m_range, m_today);
    const ChartSeries series = statistics::chartSeries(todos, m_range, m_today);
    ChartFigures focus = chart_figures::focusChart(series, m_range.selectedRange);
    ChartFigures completed = chart_figures::completedChart(series, m_range.selectedRange);
    // Even when all figures are unchanged, a new day still emits, because today is notified
    // through rangeFiguresChanged.
    if (stats == m_rangeStats && focus == m_focusChart && completed == m_completedChart
        && m_figuresDay == m_today)
        return;
    m_rangeStats = stats;
    m_focusChart = std::move(focus);
    m_completedChart = std::move(completed);
    m_figuresDay = m_today;
    Q_EMIT rangeFiguresChanged();
}
