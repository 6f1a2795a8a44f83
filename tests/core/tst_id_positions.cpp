/*
 * Tests IdPositions, which is built from one list of to-dos and asked for positions in another
 * list; positionOf must give each id's index in that second list, or -1 when it is absent, even
 * when the lists differ.
 */
#include "test_store.h"

#include "providers/id_positions.h"

#include <QTest>

// Positions by id answer for the list they follow, and a list changed without them in step
// still gets the right to-do, only more slowly.
class IdPositionsTest : public QObject
{
    Q_OBJECT

private:
    // Only the ids matter, so each to-do is makeTodo's default for that id.
    static QList<Todo> todosWithIds(const QStringList &ids)
    {
        QList<Todo> todos;
        for (const QString &id : ids)
            todos.append(makeTodo(id));
        return todos;
    }

private Q_SLOTS:
    void findsEachIdInTheListItFollows_data()
    {
        QTest::addColumn<QStringList>("indexed");
        QTest::addColumn<QStringList>("list");
        const QStringList abc { "a", "b", "c" };
        QTest::newRow("in step") << abc << abc;
        QTest::newRow("one inserted in front") << abc << QStringList { "x", "a", "b", "c" };
        QTest::newRow("one taken from the middle") << abc << QStringList { "a", "c" };
        QTest::newRow("reordered") << abc << QStringList { "c", "a", "b" };
        QTest::newRow("an id twice, the first counts")
            << QStringList { "a", "b", "a" } << QStringList { "a", "b", "a" };
    }

    void findsEachIdInTheListItFollows()
    {
        QFETCH(QStringList, indexed);
        QFETCH(QStringList, list);
        const IdPositions positions(todosWithIds(indexed));
        const QList<Todo> todos = todosWithIds(list);
        // Every id from both lists, including ones only one holds; list.indexOf gives the first
        // index or -1, so "x" in the row with one inserted in front expects 0.
        for (const QString &id : indexed + list)
            QCOMPARE(positions.positionOf(id, todos), list.indexOf(id));
        QCOMPARE(positions.positionOf(QStringLiteral("missing"), todos), -1);
    }
};

QTEST_GUILESS_MAIN(IdPositionsTest)
#include "tst_id_positions.moc"
