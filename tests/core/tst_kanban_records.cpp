#include "models/kanban.h"

#include <QTest>

namespace {

const LocalDateTime kNow(2025, 3, 7, 9, 0);

KanbanTask task(const QString &id, const QString &columnId, int order)
{
    return { .id = id,
        .columnId = columnId,
        .title = id,
        .order = order,
        .createdAt = LocalDateTime(2025, 3, 1, 8, 0),
        .updatedAt = LocalDateTime(2025, 3, 1, 8, 0) };
}

KanbanTask archived(
    KanbanTask task, std::optional<LocalDateTime> archivedAt, LocalDateTime updatedAt)
{
    task.isArchived = true;
    task.archivedAt = archivedAt;
    task.updatedAt = updatedAt;
    return task;
}

QStringList idsOf(const QList<KanbanTask> &tasks)
{
    QStringList ids;
    for (const KanbanTask &t : tasks)
        ids.append(t.id);
    return ids;
}

} // namespace

class TestKanbanRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void taskCopyOnlyRefreshesUpdatedAt()
    {
        KanbanTask original = task(QStringLiteral("a"), QStringLiteral("c"), 3);
        original.dueDate = LocalDateTime(2025, 3, 20);
        original.backgroundColor = 0xFF3B82F6;

        const KanbanTask copy = copyWith(original, {}, kNow);
        QCOMPARE(copy.updatedAt, kNow);
        KanbanTask expected = original;
        expected.updatedAt = kNow;
        QVERIFY(copy == expected);

        const LocalDateTime given(2025, 1, 1);
        QCOMPARE(copyWith(original, { .updatedAt = given }, kNow).updatedAt, given);
    }

    void taskClearFlagsWinOverGivenValues()
    {
        KanbanTask original
            = archived(task(QStringLiteral("a"), QStringLiteral("c"), 0), kNow, kNow);
        original.archivedFromColumnId = QStringLiteral("c");
        original.dueDate = LocalDateTime(2025, 3, 20);

        const KanbanTask restored = copyWith(original,
            { .dueDate = LocalDateTime(2025, 4, 1),
                .clearDueDate = true,
                .isArchived = true,
                .archivedAt = kNow,
                .archivedFromColumnId = QStringLiteral("x"),
                .clearArchive = true },
            kNow);
        QCOMPARE(restored.dueDate, std::nullopt);
        QVERIFY(!restored.isArchived);
        QCOMPARE(restored.archivedAt, std::nullopt);
        QCOMPARE(restored.archivedFromColumnId, std::nullopt);
    }

    void copiesCannotRemoveAColour()
    {
        const KanbanColumn column { .id = QStringLiteral("c"), .backgroundColor = 0xFF3B82F6 };
        QCOMPARE(copyWith(column, { .name = QStringLiteral("n") }).backgroundColor,
            ColorValue(0xFF3B82F6));

        KanbanBoard board { .id = QStringLiteral("b"), .backgroundColor = 0xFF000000 };
        board.tasks.append(task(QStringLiteral("a"), QStringLiteral("c"), 0));
        const KanbanBoard copy = copyWith(board, std::nullopt);
        QCOMPARE(copy.backgroundColor, ColorValue(0xFF000000));
        QVERIFY(copy.tasks.isSharedWith(board.tasks));
        QCOMPARE(copyWith(board, 0xFF112233).backgroundColor, ColorValue(0xFF112233));
    }

    void archivedTasksNewestFirst()
    {
        const QString c = QStringLiteral("c");
        KanbanBoard board;
        board.tasks = {
            archived(task(QStringLiteral("old"), c, 0), LocalDateTime(2025, 3, 1), kNow),
            task(QStringLiteral("open"), c, 1),
            // No archive time: placed by its last update.
            archived(
                task(QStringLiteral("untimed"), c, 2), std::nullopt, LocalDateTime(2025, 3, 3)),
            archived(task(QStringLiteral("new"), c, 3), LocalDateTime(2025, 3, 5), kNow),
        };
        QCOMPARE(idsOf(board.archivedTasks()), QStringList({ "new", "untimed", "old" }));
    }

    void tasksForColumnShowOnlyOpenTasksByOrder()
    {
        const QString c = QStringLiteral("c");
        KanbanBoard board;
        board.tasks = {
            task(QStringLiteral("second"), c, 5),
            archived(task(QStringLiteral("archived"), c, 0), kNow, kNow),
            task(QStringLiteral("elsewhere"), QStringLiteral("d"), 0),
            task(QStringLiteral("first"), c, 1),
        };
        QCOMPARE(idsOf(board.getTasksForColumn(c)),
            QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
    }

    void labelByIdTakesTheFirstMatch()
    {
        KanbanBoard board;
        board.labels = { { .id = QStringLiteral("l"), .name = QStringLiteral("first") },
            { .id = QStringLiteral("l"), .name = QStringLiteral("second") } };
        QCOMPARE(board.getLabelById(QStringLiteral("l"))->name, QStringLiteral("first"));
        QCOMPARE(board.getLabelById(QStringLiteral("unknown")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestKanbanRecords)
#include "tst_kanban_records.moc"
