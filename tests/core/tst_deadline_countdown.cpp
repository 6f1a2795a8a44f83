/*
 * Table-driven checks of deadline_countdown::buildCountdown, which turns a to-do's deadline into a
 * text and a State relative to today. countdown_data pairs dates and repeat rules with the
 * expected text and state. noCountdown_data lists cases that must yield no countdown at all. The
 * last test covers a repeating to-do completed on a day other than the one shown. withDeadline
 * builds every case from one base to-do dated 1 January 2024, so only the deadline and the rule
 * vary.
 */
#include "test_store.h"

#include "models/deadline_countdown.h"

#include <QTest>

using deadline_countdown::State;

namespace {

Todo withDeadline(QDate deadline, RepeatRule rule = RepeatRule::none)
{
    Todo todo = makeTodo(QStringLiteral("d"), QStringLiteral("截止"), QDate(2024, 1, 1), rule);
    todo.deadlineType = DeadlineType::specificDate;
    todo.deadlineDate = LocalDateTime(deadline);
    return todo;
}

} // namespace

class DeadlineCountdownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countdown_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text");
        QTest::addColumn<State>("state");

        const QDate wednesday(2025, 3, 12);
        QTest::newRow("three days overdue")
            << withDeadline(QDate(2025, 3, 9)) << wednesday << "已逾期 3 天" << State::Overdue;
        QTest::newRow("due today")
            << withDeadline(wednesday) << wednesday << "今天截止" << State::DueToday;
        Todo lateInTheDay = withDeadline(QDate(2025, 3, 13));
        // Same date but at 23:59: days are counted by calendar date, so this is still tomorrow.
        lateInTheDay.deadlineDate = LocalDateTime(2025, 3, 13, 23, 59);
        QTest::newRow("tomorrow, whatever the time of day")
            << lateInTheDay << wednesday << "明天截止" << State::DueTomorrow;
        QTest::newRow("in ten days")
            << withDeadline(QDate(2025, 3, 22)) << wednesday << "剩余 10 天" << State::Later;
        QTest::newRow("in two days is no longer tomorrow")
            << withDeadline(QDate(2025, 3, 14)) << wednesday << "剩余 2 天" << State::Later;

        const QDate monday(2025, 3, 3);
        // A weekly deadline past its date rolls to the next same weekday. Monday 3 March seen on
        // Wednesday 12 March becomes Monday 17 March, five days ahead.
        QTest::newRow("weekly Monday, seen on a later Wednesday")
            << withDeadline(monday, RepeatRule::weekly) << wednesday << "剩余 5 天" << State::Later;
        QTest::newRow("weekly Monday, seen on a later Monday")
            << withDeadline(monday, RepeatRule::weekly) << QDate(2025, 3, 10) << "今天截止"
            << State::DueToday;
        QTest::newRow("weekly Monday, seen on a Tuesday: six days ahead") << withDeadline(monday,
            RepeatRule::weekly) << QDate(2025, 3, 11) << "剩余 6 天" << State::Later;
        // A repeating deadline that has not yet come is not rolled: 20 March is eight days after
        // 12 March.
        QTest::newRow("weekly before its deadline counts to the deadline")
            << withDeadline(QDate(2025, 3, 20), RepeatRule::weekly) << wednesday << "剩余 8 天"
            << State::Later;

        // Day 31 does not exist in April, so the next deadline is 1 May, one day after 30 April.
        QTest::newRow("monthly 31, seen on 30 April, rolls to 1 May")
            << withDeadline(QDate(2025, 1, 31), RepeatRule::monthly) << QDate(2025, 4, 30)
            << "明天截止" << State::DueTomorrow;
        // The next 15th after 20 March is 15 April: 11 days to the end of March plus 15 gives 26.
        QTest::newRow("monthly 15, seen on the 20th, goes to next month")
            << withDeadline(QDate(2025, 1, 15), RepeatRule::monthly) << QDate(2025, 3, 20)
            << "剩余 26 天" << State::Later;
        // The roll crosses the year: 11 days to 31 December plus 10 gives 21.
        QTest::newRow("monthly 10, seen on 20 December, goes to January")
            << withDeadline(QDate(2025, 1, 10), RepeatRule::monthly) << QDate(2025, 12, 20)
            << "剩余 21 天" << State::Later;

        // The next 15 March after 20 March 2025 falls in 2026: 365 days minus 5 gives 360.
        QTest::newRow("yearly 15 March 2024, seen on 20 March 2025")
            << withDeadline(QDate(2024, 3, 15), RepeatRule::yearly) << QDate(2025, 3, 20)
            << "剩余 360 天" << State::Later;
        // In the common year 2025, 29 February falls on 1 March, which is the day seen.
        QTest::newRow("yearly 29 February rolls to 1 March in a common year")
            << withDeadline(QDate(2024, 2, 29), RepeatRule::yearly) << QDate(2025, 3, 1)
            << "今天截止" << State::DueToday;
        QTest::newRow("yearly, later this year")
            << withDeadline(QDate(2024, 5, 1), RepeatRule::yearly) << QDate(2025, 4, 29)
            << "剩余 2 天" << State::Later;

        QTest::newRow("daily after its deadline day")
            << withDeadline(QDate(2025, 1, 1), RepeatRule::daily) << wednesday << "今天截止"
            << State::DueToday;
        // Without a repeat rule the date stays put: 12 March 2024 to 12 March 2025 spans 365 days.
        QTest::newRow("one-off long overdue does not roll")
            << withDeadline(QDate(2024, 3, 12)) << wednesday << "已逾期 365 天" << State::Overdue;
    }

    void countdown()
    {
        QFETCH(Todo, todo);
        QFETCH(QDate, today);
        QFETCH(QString, text);
        QFETCH(State, state);
        // Shown day and today are the same here, so only the rolling and counting are under test.
        const auto countdown = deadline_countdown::buildCountdown(todo, today, today);
        QVERIFY(countdown);
        QCOMPARE(countdown->text, text);
        QCOMPARE(countdown->state, state);
    }

    void noCountdown_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QDate>("shownDay");

        const QDate day(2025, 3, 12);
        Todo permanent = withDeadline(day);
        permanent.deadlineType = DeadlineType::permanent;
        QTest::newRow("permanent, whatever its date") << permanent << day;

        Todo withoutDate = withDeadline(day);
        withoutDate.deadlineDate.reset();
        QTest::newRow("specific date but none set") << withoutDate << day;

        Todo done = withDeadline(day);
        done.isCompleted = true;
        QTest::newRow("one-off completed") << done << QDate(2025, 3, 20);

        // Marked done for 12 March only, which is the shown day of this row.
        const Todo repeatingDone
            = withDeadline(day, RepeatRule::daily)
                  .toggleCompletionForDate(LocalDateTime(day), LocalDateTime(2025, 3, 12, 8));
        QTest::newRow("repeating, done on the shown day") << repeatingDone << day;
    }

    void noCountdown()
    {
        QFETCH(Todo, todo);
        QFETCH(QDate, shownDay);
        // Today is fixed at 12 March for every row; only the shown day varies.
        QCOMPARE(
            deadline_countdown::buildCountdown(todo, shownDay, QDate(2025, 3, 12)), std::nullopt);
    }

    void repeatingDoneOnAnotherDayStillCountsDown()
    {
        const QDate today(2025, 3, 12);
        const Todo todo
            = withDeadline(today, RepeatRule::daily)
                  .toggleCompletionForDate(LocalDateTime(today), LocalDateTime(2025, 3, 12, 8));
        // Shown on 13 March, a day not marked done, the to-do still counts down. Against today, 12
        // March, it is due today.
        const auto countdown = deadline_countdown::buildCountdown(todo, today.addDays(1), today);
        QVERIFY(countdown);
        QCOMPARE(countdown->text, QStringLiteral("今天截止"));
    }
};

QTEST_GUILESS_MAIN(DeadlineCountdownTest)
#include "tst_deadline_countdown.moc"
