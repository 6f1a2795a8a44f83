#include "test_store.h"

#include "models/json_text.h"
#include "models/kanban_file.h"
#include "providers/kanban_provider.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <boost/json.hpp>

#include <functional>

using StoreOperation = std::function<void(KanbanProvider &)>;
Q_DECLARE_METATYPE(StoreOperation)

namespace {

const QString kFile = QStringLiteral("kanban.json");

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A store on a temporary data folder. The board fixture is written with indentation, which
// the store never writes, so any rewrite of the file shows.
struct Store
{
    TempDocuments documents;
    FakeClock clock;
    KanbanProvider store { clock, documents.folder() };

    const KanbanBoard &board() const { return *store.board(); }
    QByteArray file() const { return documents.read(kFile); }
    KanbanBoard boardInFile() const { return kanban_file::decodeBoard(file()); }
};

void loadFixture(Store &s)
{
    s.documents.write(kFile, fixture(QStringLiteral("kanban_store.json")));
    s.store.loadBoard();
    QVERIFY(s.store.board());
    s.clock.advanceSecs(3600);
}

void expectLoadError()
{
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading kanban: ")));
}

const KanbanTask &taskById(const KanbanBoard &board, const QString &id)
{
    for (const KanbanTask &task : board.tasks) {
        if (task.id == id)
            return task;
    }
    qFatal("no task %s", qPrintable(id));
}

QStringList idsOf(const QList<KanbanTask> &tasks)
{
    QStringList ids;
    for (const KanbanTask &task : tasks)
        ids.append(task.id);
    return ids;
}

// Every operation once, with arguments that would change a loaded fixture board.
QList<std::pair<const char *, StoreOperation>> everyOperation()
{
    return {
        { "addColumn", [](KanbanProvider &s) { s.addColumn(QStringLiteral("新")); } },
        { "updateColumn",
            [](KanbanProvider &s) {
                s.updateColumn(QStringLiteral("todo"), QStringLiteral("改"), 0xFF000000);
            } },
        { "deleteColumn", [](KanbanProvider &s) { s.deleteColumn(QStringLiteral("todo")); } },
        { "moveColumn", [](KanbanProvider &s) { s.moveColumn(QStringLiteral("todo"), 2); } },
        { "addTask",
            [](KanbanProvider &s) {
                s.addTask(QStringLiteral("todo"), QStringLiteral("新"), QString(),
                    TaskPriority::high, {}, std::nullopt, std::nullopt);
            } },
        { "updateTask",
            [](KanbanProvider &s) {
                s.updateTask({ .id = QStringLiteral("todo-1"),
                    .columnId = QStringLiteral("todo"),
                    .title = QStringLiteral("改"),
                    .createdAt = LocalDateTime(2025, 3, 1, 8, 30) });
            } },
        { "deleteTask", [](KanbanProvider &s) { s.deleteTask(QStringLiteral("todo-1")); } },
        { "moveTask",
            [](KanbanProvider &s) {
                s.moveTask(QStringLiteral("todo-1"), QStringLiteral("done"), 0);
            } },
        { "archiveTask", [](KanbanProvider &s) { s.archiveTask(QStringLiteral("todo-1")); } },
        { "unarchiveTask",
            [](KanbanProvider &s) { s.unarchiveTask(QStringLiteral("todo-archived")); } },
        { "deleteArchivedTask",
            [](KanbanProvider &s) { s.deleteArchivedTask(QStringLiteral("todo-archived")); } },
        { "clearAllArchivedTasks", [](KanbanProvider &s) { s.clearAllArchivedTasks(); } },
        { "addLabel", [](KanbanProvider &s) { s.addLabel(QStringLiteral("新"), 0xFF000000); } },
        { "updateLabel",
            [](KanbanProvider &s) {
                s.updateLabel(QStringLiteral("bug"), QStringLiteral("缺陷"), 0xFF000000);
            } },
        { "deleteLabel", [](KanbanProvider &s) { s.deleteLabel(QStringLiteral("bug")); } },
        { "setBackgroundColor", [](KanbanProvider &s) { s.setBackgroundColor(0xFF000000); } },
        { "clearBackgroundColor", [](KanbanProvider &s) { s.clearBackgroundColor(); } },
    };
}

// A board of columns "id order" and tasks "column id order", an id ending in "*" archived
// from its column, as the store finds it in its file.
void loadBoardOf(Store &s, const QStringList &columns, const QStringList &tasks)
{
    KanbanBoard board { .id = QStringLiteral("b"), .createdAt = LocalDateTime(2025, 3, 1) };
    for (const QString &line : columns) {
        const QStringList parts = line.split(QLatin1Char(' '));
        board.columns.append({ .id = parts.at(0), .order = parts.at(1).toInt() });
    }
    for (const QString &line : tasks) {
        const QStringList parts = line.split(QLatin1Char(' '));
        QString id = parts.at(1);
        const bool isArchived = id.endsWith(QLatin1Char('*'));
        if (isArchived)
            id.chop(1);
        board.tasks.append({ .id = id,
            .columnId = parts.at(0),
            .order = parts.at(2).toInt(),
            .createdAt = LocalDateTime(2025, 3, 1),
            .updatedAt = LocalDateTime(2025, 3, 1),
            .isArchived = isArchived,
            .archivedFromColumnId = isArchived ? std::optional(parts.at(0)) : std::nullopt });
    }
    s.documents.write(kFile, kanban_file::encodeBoard(board));
    s.store.loadBoard();
}

// "id order" of every column and task, sorted; what the store made itself is "new".
QStringList ordersOf(const KanbanBoard &board, const QStringList &knownIds)
{
    QStringList lines;
    const auto line = [&](const QString &id, int order) {
        lines.append((knownIds.contains(id) ? id : QStringLiteral("new")) + QLatin1Char(' ')
            + QString::number(order));
    };
    for (const KanbanColumn &column : board.columns)
        line(column.id, column.order);
    for (const KanbanTask &task : board.tasks)
        line(task.id, task.order);
    lines.sort();
    return lines;
}

} // namespace

class TestKanbanProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunWritesTheDefaultBoard()
    {
        Store s;
        QSignalSpy changed(&s.store, &KanbanProvider::changed);
        s.store.loadBoard();

        QCOMPARE(changed.count(), 1);
        QVERIFY(s.store.board());
        QVERIFY(s.boardInFile() == s.board());
        QCOMPARE(s.board().name, QStringLiteral("我的看板"));
        QCOMPARE(s.board().createdAt, s.clock.now());
        QCOMPARE(s.board().backgroundColor, std::nullopt);
        QVERIFY(s.board().tasks.isEmpty());

        QStringList columns;
        QSet<QString> ids { s.board().id };
        for (const KanbanColumn &column : s.store.columns()) {
            columns.append(column.name + QLatin1Char(' ') + QString::number(column.order));
            ids.insert(column.id);
        }
        QCOMPARE(columns, QStringList({ "待办 0", "进行中 1", "已完成 2" }));
        QStringList labels;
        for (const TaskLabel &label : s.store.labels()) {
            labels.append(label.name + QLatin1Char(' ') + QString::number(label.colorValue, 16));
            ids.insert(label.id);
        }
        QCOMPARE(labels, QStringList({ "功能 ff3b82f6", "Bug ffef4444", "优化 ff10b981" }));
        QCOMPARE(ids.size(), 7);
        for (const QString &id : std::as_const(ids))
            QCOMPARE(id.size(), 36);

        // The file removed while the program runs: the board in memory stays and is written
        // again; the default board is for a first start only.
        s.store.addColumn(QStringLiteral("新"));
        s.store.waitForWrites();
        const KanbanBoard before = s.board();
        QVERIFY(QFile::remove(s.documents.dataPath(kFile)));
        s.store.loadBoard();
        QVERIFY(s.board() == before);
        QVERIFY(s.boardInFile() == before);
    }

    void unreadableFileIsNeverTouched_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("not JSON") << QByteArray("{\"id\": \"b\",");
        QTest::newRow("one bad task") << fixture(QStringLiteral("kanban_store.json"))
                                             .replace("\"priority\": 1", "\"priority\": 4");
    }

    void unreadableFileIsNeverTouched()
    {
        QFETCH(QByteArray, contents);
        Store s;
        s.documents.write(kFile, contents);
        QSignalSpy changed(&s.store, &KanbanProvider::changed);

        expectLoadError();
        s.store.loadBoard();
        QVERIFY(!s.store.board());

        for (const auto &[name, operation] : everyOperation())
            operation(s.store);
        s.store.waitForWrites();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!s.store.board());
        QCOMPARE(s.file(), contents);
        QCOMPARE(
            QDir(s.documents.dataPath(QString())).entryList(QDir::Files), QStringList { kFile });
        QVERIFY(s.store.columns().isEmpty());
        QVERIFY(s.store.labels().isEmpty());
        QVERIFY(s.store.archivedTasks().isEmpty());
        QCOMPARE(s.store.getColumnName(QStringLiteral("todo")), std::nullopt);
    }

    // The board in memory goes on being saved after a failed reload, so the unreadable file is
    // kept beside it instead of being overwritten.
    void failedReloadKeepsTheBoardAndTheUnreadableFile()
    {
        Store s;
        loadFixture(s);
        const KanbanBoard before = s.board();
        s.documents.write(kFile, "{}");
        QSignalSpy changed(&s.store, &KanbanProvider::changed);

        expectLoadError();
        s.store.loadBoard();
        QCOMPARE(changed.count(), 0);
        QVERIFY(s.board() == before);

        s.store.addColumn(QStringLiteral("新"));
        s.store.waitForWrites();
        QVERIFY(s.boardInFile() == s.board());
        const QStringList aside = QDir(s.documents.dataPath(QString()))
                                      .entryList({ QStringLiteral("kanban.json.unreadable-*") });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(s.documents.read(aside.first()), QByteArray("{}"));
    }

    void reloadWaitsForChangesStillBeingWritten()
    {
        Store s;
        loadFixture(s);
        for (int i = 0; i < 20; ++i) {
            s.store.addColumn(QString::number(i));
            s.store.loadBoard();
            QCOMPARE(s.board().columns.size(), 4 + i);
        }
    }

    void announcementsAndWrites_data()
    {
        QTest::addColumn<StoreOperation>("operation");
        QTest::addColumn<bool>("announces");
        QTest::addColumn<bool>("changes");

        for (const auto &[name, operation] : everyOperation())
            QTest::newRow(name) << operation << true << true;

        const QString missing = QStringLiteral("missing");
        const auto ignored = [](const char *name, StoreOperation operation) {
            QTest::newRow(name) << operation << false << false;
        };
        ignored("updateColumn unknown",
            [=](KanbanProvider &s) { s.updateColumn(missing, missing, {}); });
        ignored("moveColumn unknown", [=](KanbanProvider &s) { s.moveColumn(missing, 0); });
        ignored("moveColumn to its own order",
            [](KanbanProvider &s) { s.moveColumn(QStringLiteral("doing"), 5); });
        ignored("updateTask unknown", [=](KanbanProvider &s) { s.updateTask({ .id = missing }); });
        ignored("moveTask unknown",
            [=](KanbanProvider &s) { s.moveTask(missing, QStringLiteral("todo"), 0); });
        ignored("archiveTask unknown", [=](KanbanProvider &s) { s.archiveTask(missing); });
        ignored("unarchiveTask unknown", [=](KanbanProvider &s) { s.unarchiveTask(missing); });
        ignored(
            "updateLabel unknown", [=](KanbanProvider &s) { s.updateLabel(missing, missing, 0); });

        // Removals announce and write even when nothing matched.
        const auto unmatched = [](const char *name, StoreOperation operation) {
            QTest::newRow(name) << operation << true << false;
        };
        unmatched("deleteColumn unknown", [=](KanbanProvider &s) { s.deleteColumn(missing); });
        unmatched("deleteTask unknown", [=](KanbanProvider &s) { s.deleteTask(missing); });
        unmatched("deleteArchivedTask of an open task",
            [](KanbanProvider &s) { s.deleteArchivedTask(QStringLiteral("todo-1")); });
        unmatched("deleteLabel unknown", [=](KanbanProvider &s) { s.deleteLabel(missing); });
    }

    void announcementsAndWrites()
    {
        QFETCH(StoreOperation, operation);
        QFETCH(bool, announces);
        QFETCH(bool, changes);
        Store s;
        loadFixture(s);
        const KanbanBoard before = s.board();
        const QByteArray fileBefore = s.file();
        QSignalSpy changed(&s.store, &KanbanProvider::changed);

        operation(s.store);
        s.store.waitForWrites();

        QCOMPARE(changed.count(), announces ? 1 : 0);
        QCOMPARE(s.board() == before, !changes);
        if (announces)
            QVERIFY(s.boardInFile() == s.board());
        else
            QCOMPARE(s.file(), fileBefore);
    }

    void readsOfTheBoard()
    {
        Store s;
        loadFixture(s);
        QStringList columns;
        for (const KanbanColumn &column : s.store.columns())
            columns.append(column.id);
        QCOMPARE(columns, QStringList({ "todo", "done", "doing" }));
        QCOMPARE(s.store.getColumnName(QStringLiteral("done")), QStringLiteral("已完成"));
        QCOMPARE(s.store.getColumnName(QStringLiteral("gone")), std::nullopt);
        QCOMPARE(
            idsOf(s.store.archivedTasks()), QStringList({ "orphan-archived", "todo-archived" }));
    }

    void addColumnTakesTheNextOrder()
    {
        Store s;
        loadFixture(s);
        s.store.addColumn(QStringLiteral("新"));
        const KanbanColumn &added = s.board().columns.last();
        QCOMPARE(added.name, QStringLiteral("新"));
        QCOMPARE(added.order, 6);
        QCOMPARE(added.backgroundColor, std::nullopt);
    }

    void ordersAtTheLargestIntAreRenumbered_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<StoreOperation>("operation");
        QTest::addColumn<QStringList>("orders");

        QTest::newRow("a column after one at the largest int")
            << QStringList { "A 5", "B 2147483647", "C -3" } << QStringList {}
            << StoreOperation([](KanbanProvider &s) { s.addColumn(QStringLiteral("新")); })
            << QStringList { "A 1", "B 2", "C 0", "new 3" };
        QTest::newRow("a task on top of one at the largest int")
            << QStringList { "A 0" }
            << QStringList { "A t1 2147483647", "A t2 7", "A t3* 2147483647", "B t4 9" }
            << StoreOperation([](KanbanProvider &s) {
                   s.addTask(QStringLiteral("A"), QStringLiteral("新"), QString(),
                       TaskPriority::medium, {}, std::nullopt, std::nullopt);
               })
            << QStringList { "A 0", "new 0", "t1 2", "t2 1", "t3 2147483647", "t4 9" };
        QTest::newRow("a restored task below one at the largest int")
            << QStringList { "A 0" }
            << QStringList { "A t1 2147483647", "A t2 -4", "A t3* 1", "B t4 2147483647" }
            << StoreOperation([](KanbanProvider &s) { s.unarchiveTask(QStringLiteral("t3")); })
            << QStringList { "A 0", "t1 1", "t2 0", "t3 2", "t4 2147483647" };
    }

    // An order one past the largest int would wrap round to the smallest and put the new
    // column or task first; the others are numbered again so that it still goes where it
    // belongs.
    void ordersAtTheLargestIntAreRenumbered()
    {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, tasks);
        QFETCH(StoreOperation, operation);
        QFETCH(QStringList, orders);

        Store s;
        loadBoardOf(s, columns, tasks);
        QVERIFY(s.store.board());
        operation(s.store);
        const QStringList known { "A", "B", "C", "t1", "t2", "t3", "t4" };
        QCOMPARE(ordersOf(s.board(), known), orders);
        s.store.waitForWrites();
        QCOMPARE(ordersOf(s.boardInFile(), known), orders);
    }

    void addTaskGoesOnTopOfTheOpenTasks()
    {
        Store s;
        loadFixture(s);
        const KanbanTask archivedBefore = taskById(s.board(), QStringLiteral("todo-archived"));
        s.store.addTask(QStringLiteral("todo"), QStringLiteral("新任务"), QStringLiteral("说明"),
            TaskPriority::urgent, { QStringLiteral("bug") }, 0xFF3B82F6,
            LocalDateTime(2025, 3, 20));

        const KanbanTask &added = s.board().tasks.last();
        QCOMPARE(added.title, QStringLiteral("新任务"));
        QCOMPARE(added.description, QStringLiteral("说明"));
        QCOMPARE(added.priority, TaskPriority::urgent);
        QCOMPARE(added.labelIds, QStringList { QStringLiteral("bug") });
        QCOMPARE(added.backgroundColor, ColorValue(0xFF3B82F6));
        QCOMPARE(added.dueDate, LocalDateTime(2025, 3, 20));
        QCOMPARE(added.order, 0);
        QCOMPARE(added.createdAt, s.clock.now());
        QCOMPARE(added.updatedAt, s.clock.now());
        QVERIFY(!added.isArchived);

        QCOMPARE(idsOf(s.store.getTasksForColumn(QStringLiteral("todo"))),
            QStringList({ added.id, "todo-1", "todo-2" }));
        QCOMPARE(taskById(s.board(), QStringLiteral("todo-2")).order, 2);
        QVERIFY(taskById(s.board(), QStringLiteral("todo-archived")) == archivedBefore);
    }

    void restoredTaskGoesToTheBottomOfItsColumn()
    {
        Store s;
        loadFixture(s);
        s.store.archiveTask(QStringLiteral("todo-1"));
        const KanbanTask archived = taskById(s.board(), QStringLiteral("todo-1"));
        QVERIFY(archived.isArchived);
        QCOMPARE(archived.archivedAt, s.clock.now());
        QCOMPARE(archived.archivedFromColumnId, QStringLiteral("todo"));
        QCOMPARE(archived.order, 0);
        QCOMPARE(taskById(s.board(), QStringLiteral("todo-2")).order, 1);

        s.store.unarchiveTask(QStringLiteral("todo-1"));
        const KanbanTask restored = taskById(s.board(), QStringLiteral("todo-1"));
        QVERIFY(!restored.isArchived);
        QCOMPARE(restored.archivedAt, std::nullopt);
        QCOMPARE(restored.archivedFromColumnId, std::nullopt);
        QCOMPARE(idsOf(s.store.getTasksForColumn(QStringLiteral("todo"))),
            QStringList({ "todo-2", "todo-1" }));
    }

    void restoredTaskOfADeletedColumnGoesToTheOldestColumn()
    {
        Store s;
        loadFixture(s);
        s.store.unarchiveTask(QStringLiteral("orphan-archived"));
        const KanbanTask restored = taskById(s.board(), QStringLiteral("orphan-archived"));
        // "doing" is first in the stored list, though "todo" stands leftmost.
        QCOMPARE(restored.columnId, QStringLiteral("doing"));
        QCOMPARE(restored.order, 0);
        QVERIFY(!restored.isArchived);

        for (const QString id : { "doing", "todo", "done" })
            s.store.deleteColumn(id);
        s.store.addTask(QStringLiteral("gone"), QStringLiteral("t"), {}, TaskPriority::low, {},
            std::nullopt, std::nullopt);
        s.store.archiveTask(s.board().tasks.last().id);
        QSignalSpy changed(&s.store, &KanbanProvider::changed);
        s.store.unarchiveTask(s.board().tasks.last().id);
        QCOMPARE(changed.count(), 0);
        QVERIFY(s.board().tasks.last().isArchived);
    }

    void deleteColumnTakesItsArchivedTasksToo()
    {
        Store s;
        loadFixture(s);
        s.store.deleteColumn(QStringLiteral("todo"));
        QCOMPARE(idsOf(s.board().tasks), QStringList({ "orphan-archived", "done-1" }));
        QCOMPARE(idsOf(s.store.archivedTasks()), QStringList { "orphan-archived" });
    }

    void deleteLabelStripsItFromEveryTask()
    {
        Store s;
        loadFixture(s);
        const KanbanTask untouched = taskById(s.board(), QStringLiteral("done-1"));
        s.store.deleteLabel(QStringLiteral("feature"));

        QCOMPARE(s.store.labels().size(), 2);
        const KanbanTask &open = taskById(s.board(), QStringLiteral("todo-1"));
        QCOMPARE(open.labelIds, QStringList { QStringLiteral("bug") });
        QCOMPARE(open.updatedAt, s.clock.now());
        const KanbanTask &archived = taskById(s.board(), QStringLiteral("todo-archived"));
        QVERIFY(archived.labelIds.isEmpty());
        QCOMPARE(archived.updatedAt, s.clock.now());
        QVERIFY(taskById(s.board(), QStringLiteral("done-1")) == untouched);
    }

    void updateColumnWithoutColourRemovesIt()
    {
        Store s;
        loadFixture(s);
        s.store.updateColumn(QStringLiteral("doing"), QStringLiteral("处理中"), std::nullopt);
        const KanbanColumn &column = s.board().columns.first();
        QCOMPARE(column.name, QStringLiteral("处理中"));
        QCOMPARE(column.order, 5);
        QCOMPARE(column.backgroundColor, std::nullopt);
    }

    void updateTaskStoresTheGivenTaskAsANewVersion()
    {
        Store s;
        loadFixture(s);
        KanbanTask given = taskById(s.board(), QStringLiteral("todo-2"));
        given.columnId = QStringLiteral("done");
        given.order = 9;
        given.title = QStringLiteral("改过的");
        s.store.updateTask(given);

        given.updatedAt = s.clock.now();
        QVERIFY(s.board().tasks.at(1) == given);
    }

    void boardColourInTheFile()
    {
        Store s;
        loadFixture(s);
        const auto topLevelColour = [&s]() -> std::optional<qint64> {
            s.store.waitForWrites();
            const boost::json::value root = json_text::parse(s.file());
            if (const boost::json::value *colour = root.as_object().if_contains("backgroundColor"))
                return colour->to_number<qint64>();
            return std::nullopt;
        };

        s.store.setBackgroundColor(0xFFEF4444);
        QCOMPARE(topLevelColour(), qint64(4293870660));
        s.store.clearBackgroundColor();
        QCOMPARE(topLevelColour(), std::nullopt);
        QCOMPARE(s.board().columns.first().backgroundColor, ColorValue(4279308561));
    }
};

QTEST_GUILESS_MAIN(TestKanbanProvider)
#include "tst_kanban_provider.moc"
