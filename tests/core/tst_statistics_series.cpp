#include "test_store.h"

#include "models/statistics.h"
#include "screens/statistics/rules/statistics_series.h"

#include <QTest>

namespace {

const QDate kToday(2025, 3, 7);

// A mixed list that touches every rule the series index must reproduce: one-offs completed
// on their task day or later, repeating to-dos whose completed days include or skip their
// task day, keys listed twice, entries that are no key, late ticks, completedAt on a
// repeating to-do, zero and negative focus time, and dates before and inside the ranges.
QList<Todo> mixedTodos()
{
    QList<Todo> todos;
    for (int i = 0; i < 60; ++i) {
        const QDate taskDay = kToday.addDays(-(i * 7) % 45 + 3);
        const RepeatRule rule = RepeatRule(i % 5);
        Todo todo = makeTodo(QStringLiteral("t%1").arg(i), QStringLiteral("t"), taskDay, rule);
        todo.totalFocusedSeconds = (i % 6 == 5) ? -30 : (i % 7) * 1000 + i;
        if (rule == RepeatRule::none) {
            if (i % 3 != 0) {
                todo.isCompleted = true;
                todo.completedAt
                    = LocalDateTime(taskDay.addDays(i % 4), (i % 24) * 3600LL * 1'000'000);
            }
        } else {
            for (int d = -2; d < 40; d += 1 + i % 4) {
                const QDate day = taskDay.addDays(d);
                const QString key = dateKeyOf(day);
                todo.completedDates.append(key);
                todo.completedTimestamps.insert(
                    key, LocalDateTime(day.addDays(d % 3 == 0), 5).toIsoString());
            }
            if (i % 4 == 1)
                todo.completedDates.append(todo.completedDates.first());
            if (i % 4 == 2)
                todo.completedDates.append(QStringLiteral("2025-3-1"));
            if (i % 8 == 3)
                todo.completedAt = LocalDateTime(kToday.addDays(-2));
        }
        todos.append(todo);
    }
    return todos;
}

} // namespace

class StatisticsSeriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesThePerDateRules_data()
    {
        QTest::addColumn<RangeState>("range");
        QTest::newRow("week") << RangeState::initial(kToday);
        QTest::newRow("month") << RangeState { TimeRange::month };
        QTest::newRow("custom of one day")
            << RangeState { TimeRange::custom, QDate(2025, 2, 20), QDate(2025, 2, 20) };
        QTest::newRow("custom of ninety days")
            << RangeState { TimeRange::custom, QDate(2024, 12, 1), QDate(2025, 2, 28) };
    }

    void matchesThePerDateRules()
    {
        QFETCH(RangeState, range);
        const QList<Todo> todos = mixedTodos();
        const ChartSeries series = statistics::chartSeries(todos, range, kToday);
        QCOMPARE(series.dates, statistics::getDateRange(range, kToday));
        QCOMPARE(series.completed.size(), series.dates.size());
        QCOMPARE(series.focusSeconds.size(), series.dates.size());
        int nonZeroDays = 0;
        for (qsizetype i = 0; i < series.dates.size(); ++i) {
            const QDate day = series.dates.at(i);
            QCOMPARE(series.completed.at(i), statistics::getCompletedCountForDate(todos, day));
            QCOMPARE(series.focusSeconds.at(i), statistics::getFocusedSecondsForDate(todos, day));
            nonZeroDays += series.completed.at(i) != 0 && series.focusSeconds.at(i) != 0;
        }
        // The comparison means something only when the fixture reaches into the range.
        QVERIFY(nonZeroDays > 0);
    }

    void yearTakesTheMonthlyMaps()
    {
        const QList<Todo> todos = mixedTodos();
        const RangeState year { TimeRange::year };
        const ChartSeries series = statistics::chartSeries(todos, year, kToday);
        const QMap<QString, int> completed = statistics::getMonthlyCompletedCount(todos);
        const QMap<QString, qint64> focused = statistics::getMonthlyFocusedSeconds(todos);
        QCOMPARE(series.dates, statistics::getDateRange(year, kToday));
        for (qsizetype i = 0; i < series.dates.size(); ++i) {
            const QString month = statistics::monthKeyOf(series.dates.at(i));
            QCOMPARE(series.completed.at(i), completed.value(month));
            QCOMPARE(series.focusSeconds.at(i), focused.value(month));
        }
        QCOMPARE(series.completed.last(), completed.value(QStringLiteral("2025-03")));
        QVERIFY(series.completed.last() > 0);
    }

    void emptyListGivesZeros()
    {
        const ChartSeries series = statistics::chartSeries({}, RangeState::initial(kToday), kToday);
        QCOMPARE(series.completed, QList<int>(7, 0));
        QCOMPARE(series.focusSeconds, QList<qint64>(7, 0));
    }
};

QTEST_GUILESS_MAIN(StatisticsSeriesTest)
#include "tst_statistics_series.moc"
