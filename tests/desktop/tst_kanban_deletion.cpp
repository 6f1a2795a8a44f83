/*
 * Checks KanbanDeletion against a store loaded from the kanban_store.json test data. Each deletion
 * made through it removes data from the store, emits deleted once, and keeps a message and one
 * step of undo. Undo puts the board back exactly, in memory and in the saved file. A newer
 * deletion replaces the one kept, and a deletion that removed nothing, or one followed by forget,
 * leaves nothing to undo.
 */
#include "test_store.h"

#include "models/kanban_file.h"
#include "providers/kanban_provider.h"
#include "screens/kanban/kanban_deletion.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Delete = std::function<void(KanbanDeletion &)>;
Q_DECLARE_METATYPE(Delete)

namespace {

// The store loads from this file in the documents folder and saves back to it, and the undo test
// decodes it again.
const QString kFile = QStringLiteral("kanban.json");

struct Board
{
    // The file is written before loadBoard so the store starts from the test data, and the
    // deletion object is bound only after loading.
    Board()
    {
        documents.write(kFile, testData(QStringLiteral("kanban_store.json")));
        store.loadBoard();
        deletion.setStore(&store);
    }

    // Declared before the store, which takes the clock and the folder when it is built.
    TempDocuments documents;
    FakeClock clock;
    KanbanProvider store { clock, documents.folder() };
    KanbanDeletion deletion;
};

} // namespace

class KanbanDeletionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoPutsBackWhatTheDeletionTook_data()
    {
        QTest::addColumn<Delete>("remove");
        QTest::addColumn<QString>("message");

        QTest::newRow("a task") << Delete([](KanbanDeletion &d) { d.deleteTask("todo-2"); })
                                << "已删除「todo-2」";
        QTest::newRow("an archived task")
            << Delete([](KanbanDeletion &d) { d.deleteArchivedTask("todo-archived"); })
            << "已删除「todo-archived」";
        QTest::newRow("a column with its tasks")
            << Delete([](KanbanDeletion &d) { d.deleteColumn("todo"); }) << "已删除分组「待办」";
        QTest::newRow("a label") << Delete([](KanbanDeletion &d) { d.deleteLabel("feature"); })
                                 << "已删除标签「功能」";
        QTest::newRow("the archive")
            << Delete([](KanbanDeletion &d) { d.clearArchive(); }) << "已清空归档";
    }

    void undoPutsBackWhatTheDeletionTook()
    {
        QFETCH(Delete, remove);
        QFETCH(QString, message);
        Board b;
        const KanbanBoard before = *b.store.board();
        QSignalSpy deleted(&b.deletion, &KanbanDeletion::deleted);

        remove(b.deletion);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!(*b.store.board() == before));
        QVERIFY(b.deletion.canUndo());
        QCOMPARE(b.deletion.message(), message);

        b.deletion.undo();
        QVERIFY(!b.deletion.canUndo());
        QVERIFY(*b.store.board() == before);
        // Writes are awaited so the decoded file shows the undone board, not an earlier save.
        b.store.waitForWrites();
        QVERIFY(kanban_file::decodeBoard(b.documents.read(kFile)) == before);
    }

    // Only the latest deletion comes back; what went before it stays gone.
    void aNewDeletionReplacesTheOld()
    {
        Board b;
        b.deletion.deleteTask(QStringLiteral("todo-1"));
        b.deletion.deleteLabel(QStringLiteral("bug"));
        QCOMPARE(b.deletion.message(), QStringLiteral("已删除标签「Bug」"));
        b.deletion.undo();
        QVERIFY(b.store.getLabelById(QStringLiteral("bug")));
        QCOMPARE(b.store.getTasksForColumn(QStringLiteral("todo")).size(), 1);
    }

    void nothingToUndo_data()
    {
        QTest::addColumn<Delete>("remove");
        QTest::newRow("a task that is gone")
            << Delete([](KanbanDeletion &d) { d.deleteTask("nobody"); });
        QTest::newRow("an open task as an archived one")
            << Delete([](KanbanDeletion &d) { d.deleteArchivedTask("todo-1"); });
        QTest::newRow("forgotten") << Delete([](KanbanDeletion &d) {
            d.deleteTask("todo-1");
            d.forget();
        });
    }

    // A deletion that took nothing offers no undo, and an undo then changes nothing.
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

QTEST_GUILESS_MAIN(KanbanDeletionTest)
#include "tst_kanban_deletion.moc"
