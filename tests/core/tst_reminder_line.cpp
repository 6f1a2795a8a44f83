#include "test_store.h"

#include "models/reminder_line.h"

#include <QTest>

using reminder_line::State;

namespace {

Todo withReminder(QDate taskDay, RepeatRule rule = RepeatRule::none, TimeOfDay at = { 10, 0 })
{
    Todo todo = makeTodo(QStringLiteral("r"), QStringLiteral("提醒"), taskDay, rule);
    todo.reminderTime = at;
    return todo;
}

} // namespace

class ReminderLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countdown_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("text");

        const auto at = [](int h, int m, int s, int micros = 0) {
            return LocalDateTime(2025, 3, 7, h, m, s, 0, micros);
        };
        QTest::newRow("1 min 29.5 s left")
            << at(9, 58, 30, 500'000) << State::Imminent << "提醒倒计时: 1分29秒";
        QTest::newRow("exactly at the reminder")
            << at(10, 0, 0) << State::Imminent << "提醒倒计时: 0秒";
        QTest::newRow("one microsecond after")
            << at(10, 0, 0, 1) << State::Passed << "提醒时间已过";
        QTest::newRow("late in the evening") << at(23, 59, 59) << State::Passed << "提醒时间已过";
        QTest::newRow("5 min 59.5 s left is still red")
            << at(9, 54, 0, 500'000) << State::Imminent << "提醒倒计时: 5分59秒";
        QTest::newRow("6 min left turns orange")
            << at(9, 54, 0) << State::Soon << "提醒倒计时: 6分0秒";
        QTest::newRow("15 min 59 s left") << at(9, 44, 1) << State::Soon << "提醒倒计时: 15分59秒";
        QTest::newRow("16 min left turns green")
            << at(9, 44, 0) << State::Later << "提醒倒计时: 16分0秒";
        QTest::newRow("2 h 0 min 5 s left keeps the zero minutes")
            << at(7, 59, 55) << State::Later << "提醒倒计时: 2时0分5秒";
        QTest::newRow("from midnight") << at(0, 0, 0) << State::Later << "提醒倒计时: 10时0分0秒";
    }

    void countdown()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(State, state);
        QFETCH(QString, text);
        const auto line = reminder_line::buildReminderLine(withReminder(QDate(2025, 3, 7)), now);
        QVERIFY(line);
        QCOMPARE(line->state, state);
        QCOMPARE(line->text, text);
    }

    void dueToday_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("due");

        const QDate monday(2025, 3, 3);
        Todo mondaysAndWednesdays = withReminder(monday, RepeatRule::weekly);
        mondaysAndWednesdays.repeatWeekdays = { 1, 3 };
        QTest::newRow("weekly on its task day") << mondaysAndWednesdays << monday << true;
        QTest::newRow("weekly on a later Monday")
            << mondaysAndWednesdays << QDate(2025, 3, 10) << true;
        QTest::newRow("weekly on a Wednesday it shows on")
            << mondaysAndWednesdays << QDate(2025, 3, 5) << false;
        QTest::newRow("repeating with its task date ahead")
            << withReminder(QDate(2025, 3, 20), RepeatRule::daily) << QDate(2025, 3, 7) << false;
        QTest::newRow("daily on any later day")
            << withReminder(monday, RepeatRule::daily) << QDate(2025, 6, 1) << true;
        QTest::newRow("one-off on another day")
            << withReminder(monday) << QDate(2025, 3, 4) << false;

        Todo monthlyOnThe3rd = withReminder(monday, RepeatRule::monthly);
        monthlyOnThe3rd.repeatMonthDay = 20;
        QTest::newRow("monthly goes by the task day, not repeatMonthDay")
            << monthlyOnThe3rd << QDate(2025, 4, 3) << true;
        QTest::newRow("monthly on repeatMonthDay only")
            << monthlyOnThe3rd << QDate(2025, 4, 20) << false;
        QTest::newRow("yearly on the task date's month and day")
            << withReminder(monday, RepeatRule::yearly) << QDate(2026, 3, 3) << true;
        QTest::newRow("yearly on the same day of another month")
            << withReminder(monday, RepeatRule::yearly) << QDate(2026, 4, 3) << false;
    }

    void dueToday()
    {
        QFETCH(Todo, todo);
        QFETCH(QDate, today);
        QFETCH(bool, due);
        QCOMPARE(reminder_line::isDueToday(todo, today), due);
        const auto line = reminder_line::buildReminderLine(todo, LocalDateTime(today, 0));
        QVERIFY(line);
        QCOMPARE(line->state == State::NotDueToday, !due);
    }

    void notDueTodayStatesTheTime()
    {
        const Todo todo = withReminder(QDate(2025, 3, 20), RepeatRule::none, { 9, 5 });
        const auto line = reminder_line::buildReminderLine(todo, LocalDateTime(2025, 3, 7, 9, 0));
        QVERIFY(line);
        QCOMPARE(line->text, QStringLiteral("提醒: 09:05"));
        QCOMPARE(line->state, State::NotDueToday);
    }

    void noReminderNoLine()
    {
        const Todo todo = makeTodo(QStringLiteral("n"));
        QCOMPARE(
            reminder_line::buildReminderLine(todo, LocalDateTime(2025, 3, 7, 9)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(ReminderLineTest)
#include "tst_reminder_line.moc"
