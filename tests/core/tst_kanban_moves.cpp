#include "models/kanban_moves.h"

#include <QTest>

namespace {

const LocalDateTime kBefore(2025, 3, 1, 8, 0);
const LocalDateTime kNow(2025, 3, 7, 9, 0);

// Tasks written as "column id order"; an id ending in "*" is archived.
QList<KanbanTask> tasksFrom(const QStringList &lines)
{
    QList<KanbanTask> tasks;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        QString id = parts.at(1);
        const bool isArchived = id.endsWith(QLatin1Char('*'));
        if (isArchived)
            id.chop(1);
        tasks.append({ .id = id,
            .columnId = parts.at(0),
            .order = parts.at(2).toInt(),
            .createdAt = kBefore,
            .updatedAt = kBefore,
            .isArchived = isArchived });
    }
    return tasks;
}

QStringList linesOf(const QList<KanbanTask> &tasks)
{
    QStringList lines;
    for (const KanbanTask &task : tasks) {
        lines.append(task.columnId + QLatin1Char(' ') + task.id
            + (task.isArchived ? QStringLiteral("*") : QString()) + QLatin1Char(' ')
            + QString::number(task.order));
    }
    return lines;
}

qsizetype indexOf(const QList<KanbanTask> &tasks, const QString &id)
{
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (tasks.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

class TestKanbanMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns P, Q, R, S start with orders 0, 1, 2, 3.
    void moveColumn_data()
    {
        QTest::addColumn<int>("moved"); // position of P, Q, R or S
        QTest::addColumn<int>("newOrder");
        QTest::addColumn<QList<int>>("orders"); // of P, Q, R, S afterwards

        QTest::newRow("P right to 2") << 0 << 2 << QList<int> { 2, 0, 1, 3 };
        QTest::newRow("S left to 1") << 3 << 1 << QList<int> { 0, 2, 3, 1 };
        QTest::newRow("P past the end") << 0 << 4 << QList<int> { 4, 0, 1, 2 };
        QTest::newRow("P swaps with Q") << 0 << 1 << QList<int> { 1, 0, 2, 3 };
    }

    void moveColumn()
    {
        QFETCH(int, moved);
        QFETCH(int, newOrder);
        QFETCH(QList<int>, orders);

        QList<KanbanColumn> columns;
        for (const char *id : { "P", "Q", "R", "S" })
            columns.append({ .id = QString::fromLatin1(id), .order = int(columns.size()) });
        QVERIFY(kanban_moves::moveColumn(columns, moved, newOrder));

        QList<int> actual;
        for (const KanbanColumn &column : columns)
            actual.append(column.order);
        QCOMPARE(actual, orders);
        QCOMPARE(columns.at(0).id, QStringLiteral("P")); // stored places stay
    }

    void moveColumnToItsOwnOrderChangesNothing()
    {
        QList<KanbanColumn> columns { { .id = QStringLiteral("P"), .order = 0 },
            { .id = QStringLiteral("Q"), .order = 1 } };
        const QList<KanbanColumn> before = columns;
        QVERIFY(!kanban_moves::moveColumn(columns, 1, 1));
        QCOMPARE(columns, before);
    }

    void moveTask_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<QStringList>("after");

        const QStringList abcd { "X A 0", "X B 1", "X C 2", "X D 3" };
        QTest::newRow("A down between B and C")
            << abcd << "A"
            << "X" << 2 << QStringList { "X A 2", "X B 0", "X C 1", "X D 3" };
        QTest::newRow("D up between A and B")
            << abcd << "D"
            << "X" << 1 << QStringList { "X A 0", "X B 2", "X C 3", "X D 1" };
        QTest::newRow("A just below itself swaps with B")
            << abcd << "A"
            << "X" << 1 << QStringList { "X A 1", "X B 0", "X C 2", "X D 3" };
        QTest::newRow("A onto its own gap") << abcd << "A"
                                            << "X" << 0 << abcd;
        QTest::newRow("A into Y between C and D")
            << QStringList { "X A 0", "X B 1", "Y C 0", "Y D 1" } << "A"
            << "Y" << 1 << QStringList { "Y A 1", "X B 0", "Y C 0", "Y D 2" };
        QTest::newRow("archived task in the target takes a number")
            << QStringList { "X A 0", "Y C* 0", "Y D 1" } << "A"
            << "Y" << 1 << QStringList { "Y A 1", "Y C* 0", "Y D 2" };
        QTest::newRow("source renumbered from 0, archived included")
            << QStringList { "X B 3", "X A 5", "X E* 7", "Y C 0", "X F 9" } << "A"
            << "Y" << 0 << QStringList { "X B 0", "Y A 0", "X E* 1", "Y C 1", "X F 2" };
    }

    void moveTask()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, moved);
        QFETCH(QString, target);
        QFETCH(int, newIndex);
        QFETCH(QStringList, after);

        QList<KanbanTask> tasks = tasksFrom(before);
        kanban_moves::moveTask(tasks, indexOf(tasks, moved), target, newIndex, kNow);
        QCOMPARE(linesOf(tasks), after);
    }

    // Every task the move renumbers is a new version, even where its number stays.
    void moveTaskRefreshesEveryTaskItRenumbers()
    {
        QList<KanbanTask> tasks = tasksFrom({ "X A 0", "X B 1", "Y C 0", "Z D 0", "Z E* 0" });
        kanban_moves::moveTask(tasks, 0, QStringLiteral("Y"), 1, kNow);
        QList<LocalDateTime> updated;
        for (const KanbanTask &task : tasks)
            updated.append(task.updatedAt);
        QCOMPARE(updated, (QList<LocalDateTime> { kNow, kNow, kNow, kBefore, kBefore }));
    }
};

QTEST_GUILESS_MAIN(TestKanbanMoves)
#include "tst_kanban_moves.moc"
