#include "model_spies.h"
#include "test_store.h"

#include "models/deadline_countdown.h"
#include "models/todo_files.h"
#include "providers/day_todo_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The home list must keep its cards while the focus countdown announces a change every
// second, and show added and removed to-dos as rows, not as a rebuilt list.
class DayTodoModelTest : public QObject
{
    Q_OBJECT

private:
    // Members are built in declaration order. The documents folder and fake clock therefore exist
    // before the store, the model reference is taken from the built store, and the tester and
    // spies attach last.
    struct Day
    {
        // The body runs after every member is built, so the spies also record the initial load and
        // the three adds; each test clears them before its own step.
        Day()
        {
            store.loadTodos();
            // Ids double as titles. The rows come out as a, b, c in that order, which the later
            // idAt and row checks rely on.
            for (const char *id : { "a", "b", "c" })
                store.addTodo(makeTodo(QString::fromLatin1(id), QString::fromLatin1(id)));
        }

        QString idAt(int row) const
        {
            return model.data(model.index(row), DayTodoModel::IdRole).toString();
        }
        QVariant role(int row, DayTodoModel::Role role) const
        {
            return model.data(model.index(row), role);
        }

        TempDocuments documents;
        // Fixed at 9:00 on 7 March 2025, the day the tests treat as today and as the selected day.
        FakeClock clock { LocalDateTime(2025, 3, 7, 9, 0) };
        TodoProvider store { clock, documents.folder() };
        DayTodoModel &model = *store.dayTodos();
        QAbstractItemModelTester tester { &model };
        ModelSpies spies { &model };
    };

private Q_SLOTS:
    // A running focus session on b marks its row with the banner and focusing roles. Five
    // countdown ticks must then emit neither a reset nor any dataChanged, so no card is redrawn
    // every second.
    void focusTicksLeaveRowsAlone()
    {
        Day day;
        day.store.initFocusSession(QStringLiteral("b"), 25);
        day.store.startFocusTimer();
        QCOMPARE(day.role(1, DayTodoModel::ShowsFocusBannerRole).toBool(), true);
        QCOMPARE(day.role(1, DayTodoModel::FocusingRole).toBool(), true);
        QCOMPARE(day.role(0, DayTodoModel::FocusingRole).toBool(), false);
        day.spies.clear();

        for (int i = 0; i < 5; ++i)
            day.store.focusTick();
        QCOMPARE(day.spies.reset.count(), 0);
        QCOMPARE(day.spies.changed.count(), 0);

        // Ending the session saves the focused time and restyles the focusing card only.
        day.store.endFocusEarly();
        QCOMPARE(day.spies.reset.count(), 0);
        QVERIFY(!day.spies.changed.isEmpty());
        for (const QList<QVariant> &change : std::as_const(day.spies.changed))
            QCOMPARE(change.first().toModelIndex().row(), 1);
        QCOMPARE(day.role(1, DayTodoModel::ShowsFocusBannerRole).toBool(), false);
        // After ending early only the banner goes; the row still reports FocusingRole.
        QCOMPARE(day.role(1, DayTodoModel::FocusingRole).toBool(), true);
    }

    // Toggling c on the shown day emits exactly one dataChanged, on row 2, and the done card no
    // longer offers a reminder button.
    void toggleUpdatesOneRow()
    {
        Day day;
        day.spies.clear();
        day.store.toggleTodoStatus(QStringLiteral("c"), QDate(2025, 3, 7));
        QCOMPARE(day.spies.reset.count(), 0);
        QCOMPARE(day.spies.changed.count(), 1);
        QCOMPARE(day.spies.changed.first().first().toModelIndex().row(), 2);
        QCOMPARE(day.role(2, DayTodoModel::DoneRole).toBool(), true);
        QCOMPARE(day.role(2, DayTodoModel::ShowsReminderButtonRole).toBool(), false);
    }

