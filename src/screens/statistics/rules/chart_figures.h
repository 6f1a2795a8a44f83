#pragma once

#include "models/time_range.h"
#include "statistics_series.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What one chart draws: a value per position with the label under it (empty where none is
// written) and its tooltip, the top of the axis, and how the bars or the line look.
struct ChartFigures
{
    Q_GADGET
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int maxY MEMBER maxY)
    Q_PROPERTY(bool isLine READ isLine)

public:
    enum class Kind { bar, line };

    Kind kind = Kind::bar;
    QList<double> values;
    QStringList bottomLabels;
    QStringList tooltips;
    int maxY = 1;
    // The width a bar would like; the slot it stands in may allow less.
    double barWidth = 0;
    bool showsDots = false;

    int count() const { return int(values.size()); }
    bool isLine() const { return kind == Kind::line; }

    friend bool operator==(const ChartFigures &, const ChartFigures &) = default;
};

// The numbers and texts of the statistics charts; the chart component only draws them.
namespace chart_figures {

// Every how many days a bottom label is written on a daily chart of n positions.
[[nodiscard]] int bottomLabelStep(qsizetype n);
// The label under position i: "M月" for each month of the year, "M/d" at every step-th day
// and at the last day; empty elsewhere and outside the chart.
[[nodiscard]] QString bottomLabel(const QList<QDate> &dates, TimeRange range, qsizetype i);

// A bar is the focus time in minutes.
[[nodiscard]] double focusBarHeight(qint64 seconds);
// The top of the focus axis: 1.2 times the tallest bar, but never below 1.2 times an hour.
[[nodiscard]] int focusChartMaxY(const QList<qint64> &focusSeconds);
// The top of the completions axis: 1.2 times the highest point, but never below 1.2 times 5.
[[nodiscard]] int completedChartMaxY(const QList<int> &completed);

// Bars get narrower as more of them share the chart's width.
[[nodiscard]] double barWidth(TimeRange range, qsizetype n);
// Dots on the line only while they are few enough not to crowd it.
[[nodiscard]] bool showsDots(qsizetype n);

// The values written on the left axis: whole numbers from 0 at the smallest step of 1, 2 or 5
// times a power of ten that writes at most five of them. The grid lines lie at them.
[[nodiscard]] QList<int> leftLabelValues(int maxY);

// The focus bars of a range, in minutes.
[[nodiscard]] ChartFigures focusChart(const ChartSeries &series, TimeRange range);
// The completions line of a range.
[[nodiscard]] ChartFigures completedChart(const ChartSeries &series, TimeRange range);

// "{n}分钟", the whole minutes of a bar.
[[nodiscard]] QString focusTooltip(qint64 seconds);
// "{n}个任务".
[[nodiscard]] QString completedTooltip(int count);

} // namespace chart_figures
