/*
 * Checks KanbanBoardUndo against a store loaded from the shared test board. Each deletion or
 * archive made through it changes the store, emits offered once, and keeps a message and one step
 * of undo. Undo puts the board back field for field and, once writes are flushed, into the saved
 * file as well. Only the latest action can be undone, an action that changed nothing offers no
 * undo, and forget drops what was kept.
 */
#include "test_board.h"

#include "models/kanban_file.h"
#include "screens/kanban/kanban_board_undo.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Delete = std::function<void(KanbanBoardUndo &)>;
// Registered as a metatype so test rows can carry the action to perform as a data column.
Q_DECLARE_METATYPE(Delete)

namespace {

// Adds the undo object to the test board and binds it to the board's store on construction.
struct Board : TestBoard
{
    Board() { deletion.setStore(&store); }

    KanbanBoardUndo deletion;
};

// Finds a task by id in the store's current board, or returns null; the pointer points into the
// store's board and is read at once, before the board changes again.
const KanbanTask *taskOf(const KanbanProvider &store, const QString &id)
{
    for (const KanbanTask &task : store.board()->tasks)
        if (task.id == id)
            return &task;
    return nullptr;
}

} // namespace

class KanbanBoardUndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs one kind of deletion with the message that the undo offer shows for it.
    void undoPutsBackWhatTheDeletionTook_data()
    {
        QTest::addColumn<Delete>("remove");
        QTest::addColumn<QString>("message");

        QTest::newRow("a task") << Delete([](KanbanBoardUndo &d) { d.deleteTask("todo-2"); })
                                << "已删除「todo-2」";
        QTest::newRow("an archived task")
            << Delete([](KanbanBoardUndo &d) { d.deleteArchivedTask("todo-archived"); })
            << "已删除「todo-archived」";
        QTest::newRow("a column with its tasks")
            << Delete([](KanbanBoardUndo &d) { d.deleteColumn("todo"); }) << "已删除分组「待办」";
        QTest::newRow("a label") << Delete([](KanbanBoardUndo &d) { d.deleteLabel("feature"); })
                                 << "已删除标签「功能」";
        QTest::newRow("the archive")
            << Delete([](KanbanBoardUndo &d) { d.clearArchive(); }) << "已清空归档";
    }

    void undoPutsBackWhatTheDeletionTook()
    {
        QFETCH(Delete, remove);
        QFETCH(QString, message);
        Board b;
        // A full copy of the board before the deletion, compared by value after the undo.
        const KanbanBoard before = *b.store.board();
        QSignalSpy offered(&b.deletion, &KanbanBoardUndo::offered);

        remove(b.deletion);
        QCOMPARE(offered.count(), 1);
        QVERIFY(!(*b.store.board() == before));
        QVERIFY(b.deletion.canUndo());
        QCOMPARE(b.deletion.message(), message);

        b.deletion.undo();
        QVERIFY(!b.deletion.canUndo());
        QVERIFY(*b.store.board() == before);
        // Pending writes are awaited before the saved file is decoded, so the undo has to reach
        // the file and not only memory.
        b.store.waitForWrites();
        QVERIFY(kanban_file::decodeBoard(b.documents.read(TestBoard::fileName())) == before);
    }

    // An archive is undone by taking the task out of the archive, back into its column.
    void undoTakesAnArchivedTaskBack()
    {
        Board b;
        QSignalSpy offered(&b.deletion, &KanbanBoardUndo::offered);
        b.deletion.archiveTask(QStringLiteral("todo-1"));
        QCOMPARE(offered.count(), 1);
        QCOMPARE(b.deletion.message(), QStringLiteral("已归档 \"todo-1\""));
        // Unlike a deletion, archiving keeps the task on the board with its flag set.
        QVERIFY(taskOf(b.store, QStringLiteral("todo-1"))->isArchived);

        b.deletion.undo();
        QVERIFY(!b.deletion.canUndo());
        const KanbanTask *task = taskOf(b.store, QStringLiteral("todo-1"));
        QVERIFY(!task->isArchived);
        QCOMPARE(task->columnId, QStringLiteral("todo"));
    }

    // firstStays says whether the first action is still in effect after the undo; in the last row
    // the archive of an unknown id changes nothing, so the label deletion is the one that gets
    // undone.
    void onlyTheLatestActionComesBack_data()
    {
        QTest::addColumn<Delete>("first");
        QTest::addColumn<Delete>("latest");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("firstStays");

        const Delete deleteTask([](KanbanBoardUndo &d) { d.deleteTask("todo-1"); });
        const Delete archiveTask([](KanbanBoardUndo &d) { d.archiveTask("todo-1"); });
        const Delete deleteLabel([](KanbanBoardUndo &d) { d.deleteLabel("bug"); });
        const Delete archiveOther([](KanbanBoardUndo &d) { d.archiveTask("todo-2"); });
        QTest::newRow("a deletion after a deletion")
            << deleteTask << deleteLabel << "已删除标签「Bug」" << true;
        QTest::newRow("a deletion after an archive")
            << archiveTask << deleteLabel << "已删除标签「Bug」" << true;
        QTest::newRow("an archive after a deletion")
            << deleteLabel << archiveTask << "已归档 \"todo-1\"" << true;
        QTest::newRow("an archive after an archive")
            << archiveOther << archiveTask << "已归档 \"todo-1\"" << true;
        QTest::newRow("an archive of nothing keeps the latest")
            << deleteLabel << Delete([](KanbanBoardUndo &d) { d.archiveTask("nobody"); })
            << "已删除标签「Bug」" << false;
    }

    // Only the latest action comes back; what went before it stays as it went.
    void onlyTheLatestActionComesBack()
    {
        QFETCH(Delete, first);
        QFETCH(Delete, latest);
        QFETCH(QString, message);
        QFETCH(bool, firstStays);
        Board b;
        first(b.deletion);
        const KanbanBoard afterFirst = *b.store.board();
        latest(b.deletion);
        QCOMPARE(b.deletion.message(), message);

        b.deletion.undo();
        QVERIFY(!b.deletion.canUndo());
        // Task and label counts and archive flags must match the board after the first action,
        // since only the latest action was reverted.
        if (firstStays) {
            QCOMPARE(b.store.board()->tasks.size(), afterFirst.tasks.size());
            QCOMPARE(b.store.board()->labels.size(), afterFirst.labels.size());
            for (const KanbanTask &task : afterFirst.tasks)
                QCOMPARE(taskOf(b.store, task.id)->isArchived, task.isArchived);
        } else {
            // The no-op archive left the earlier deletion undoable, so the undo brought the bug
            // label back.
            QVERIFY(b.store.getLabelById(QStringLiteral("bug")));
        }
    }

    void nothingToUndo_data()
    {
        QTest::addColumn<Delete>("remove");
        // Every row ends with nothing undoable: an absent id, a task in the wrong archived state,
        // or an action followed by forget.
        QTest::newRow("a task that is gone")
            << Delete([](KanbanBoardUndo &d) { d.deleteTask("nobody"); });
        QTest::newRow("an open task as an archived one")
            << Delete([](KanbanBoardUndo &d) { d.deleteArchivedTask("todo-1"); });
        QTest::newRow("an archived task archived again")
            << Delete([](KanbanBoardUndo &d) { d.archiveTask("todo-archived"); });
        QTest::newRow("an archive forgotten") << Delete([](KanbanBoardUndo &d) {
            d.archiveTask("todo-1");
            d.forget();
        });
        QTest::newRow("forgotten") << Delete([](KanbanBoardUndo &d) {
            d.deleteTask("todo-1");
            d.forget();
        });
    }

    // An action that changed nothing offers no undo, and an undo then changes nothing.
    void nothingToUndo()
    {
        QFETCH(Delete, remove);
        Board b;
        remove(b.deletion);
        const KanbanBoard after = *b.store.board();
        QVERIFY(!b.deletion.canUndo());
        QVERIFY(b.deletion.message().isEmpty());
        // An undo with nothing kept may not emit any store change signal.
        QSignalSpy changed(&b.store, &KanbanProvider::changed);
        b.deletion.undo();
        QCOMPARE(changed.count(), 0);
        QVERIFY(*b.store.board() == after);
    }
};

QTEST_GUILESS_MAIN(KanbanBoardUndoTest)
#include "tst_kanban_board_undo.moc"
