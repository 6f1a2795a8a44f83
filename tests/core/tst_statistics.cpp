#include "test_store.h"

#include "models/statistics.h"

#include <QTest>

namespace {

// A Friday: the week range runs from Saturday 1 March to 7 March.
const QDate kToday(2025, 3, 7);
const QDate kMonday(2025, 3, 3);
const QDate kWednesday(2025, 3, 5);
// Before every range, so that only the cases about creation count creations.
const LocalDateTime kLongAgo(2020, 1, 1);

using MonthCounts = QMap<QString, int>;

Todo oneOff(const QString &id, QDate taskDay, qint64 focusedSeconds = 0,
    std::optional<LocalDateTime> completedAt = {})
{
    Todo todo = makeTodo(id, QStringLiteral("t"), taskDay);
    todo.createdAt = kLongAgo;
    todo.totalFocusedSeconds = focusedSeconds;
    todo.isCompleted = completedAt.has_value();
    todo.completedAt = completedAt;
    return todo;
}

// `ticks` maps each completed day's key to the moment it was ticked; an empty moment
// records the day without a timestamp, as a hand-edited file may.
Todo repeating(const QString &id, QDate taskDay, qint64 focusedSeconds,
    const QList<std::pair<QString, QString>> &ticks = {})
{
    Todo todo = makeTodo(id, QStringLiteral("t"), taskDay, RepeatRule::daily);
    todo.createdAt = kLongAgo;
    todo.totalFocusedSeconds = focusedSeconds;
    for (const auto &[key, moment] : ticks) {
        todo.completedDates.append(key);
        if (!moment.isEmpty())
            todo.completedTimestamps.insert(key, moment);
    }
    return todo;
}

QList<qint64> figures(const RangeStats &stats)
{
    return { stats.focusedSeconds, stats.completedCount, stats.createdCount };
}

RangeState customRange(QDate start, QDate end)
{
    return { TimeRange::custom, start, end };
}

} // namespace

class StatisticsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateRange_data()
    {
        QTest::addColumn<RangeState>("range");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");

        const RangeState week = RangeState::initial(kToday);
        QTest::newRow("week") << week << kToday << qsizetype(7) << QDate(2025, 3, 1) << kToday;
        QTest::newRow("month across february") << RangeState { TimeRange::month } << kToday
                                               << qsizetype(30) << QDate(2025, 2, 6) << kToday;
        QTest::newRow("year of month starts")
            << RangeState { TimeRange::year } << kToday << qsizetype(12) << QDate(2024, 4, 1)
            << QDate(2025, 3, 1);
        QTest::newRow("year in january carries the year")
            << RangeState { TimeRange::year } << QDate(2025, 1, 31) << qsizetype(12)
            << QDate(2024, 2, 1) << QDate(2025, 1, 1);
        QTest::newRow("custom of one day") << customRange(kWednesday, kWednesday) << kToday
                                           << qsizetype(1) << kWednesday << kWednesday;
        QTest::newRow("custom includes both ends")
            << customRange(QDate(2025, 2, 27), QDate(2025, 3, 2)) << kToday << qsizetype(4)
            << QDate(2025, 2, 27) << QDate(2025, 3, 2);
    }

    void dateRange()
    {
        QFETCH(RangeState, range);
        QFETCH(QDate, today);
        QFETCH(qsizetype, count);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const QList<QDate> dates = statistics::getDateRange(range, today);
        QCOMPARE(dates.size(), count);
        QCOMPARE(dates.first(), first);
        QCOMPARE(dates.last(), last);
        const bool year = range.selectedRange == TimeRange::year;
        for (qsizetype i = 1; i < dates.size(); ++i)
            QCOMPARE(dates.at(i), year ? dates.at(i - 1).addMonths(1) : dates.at(i - 1).addDays(1));
    }

    void statsForRange_data()
    {
        QTest::addColumn<QList<Todo>>("todos");
        QTest::addColumn<RangeState>("range");
        QTest::addColumn<QList<qint64>>("expected"); // focusedSeconds, completedCount, createdCount

        const RangeState week = RangeState::initial(kToday);
        const RangeState month { TimeRange::month };
        const RangeState year { TimeRange::year };
        auto created = [](Todo todo, const LocalDateTime &at) {
            todo.createdAt = at;
            return todo;
        };

        QTest::newRow("empty") << QList<Todo> {} << week << QList<qint64> { 0, 0, 0 };
        QTest::newRow("completed 23:59 on the last day counts")
            << QList<Todo> { oneOff("a", QDate(2025, 1, 1), 0, LocalDateTime(2025, 3, 7, 23, 59)) }
            << week << QList<qint64> { 0, 1, 0 };
        QTest::newRow("completed 00:00 on the next day does not")
            << QList<Todo> { oneOff("a", QDate(2025, 1, 1), 0, LocalDateTime(2025, 3, 8)) } << week
            << QList<qint64> { 0, 0, 0 };
        QTest::newRow("created at the first moment counts, just before does not")
            << QList<Todo> { created(oneOff("a", QDate(2025, 1, 1)), LocalDateTime(2025, 3, 1)),
                   created(oneOff("b", QDate(2025, 1, 1)),
                       LocalDateTime(2025, 2, 28, 23, 59, 59, 999, 999)) }
            << week << QList<qint64> { 0, 0, 1 };

        // Focus counts through the task date only, whenever it was completed.
        const Todo mondayTask = oneOff("a", kMonday, 600, LocalDateTime(kWednesday, 0));
        QTest::newRow("one-off completed two days later counts its focus once")
            << QList<Todo> { mondayTask } << week << QList<qint64> { 600, 1, 0 };
        const Todo laterThisMonth = oneOff("a", QDate(2025, 3, 20), 600);
        QTest::newRow("year reaches the end of the current month")
            << QList<Todo> { laterThisMonth } << year << QList<qint64> { 600, 0, 0 };
        QTest::newRow("week stops at today")
            << QList<Todo> { laterThisMonth } << week << QList<qint64> { 0, 0, 0 };
        QTest::newRow("month stops at today")
            << QList<Todo> { laterThisMonth } << month << QList<qint64> { 0, 0, 0 };
        QTest::newRow("year starts eleven months back") << QList<Todo> {
            oneOff("a", QDate(2024, 4, 1), 60), oneOff("b", QDate(2024, 3, 31), 7)
        } << year << QList<qint64> { 60, 0, 0 };

        QTest::newRow("completed days in range, unreadable entries skipped")
            << QList<Todo> { repeating("a", QDate(2025, 1, 1), 900,
                   { { "2025-03-01", "" }, { "2025-02-28", "" }, { "garbage", "" },
                       { "2025-03-07", "" } }) }
            << week << QList<qint64> { 0, 2, 0 };
        Todo flaggedAndTicked = repeating("a", QDate(2025, 1, 1), 0, { { "2025-03-05", "" } });
        flaggedAndTicked.completedAt = LocalDateTime(kWednesday, 3600LL * 1'000'000);
        QTest::newRow("completedAt and a completed day both count")
            << QList<Todo> { flaggedAndTicked } << week << QList<qint64> { 0, 2, 0 };

        const QList<Todo> aroundWednesday { oneOff("a", kWednesday, 30,
                                                LocalDateTime(2025, 3, 5, 23, 59)),
            oneOff("b", kWednesday.addDays(1), 40, LocalDateTime(2025, 3, 6)) };
        QTest::newRow("custom range of one day")
            << aroundWednesday << customRange(kWednesday, kWednesday) << QList<qint64> { 30, 1, 0 };
        QTest::newRow("custom range whose end is before its start counts nothing")
            << aroundWednesday << customRange(kToday, kMonday) << QList<qint64> { 0, 0, 0 };
    }

    void statsForRange()
    {
        QFETCH(QList<Todo>, todos);
        QFETCH(RangeState, range);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(figures(statistics::getStatsForRange(todos, range, kToday)), expected);
    }

    void completedCountForDate_data()
    {
        QTest::addColumn<QList<Todo>>("todos");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("count");

        Todo both
            = repeating("a", QDate(2025, 1, 1), 0, { { "2025-03-05", "2025-03-05T08:00:00.000" } });
        both.completedAt = LocalDateTime(2025, 3, 5, 21, 0);
        QTest::newRow("completedAt and completed day on the same day count twice")
            << QList<Todo> { both } << kWednesday << 2;
        QTest::newRow("a key listed twice counts once") << QList<Todo> {
            repeating("a", QDate(2025, 1, 1), 0, { { "2025-03-05", "" }, { "2025-03-05", "" } })
        } << kWednesday << 1;
        const Todo lateTick
            = repeating("a", QDate(2025, 1, 1), 0, { { "2025-02-28", "2025-03-01T09:15:00.000" } });
        QTest::newRow("ticked on 1 March for 28 February, on 28 February")
            << QList<Todo> { lateTick } << QDate(2025, 2, 28) << 1;
        QTest::newRow("ticked on 1 March for 28 February, on 1 March")
            << QList<Todo> { lateTick } << QDate(2025, 3, 1) << 0;
        QTest::newRow("several to-dos")
            << QList<Todo> { oneOff("a", kMonday, 0, LocalDateTime(2025, 3, 5, 0, 0)),
                   oneOff("b", kWednesday, 0, LocalDateTime(2025, 3, 6)),
                   repeating("c", kMonday, 0, { { "2025-03-05", "" } }) }
            << kWednesday << 2;
    }

    void completedCountForDate()
    {
        QFETCH(QList<Todo>, todos);
        QFETCH(QDate, date);
        QFETCH(int, count);
        QCOMPARE(statistics::getCompletedCountForDate(todos, date), count);
    }

    void monthlyCompletedCount_data()
    {
        QTest::addColumn<QList<Todo>>("todos");
        QTest::addColumn<MonthCounts>("expected");

        QTest::newRow("empty") << QList<Todo> {} << MonthCounts {};
        QTest::newRow("a late tick counts in the month it was ticked") << QList<Todo> {
            repeating("a", QDate(2025, 1, 1), 0, { { "2025-02-28", "2025-03-01T09:15:00.000" } })
        } << MonthCounts { { "2025-03", 1 } };
        QTest::newRow("unreadable timestamp falls back to its key, then is skipped")
            << QList<Todo> { repeating("a", QDate(2025, 1, 1), 0,
                   { { "2025-01-31", "yesterday" }, { "never", "soon" },
                       { "2025-02-01", "2025-02-01T07:00:00.000" } }) }
            << MonthCounts { { "2025-01", 1 }, { "2025-02", 1 } };
        QTest::newRow("a month that comes back adds to its count")
            << QList<Todo> { repeating("a", QDate(2025, 1, 1), 0,
                                 { { "2025-01-05", "2025-01-05T08:00:00.000" },
                                     { "2025-02-02", "2025-02-02T08:00:00.000" },
                                     { "2025-01-09", "2025-01-09T08:00:00.000" },
                                     { "2026-01-09", "2026-01-09T08:00:00.000" } }),
                   oneOff("b", kMonday, 0, LocalDateTime(2025, 2, 20)) }
            << MonthCounts { { "2025-01", 2 }, { "2025-02", 2 }, { "2026-01", 1 } };
        QTest::newRow("days without a timestamp are not counted")
            << QList<Todo> { repeating("a", QDate(2025, 1, 1), 0, { { "2025-02-01", "" } }) }
            << MonthCounts {};
        QTest::newRow("one-offs by completedAt, across years")
            << QList<Todo> { oneOff("a", kMonday, 0, LocalDateTime(2024, 12, 31, 23, 59)),
                   oneOff("b", kMonday, 0, LocalDateTime(2025, 1, 1)),
                   oneOff("c", kMonday, 0, LocalDateTime(2025, 1, 20)), oneOff("d", kMonday) }
            << MonthCounts { { "2024-12", 1 }, { "2025-01", 2 } };
    }

    void monthlyCompletedCount()
    {
        QFETCH(QList<Todo>, todos);
        QFETCH(MonthCounts, expected);
        QCOMPARE(statistics::getMonthlyCompletedCount(todos), expected);
    }

    void focusedSecondsForDate_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QList<qint64>>("seconds");

        QTest::newRow("100 s over three completed days other than the task day")
            << repeating("a", kMonday, 100,
                   { { "2025-03-04", "" }, { "2025-03-05", "" }, { "2025-03-07", "" } })
            << QList<QDate> { kMonday, QDate(2025, 3, 4), kWednesday, QDate(2025, 3, 6), kToday }
            << QList<qint64> { 100, 33, 33, 0, 33 };
        QTest::newRow("the task day among the completed days keeps the whole time")
            << repeating("a", kMonday, 100, { { "2025-03-03", "" }, { "2025-03-04", "" } })
            << QList<QDate> { kMonday, QDate(2025, 3, 4) } << QList<qint64> { 100, 50 };
        QTest::newRow("no focus time, no share")
            << repeating("a", kMonday, 0, { { "2025-03-04", "" } })
            << QList<QDate> { QDate(2025, 3, 4) } << QList<qint64> { 0 };
        QTest::newRow("one-off counts on its task day and again on its completion day")
            << oneOff("a", kMonday, 600, LocalDateTime(2025, 3, 5, 22, 10))
            << QList<QDate> { kMonday, QDate(2025, 3, 4), kWednesday }
            << QList<qint64> { 600, 0, 600 };
        QTest::newRow("one-off completed on its task day counts once")
            << oneOff("a", kMonday, 600, LocalDateTime(2025, 3, 3, 22, 10))
            << QList<QDate> { kMonday } << QList<qint64> { 600 };
        Todo taskTimeOfDay = oneOff("a", kMonday, 90);
        taskTimeOfDay.taskDate = LocalDateTime(2025, 3, 3, 17, 45);
        QTest::newRow("the task date's time of day does not matter")
            << taskTimeOfDay << QList<QDate> { kMonday } << QList<qint64> { 90 };
    }

    void focusedSecondsForDate()
    {
        QFETCH(Todo, todo);
        QFETCH(QList<QDate>, dates);
        QFETCH(QList<qint64>, seconds);
        QList<qint64> actual;
        for (const QDate date : dates)
            actual.append(statistics::getFocusedSecondsForDate({ todo }, date));
        QCOMPARE(actual, seconds);
    }

    void monthlyFocusGoesToTheTaskMonth()
    {
        const QList<Todo> todos { repeating("a", QDate(2025, 1, 31), 100,
                                      { { "2025-02-01", "" }, { "2025-03-01", "" } }),
            oneOff("b", QDate(2025, 1, 2), 50, LocalDateTime(2025, 2, 10)),
            oneOff("c", QDate(2025, 2, 2), 0), oneOff("d", QDate(2025, 4, 2), -20) };
        QCOMPARE(statistics::getMonthlyFocusedSeconds(todos),
            (QMap<QString, qint64> { { "2025-01", 150 } }));
    }

    void completedTodosNewestFirst()
    {
        const QList<Todo> todos {
            oneOff("open", kMonday),
            oneOff("early", kMonday, 0, LocalDateTime(2025, 3, 2, 10, 0)),
            // The last timestamp entered decides, even when an earlier one is later.
            repeating("last entered", kMonday, 0,
                { { "2025-03-06", "2025-03-06T08:00:00.000" },
                    { "2025-03-04", "2025-03-04T09:00:00.000" } }),
            repeating("only days", kMonday, 0, { { "2025-03-07", "" } }),
            oneOff("late", kMonday, 0, LocalDateTime(2025, 3, 5, 12, 0)),
            repeating("unreadable", kMonday, 0, { { "2025-03-07", "later" } }),
            [] {
                Todo flagOnly = oneOff("flag only", kMonday);
                flagOnly.isCompleted = true;
                return flagOnly;
            }(),
        };
        QCOMPARE(idsOf(statistics::getCompletedTodos(todos)),
            (QStringList { "late", "last entered", "early", "only days", "unreadable" }));
        QVERIFY(statistics::getCompletedTodos({}).isEmpty());
    }

    void overallTotalsAndUntagged()
    {
        Todo tagged
            = repeating("tagged", kMonday, 300, { { "2025-03-04", "" }, { "not a day", "" } });
        tagged.tags = { QStringLiteral("工作") };
        const QList<Todo> todos { oneOff("a", kMonday, 40, LocalDateTime(2025, 3, 5)), tagged,
            oneOff("b", kMonday, 2) };
        QCOMPARE(statistics::overallTotals(todos), (OverallTotals { 3, 3, 342 }));
        const UntaggedGroup untagged = statistics::untaggedGroup(todos);
        QCOMPARE(idsOf(untagged.todos), (QStringList { "a", "b" }));
        QCOMPARE(untagged.focusedSeconds, 42);

        QCOMPARE(statistics::overallTotals({}), OverallTotals {});
        QVERIFY(statistics::untaggedGroup({}).todos.isEmpty());
    }

    void tagStatistics()
    {
        auto tagged = [](Todo todo, QStringList tags) {
            todo.tags = std::move(tags);
            return todo;
        };
        const QList<Todo> todos { tagged(oneOff("a", kMonday, 100, LocalDateTime(2025, 3, 5)),
                                      { "工作", "学习" }),
            tagged(oneOff("b", kMonday, 20), { "工作", "工作" }),
            // Completed days do not make a repeating to-do completed for its tags.
            tagged(repeating("c", kMonday, 7, { { "2025-03-04", "" } }), { "学习" }),
            oneOff("d", kMonday, 1000) };
        const QStringList allTags { "学习", "工作", "旅行" };
        const QList<TagStatistics> expected { { "学习", 2, 1, 107 }, { "工作", 2, 1, 120 },
            { "旅行", 0, 0, 0 } };
        QCOMPARE(statistics::getTagStatistics(todos, allTags), expected);
        QCOMPARE(statistics::getTotalFocusedSecondsByTag(todos, "工作"), 120);
        QCOMPARE(statistics::getTotalFocusedSecondsByTag(todos, "旅行"), 0);
    }

    void storeTotalsCoverSavedTags()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        store.addTags({ "旅行" });
        Todo todo = oneOff("a", kMonday, 90, LocalDateTime(2025, 3, 5));
        todo.tags = { "工作" };
        store.addTodo(todo);
        const QList<TagStatistics> expected { { "工作", 1, 1, 90 }, { "旅行", 0, 0, 0 } };
        QCOMPARE(store.getTagStatistics(), expected);
        QCOMPARE(store.getTotalFocusedSecondsByTag("工作"), 90);
        store.waitForWrites();
    }
};

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
