#include "models/kanban_moves.h"
#include "screens/kanban/rules/kanban_drops.h"

#include <QTest>

namespace {

const LocalDateTime kNow(2025, 3, 7, 9, 0);

QList<KanbanColumn> columnsWithOrders(const QList<int> &orders)
{
    QList<KanbanColumn> columns;
    const QString names = QStringLiteral("PQRS");
    for (qsizetype i = 0; i < orders.size(); ++i)
        columns.append({ .id = names.mid(i, 1), .name = names.mid(i, 1), .order = orders.at(i) });
    return columns;
}

QStringList namesByOrder(QList<KanbanColumn> columns)
{
    std::stable_sort(columns.begin(), columns.end(),
        [](const KanbanColumn &a, const KanbanColumn &b) { return a.order < b.order; });
    QStringList names;
    for (const KanbanColumn &column : columns)
        names.append(column.name);
    return names;
}

// Tasks written as "column id order"; an id ending in "*" is archived.
KanbanBoard boardOf(const QStringList &lines)
{
    KanbanBoard board { .id = QStringLiteral("board"), .createdAt = kNow };
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (!board.columns.contains(KanbanColumn { .id = parts.at(0), .name = parts.at(0) }))
            board.columns.append({ .id = parts.at(0), .name = parts.at(0) });
        QString id = parts.at(1);
        const bool isArchived = id.endsWith(QLatin1Char('*'));
        if (isArchived)
            id.chop(1);
        board.tasks.append({ .id = id,
            .columnId = parts.at(0),
            .order = parts.at(2).toInt(),
            .createdAt = kNow,
            .updatedAt = kNow,
            .isArchived = isArchived });
    }
    // A column that the lines name with "-" as its task exists but holds nothing.
    board.tasks.removeIf([](const KanbanTask &task) { return task.id == QLatin1String("-"); });
    return board;
}

QStringList shownIn(const KanbanBoard &board, const QString &columnId)
{
    QStringList ids;
    for (const KanbanTask &task : board.getTasksForColumn(columnId))
        ids.append(task.id);
    return ids;
}

// What the user sees the drop do: the item is taken out and put in at the marked gap.
QStringList takeOutAndInsert(QStringList shown, const QString &item, int gap, bool sameList)
{
    const qsizetype from = shown.indexOf(item);
    if (sameList) {
        shown.removeAt(from);
        if (gap > from)
            --gap;
    }
    shown.insert(gap, item);
    return shown;
}

} // namespace

