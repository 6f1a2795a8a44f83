#include "test_store.h"

#include <QTest>

class DateRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOnDate_data()
    {
        // The rule is cast to RepeatRule; going by the row names, 0 is one-off, 1 daily, 2 weekly,
        // 3 monthly and 4 yearly.
        QTest::addColumn<int>("rule");
        QTest::addColumn<QDate>("taskDay");
        QTest::addColumn<QList<int>>("weekdays");
        QTest::addColumn<QList<int>>("monthAndDay"); // repeatMonthDay, or yearly month and day
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("shows");

        const QDate friday(2025, 3, 7);
        const QList<int> none;
        // Shorthand so most rows fit on one line; returning the reference lets the values be
        // streamed into the new row.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("one-off on its day") << 0 << friday << none << none << friday << true;
        row("one-off next day") << 0 << friday << none << none << friday.addDays(1) << false;
        row("one-off day before") << 0 << friday << none << none << friday.addDays(-1) << false;
        row("daily before start") << 1 << friday << none << none << friday.addDays(-1) << false;
        row("daily on start") << 1 << friday << none << none << friday << true;
        row("daily years later") << 1 << friday << none << none << QDate(2030, 1, 1) << true;
        // The task's own day shows even when its weekday is not in the rule; weekdays count from 1
        // for Monday, so 1 and 3 are Monday and Wednesday.
        row("weekly task day off-rule")
            << 2 << friday << QList<int> { 1, 3 } << none << friday << true;
        row("weekly saturday") << 2 << friday << QList<int> { 1, 3 } << none << QDate(2025, 3, 8)
                               << false;
        row("weekly monday") << 2 << friday << QList<int> { 1, 3 } << none << QDate(2025, 3, 10)
                             << true;
        row("weekly wednesday") << 2 << friday << QList<int> { 1, 3 } << none << QDate(2025, 3, 12)
                                << true;
        row("weekly monday before start")
            << 2 << friday << QList<int> { 1, 3 } << none << QDate(2025, 3, 3) << false;
        // With no weekdays, the task's own weekday, Friday, is used: 14 March shows and Thursday
        // 13 March does not.
        row("weekly empty same weekday")
            << 2 << friday << none << none << QDate(2025, 3, 14) << true;
        row("weekly empty other weekday")
            << 2 << friday << none << none << QDate(2025, 3, 13) << false;
        // Values outside 1 to 7 are dropped without that fallback, so not even Friday shows.
        row("weekly only invalid weekdays")
            << 2 << friday << QList<int> { 0, 8 } << none << QDate(2025, 3, 14) << false;
        const QDate jan15(2025, 1, 15);
        // Day 31 shows only in months that have it, with no shorter month's last day standing in,
        // and 40 matches no day; the task's own day, 15 January, still shows.
        row("monthly 31 on task day") << 3 << jan15 << none << QList<int> { 31 } << jan15 << true;
        row("monthly 31 january") << 3 << jan15 << none << QList<int> { 31 } << QDate(2025, 1, 31)
                                  << true;
        row("monthly 31 march") << 3 << jan15 << none << QList<int> { 31 } << QDate(2025, 3, 31)
                                << true;
        row("monthly 31 never in february")
            << 3 << jan15 << none << QList<int> { 31 } << QDate(2025, 2, 28) << false;
        row("monthly 31 not clamped in april")
            << 3 << jan15 << none << QList<int> { 31 } << QDate(2025, 4, 30) << false;
        row("monthly 40 never") << 3 << jan15 << none << QList<int> { 40 } << QDate(2025, 2, 9)
                                << false;
        const QDate leapDay(2024, 2, 29);
        // A 29 February rule shows only in leap years, here 2024 and 2028, and is never moved to
        // 28 February or 1 March.
        row("yearly 29 feb task day")
            << 4 << leapDay << none << QList<int> { 2, 29 } << leapDay << true;
        row("yearly 29 feb 2025 absent")
            << 4 << leapDay << none << QList<int> { 2, 29 } << QDate(2025, 2, 28) << false;
        row("yearly 29 feb not on 1 march")
            << 4 << leapDay << none << QList<int> { 2, 29 } << QDate(2025, 3, 1) << false;
        row("yearly 29 feb 2028") << 4 << leapDay << none << QList<int> { 2, 29 }
                                  << QDate(2028, 2, 29) << true;
        // No rule shows a day before the task date, even a day that matches the rule.
        row("yearly before start")
            << 4 << QDate(2025, 3, 7) << none << QList<int> { 3, 1 } << QDate(2025, 3, 1) << false;
    }

    void showsOnDate()
    {
        QFETCH(int, rule);
        QFETCH(QDate, taskDay);
        QFETCH(QList<int>, weekdays);
        QFETCH(QList<int>, monthAndDay);
        QFETCH(QDate, day);
        QFETCH(bool, shows);
        Todo todo = makeTodo(QStringLiteral("a"), QStringLiteral("t"), taskDay, RepeatRule(rule));
        // The time of day of the task date must not matter.
        todo.taskDate = LocalDateTime(taskDay, 15 * 3600 * LocalDateTime::kMicrosPerSecond);
        todo.repeatWeekdays = weekdays;
        // One value sets the monthly day, two set the yearly month and day, and an empty list
        // leaves both unset.
        if (monthAndDay.size() == 1) {
            todo.repeatMonthDay = monthAndDay.at(0);
        } else if (monthAndDay.size() == 2) {
            todo.repeatYearMonth = monthAndDay.at(0);
            todo.repeatYearDay = monthAndDay.at(1);
        }
        // A past deadline hides nothing.
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(2000, 1, 1);
        QCOMPARE(isTodoOnDate(todo, day), shows);
    }

    void repeatingTogglePerDay()
    {
        const Todo todo = makeTodo(
            QStringLiteral("a"), QStringLiteral("t"), QDate(2025, 3, 1), RepeatRule::daily);
        // The day that gets ticked comes from the first argument, 7 March at 21:30, not from now
        // on 8 March.
        const LocalDateTime evening(2025, 3, 7, 21, 30);
        const LocalDateTime now(2025, 3, 8, 8, 15, 0, 250, 7);
        const Todo ticked = todo.toggleCompletionForDate(evening, now);
        QCOMPARE(
            ticked.completedDates.toStringList(), QStringList { QStringLiteral("2025-03-07") });
        // The timestamp records now down to microseconds: 250 milliseconds and 7 microseconds
        // print as .250007.
        QCOMPARE(ticked.completedTimestamps.value(QStringLiteral("2025-03-07")),
            QStringLiteral("2025-03-08T08:15:00.250007"));
        // Any time on the ticked day counts, and the next day does not.
        QVERIFY(ticked.isCompletedForDate(LocalDateTime(2025, 3, 7, 6, 0)));
        QVERIFY(!ticked.isCompletedForDate(LocalDateTime(2025, 3, 8)));
        QVERIFY(!ticked.isCompleted && !ticked.completedAt);
        QVERIFY(todo.completedDates.isEmpty()); // the old record is untouched

        // Toggling the same day again removes both its date and its timestamp.
        const Todo unticked = ticked.toggleCompletionForDate(LocalDateTime(2025, 3, 7), now);
        QVERIFY(unticked.completedDates.isEmpty());
        QVERIFY(unticked.completedTimestamps.isEmpty());
        QVERIFY(!unticked.isCompleted);
    }

    void oneOffToggleIgnoresDate()
    {
        const Todo todo = makeTodo(QStringLiteral("a"));
        const LocalDateTime now(2025, 3, 9, 10, 0);
        const Todo done = todo.toggleCompletionForDate(LocalDateTime(2031, 1, 1), now);
        QVERIFY(done.isCompleted);
        QCOMPARE(done.completedAt, now);
        QVERIFY(done.isCompletedForDate(LocalDateTime(1999, 1, 1)));
        QVERIFY(done.completedDates.isEmpty());
        // Toggling again with yet another date still clears both the flag and the time.
        const Todo undone = done.toggleCompletionForDate(LocalDateTime(2025, 3, 7), now);
        QVERIFY(!undone.isCompleted && !undone.completedAt);
    }
};

QTEST_GUILESS_MAIN(DateRulesTest)
#include "tst_date_rules.moc"
