#include "test_store.h"

#include "screens/calendar/rules/calendar_position.h"
#include "screens/calendar/rules/calendar_todos.h"

#include <QTest>

namespace {

// One to-do of every kind of repeat, and a few that must show although they look finished.
QList<Todo> everyRepeat()
{
    QList<Todo> todos;
    // A one-off on 29 February 2024, a date that none of the day rows below asks for.
    todos.append(makeTodo("one-off", "单次", QDate(2024, 2, 29)));
    // A completed one-off still lists on its own date, as the Friday row shows.
    Todo done = makeTodo("done one-off", "已完成", QDate(2025, 3, 7));
    done.isCompleted = true;
    todos.append(done);
    // A daily to-do whose deadline is 25 February 2025. The rows still list it on every later day
    // asked, up to 2028.
    Todo overdue = makeTodo("past deadline", "逾期", QDate(2025, 2, 20), RepeatRule::daily);
    overdue.deadlineType = DeadlineType::specificDate;
    overdue.deadlineDate = LocalDateTime(2025, 2, 25);
    todos.append(overdue);
    // Weekly with no weekdays set: it follows the weekday of its start, so it appears on Wednesday
    // 5 March but not on Tuesday 29 February 2028.
    todos.append(makeTodo("weekly same day", "每周三", QDate(2025, 1, 1), RepeatRule::weekly));
    Todo weekdays = makeTodo("weekly Mon Wed", "周一三", QDate(2025, 3, 7), RepeatRule::weekly);
    // With weekdays 1 and 3 it appears on Monday 31 March. It also appears on its start date,
    // Friday 7 March, but not on Wednesday 5 March, which is before that start.
    weekdays.repeatWeekdays = { 1, 3 };
    todos.append(weekdays);
    Todo nonsense = makeTodo("weekly no day", "无效", QDate(2025, 3, 5), RepeatRule::weekly);
    // Weekdays outside 1 to 7. The rows show it only on its start date, Wednesday 5 March.
    nonsense.repeatWeekdays = { 0, 8 };
    todos.append(nonsense);
    Todo monthly = makeTodo("monthly 31", "月末", QDate(2025, 1, 15), RepeatRule::monthly);
    // Day 31 lists on 31 March and is not moved to 28 February.
    monthly.repeatMonthDay = 31;
    todos.append(monthly);
    Todo leap = makeTodo("yearly 29 Feb", "闰日", QDate(2024, 2, 29), RepeatRule::yearly);
    // Yearly on 29 February: it lists in 2028 and is not moved to 28 February 2025.
    leap.repeatYearMonth = 2;
    leap.repeatYearDay = 29;
    todos.append(leap);
    Todo ticked = makeTodo("daily ticked", "打卡", QDate(2025, 3, 1), RepeatRule::daily);
    // Completion dates are ISO strings. Ticking it off on 5 March does not remove it from that
    // day's list.
    ticked.completedDates = { QStringLiteral("2025-03-05") };
    todos.append(ticked);
    // Starts in 2026, so only the 2028 row lists it.
    todos.append(makeTodo("future daily", "以后", QDate(2026, 1, 10), RepeatRule::daily));
    return todos;
}

} // namespace

class CalendarTodosTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dayListsFollowTheDateRuleInListOrder_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("Friday 7 March 2025") << QDate(2025, 3,
            7) << QStringList { "done one-off", "past deadline", "weekly Mon Wed", "daily ticked" };
        QTest::newRow("Wednesday 5 March 2025")
            << QDate(2025, 3, 5)
            << QStringList { "past deadline", "weekly same day", "weekly no day", "daily ticked" };
        QTest::newRow("Monday 31 March 2025") << QDate(2025, 3,
            31) << QStringList { "past deadline", "weekly Mon Wed", "monthly 31", "daily ticked" };
        // Only the overdue daily remains: the ticked daily starts on 1 March, and neither the
        // day-31 nor the leap-day rule falls back to 28 February.
        QTest::newRow("28 February 2025: no leap day")
            << QDate(2025, 2, 28) << QStringList { "past deadline" };
        QTest::newRow("29 February 2028") << QDate(2028, 2,
            29) << QStringList { "past deadline", "yearly 29 Feb", "daily ticked", "future daily" };
    }

    void dayListsFollowTheDateRuleInListOrder()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, ids);
        QCOMPARE(idsOf(calendar::getTodosForDate(day, everyRepeat())), ids);
    }

    // The page lists a grid's days in one pass over the to-dos; it must give each day exactly
    // what the rule gives it day by day.
    void onePassEqualsTheRuleOnEveryDay_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        // Month grids start on the date `buildCalendarGrid` gives, which can fall in the previous
        // month.
        QTest::newRow("March 2025 grid")
            << calendar::buildCalendarGrid(QDate(2025, 3, 1)).front() << calendar::kGridDays;
        QTest::newRow("February 2024 grid, leap year")
            << calendar::buildCalendarGrid(QDate(2024, 2, 1)).front() << calendar::kGridDays;
        QTest::newRow("February 2028 grid, leap year")
            << calendar::buildCalendarGrid(QDate(2028, 2, 1)).front() << calendar::kGridDays;
        // This grid spans New Year, so days from the end of 2025 meet days from 2026.
        QTest::newRow("January 2026 grid over New Year")
            << calendar::buildCalendarGrid(QDate(2026, 1, 1)).front() << calendar::kGridDays;
        QTest::newRow("the week of a task date") << QDate(2025, 3, 3) << calendar::kDaysInWeek;
        // 2 January 2023 is before every start date in the fixture.
        QTest::newRow("a week before every task date")
            << QDate(2023, 1, 2) << calendar::kDaysInWeek;
    }

    void onePassEqualsTheRuleOnEveryDay()
    {
        QFETCH(QDate, first);
        QFETCH(int, days);
        const QList<Todo> todos = everyRepeat();
        const QList<QList<qsizetype>> perDay = calendar::todosOfDays(first, days, todos);
        QCOMPARE(perDay.size(), days);
        for (int i = 0; i < days; ++i) {
            const QDate day = first.addDays(i);
            QList<Todo> listed;
            for (const qsizetype position : perDay.at(i))
                listed.append(todos.at(position));
            QCOMPARE(idsOf(listed), idsOf(calendar::getTodosForDate(day, todos)));
        }
    }
};

QTEST_GUILESS_MAIN(CalendarTodosTest)

#include "tst_calendar_todos.moc"
