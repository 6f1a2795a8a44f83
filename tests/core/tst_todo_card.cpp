#include "test_store.h"

#include "models/todo_card.h"
#include "screens/todo_list/rules/focus_button.h"
#include "screens/todo_list/rules/reminder_sheet.h"

#include <QTest>

using focus_button::Action;

namespace {

// A to-do with something in every field that clearing a reminder must leave alone.
Todo richTodo()
{
    Todo todo = makeTodo(
        QStringLiteral("rich"), QStringLiteral("整理"), QDate(2025, 3, 3), RepeatRule::weekly);
    todo.notes = QStringLiteral("备注");
    todo.colorValue = 0xFF4CAF50;
    todo.deadlineType = DeadlineType::specificDate;
    todo.deadlineDate = LocalDateTime(2025, 4, 1);
    todo.reminderTime = TimeOfDay { 8, 30 };
    todo.repeatWeekdays = { 1, 3 };
    todo.repeatMonthDay = 9;
    todo.repeatYearMonth = 7;
    todo.repeatYearDay = 4;
    todo.focusMinutes = 45;
    todo.totalFocusedSeconds = 7260;
    todo.tags = { QStringLiteral("工作"), QStringLiteral("家") };
    todo.completedDates = { QStringLiteral("2025-03-03") };
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-03"), QStringLiteral("2025-03-03T21:00:00.000"));
    return todo;
}

FocusSessionState session(const QString &focusingId, bool active, int elapsed = 0)
{
    // Both isRunning and isActive follow active, and remaining plus elapsed always equals the 1500
    // s total.
    return { .focusingTodoId = focusingId,
        .totalSeconds = 1500,
        .remainingSeconds = 1500 - elapsed,
        .elapsedSeconds = elapsed,
        .isRunning = active,
        .isActive = active };
}

} // namespace

class TodoCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setReminderFromNow_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("across midnight") << LocalDateTime(2025, 3, 7, 23, 50) << 30 << 0 << 20;
        QTest::newRow("an hour across midnight")
            << LocalDateTime(2025, 12, 31, 23, 15) << 60 << 0 << 15;
        // 9:00:59.999 plus 5 minutes gives 9:05, because seconds are dropped rather than rounded
        // up.
        QTest::newRow("seconds are dropped")
            << LocalDateTime(2025, 3, 7, 9, 0, 59, 999) << 5 << 9 << 5;
        QTest::newRow("into the next hour") << LocalDateTime(2025, 3, 7, 9, 50) << 15 << 10 << 5;
    }

    void setReminderFromNow()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(int, minutes);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const Todo todo = richTodo();
        const Todo changed = reminder_sheet::setReminderFromNow(todo, minutes, now);
        QCOMPARE(changed.reminderTime, (TimeOfDay { hour, minute }));
        Todo expected = todo;
        expected.reminderTime = TimeOfDay { hour, minute };
        QCOMPARE(changed, expected);
    }

    void clearingReminderKeepsEverythingElse()
    {
        const Todo todo = richTodo();
        const Todo cleared = reminder_sheet::clearReminder(todo);
        QCOMPARE(cleared.reminderTime, std::nullopt);
        Todo expected = todo;
        expected.reminderTime.reset();
        QCOMPARE(cleared, expected);
    }

    void focusButton_data()
    {
        QTest::addColumn<FocusSessionState>("session");
        // Kept as an int, so Action needs no metatype declaration to serve as a column.
        QTest::addColumn<int>("action");
        const int open = int(Action::openFocusScreen);
        const int ask = int(Action::showSwitchDialog);
        QTest::newRow("no session") << session({}, false) << open;
        QTest::newRow("this to-do running") << session("mine", true) << open;
        QTest::newRow("this to-do prepared") << session("mine", false) << open;
        // Only another to-do's active session, running or paused, makes the button ask before
        // switching.
        QTest::newRow("another running") << session("other", true) << ask;
        FocusSessionState paused = session("other", true);
        paused.isRunning = false;
        QTest::newRow("another paused") << paused << ask;
        // An inactive session for another to-do does not block, so the focus screen opens
        // directly.
        QTest::newRow("another only prepared, reset or ended early")
            << session("other", false) << open;
    }

    void focusButton()
    {
        QFETCH(FocusSessionState, session);
        QFETCH(int, action);
        QCOMPARE(int(focus_button::handlePress(QStringLiteral("mine"), session)), action);
    }

    void switchDialogNamesTheFocusingTodo()
    {
        const Todo card = makeTodo(QStringLiteral("mine"), QStringLiteral("写报告"));
        const QList<Todo> todos { card, makeTodo(QStringLiteral("other"), QStringLiteral("读书")) };
        const auto lines = focus_button::switchDialogLines(
            card, todos, session(QStringLiteral("other"), true, 125));
        QCOMPARE(lines.currentTask, QStringLiteral("当前正在专注: \"读书\""));
        QCOMPARE(lines.elapsed, QStringLiteral("已专注: 02:05"));
    }

    void switchDialogFallsBackToTheCardsTitle()
    {
        const Todo card = makeTodo(QStringLiteral("mine"), QStringLiteral("写报告"));
        // The focusing id matches no to-do in the list, so the card's own title is named instead.
        const auto lines = focus_button::switchDialogLines(
            card, { card }, session(QStringLiteral("gone"), true));
        QCOMPARE(lines.currentTask, QStringLiteral("当前正在专注: \"写报告\""));
        QCOMPARE(lines.elapsed, QStringLiteral("已专注: 00:00"));
    }

    void state_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QString>("focusingId");
        QTest::addColumn<todo_card::CardState>("state");

        const Todo open = richTodo();
        // Marks 2025-03-10, the day the card is shown for below, as completed.
        const Todo done
            = open.toggleCompletionForDate(LocalDateTime(2025, 3, 10), LocalDateTime(2025, 3, 10));
        QTest::newRow("plain") << open << QString()
                               << todo_card::CardState { .showsReminderButton = true,
                                      .hasReminder = true };
        // focusing comes from focusingId alone, since cardState is given no session to tell
        // whether one has started.
        QTest::newRow("focusing, even before its session starts")
            << open << QStringLiteral("rich")
            << todo_card::CardState {
                   .focusing = true, .showsReminderButton = true, .hasReminder = true
               };
        QTest::newRow("another to-do focusing")
            << open << QStringLiteral("other")
            << todo_card::CardState { .showsReminderButton = true, .hasReminder = true };
        // Being done hides the reminder button, but hasReminder stays true because the reminder
        // itself is kept.
        QTest::newRow("done on the shown day: no reminder button")
            << done << QString() << todo_card::CardState { .done = true, .hasReminder = true };
        QTest::newRow("no reminder") << makeTodo(QStringLiteral("bare")) << QString()
                                     << todo_card::CardState { .showsReminderButton = true };
    }

    void state()
    {
        QFETCH(Todo, todo);
        QFETCH(QString, focusingId);
        QFETCH(todo_card::CardState, state);
        // Fields not named in a row's CardState keep their default values, so each row also checks
        // them.
        QCOMPARE(todo_card::cardState(todo, QDate(2025, 3, 10), focusingId), state);
    }

    void subtitle_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<bool>("reminderLine");
        const Todo rich = richTodo();
        QTest::newRow("every line") << rich << true << true << true;
        // Completion for the shown day leaves only the notes line.
        QTest::newRow("done for the day: notes only")
            << rich.toggleCompletionForDate(LocalDateTime(2025, 3, 10), LocalDateTime(2025, 3, 10))
            << true << false << false;
        QTest::newRow("bare") << makeTodo(QStringLiteral("bare")) << false << false << false;
    }

    void subtitle()
    {
        QFETCH(Todo, todo);
        QFETCH(bool, notes);
        QFETCH(bool, countdown);
        QFETCH(bool, reminderLine);
        const auto subtitle = todo_card::buildSubtitle(todo, QDate(2025, 3, 10), QDate(2025, 3, 7));
        QCOMPARE(subtitle.showsNotes, notes);
        QCOMPARE(subtitle.countdown.has_value(), countdown);
        QCOMPARE(subtitle.showsReminderLine, reminderLine);
        // isEmpty() must be true exactly when none of the three parts is present.
        QCOMPARE(subtitle.isEmpty(), !notes && !countdown && !reminderLine);
    }

    void tagChip()
    {
        // A chip is the tag name with # in front, and non-ASCII names work the same way.
        QCOMPARE(todo_card::tagChipText(QStringLiteral("工作")), QStringLiteral("#工作"));
    }
};

QTEST_GUILESS_MAIN(TodoCardTest)
#include "tst_todo_card.moc"
