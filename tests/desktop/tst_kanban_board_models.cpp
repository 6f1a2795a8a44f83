/*
 * Drives a KanbanProvider loaded from a fixture board and checks what the column model, the
 * per-column task models and the archive model show, and which model signals each store change
 * emits. Board writes the fixture to a temporary documents folder, loads it and binds both list
 * models, with QAbstractItemModelTester watching them throughout. ModelSpies counts a model's
 * signals from the moment the spy is built. The expectations show that the first four counts are
 * insertions, removals, moves and data changes, so an update that touches more rows or roles than
 * it needs fails here.
 */
#include "model_spies.h"
#include "test_store.h"

#include "models/kanban_file.h"
#include "providers/kanban_provider.h"
#include "screens/kanban/kanban_archive_model.h"
#include "screens/kanban/kanban_card.h"
#include "screens/kanban/kanban_column_model.h"
#include "screens/kanban/kanban_task_model.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One fixed time for every task's creation and update, so no test depends on the real clock
// through these fields.
const LocalDateTime kCreated(2025, 3, 1, 8, 30);

// Each task's title is its id, so a card's title tells the test which task it shows; an archived
// task gets only the flag here, and the caller sets any archive details.
KanbanTask task(const QString &id, const QString &columnId, int order, bool archived = false)
{
    return { .id = id,
        .columnId = columnId,
        .title = id,
        .order = order,
        .createdAt = kCreated,
        .updatedAt = kCreated,
        .isArchived = archived };
}

// Columns shown as todo, doing, done; todo holds a, b, c and an archived z. The label
// "功能" is on a, c and z, "Bug" on c; b is due tomorrow (the clock stands at 2025-03-07).
KanbanBoard fixtureBoard()
{
    KanbanBoard board { .id = QStringLiteral("board"),
        .name = QStringLiteral("我的看板"),
        .columns = { { .id = "doing", .name = "进行中", .order = 1 },
            { .id = "todo", .name = "待办", .order = 0 },
            { .id = "done", .name = "已完成", .order = 2, .backgroundColor = 0xFF78909C } },
        .tasks = { task("a", "todo", 0), task("z", "todo", 1, true), task("b", "todo", 2),
            task("c", "todo", 3), task("x", "doing", 0) },
        .labels = { { .id = "feature", .name = "功能", .colorValue = 0xFF3B82F6 },
            { .id = "bug", .name = "Bug", .colorValue = 0xFFEF4444 } },
        .createdAt = kCreated };
    // These indices follow the tasks list above: 0 is a, 1 is z, 2 is b and 3 is c, so reordering
    // that list moves these details onto other tasks.
    board.tasks[0].labelIds = { "feature" };
    board.tasks[1].labelIds = { "feature" };
    board.tasks[1].archivedAt = LocalDateTime(2025, 3, 7, 8, 0);
    board.tasks[1].archivedFromColumnId = QStringLiteral("todo");
    board.tasks[2].dueDate = LocalDateTime(2025, 3, 8);
    board.tasks[3].labelIds = { "bug", "feature" };
    return board;
}

// Owns one store and the models bound to it; members are built in declaration order, which the
// store's initializer relies on because it takes the clock and the documents folder declared above
// it.
struct Board
{
    // The file must exist before loadBoard reads it, and the models get the store only after it is
    // loaded; componentComplete is called by hand, as a QML engine would once the properties are
    // set.
    Board()
    {
        documents.write(QStringLiteral("kanban.json"), kanban_file::encodeBoard(fixtureBoard()));
        store.loadBoard();
        columns.setStore(&store);
        columns.componentComplete();
        archive.setStore(&store);
        archive.componentComplete();
    }

    // Reads one role of one card in a column's task model; rows count only shown cards, so
    // archived tasks have no row.
    QVariant shown(const QString &columnId, int row, KanbanTaskModel::Role role) const
    {
        const KanbanTaskModel *model = tasks(columnId);
        return model->data(model->index(row), role);
    }

    KanbanCard card(const QString &columnId, int row) const
    {
        return shown(columnId, row, KanbanTaskModel::CardRole).value<KanbanCard>();
    }

    QString archived(int row, KanbanArchiveModel::Role role) const
    {
        return archive.data(archive.index(row), role).toString();
    }