    // An edit that moves a to-do off the day or onto it removes or inserts its row alone, at
    // its place in the list.
    void editMovesOneRowOffAndOn()
    {
        Day day;
        // x is dated 9 March, so it is in the store but not among the day's rows.
        day.store.addTodo(makeTodo(QStringLiteral("x"), QStringLiteral("x"), QDate(2025, 3, 9)));
        day.spies.clear();
        const auto moveTo = [&day](const char *id, QDate taskDay) {
            Todo todo = *day.store.find(QString::fromLatin1(id));
            todo.taskDate = LocalDateTime(taskDay);
            day.store.updateTodo(todo);
        };
        // b leaves the day as a single removal whose first-row argument is 1.
        moveTo("b", QDate(2025, 3, 9));
        QCOMPARE(day.spies.removed.count(), 1);
        QCOMPARE(day.spies.removed.first().at(1).toInt(), 1);
        // Bringing x in inserts at row 2, after a and c; then b returns at row 1. The rows
        // therefore follow the store's order, a, b, c, x, not the order in which to-dos arrived.
        moveTo("x", QDate(2025, 3, 7));
        moveTo("b", QDate(2025, 3, 7));
        QCOMPARE(day.spies.inserted.count(), 2);
        QCOMPARE(day.spies.inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(day.spies.inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(day.spies.reset.count(), 0);
        QCOMPARE(day.spies.changed.count(), 0);
        QStringList ids;
        for (int row = 0; row < day.model.rowCount(); ++row)
            ids.append(day.idAt(row));
        QCOMPARE(ids, (QStringList { "a", "b", "c", "x" }));
    }

    void addAndDeleteAreRows()
    {
        Day day;
        day.spies.clear();
        // Deleting b removes one row. d joins today's rows, while e, dated 8 March, adds nothing
        // here, so one insert is counted and the rows are a, c, d.
        day.store.deleteTodo(QStringLiteral("b"));
        day.store.addTodo(makeTodo(QStringLiteral("d")));
        day.store.addTodo(makeTodo(QStringLiteral("e"), QStringLiteral("e"), QDate(2025, 3, 8)));
        QCOMPARE(day.spies.reset.count(), 0);
        QCOMPARE(day.spies.removed.count(), 1);
        QCOMPARE(day.spies.inserted.count(), 1);
        QCOMPARE(day.model.rowCount(), 3);
        QCOMPARE(day.idAt(1), QStringLiteral("c"));
        QCOMPARE(day.idAt(2), QStringLiteral("d"));

        // Another day is another list.
        day.store.setSelectedDate(QDate(2025, 3, 8));
        // Changing the selected day is the one case expected to reset the model; 8 March holds
        // only e.
        QCOMPARE(day.spies.reset.count(), 1);
        QCOMPARE(day.model.rowCount(), 1);
    }

    // A file read again with the to-dos in another order moves their rows; the cards of the
    // others stay where they are.
    void reorderedTodosMoveTheirRows()
    {
        Day day;
        // Persistent indexes must follow their rows through the move, which a reset would
        // invalidate.
        const QPersistentModelIndex first = day.model.index(0);
        const QPersistentModelIndex second = day.model.index(1);
        QList<Todo> todos = day.store.todos();
        // The list a, b, c becomes b, c, a.
        todos.move(0, 2);
        // Pending saves finish first so none of them overwrites the file written next.
        day.store.waitForWrites();
        day.documents.write(QStringLiteral("todos.json"), todo_files::encodeTodos(todos));
        day.spies.clear();

        day.store.loadTodos();
        QCOMPARE(day.idAt(0), QStringLiteral("b"));
        QCOMPARE(day.idAt(2), QStringLiteral("a"));
        // One rowsMoved and no other structural signal: a goes from row 0 to row 2 while b and c
        // shift up.
        QCOMPARE(day.spies.moved.count(), 1);
        QCOMPARE(day.spies.structural(), 1);
        QCOMPARE(first.row(), 2);
        QCOMPARE(second.row(), 0);
    }

    void cardRolesComeFromTheRecord()
    {
        Day day;
        Todo todo = makeTodo(QStringLiteral("t"));
        // ColorRole renders this ARGB value as lower-case hex with alpha first.
        todo.colorValue = 0xFF4CAF50;
        todo.tags = { QStringLiteral("工作"), QStringLiteral("家") };
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(2025, 3, 4);
        todo.reminderTime = TimeOfDay { 10, 0 };
        day.store.addTodo(todo);
        // Each tag chip is the tag with a leading #.
        QCOMPARE(day.role(3, DayTodoModel::TagChipsRole).toStringList(),
            (QStringList { QStringLiteral("#工作"), QStringLiteral("#家") }));
        QCOMPARE(day.role(3, DayTodoModel::ColorRole).toString(), QStringLiteral("#ff4caf50"));
        // A deadline of 4 March seen on 7 March is three days overdue.
        QCOMPARE(
            day.role(3, DayTodoModel::CountdownTextRole).toString(), QStringLiteral("已逾期 3 天"));
        QCOMPARE(day.role(3, DayTodoModel::CountdownStateRole).toInt(),
            int(deadline_countdown::State::Overdue));
        QCOMPARE(day.role(3, DayTodoModel::HasReminderRole).toBool(), true);
        QCOMPARE(day.role(3, DayTodoModel::ShowsReminderLineRole).toBool(), true);
        // Row 0 has no deadline, so its countdown text is empty.
        QCOMPARE(day.role(0, DayTodoModel::CountdownTextRole).toString(), QString());
    }

    void midnightMovesTheCountdownsOn()
    {
        Day day;
        Todo todo = makeTodo(QStringLiteral("t"));
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(2025, 3, 4);
        day.store.addTodo(todo);
        QSignalSpy dayChanges { &day.store, &TodoProvider::dayChanged };
        // Ten seconds before midnight the date is unchanged, so no dayChanged is emitted.
        day.clock.set(LocalDateTime(2025, 3, 7, 23, 59, 50));
        day.store.checkDayChange();
        QCOMPARE(dayChanges.count(), 0);

        day.clock.set(LocalDateTime(2025, 3, 8, 0, 0, 20));
        day.spies.clear();
        // Two checks after midnight give one dayChanged, because the second check sees the same
        // date. The countdown goes from 3 to 4 days overdue without a reset.
        day.store.checkDayChange();
        day.store.checkDayChange();
        QCOMPARE(dayChanges.count(), 1);
        QCOMPARE(day.spies.reset.count(), 0);
        QCOMPARE(
            day.role(3, DayTodoModel::CountdownTextRole).toString(), QStringLiteral("已逾期 4 天"));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(DayTodoModelTest)

#include "tst_day_todo_model.moc"