class TestKanbanDrops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnDrops_data()
    {
        QTest::addColumn<QList<int>>("orders");
        QTest::newRow("orders 0 to 3") << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("orders with holes") << QList<int> { 0, 2, 5, 6 };
        QTest::newRow("orders stored out of display order") << QList<int> { 5, 0, 6, 2 };
    }

    // Every column onto every gap lands where the gap shows it; the gaps beside it change
    // nothing, and then the store is not asked.
    void columnDrops()
    {
        QFETCH(QList<int>, orders);
        const QList<KanbanColumn> stored = columnsWithOrders(orders);
        const QStringList shown = namesByOrder(stored);
        QList<KanbanColumn> byOrder = stored;
        std::stable_sort(byOrder.begin(), byOrder.end(),
            [](const KanbanColumn &a, const KanbanColumn &b) { return a.order < b.order; });
        for (const QString &dragged : shown) {
            for (int gap = 0; gap <= shown.size(); ++gap) {
                const QString row = QStringLiteral("%1 onto gap %2").arg(dragged).arg(gap);
                const QStringList expected = takeOutAndInsert(shown, dragged, gap, true);
                const auto order = kanban_drops::columnOrderForGap(byOrder, dragged, gap);
                QCOMPARE(order.has_value(), expected != shown);
                QList<KanbanColumn> columns = stored;
                if (order) {
                    const qsizetype index = QStringLiteral("PQRS").indexOf(dragged);
                    QVERIFY(kanban_moves::moveColumn(columns, index, *order));
                }
                QVERIFY2(namesByOrder(columns) == expected, qPrintable(row));
            }
        }
    }

    // The first of four onto gap 2 goes after the second, where the gap is drawn.
    void firstOfFourOntoGapTwo()
    {
        const QList<KanbanColumn> columns = columnsWithOrders({ 0, 1, 2, 3 });
        const auto order = kanban_drops::columnOrderForGap(columns, QStringLiteral("P"), 2);
        QCOMPARE(order, std::optional<int>(1));
        QList<KanbanColumn> moved = columns;
        QVERIFY(kanban_moves::moveColumn(moved, 0, *order));
        QCOMPARE(namesByOrder(moved), QStringList({ "Q", "P", "R", "S" }));
    }

    void taskDrops_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::newRow("orders 0 to 3")
            << QStringList { "A a 0", "A b 1", "A c 2", "A d 3", "B x 0", "B y 1" };
        QTest::newRow("orders with holes")
            << QStringList { "A a 0", "A b 2", "A c 5", "A d 6", "B x 3", "B y 9" };
        QTest::newRow("an archived task between")
            << QStringList { "A a 0", "A z* 1", "A b 2", "A c 3", "B x 0", "B w* 0", "B y 1" };
        QTest::newRow("archived tasks sharing orders")
            << QStringList { "A z* 0", "A a 0", "A b 1", "A q* 1", "B x 0", "B y 1", "B w* 5" };
        QTest::newRow("an empty column") << QStringList { "A a 0", "A b 1", "A c 2", "B - 0" };
    }

    // Every visible task onto every gap of every column lands where the gap shows it, and
    // its old column keeps the others in their order.
    void taskDrops()
    {
        QFETCH(QStringList, tasks);
        const KanbanBoard board = boardOf(tasks);
        for (const KanbanColumn &source : board.columns) {
            for (const QString &dragged : shownIn(board, source.id)) {
                for (const KanbanColumn &target : board.columns) {
                    const QStringList shown = shownIn(board, target.id);
                    for (int gap = 0; gap <= shown.size(); ++gap) {
                        const QString row
                            = QStringLiteral("%1 onto %2 gap %3").arg(dragged, target.id).arg(gap);
                        const bool sameList = source.id == target.id;
                        const QStringList expected
                            = takeOutAndInsert(shown, dragged, gap, sameList);
                        const auto index
                            = kanban_drops::taskIndexForGap(board, dragged, target.id, gap);
                        QVERIFY2(
                            index.has_value() == (expected != shown || !sameList), qPrintable(row));
                        KanbanBoard after = board;
                        if (index) {
                            const qsizetype at
                                = std::find_if(after.tasks.cbegin(), after.tasks.cend(),
                                      [&](const KanbanTask &task) { return task.id == dragged; })
                                - after.tasks.cbegin();
                            kanban_moves::moveTask(after.tasks, at, target.id, *index, kNow);
                        }
                        QVERIFY2(shownIn(after, target.id) == expected, qPrintable(row));
                        if (!sameList) {
                            QStringList left = shownIn(board, source.id);
                            left.removeAll(dragged);
                            QVERIFY2(shownIn(after, source.id) == left, qPrintable(row));
                        }
                    }
                }
            }
        }
    }

    void gapsOutsideTheListAskNothing()
    {
        const KanbanBoard board = boardOf({ "A a 0", "A b 1", "B x 0" });
        QCOMPARE(kanban_drops::taskIndexForGap(board, "a", "B", 2), std::nullopt);
        QCOMPARE(kanban_drops::taskIndexForGap(board, "a", "B", -1), std::nullopt);
        QCOMPARE(kanban_drops::taskIndexForGap(board, "gone", "B", 0), std::nullopt);
        QCOMPARE(kanban_drops::columnOrderForGap(board.columns, "gone", 0), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestKanbanDrops)

#include "tst_kanban_drops.moc"
