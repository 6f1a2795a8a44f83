#pragma once

#include "time_range.h"

#include <QList>
#include <QString>

// The numbers and texts of the statistics charts; the chart component only draws them.
namespace chart_figures {

// Every how many days a bottom label is written on a daily chart of n positions.
int bottomLabelStep(qsizetype n);
// The label under position i: "M月" for each month of the year, "M/d" at every step-th day
// and at the last day; empty elsewhere and outside the chart.
QString bottomLabel(const QList<QDate> &dates, TimeRange range, qsizetype i);

// A bar is the focus time in minutes.
double focusBarHeight(qint64 seconds);
// The top of the focus axis: 1.2 times the tallest bar, but never below 1.2 times an hour.
int focusChartMaxY(const QList<qint64> &focusSeconds);
// The top of the completions axis: 1.2 times the highest point, but never below 1.2 times 5.
int completedChartMaxY(const QList<int> &completed);
// Horizontal grid lines split the axis into quarters.
double horizontalGridInterval(int maxY);

// Bars get narrower as more of them share the chart's width.
double barWidth(TimeRange range, qsizetype n);
// Dots on the line only while they are few enough not to crowd it.
bool showsDots(qsizetype n);

// "{n}分钟", the whole minutes of a bar.
QString focusTooltip(qint64 seconds);
// "{n}个任务".
QString completedTooltip(int count);

} // namespace chart_figures
