/*
 * Checks that restoring a KanbanRemoval puts back what a delete took, on a fresh TestBoard each
 * time. A Deletion first asks kanban_removal what the operation will remove, then runs the
 * provider's own delete and returns that note for restore. Between runs other edits before the
 * restore. The tests compare the whole board and the written file, count changed signals, and read
 * back ids with their order values to see where rows return after the board has moved on.
 */
#include "test_board.h"

#include "models/kanban_file.h"
#include "models/kanban_removal.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// Takes note of what a removing operation will take, then runs it.
using Deletion = std::function<KanbanRemoval(KanbanProvider &)>;
using Between = std::function<void(KanbanProvider &)>;
// Declared as metatypes so these functions can sit in data-table columns.
Q_DECLARE_METATYPE(Deletion)
Q_DECLARE_METATYPE(Between)

namespace {

struct Store : TestBoard
{
    Store() { clock.advanceSecs(3600); }

    const KanbanBoard &board() const { return *store.board(); }
};

// Notes what `taken` finds for `id`, then removes it with the store's own operation.
Deletion deletion(KanbanRemoval (*taken)(const KanbanBoard &, const QString &),
    void (KanbanProvider::*remove)(const QString &), const char *id)
{
    return [taken, remove, id = QString::fromLatin1(id)](KanbanProvider &s) {
        // The note must be taken before the delete runs, while the items it records are still on
        // the board.
        KanbanRemoval removal = taken(*s.board(), id);
        (s.*remove)(id);
        return removal;
    };
}

Deletion deleteTask(const char *id)
{
    return deletion(kanban_removal::ofTask, &KanbanProvider::deleteTask, id);
}

Deletion deleteColumn(const char *id)
{
    return deletion(kanban_removal::ofColumn, &KanbanProvider::deleteColumn, id);
}

Deletion deleteLabel(const char *id)
{
    return deletion(kanban_removal::ofLabel, &KanbanProvider::deleteLabel, id);
}

Deletion deleteArchivedTask(const char *id)
{
    return deletion(kanban_removal::ofArchivedTask, &KanbanProvider::deleteArchivedTask, id);
}

KanbanRemoval clearArchive(KanbanProvider &s)
{
    KanbanRemoval removal = kanban_removal::ofArchive(*s.board());
    s.clearAllArchivedTasks();
    return removal;
}

// "id order" of the open tasks of a column, top to bottom.
QStringList shownIn(const KanbanProvider &s, const QString &columnId)
{
    QStringList shown;
    for (const KanbanTask &task : s.getTasksForColumn(columnId))
        shown.append(task.id + QLatin1Char(' ') + QString::number(task.order));
    return shown;
}

const KanbanTask &taskById(const KanbanBoard &board, const QString &id)
{
    for (const KanbanTask &task : board.tasks) {
        if (task.id == id)
            return task;
    }
    // qFatal ends the test run, so a missing id never returns a reference.
    qFatal("no task %s", qPrintable(id));
}

} // namespace

class KanbanUndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoRestoresTheBoardAsItWas_data()
    {
        QTest::addColumn<Deletion>("deletion");
        QTest::newRow("a task") << deleteTask("todo-2");
        QTest::newRow("an archived task through the task's own delete")
            << deleteTask("todo-archived");
        QTest::newRow("a column with its open and archived tasks") << deleteColumn("todo");
        QTest::newRow("a label named twice by one task and by an archived one")
            << deleteLabel("feature");
        QTest::newRow("an archived task") << deleteArchivedTask("orphan-archived");
        QTest::newRow("the whole archive") << Deletion(clearArchive);
    }

    void undoRestoresTheBoardAsItWas()
    {
        QFETCH(Deletion, deletion);
        Store s;
        const KanbanBoard before = s.board();
        const KanbanRemoval removal = deletion(s.store);
        // The deletion must have changed the board, or the equality after restore would prove
        // nothing.
        QVERIFY(!(s.board() == before));

        QSignalSpy changed(&s.store, &KanbanProvider::changed);
        s.store.restore(removal);
        // Restore emits changed exactly once, however many tasks, columns or labels it brings
        // back.
        QCOMPARE(changed.count(), 1);
        // Same ids, places in the lists, orders, label references and update times.
        QVERIFY(s.board() == before);
        // Writes are awaited so that the decoded file reflects the restored board.
        s.store.waitForWrites();
        QVERIFY(kanban_file::decodeBoard(s.documents.read(TestBoard::fileName())) == before);

        // A second undo finds everything in place.
        s.store.restore(removal);
        // The count stays at one: a restore that finds nothing missing emits no change.
        QCOMPARE(changed.count(), 1);
    }

    void undoAfterOtherChanges_data()
    {
        QTest::addColumn<Deletion>("deletion");
        QTest::addColumn<Between>("between");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("a task, then a new one on top of its column") << deleteTask(
            "todo-1") << Between([](KanbanProvider &s) {
            s.addTask(QStringLiteral("todo"), QStringLiteral("新"), QString(), TaskPriority::low,
                {}, std::nullopt, std::nullopt);
        }) << "todo" << QStringList { "todo-1 0", "new 1", "todo-2 3" };
        // With its column gone, the task comes back into doing as that column's only open task, at
        // order 0.
        QTest::newRow("a task, then its column")
            << deleteTask("todo-1")
            << Between([](KanbanProvider &s) { s.deleteColumn(QStringLiteral("todo")); }) << "doing"
            << QStringList { "todo-1 0" };
        QTest::newRow("a task, then a move within its column") << deleteTask(
            "todo-2") << Between([](KanbanProvider &s) {
            s.moveTask(QStringLiteral("done-1"), QStringLiteral("todo"), 1);
        }) << "todo" << QStringList { "todo-1 0", "todo-2 1", "done-1 2" };
    }

    void undoAfterOtherChanges()
    {
        QFETCH(Deletion, deletion);
        QFETCH(Between, between);
        QFETCH(QString, column);
        QFETCH(QStringList, shown);
        Store s;
        const KanbanRemoval removal = deletion(s.store);
        between(s.store);
        s.store.restore(removal);

        QStringList actual = shownIn(s.store, column);
        // The task added in between has an id of its own.
        for (QString &entry : actual) {
            // Only the added task's generated id makes an entry longer than 30 characters. It
            // becomes new followed by its space and order, so the list compares with fixed text.
            if (entry.size() > 30)
                entry = QStringLiteral("new") + entry.mid(entry.indexOf(QLatin1Char(' ')));
        }
        QCOMPARE(actual, shown);
    }

    void columnComesBackBeforeOneThatTookItsOrder()
    {
        Store s;
        const KanbanRemoval removal = deleteColumn("todo")(s.store);
        s.store.moveColumn(QStringLiteral("done"), 0);
        s.store.restore(removal);
        QStringList columns;
        for (const KanbanColumn &column : s.store.columns())
            columns.append(column.id + QLatin1Char(' ') + QString::number(column.order));
        QCOMPARE(columns, (QStringList { "todo 0", "done 1", "doing 6" }));
        QCOMPARE(
            shownIn(s.store, QStringLiteral("todo")), (QStringList { "todo-1 0", "todo-2 1" }));
    }

    void labelComesBackIntoATaskChangedSince()
    {
        Store s;
        const KanbanTask archivedBefore = taskById(s.board(), QStringLiteral("todo-archived"));
        const KanbanRemoval removal = deleteLabel("feature")(s.store);
        KanbanTask edited = taskById(s.board(), QStringLiteral("todo-1"));
        edited.title = QStringLiteral("改过");
        s.store.updateTask(edited);
        s.clock.advanceSecs(60);
        // The 60-second advance sets the restore's update time apart from the edit's.
        s.store.restore(removal);

        const KanbanTask &restored = taskById(s.board(), QStringLiteral("todo-1"));
        QCOMPARE(restored.title, QStringLiteral("改过"));
        // The label returns at the front of the task's ids, the edit is kept, and updatedAt is the
        // time of the restore.
        QCOMPARE(restored.labelIds, (QStringList { "feature", "bug" }));
        QCOMPARE(restored.updatedAt, s.clock.now());
        // The task left alone gets its record back as it was.
        QVERIFY(taskById(s.board(), QStringLiteral("todo-archived")) == archivedBefore);
        // The label also takes back its first place in the board's label list.
        QCOMPARE(s.board().labels.first().id, QStringLiteral("feature"));
    }

    void archivedTaskComesBackAfterTheArchiveWasCleared()
    {
        Store s;
        const KanbanRemoval removal = deleteArchivedTask("todo-archived")(s.store);
        clearArchive(s.store);
        // Restore brings back only the task it noted, even though the archive was cleared in
        // between.
        s.store.restore(removal);
        QStringList archived;
        for (const KanbanTask &task : s.store.archivedTasks())
            archived.append(task.id);
        QCOMPARE(archived, QStringList { "todo-archived" });
    }
};

QTEST_GUILESS_MAIN(KanbanUndoTest)
#include "tst_kanban_undo.moc"
