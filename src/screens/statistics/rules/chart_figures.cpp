#include "chart_figures.h"

#include "statistics_date_texts.h"

#include <algorithm>

namespace chart_figures {

namespace {

// Both axes scale by 1.2 and round up. Done in whole numbers, a value such as 1.2 × 100
// cannot come out a hair above 120 and round up to 121.
int ceilDivPositive(qint64 numerator, qint64 denominator)
{
    return int((numerator + denominator - 1) / denominator);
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

double horizontalGridInterval(int maxY)
{
    return maxY / 4.0;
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

QString focusTooltip(qint64 seconds)
{
    // Whole minutes, truncated the way the bar's height would be.
    return QStringLiteral("%1分钟").arg(seconds / 60);
}

QString completedTooltip(int count)
{
    return QStringLiteral("%1个任务").arg(count);
}

} // namespace chart_figures
