#include "screens/kanban/rules/board_actions.h"
#include "screens/kanban/rules/edge_scroll.h"
#include "screens/kanban/rules/kanban_texts.h"

#include <QTest>

namespace {

const LocalDateTime kNow(2025, 3, 7, 9, 0);

KanbanTask task(const QString &id, const QString &columnId, int order, bool archived = false)
{
    KanbanTask task { .id = id,
        .columnId = columnId,
        .title = id,
        .order = order,
        .createdAt = kNow,
        .updatedAt = kNow,
        .isArchived = archived };
    if (archived) {
        task.archivedAt = kNow;
        task.archivedFromColumnId = columnId;
    }
    return task;
}

KanbanBoard board()
{
    return { .id = QStringLiteral("board"),
        .columns = { { .id = QStringLiteral("todo"), .name = QStringLiteral("待办") },
            { .id = QStringLiteral("empty"), .name = QStringLiteral("空"), .order = 1 } },
        .tasks = { task("a", "todo", 0), task("b", "todo", 1, true), task("c", "todo", 2),
            task("x", "other", 0) },
        .createdAt = kNow };
}

} // namespace

class TestKanbanBoardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The question counts what deleteColumn removes, the archived task included; with nothing
    // to remove it is the short one.
    void deleteQuestion_data()
    {
        QTest::addColumn<QString>("columnId");
        QTest::addColumn<QString>("question");
        QTest::newRow("two visible and one archived")
            << "todo"
            << "确定要删除\"待办\"分组吗？该分组下的 3 个任务也将被删除。";
        QTest::newRow("nothing to remove") << "empty"
                                           << "确定要删除\"空\"分组吗？";
    }

    void deleteQuestion()
    {
        QFETCH(QString, columnId);
        QFETCH(QString, question);
        const KanbanBoard b = board();
        const QString name = columnId == QLatin1String("todo") ? "待办" : "空";
        QCOMPARE(kanban_texts::deleteColumnQuestion(
                     name, board_actions::tasksRemovedWithColumn(b, columnId)),
            question);
    }

    // Undo puts the task back where it was, not at the bottom; a task that is gone or was
    // already restored is left alone.
    void undoArchive()
    {
        KanbanBoard b = board();
        const auto restored = board_actions::undoArchive(b, QStringLiteral("b"));
        QVERIFY(restored);
        KanbanTask expected = task("b", "todo", 1);
        QCOMPARE(*restored, expected);

        QCOMPARE(board_actions::undoArchive(b, QStringLiteral("a")), std::nullopt);
        QCOMPARE(board_actions::undoArchive(b, QStringLiteral("gone")), std::nullopt);
    }

    void columnName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::newRow("blanks around are dropped")
            << "  评审 \t" << std::optional<QString>(QStringLiteral("评审"));
        QTest::newRow("ideographic spaces count as blanks") << "　　" << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }

    void columnName()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, name);
        QCOMPARE(board_actions::columnName(typed), name);
    }

    // A name is shown as typed, even when it looks like a placeholder.
    void deleteQuestionKeepsPlaceholdersInTheName()
    {
        QCOMPARE(kanban_texts::deleteColumnQuestion(QStringLiteral("%2 周"), 4),
            QStringLiteral("确定要删除\"%2 周\"分组吗？该分组下的 4 个任务也将被删除。"));
    }

    void archivedMessage()
    {
        QCOMPARE(kanban_texts::archivedMessage(QStringLiteral("写周报")),
            QStringLiteral("已归档 \"写周报\""));
    }

    void edgeScroll_data()
    {
        QTest::addColumn<double>("pointer");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("next");
        // A view 400 long whose position runs from 0 to 1000.
        QTest::newRow("middle stays") << 200.0 << 500.0 << 500.0;
        QTest::newRow("deep in the start zone goes back fast") << 0.0 << 500.0 << 480.0;
        QTest::newRow("at the zone's edge it creeps") << 47.0 << 500.0 << 498.0;
        QTest::newRow("past the end goes forward fast") << 420.0 << 500.0 << 520.0;
        QTest::newRow("never before the start") << 0.0 << 5.0 << 0.0;
        QTest::newRow("never past the end") << 400.0 << 995.0 << 1000.0;
    }

    void edgeScroll()
    {
        QFETCH(double, pointer);
        QFETCH(double, position);
        QFETCH(double, next);
        QCOMPARE(edge_scroll::nextPosition(pointer, 400, position, 0, 1000), next);
    }

    void edgeScrollLeavesAViewWithNothingToScroll()
    {
        QCOMPARE(edge_scroll::nextPosition(0, 400, 0, 0, 0), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestKanbanBoardActions)

#include "tst_kanban_board_actions.moc"
