#include "test_store.h"

#include "models/todo_files.h"
#include "models/todo_removal.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Between = std::function<void(TodoProvider &)>;
// Registering Between as a metatype lets a QTest column hold the function run between deletion and
// undo.
Q_DECLARE_METATYPE(Between)

class TodoUndoTest : public QObject
{
    Q_OBJECT

private:
    // Members are built in declaration order, so the documents folder and the clock, fixed at
    // 18:45 on 2025-03-07, exist before the provider that takes both.
    struct Store
    {
        TempDocuments documents;
        FakeClock clock { LocalDateTime(2025, 3, 7, 18, 45) };
        TodoProvider store { clock, documents.folder() };
    };

    // a, b, c, d, with b ticked off on two days and focused on.
    static void fill(Store &s)
    {
        for (const char *id : { "a", "b", "c", "d" })
            s.store.addTodo(makeTodo(QString::fromLatin1(id), QString::fromLatin1(id),
                QDate(2025, 3, 7), RepeatRule::daily));
        s.store.toggleTodoStatus(QStringLiteral("b"), LocalDateTime(2025, 3, 6));
        s.store.toggleTodoStatus(QStringLiteral("b"), LocalDateTime(2025, 3, 7));
        s.store.addFocusedTime(QStringLiteral("b"), 1500);
    }

private Q_SLOTS:
    void undoPutsTheToDoBackAtItsPlace_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<Between>("between");
        QTest::addColumn<QStringList>("expected");

        const Between nothing = [](TodoProvider &) {};
        QTest::newRow("nothing else changed")
            << "b" << nothing << QStringList { "a", "b", "c", "d" };
        QTest::newRow("the first one") << "a" << nothing << QStringList { "a", "b", "c", "d" };
        QTest::newRow("the last one") << "d" << nothing << QStringList { "a", "b", "c", "d" };
        QTest::newRow("one added since")
            << "b" << Between([](TodoProvider &s) { s.addTodo(makeTodo(QStringLiteral("e"))); })
            << QStringList { "a", "b", "c", "d", "e" };
        // A neighbour deleted in between stays gone; b still lands before c.
        QTest::newRow("the one before it deleted since")
            << "b" << Between([](TodoProvider &s) { s.deleteTodo(QStringLiteral("a")); })
            << QStringList { "b", "c", "d" };
        // With both neighbours gone, c comes back after a, the one left before it.
        QTest::newRow("both neighbours deleted since") << "c" << Between([](TodoProvider &s) {
            s.deleteTodo(QStringLiteral("b"));
            s.deleteTodo(QStringLiteral("d"));
        }) << QStringList { "a", "c" };
        // A change to the neighbour does not shift where b comes back.
        QTest::newRow("the one before it changed since") << "b" << Between([](TodoProvider &s) {
            s.toggleTodoStatus(QStringLiteral("a"), LocalDateTime(2025, 3, 7));
        }) << QStringList { "a", "b", "c", "d" };
    }

    void undoPutsTheToDoBackAtItsPlace()
    {
        QFETCH(QString, deleted);
        QFETCH(Between, between);
        QFETCH(QStringList, expected);
        Store s;
        fill(s);
        const Todo before = *s.store.find(deleted);

        // The removal must be taken while the to-do and its neighbours are still in the list,
        // before deleteTodo.
        const TodoRemoval removal = todoRemoval(s.store.todos(), deleted);
        s.store.deleteTodo(deleted);
        between(s.store);
        // The spy is created after between runs, so only the restore is counted.
        QSignalSpy todosChanged(&s.store, &TodoProvider::todosChanged);
        s.store.restoreTodos(removal);

        QCOMPARE(idsOf(s.store.todos()), expected);
        QCOMPARE(todosChanged.count(), 1);
        // The same record: id, completion history and focused time.
        QVERIFY(*s.store.find(deleted) == before);
        s.store.waitForWrites();
        // The saved file, decoded, must hold the same order as the store in memory.
        QCOMPARE(idsOf(todo_files::decodeTodos(s.documents.read(QStringLiteral("todos.json")))),
            expected);
    }

    void undoAfterUndoChangesNothing()
    {
        Store s;
        fill(s);
        s.store.waitForWrites();
        const QByteArray stored = s.documents.read(QStringLiteral("todos.json"));
        const TodoRemoval removal = todoRemoval(s.store.todos(), QStringLiteral("c"));
        s.store.deleteTodo(QStringLiteral("c"));
        s.store.restoreTodos(removal);
        s.store.waitForWrites();
        // Byte for byte the file from before the deletion.
        QCOMPARE(s.documents.read(QStringLiteral("todos.json")), stored);

        QSignalSpy announced(&s.store, &TodoProvider::changed);
        s.store.restoreTodos(removal);
        // A removal of an id that does not exist restores nothing and stays silent.
        s.store.restoreTodos(todoRemoval(s.store.todos(), QStringLiteral("nobody")));
        QCOMPARE(announced.count(), 0);
        QCOMPARE(idsOf(s.store.todos()), (QStringList { "a", "b", "c", "d" }));
    }
};

QTEST_GUILESS_MAIN(TodoUndoTest)
#include "tst_todo_undo.moc"
