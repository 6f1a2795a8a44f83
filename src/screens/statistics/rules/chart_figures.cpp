#include "chart_figures.h"

#include "statistics_date_texts.h"

#include <QCoreApplication>

#include <algorithm>

namespace chart_figures {

namespace {

// Both axes scale by 1.2 and round up. Done in whole numbers, a value such as 1.2 × 100
// cannot come out a hair above 120 and round up to 121.
int ceilDivPositive(qint64 numerator, qint64 denominator)
{
    return int((numerator + denominator - 1) / denominator);
}

// The smallest of 1, 2, 5, 10, 20, 50 … that writes at most five labels from 0 to maxY. The
// integer parts of the grid lines would not do: at 6 they write 1.5 as 1 and 4.5 as 4, numbers
// standing where they are not.
qint64 leftLabelStep(int maxY)
{
    constexpr qint64 kMostLabels = 5;
    for (qint64 power = 1;; power *= 10) {
        for (const qint64 factor : { 1, 2, 5 }) {
            if (maxY / (factor * power) + 1 <= kMostLabels)
                return factor * power;
        }
    }
}

} // namespace

int bottomLabelStep(qsizetype n)
{
    if (n <= 7)
        return 1;
    if (n <= 14)
        return 2;
    if (n <= 30)
        return 5;
    if (n <= 60)
        return 7;
    return 14;
}

QString bottomLabel(const QList<QDate> &dates, TimeRange range, qsizetype i)
{
    const qsizetype n = dates.size();
    if (i < 0 || i >= n)
        return {};
    if (range == TimeRange::year)
        return statistics::chineseMonth(dates.at(i));
    if (i % bottomLabelStep(n) == 0 || i == n - 1)
        return statistics::slashMonthDay(dates.at(i));
    return {};
}

double focusBarHeight(qint64 seconds)
{
    return double(seconds) / 60.0;
}

int focusChartMaxY(const QList<qint64> &focusSeconds)
{
    // The bars are seconds / 60 minutes, so 1.2 times a bar is seconds / 50.
    qint64 tallest = 3600;
    for (const qint64 seconds : focusSeconds)
        tallest = std::max(tallest, seconds);
    return ceilDivPositive(tallest, 50);
}

int completedChartMaxY(const QList<int> &completed)
{
    qint64 highest = 5;
    for (const int count : completed)
        highest = std::max<qint64>(highest, count);
    return ceilDivPositive(highest * 6, 5);
}

double barWidth(TimeRange range, qsizetype n)
{
    if (range == TimeRange::year)
        return 16;
    if (n < 8)
        return 24;
    if (n <= 14)
        return 16;
    if (n <= 30)
        return 10;
    if (n <= 60)
        return 6;
    return 4;
}

bool showsDots(qsizetype n)
{
    return n <= 14;
}

QList<int> leftLabelValues(int maxY)
{
    if (maxY <= 0)
        return { 0 };
    const qint64 step = leftLabelStep(maxY);
    QList<int> values;
    for (qint64 value = 0; value <= maxY; value += step)
        values.append(int(value));
    return values;
}

ChartFigures focusChart(const ChartSeries &series, TimeRange range)
{
    ChartFigures figures;
    figures.kind = ChartFigures::Kind::bar;
    const qsizetype n = series.dates.size();
    figures.values.reserve(n);
    figures.bottomLabels.reserve(n);
    figures.tooltips.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 seconds = series.focusSeconds.value(i);
        figures.values.append(focusBarHeight(seconds));
        figures.bottomLabels.append(bottomLabel(series.dates, range, i));
        figures.tooltips.append(focusTooltip(seconds));
    }
    figures.maxY = focusChartMaxY(series.focusSeconds);
    figures.barWidth = barWidth(range, n);
    return figures;
}

ChartFigures completedChart(const ChartSeries &series, TimeRange range)
{
    ChartFigures figures;
    figures.kind = ChartFigures::Kind::line;
    const qsizetype n = series.dates.size();
    figures.values.reserve(n);
    figures.bottomLabels.reserve(n);
    figures.tooltips.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int count = series.completed.value(i);
        figures.values.append(count);
        figures.bottomLabels.append(bottomLabel(series.dates, range, i));
        figures.tooltips.append(completedTooltip(count));
    }
    figures.maxY = completedChartMaxY(series.completed);
    figures.showsDots = showsDots(n);
    return figures;
}

QString focusTooltip(qint64 seconds)
{
    // Whole minutes, truncated the way the bar's height would be.
    return QCoreApplication::translate("statistics", "%1分钟").arg(seconds / 60);
}

QString completedTooltip(int count)
{
    return QCoreApplication::translate("statistics", "%1个任务").arg(count);
}

} // namespace chart_figures