    // Turns the label chips of a card or an archived card into their names, in the order the model
    // gives them.
    static QStringList chipNames(const QVariant &chips)
    {
        QStringList names;
        for (const QVariant &chip : chips.toList())
            names.append(chip.value<task_rows::LabelChip>().name);
        return names;
    }

    // The task model that the column model keeps for a column id, the one a view of that column
    // binds to.
    KanbanTaskModel *tasks(const QString &columnId) const { return columns.tasksOf(columnId); }

    // Card titles of a column in row order; because titles equal ids, this is the task order
    // shown.
    QStringList titles(const QString &columnId) const
    {
        QStringList shown;
        for (int row = 0; row < tasks(columnId)->rowCount(); ++row)
            shown.append(card(columnId, row).title);
        return shown;
    }

    QStringList columnNames() const
    {
        QStringList shown;
        for (int row = 0; row < columns.rowCount(); ++row)
            shown.append(columns.data(columns.index(row), KanbanColumnModel::NameRole).toString());
        return shown;
    }

    TempDocuments documents;
    FakeClock clock;
    KanbanProvider store { clock, documents.folder() };
    KanbanColumnModel columns;
    KanbanArchiveModel archive;
    // The testers are built before the constructor body runs, so they watch both models from the
    // first fill onward and fail the test on any broken model invariant.
    QAbstractItemModelTester archiveTester { &archive,
        QAbstractItemModelTester::FailureReportingMode::QtTest };
    QAbstractItemModelTester columnTester { &columns,
        QAbstractItemModelTester::FailureReportingMode::QtTest };
};

using Counts = QList<qsizetype>;

} // namespace

class TestKanbanBoardModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsColumnsByOrderWithTheirVisibleTasks()
    {
        Board board;
        QCOMPARE(board.columnNames(), QStringList({ "待办", "进行中", "已完成" }));
        QCOMPARE(board.titles("todo"), QStringList({ "a", "b", "c" }));
        const QModelIndex todo = board.columns.index(0);
        QCOMPARE(board.columns.data(todo, KanbanColumnModel::TaskCountRole).toInt(), 3);
        const QModelIndex done = board.columns.index(2);
        QVERIFY(board.columns.data(done, KanbanColumnModel::ColorIsDarkRole).toBool());
        QVERIFY(!board.columns.data(todo, KanbanColumnModel::HasColorRole).toBool());
    }

    // A card moved to another column is one removal there and one insertion here, although
    // the store replaced every task of both columns; only the two badges refresh.
    void moveAcrossColumnsIsOneRemoveAndOneInsert()
    {
        Board board;
        // These testers check that the removal and the insertion are well formed, alongside the
        // counts below.
        QAbstractItemModelTester todoTester(
            board.tasks("todo"), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester doingTester(
            board.tasks("doing"), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ModelSpies todo(board.tasks("todo"));
        ModelSpies doing(board.tasks("doing"));
        ModelSpies done(board.tasks("done"));
        ModelSpies columns(&board.columns);

        board.store.moveTask("b", "doing", 0);

        QCOMPARE(todo.counts(), Counts({ 0, 1, 0, 0, 0 }));
        QCOMPARE(doing.counts(), Counts({ 1, 0, 0, 0, 0 }));
        QCOMPARE(done.counts(), Counts({ 0, 0, 0, 0, 0 }));
        QCOMPARE(columns.counts(), Counts({ 0, 0, 0, 2, 0 }));
        QCOMPARE(board.titles("todo"), QStringList({ "a", "c" }));
        QCOMPARE(board.titles("doing"), QStringList({ "b", "x" }));
    }

    void moveWithinAColumnIsOneRowMove()
    {
        Board board;
        ModelSpies todo(board.tasks("todo"));
        ModelSpies columns(&board.columns);
        // a moves from order 0 to position 3, which leaves the shown cards b, c, a; the badge
        // count stays the same, so the column model stays silent.
        board.store.moveTask("a", "todo", 3);
        QCOMPARE(todo.counts(), Counts({ 0, 0, 1, 0, 0 }));
        QCOMPARE(columns.counts(), Counts({ 0, 0, 0, 0, 0 }));
        QCOMPARE(board.titles("todo"), QStringList({ "b", "c", "a" }));
    }

    void columnMoveIsOneRowMove()
    {
        Board board;
        ModelSpies columns(&board.columns);
        KanbanTaskModel *todoTasks = board.tasks("todo");
        board.store.moveColumn("todo", 2);
        QCOMPARE(columns.counts(), Counts({ 0, 0, 1, 0, 0 }));
        QCOMPARE(board.columnNames(), QStringList({ "进行中", "已完成", "待办" }));
        // The moved column keeps the same task model object, so a view bound to it is not rebuilt.
        QCOMPARE(board.tasks("todo"), todoTasks);
    }

    void reloadingAnUnchangedFileTouchesNothing()
    {
        Board board;
        ModelSpies columns(&board.columns);
        ModelSpies todo(board.tasks("todo"));
        // Loading the same file again yields the same board, and neither model emits anything.
        board.store.loadBoard();
        QCOMPARE(columns.counts(), Counts({ 0, 0, 0, 0, 0 }));
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 0, 0 }));
    }

    // What a row shows changes only that row.
    void shownChangesRefreshTheirRowOnly()
    {
        Board board;
        ModelSpies columns(&board.columns);
        ModelSpies todo(board.tasks("todo"));

        KanbanTask edited = board.store.getTasksForColumn("todo").at(1);
        edited.title = QStringLiteral("新标题");
        board.store.updateTask(edited);
        // Only row 1, the retitled card, reports a data change.
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(todo.changed.first().at(0).toModelIndex().row(), 1);

        // By order, doing is row 1 of the column model, so renaming and recolouring it changes
        // that row alone.
        board.store.updateColumn("doing", QStringLiteral("处理中"), 0xFF123456);
        QCOMPARE(columns.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(columns.changed.first().at(0).toModelIndex().row(), 1);
    }

    // The filter dims the cards that do not match, announcing only the dimmed role of the rows
    // whose dimming changed: the cards are neither rebuilt nor refreshed otherwise.
    void filterDimsWithoutRebuildingTheCards()
    {
        Board board;
        ModelSpies todo(board.tasks("todo"));
        ModelSpies doing(board.tasks("doing"));
        const auto dimmed = [&board](const QString &columnId) {
            QList<bool> shown;
            for (int row = 0; row < board.tasks(columnId)->rowCount(); ++row)
                shown.append(board.shown(columnId, row, KanbanTaskModel::DimmedRole).toBool());
            return shown;
        };

        board.columns.setFilter(QStringLiteral("ＢＵＧ"));
        QCOMPARE(dimmed("todo"), QList<bool>({ true, true, false }));
        QCOMPARE(dimmed("doing"), QList<bool>({ true }));
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 2, 0 }));
        QCOMPARE(doing.counts(), Counts({ 0, 0, 0, 1, 0 }));
        // Each change lists DimmedRole alone among its roles, so views redraw only the dimming.
        for (const QList<QVariant> &change : std::as_const(todo.changed))
            QCOMPARE(change.at(2).value<QList<int>>(), QList<int>({ KanbanTaskModel::DimmedRole }));

        // A longer query that dims the same cards announces nothing.
        board.columns.setFilter(QStringLiteral("bu"));
        // Counts add up from the moment the spies were made, so a count of 2 here means no new
        // change.
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 2, 0 }));

        // Cards that arrive while the filter holds, in a new column too, are dimmed at once.
        board.store.addColumn(QStringLiteral("稍后"));
        // The added column is read as the last entry of the store's columns.
        const QString later = board.store.columns().last().id;
        board.store.addTask(later, QStringLiteral("新任务"), QString(), TaskPriority::low, {},
            std::nullopt, std::nullopt);
        QCOMPARE(dimmed(later), QList<bool>({ true }));

        // Clearing the filter undims every card, in the old columns and in the new one.
        board.columns.setFilter(QString());
        QCOMPARE(dimmed("todo"), QList<bool>({ false, false, false }));
        QCOMPARE(dimmed(later), QList<bool>({ false }));
    }

    // Archiving removes the card and lowers the badge.
    void archiveRemovesTheRow()
    {
        Board board;
        ModelSpies todo(board.tasks("todo"));
        board.store.archiveTask("b");
        QCOMPARE(todo.counts(), Counts({ 0, 1, 0, 0, 0 }));
        QCOMPARE(board.columns.data(board.columns.index(0), KanbanColumnModel::TaskCountRole),
            QVariant(2));
    }

    // Renaming a label changes no task, yet every card and archived card carrying it shows
    // the new name, and no other row is touched.
    void labelUpdateRefreshesTheRowsCarryingIt()
    {
        Board board;
        // Row 2 is c, which carries both labels.
        QCOMPARE(Board::chipNames(board.card("todo", 2).labels), QStringList({ "Bug", "功能" }));
        ModelSpies todo(board.tasks("todo"));
        ModelSpies doing(board.tasks("doing"));
        ModelSpies archive(&board.archive);

        board.store.updateLabel("feature", QStringLiteral("特性"), 0xFF8B5CF6);

        // Rows 0 and 2 are a and c, which carry feature; b on row 1 does not, and the archived z
        // is the archive's one changed row.
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 2, 0 }));
        QCOMPARE(todo.changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(todo.changed.at(1).at(0).toModelIndex().row(), 2);
        QCOMPARE(doing.counts(), Counts({ 0, 0, 0, 0, 0 }));
        QCOMPARE(archive.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(Board::chipNames(board.card("todo", 2).labels), QStringList({ "Bug", "特性" }));
        QCOMPARE(Board::chipNames(
                     board.archive.data(board.archive.index(0), KanbanArchiveModel::LabelsRole)),
            QStringList({ "特性" }));
    }

    void deletedLabelLeavesTheChips()
    {
        Board board;
        board.store.deleteLabel("feature");
        QCOMPARE(Board::chipNames(board.card("todo", 2).labels), QStringList({ "Bug" }));
        QCOMPARE(Board::chipNames(
                     board.archive.data(board.archive.index(0), KanbanArchiveModel::LabelsRole)),
            QStringList());
    }

    void columnRenameRefreshesTheArchivedCard()
    {
        Board board;
        // The archived z names the column it came from by that column's current name.
        QCOMPARE(
            board.archived(0, KanbanArchiveModel::ColumnTextRole), QStringLiteral("原分组: 待办"));
        ModelSpies archive(&board.archive);
        board.store.updateColumn("todo", QStringLiteral("待处理"), std::nullopt);
        QCOMPARE(archive.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(board.archived(0, KanbanArchiveModel::ColumnTextRole),
            QStringLiteral("原分组: 待处理"));
        // x is in doing, so deleting it leaves the archive count at 1: an unrelated change does
        // not refresh the archived card.
        board.store.deleteTask("x");
        QCOMPARE(archive.counts(), Counts({ 0, 0, 0, 1, 0 }));
    }

    // At midnight "明天" becomes "今天" and "今天 08:00" becomes "昨天 08:00", with nothing
    // else touched.
    void dayTickMovesTheDueAndArchiveTexts()
    {
        Board board;
        // b is due 2025-03-08, one day after the clock, and z was archived on 2025-03-07 at 08:00.
        QCOMPARE(board.card("todo", 1).dueText, QStringLiteral("明天"));
        QCOMPARE(board.archived(0, KanbanArchiveModel::ArchivedTextRole),
            QStringLiteral("归档于: 今天 08:00"));
        ModelSpies todo(board.tasks("todo"));
        ModelSpies archive(&board.archive);
        QSignalSpy day(&board.store, &KanbanProvider::dayChanged);

        // While the day stays the same, no dayChanged signal is emitted.
        board.store.checkDayChange();
        QCOMPARE(day.size(), 0);
        // Thirty seconds past midnight on b's due date is the next day.
        board.clock.set(LocalDateTime(2025, 3, 8, 0, 0, 30));
        board.store.checkDayChange();

        QCOMPARE(day.size(), 1);
        QCOMPARE(todo.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(archive.counts(), Counts({ 0, 0, 0, 1, 0 }));
        QCOMPARE(board.card("todo", 1).dueText, QStringLiteral("今天"));
        QCOMPARE(board.archived(0, KanbanArchiveModel::ArchivedTextRole),
            QStringLiteral("归档于: 昨天 08:00"));
    }

    void deletedColumnTakesItsTaskModel()
    {
        Board board;
        ModelSpies columns(&board.columns);
        // QPointer clears itself when the model is destroyed, so the check needs no access to
        // freed memory.
        QPointer<KanbanTaskModel> todoTasks = board.tasks("todo");
        board.store.deleteColumn("todo");
        QCOMPARE(columns.counts(), Counts({ 0, 1, 0, 0, 0 }));
        // Processes pending deferred deletes, so the check also holds for a model released through
        // deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(todoTasks.isNull());
    }
};

// A QCoreApplication is enough, because the models are tested without any GUI.
QTEST_GUILESS_MAIN(TestKanbanBoardModels)

#include "tst_kanban_board_models.moc"
