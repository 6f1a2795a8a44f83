#include "model_spies.h"
#include "test_store.h"

#include "screens/calendar/rules/calendar_day_chips.h"
#include "screens/calendar/rules/calendar_month_cells.h"
#include "screens/calendar/rules/calendar_todos.h"
#include "screens/calendar/rules/calendar_week_columns.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

// Watches a list model: the tester checks every signal it sends, the spies count them.
struct Watched
{
    // The tester and the spies attach to the same model. The tester is declared first, so it is
    // built first.
    explicit Watched(QAbstractItemModel *model)
        : tester(model)
        , spies(model)
    {
    }

    QAbstractItemModelTester tester;
    ModelSpies spies;
};

// A fixed Friday, so the today and done checks do not depend on the clock.
const QDate kToday(2025, 3, 7);

// Six to-dos fall on `kToday`: five one-offs and a daily one from 1 March. The daily one is ticked
// off only on 5 March and has a 07:30 reminder.
QList<Todo> busyFriday()
{
    QList<Todo> todos;
    for (int i = 1; i <= 5; ++i)
        todos.append(
            makeTodo(QStringLiteral("t%1").arg(i), QStringLiteral("任务%1").arg(i), kToday));
    Todo daily = makeTodo(
        QStringLiteral("daily"), QStringLiteral("打卡"), QDate(2025, 3, 1), RepeatRule::daily);
    daily.completedDates = { QStringLiteral("2025-03-05") };
    daily.reminderTime = TimeOfDay { 7, 30 };
    todos.append(daily);
    return todos;
}

// The grid starts at the first date `buildCalendarGrid` returns and spans `kGridDays` days, so the
// lists cover leading and trailing days from the neighbouring months.
void showMonth(CalendarMonthCells &cells, QDate month, const QList<Todo> &todos)
{
    const QDate first = calendar::buildCalendarGrid(month).front();
    cells.show(month, kToday, todos, calendar::todosOfDays(first, calendar::kGridDays, todos));
}

void showWeek(CalendarWeekColumns &columns, QDate weekStart, const QList<Todo> &todos)
{
    columns.show(
        weekStart, kToday, todos, calendar::todosOfDays(weekStart, calendar::kDaysInWeek, todos));
}

// Searches the grid rows for `day`. If the day is not shown, it returns an invalid `QVariant`,
// which converts to 0, false or an empty string.
QVariant cellRole(const CalendarMonthCells &cells, QDate day, int role)
{
    for (int row = 0; row < calendar::kGridDays; ++row) {
        if (cells.dateAt(row) == day)
            return cells.data(cells.index(row), role);
    }
    return {};
}

// Reads chip ids in row order, so comparisons check order as well as membership.
QStringList chipIds(const CalendarDayChips &chips)
{
    QStringList ids;
    for (int row = 0; row < chips.rowCount(); ++row)
        ids.append(chips.data(chips.index(row), CalendarDayChips::TodoIdRole).toString());
    return ids;
}

} // namespace

class CalendarModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monthCellShowsThreeChipsAndTheRestAsACount()
    {
        CalendarMonthCells cells;
        Watched watched(&cells);
        showMonth(cells, QDate(2025, 3, 1), busyFriday());
        using Cells = CalendarMonthCells;
        // Six to-dos that day: three become chips and the other three are summed up as "+3".
        QCOMPARE(cellRole(cells, kToday, Cells::ChipCountRole).toInt(), 3);
        QCOMPARE(cellRole(cells, kToday, Cells::Chip0TitleRole).toString(), "任务1");
        QCOMPARE(cellRole(cells, kToday, Cells::Chip2TitleRole).toString(), "任务3");
        QCOMPARE(cellRole(cells, kToday, Cells::MoreTextRole).toString(), "+3");
        QCOMPARE(cellRole(cells, kToday, Cells::TodayRole).toBool(), true);
        QCOMPARE(cellRole(cells, kToday, Cells::DayNumberRole).toString(), "7");

        // The daily to-do alone on the other days; done on 5 March only.
        const QDate done(2025, 3, 5);
        QCOMPARE(cellRole(cells, done, Cells::ChipCountRole).toInt(), 1);
        // With a single chip there is nothing left over, so the more-text is empty.
        QCOMPARE(cellRole(cells, done, Cells::MoreTextRole).toString(), QString());
        QCOMPARE(cellRole(cells, done, Cells::Chip0DoneRole).toBool(), true);
        QCOMPARE(cellRole(cells, done, Cells::Chip0ColorRole).toString(), "#ff2196f3");
        QCOMPARE(cellRole(cells, done.addDays(1), Cells::Chip0DoneRole).toBool(), false);
        // 28 February is in the March grid but before the daily to-do starts, so it has no chips
        // and is marked outside the month.
        QCOMPARE(cellRole(cells, QDate(2025, 2, 28), Cells::ChipCountRole).toInt(), 0);
        QCOMPARE(cellRole(cells, QDate(2025, 2, 28), Cells::InMonthRole).toBool(), false);
        QCOMPARE(cellRole(cells, QDate(2025, 3, 1), Cells::InMonthRole).toBool(), true);
        // The grid keeps a fixed number of rows, so filling it causes no reset, insert or remove.
        QCOMPARE(watched.spies.structural(), 0);
    }

    void pagingTheMonthChangesCellsInPlace()
    {
        CalendarMonthCells cells;
        const QList<Todo> todos = busyFriday();
        showMonth(cells, QDate(2025, 3, 1), todos);
        // Watched only after the first `show`, so the counts start from a filled grid.
        Watched watched(&cells);

        showMonth(cells, QDate(2025, 3, 1), todos);
        // Showing the same month again must not emit `dataChanged`.
        QCOMPARE(watched.spies.changed.size(), 0); // nothing changed, nothing announced

        showMonth(cells, QDate(2025, 4, 1), todos);
        QCOMPARE(watched.spies.structural(), 0);
        QVERIFY(watched.spies.changed.size() > 0);
        // The April 2025 grid starts on Monday 31 March, because 1 April is a Tuesday. The rows
        // are relabelled rather than replaced.
        QCOMPARE(cells.dateAt(0), QDate(2025, 3, 31));
        // 1 April has only the daily to-do, which is now the first chip.
        QCOMPARE(cellRole(cells, QDate(2025, 4, 1), CalendarMonthCells::Chip0TitleRole).toString(),
            "打卡");
    }

    void weekColumnsFollowTheirTodosById()
    {
        CalendarWeekColumns columns;
        QList<Todo> todos = busyFriday();
        showWeek(columns, QDate(2025, 3, 3), todos);
        // With the week starting on Monday 3 March, column 4 is Friday and column 2 is Wednesday.
        // The references are used after later `show` calls, so the columns must keep the same chip
        // models.
        CalendarDayChips &friday = *columns.chipsAt(4);
        CalendarDayChips &wednesday = *columns.chipsAt(2);
        QCOMPARE(chipIds(friday), (QStringList { "t1", "t2", "t3", "t4", "t5", "daily" }));
        // Wednesday holds only the daily to-do, done that day and showing its 07:30 reminder. The
        // one-offs on Friday have no reminder, so their text is empty.
        QCOMPARE(wednesday.data(wednesday.index(0), CalendarDayChips::DoneRole).toBool(), true);
        QCOMPARE(wednesday.data(wednesday.index(0), CalendarDayChips::ReminderTextRole).toString(),
            "07:30");
        QCOMPARE(
            friday.data(friday.index(0), CalendarDayChips::ReminderTextRole).toString(), QString());

        Watched watchedFriday(&friday);
        Watched watchedColumns(&columns);
        // Next week's Friday keeps the daily to-do's row and loses the five one-offs.
        showWeek(columns, QDate(2025, 3, 10), todos);
        // Friday 14 March keeps only the daily to-do. The five adjacent one-offs leave as a single
        // `rowsRemoved`, not a reset.
        QCOMPARE(chipIds(friday), QStringList { "daily" });
        QCOMPARE(watchedFriday.spies.reset.size(), 0);
        QCOMPARE(watchedFriday.spies.inserted.size(), 0);
        QCOMPARE(watchedFriday.spies.removed.size(), 1); // the five as one run
        // The seven columns stay where they are; only their dates and chips change.
        QCOMPARE(watchedColumns.spies.structural(), 0);
        // Column 4 now shows 14 March, which is no longer today.
        QCOMPARE(
            columns.data(columns.index(4), CalendarWeekColumns::DayNumberRole).toString(), "14");
        QCOMPARE(columns.data(columns.index(4), CalendarWeekColumns::TodayRole).toBool(), false);

        // A to-do added in the middle of the list becomes one inserted row in its place.
        watchedFriday.spies.clear();
        // The new to-do goes to the front of the list. Chips follow list order, so it lands before
        // "daily" as one inserted row.
        todos.insert(0, makeTodo(QStringLiteral("new"), QStringLiteral("新"), QDate(2025, 3, 14)));
        showWeek(columns, QDate(2025, 3, 10), todos);
        QCOMPARE(chipIds(friday), (QStringList { "new", "daily" }));
        QCOMPARE(watchedFriday.spies.inserted.size(), 1);
        // The insert is the only structural signal, and the existing "daily" chip gets no data
        // change.
        QCOMPARE(watchedFriday.spies.structural(), 1);
        QCOMPARE(watchedFriday.spies.changed.size(), 0);

        // Ticking the daily to-do off restyles its chip in place.
        todos.last() = todos.last().toggleCompletionForDate(
            LocalDateTime(QDate(2025, 3, 14)), LocalDateTime(2025, 3, 14, 8, 0));
        // The spies were not cleared, so `structural` stays 1 from the insert. Ticking off the
        // daily to-do adds exactly one data change.
        showWeek(columns, QDate(2025, 3, 10), todos);
        QCOMPARE(watchedFriday.spies.structural(), 1);
        QCOMPARE(watchedFriday.spies.changed.size(), 1);
        // Row 1 is the daily to-do, after "new".
        QCOMPARE(friday.data(friday.index(1), CalendarDayChips::DoneRole).toBool(), true);
    }

    // A to-do that changes places in the list moves its chip; the other chips stay put.
    void reorderedTodosMoveTheirChips()
    {
        CalendarWeekColumns columns;
        QList<Todo> todos = busyFriday();
        showWeek(columns, QDate(2025, 3, 3), todos);
        CalendarDayChips &friday = *columns.chipsAt(4);
        // Persistent indexes follow their rows through moves, which shows whether a chip travelled
        // or was rebuilt.
        const QPersistentModelIndex first = friday.index(0);
        const QPersistentModelIndex last = friday.index(5);
        Watched watched(&friday);

        // Moves t1 from the front to position 3 of the to-do list.
        todos.move(0, 3);
        showWeek(columns, QDate(2025, 3, 3), todos);
        QCOMPARE(chipIds(friday), (QStringList { "t2", "t3", "t4", "t1", "t5", "daily" }));
        // The reorder produces one signal of a single kind and nothing else.
        QCOMPARE(watched.spies.counts(), (QList<qsizetype> { 0, 0, 1, 0, 0 }));
        // The index taken on t1 now points at row 3, and the one on "daily" stays at row 5.
        QCOMPARE(first.row(), 3);
        QCOMPARE(last.row(), 5);
    }

    void weekendColumnsAreSaturdayAndSunday()
    {
        CalendarWeekColumns columns;
        // Monday 3 March starts the week, so rows 5 and 6 are Saturday and Sunday. No to-dos are
        // needed to mark them.
        showWeek(columns, QDate(2025, 3, 3), {});
        for (int row = 0; row < calendar::kDaysInWeek; ++row)
            QCOMPARE(columns.data(columns.index(row), CalendarWeekColumns::WeekendRole).toBool(),
                row >= 5);
    }
};

QTEST_GUILESS_MAIN(CalendarModelsTest)

#include "tst_calendar_models.moc"
