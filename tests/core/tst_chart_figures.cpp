/*
 * Tests the pure functions in `chart_figures` that turn statistics data into what the two charts
 * draw. These cover the bottom labels and how often they are written, the y-axis top for focus
 * seconds and for completed counts, bar width, whether to draw dots, the left-axis values, and the
 * tooltip texts. The last slots tie them together: `focusChart` builds a bar figure and
 * `completedChart` builds a line figure from the same `ChartSeries`, and each figure carries the
 * values the separate functions give.
 */
#include "screens/statistics/rules/chart_figures.h"
#include "screens/statistics/rules/statistics_series.h"

#include <QTest>

namespace {

// `count` consecutive dates starting at `first`.
QList<QDate> days(QDate first, int count)
{
    QList<QDate> result;
    for (int i = 0; i < count; ++i)
        result.append(first.addDays(i));
    return result;
}

// Twelve month dates, oldest first, ending with `current`'s month.
QList<QDate> monthsEndingWith(QDate current)
{
    QList<QDate> result;
    for (int i = 0; i < 12; ++i)
        result.append(current.addMonths(i - 11));
    return result;
}

} // namespace

class ChartFiguresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bottomLabels_data()
    {
        QTest::addColumn<TimeRange>("range");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QStringList>("labels");

        // Seven points: every one is labelled, as month/day.
        QTest::newRow("week, every day")
            << TimeRange::week << days(QDate(2025, 3, 1), 7)
            << QStringList { "3/1", "3/2", "3/3", "3/4", "3/5", "3/6", "3/7" };
        // Ten points give a step of 2. The last index, 9, is labelled even though it is off the
        // step.
        QTest::newRow("ten days, every second and the last")
            << TimeRange::custom << days(QDate(2025, 2, 25), 10)
            << QStringList { "2/25", "", "2/27", "", "3/1", "", "3/3", "", "3/5", "3/6" };
        // Thirty empty strings, filled only where a label is expected.
        QStringList month(30);
        for (const auto &[position, label] :
            QList<std::pair<int, QString>> { { 0, "2/6" }, { 5, "2/11" }, { 10, "2/16" },
                { 15, "2/21" }, { 20, "2/26" }, { 25, "3/3" }, { 29, "3/7" } })
            month[position] = label;
        QTest::newRow("month, every fifth and the last")
            << TimeRange::month << days(QDate(2025, 2, 6), 30) << month;
        // Year view labels months: April 2024 to March 2025, so the year boundary falls between
        // 12月 and 1月.
        QTest::newRow("year, every month")
            << TimeRange::year << monthsEndingWith(QDate(2025, 3, 1))
            << QStringList { "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月",
                   "1月", "2月", "3月" };
    }

    void bottomLabels()
    {
        QFETCH(TimeRange, range);
        QFETCH(QList<QDate>, dates);
        QFETCH(QStringList, labels);
        QStringList actual;
        for (qsizetype i = 0; i < dates.size(); ++i)
            actual.append(chart_figures::bottomLabel(dates, range, i));
        QCOMPARE(actual, labels);
        // An index outside the dates, on either side, gives an empty label instead of failing.
        QCOMPARE(chart_figures::bottomLabel(dates, range, -1), QString());
        QCOMPARE(chart_figures::bottomLabel(dates, range, dates.size()), QString());
    }

    void labelStep_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("step");
        // Steps by point count: up to 7 gives 1, up to 14 gives 2, up to 30 gives 5, up to 60
        // gives 7, and beyond that 14. Each edge is tested on both sides.
        for (const auto &[n, step] : QList<std::pair<int, int>> { { 1, 1 }, { 7, 1 }, { 8, 2 },
                 { 14, 2 }, { 15, 5 }, { 30, 5 }, { 31, 7 }, { 60, 7 }, { 61, 14 }, { 400, 14 } })
            QTest::addRow("n=%d", n) << n << step;
    }

    void labelStep()
    {
        QFETCH(int, n);
        QFETCH(int, step);
        QCOMPARE(chart_figures::bottomLabelStep(n), step);
    }

    void focusAxis_data()
    {
        QTest::addColumn<QList<qint64>>("seconds");
        QTest::addColumn<int>("maxY");
        // The axis is in minutes, with 72 as the lowest top. The rows fit a top of 1.2 times the
        // largest value in minutes, rounded up: 6000 s is 100 min and gives 120, while 6001 s
        // gives 120.02 and so 121.
        QTest::newRow("no data") << QList<qint64> {} << 72;
        QTest::newRow("all zero") << QList<qint64>(7, 0) << 72;
        QTest::newRow("below an hour") << QList<qint64> { 59, 3000 } << 72;
        QTest::newRow("100 minutes") << QList<qint64> { 60, 6000, 120 } << 120;
        QTest::newRow("a second over 100 minutes") << QList<qint64> { 6001 } << 121;
        // Negative values do not push the axis, so the top stays at 72.
        QTest::newRow("negative bars") << QList<qint64> { -9000 } << 72;
    }

    void focusAxis()
    {
        QFETCH(QList<qint64>, seconds);
        QFETCH(int, maxY);
        QCOMPARE(chart_figures::focusChartMaxY(seconds), maxY);
    }

    void completedAxis_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("maxY");
        // Counts have a lowest top of 6. The rows fit 1.2 times the largest count, rounded up: 6
        // gives 7.2 and so 8, while 11 gives 13.2 and so 14.
        QTest::newRow("no data") << QList<int> {} << 6;
        QTest::newRow("flat zero") << QList<int>(7, 0) << 6;
        QTest::newRow("6 tasks") << QList<int> { 1, 6, 2 } << 8;
        QTest::newRow("10 tasks") << QList<int> { 10 } << 12;
        QTest::newRow("11 tasks") << QList<int> { 11 } << 14;
        QTest::newRow("multiple of 5 stays exact") << QList<int> { 1000 } << 1200;
    }

    void completedAxis()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, maxY);
        QCOMPARE(chart_figures::completedChartMaxY(values), maxY);
    }

    void barWidthAndDots_data()
    {
        QTest::addColumn<TimeRange>("range");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("dots");
        // Widths by point count: up to 7 gives 24, up to 14 gives 16, up to 30 gives 10, up to 60
        // gives 6, and beyond that 4. The year's 12 months get 16. Dots are drawn only up to 14
        // points.
        QTest::newRow("week") << TimeRange::week << 7 << 24.0 << true;
        QTest::newRow("custom 1") << TimeRange::custom << 1 << 24.0 << true;
        QTest::newRow("custom 8") << TimeRange::custom << 8 << 16.0 << true;
        QTest::newRow("custom 14") << TimeRange::custom << 14 << 16.0 << true;
        QTest::newRow("custom 15") << TimeRange::custom << 15 << 10.0 << false;
        QTest::newRow("month") << TimeRange::month << 30 << 10.0 << false;
        QTest::newRow("custom 31") << TimeRange::custom << 31 << 6.0 << false;
        QTest::newRow("custom 60") << TimeRange::custom << 60 << 6.0 << false;
        QTest::newRow("custom 61") << TimeRange::custom << 61 << 4.0 << false;
        QTest::newRow("year") << TimeRange::year << 12 << 16.0 << true;
    }

    void barWidthAndDots()
    {
        QFETCH(TimeRange, range);
        QFETCH(int, n);
        QFETCH(double, width);
        QFETCH(bool, dots);
        QCOMPARE(chart_figures::barWidth(range, n), width);
        QCOMPARE(chart_figures::showsDots(n), dots);
    }

    void leftLabels_data()
    {
        QTest::addColumn<int>("maxY");
        QTest::addColumn<QList<int>>("values");
        // With a top of 6 the labels sit at even values, not at the grid's quarter marks 1.5 and
        // 4.5.
        QTest::newRow("6 is labelled off the grid lines 1.5 and 4.5")
            << 6 << QList<int> { 0, 2, 4, 6 };
        QTest::newRow("8, every second") << 8 << QList<int> { 0, 2, 4, 6, 8 };
        QTest::newRow("12 at fives") << 12 << QList<int> { 0, 5, 10 };
        QTest::newRow("72 minutes at twenties") << 72 << QList<int> { 0, 20, 40, 60 };
        QTest::newRow("120 at fifties") << 120 << QList<int> { 0, 50, 100 };
        QTest::newRow("4, every unit") << 4 << QList<int> { 0, 1, 2, 3, 4 };
        // The step grows with the top, so 1.2 million gets labels every 500,000.
        QTest::newRow("beyond a million") << 1'200'000 << QList<int> { 0, 500'000, 1'000'000 };
    }

    void leftLabels()
    {
        QFETCH(int, maxY);
        QFETCH(QList<int>, values);
        QCOMPARE(chart_figures::leftLabelValues(maxY), values);
    }

    // Both charts take their positions, labels and tooltips from the same series.
    void figuresOfASeries()
    {
        ChartSeries series;
        series.dates = days(QDate(2025, 3, 14), 7);
        series.completed = { 0, 3, 0, 0, 1, 0, 0 };
        series.focusSeconds = { 0, 59, 0, 6000, 0, 0, 0 };

        const ChartFigures bars = chart_figures::focusChart(series, TimeRange::week);
        QVERIFY(!bars.isLine());
        QCOMPARE(bars.count(), 7);
        // Bars are in minutes, so 59 seconds gives a bar 59/60 high.
        QCOMPARE(bars.values.at(1), 59 / 60.0);
        // Tooltips truncate to whole minutes: 59 s shows 0, and 6119 s, about 101.98 minutes,
        // shows 101.
        QCOMPARE(bars.tooltips.at(1), QStringLiteral("0分钟"));
        QCOMPARE(bars.tooltips.at(3), QStringLiteral("100分钟"));
        QCOMPARE(bars.bottomLabels.first(), QStringLiteral("3/14"));
        // The largest value, 6000 s, is 100 minutes, so the axis top is 120.
        QCOMPARE(bars.maxY, 120);
        QCOMPARE(bars.barWidth, 24.0);

        const ChartFigures line = chart_figures::completedChart(series, TimeRange::week);
        QVERIFY(line.isLine());
        QCOMPARE(line.values, (QList<double> { 0, 3, 0, 0, 1, 0, 0 }));
        QCOMPARE(line.tooltips.at(1), QStringLiteral("3个任务"));
        QCOMPARE(line.bottomLabels.last(), QStringLiteral("3/20"));
        // The largest count is 3, below the lowest top, so the top stays at 6.
        QCOMPARE(line.maxY, 6);
        QVERIFY(line.showsDots);
    }

    void tooltips()
    {
        QCOMPARE(chart_figures::focusBarHeight(59), 59 / 60.0);
        QCOMPARE(chart_figures::focusTooltip(59), QStringLiteral("0分钟"));
        QCOMPARE(chart_figures::focusTooltip(6119), QStringLiteral("101分钟"));
        QCOMPARE(chart_figures::completedTooltip(3), QStringLiteral("3个任务"));
    }
};

QTEST_GUILESS_MAIN(ChartFiguresTest)
#include "tst_chart_figures.moc"
