#include "models/format_error.h"
#include "models/json_text.h"
#include "models/kanban_file.h"

#include <QFile>
#include <QTest>

#include <boost/json.hpp>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

KanbanTask readTask(const QByteArray &json)
{
    return KanbanTask::fromJson(json_text::parse(json));
}

QByteArray writeTask(const KanbanTask &task)
{
    boost::json::object object;
    task.toJson(object);
    return json_text::serialize(object);
}

// A task object holding only the required keys, with `extra` members added at the end.
QByteArray taskJson(const QByteArray &extra = {})
{
    return R"({"id":"t","columnId":"c","title":"T","createdAt":"2025-03-01T08:30:00.000",)"
           R"("updatedAt":"2025-03-02T09:00:00.000")"
        + (extra.isEmpty() ? QByteArray() : "," + extra) + "}";
}

// A board around one task object.
QByteArray boardWithTask(const QByteArray &task)
{
    return R"({"id":"b","name":"n","createdAt":"2025-03-01T08:00:00.000","tasks":[)" + task + "]}";
}

} // namespace

class TestKanbanJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimalTaskTakesDefaults()
    {
        const KanbanTask task = readTask(taskJson());
        QCOMPARE(task.description, QString());
        QCOMPARE(task.priority, TaskPriority::medium);
        QVERIFY(task.labelIds.isEmpty());
        QCOMPARE(task.order, 0);
        QCOMPARE(task.backgroundColor, std::nullopt);
        QCOMPARE(task.dueDate, std::nullopt);
        QVERIFY(!task.isArchived);
        QCOMPARE(task.archivedAt, std::nullopt);
        QCOMPARE(task.archivedFromColumnId, std::nullopt);
    }

    void priorityIndex_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected"); // -1: the read fails

        QTest::newRow("0 is low") << QByteArray("0") << int(TaskPriority::low);
        QTest::newRow("3 is urgent") << QByteArray("3") << int(TaskPriority::urgent);
        QTest::newRow("null is medium") << QByteArray("null") << int(TaskPriority::medium);
        QTest::newRow("4 is past the end") << QByteArray("4") << -1;
        QTest::newRow("-1 is before the start") << QByteArray("-1") << -1;
        QTest::newRow("a fraction") << QByteArray("2.5") << -1;
        QTest::newRow("a string") << QByteArray(R"("2")") << -1;
    }

    void priorityIndex()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        const QByteArray json = taskJson("\"priority\":" + value);
        if (expected < 0)
            QVERIFY_THROWS_EXCEPTION(FormatError, readTask(json));
        else
            QCOMPARE(readTask(json).priority, TaskPriority(expected));
    }

    // One bad value anywhere fails the whole board, so no half-read board can be saved back.
    void unreadableBoardFails_data()
    {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("array at the top") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray("{\"id\":");
        QTest::newRow("label id that is a number")
            << boardWithTask(taskJson(R"("labelIds":["a",5])"));
        QTest::newRow("unparsable date") << boardWithTask(taskJson(R"("dueDate":"20.3.2025")"));
        QTest::newRow("order as text") << boardWithTask(taskJson(R"("order":"1")"));
        QTest::newRow("archived as text") << boardWithTask(taskJson(R"("isArchived":"yes")"));
        QTest::newRow("negative colour") << boardWithTask(taskJson(R"("backgroundColor":-1)"));
        QTest::newRow("colour beyond 32 bits")
            << boardWithTask(taskJson(R"("backgroundColor":4294967296)"));
        QTest::newRow("task without title")
            << boardWithTask(R"({"id":"t","columnId":"c","createdAt":"2025-03-01",)"
                             R"("updatedAt":"2025-03-01"})");
        QTest::newRow("column that is not an object")
            << QByteArray(R"({"id":"b","name":"n","createdAt":"2025-03-01","columns":["c"]})");
        QTest::newRow("columns that are not an array")
            << QByteArray(R"({"id":"b","name":"n","createdAt":"2025-03-01","columns":{}})");
        QTest::newRow("label without colour") << QByteArray(
            R"({"id":"b","name":"n","createdAt":"2025-03-01","labels":[{"id":"l","name":"x"}]})");
    }

    void unreadableBoardFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(FormatError, kanban_file::decodeBoard(json));
    }

    void dateAloneIsLocalMidnight()
    {
        const KanbanTask task = readTask(taskJson(R"("dueDate":"2025-03-20")"));
        QCOMPARE(task.dueDate, LocalDateTime(2025, 3, 20));
    }

    void taskWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");

        const QByteArray minimal
            = R"({"id":"t","columnId":"c","title":"T","description":"","priority":1,"labelIds":[],)"
              R"("order":0,"createdAt":"2025-03-01T08:30:00.000",)"
              R"("updatedAt":"2025-03-02T09:00:00.000","isArchived":false})";
        QTest::newRow("defaults written, none left out") << taskJson() << minimal;
        QTest::newRow("null due date and archive fields left out") << taskJson(
            R"("dueDate":null,"archivedAt":null,"archivedFromColumnId":null,)"
            R"("backgroundColor":null,"isArchived":null)") << minimal;
        const QByteArray full
            = R"({"id":"t","columnId":"c","title":"T","description":"d","priority":2,)"
              R"("labelIds":["l1","l2"],"order":7,"createdAt":"2025-03-01T08:30:00.000",)"
              R"("updatedAt":"2025-03-02T09:00:00.000","backgroundColor":4282090230,)"
              R"("dueDate":"2025-03-20T00:00:00.000","isArchived":true,)"
              R"("archivedAt":"2025-03-02T09:00:00.000500","archivedFromColumnId":"c"})";
        QTest::newRow("every key in its place") << full << full;
    }

    void taskWrittenBack()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        QCOMPARE(writeTask(readTask(json)), written);
    }

    void opaqueColourKeepsItsUnsignedValue()
    {
        const KanbanTask task = readTask(taskJson(R"("backgroundColor":4282090230)"));
        QCOMPARE(task.backgroundColor, ColorValue(0xFF3B82F6));
        QVERIFY(writeTask(task).contains(R"("backgroundColor":4282090230)"));
    }

    void boardRoundTripsUnchanged()
    {
        const QByteArray stored = fixture(QStringLiteral("kanban_board.json"));
        const KanbanBoard board = kanban_file::decodeBoard(stored);
        QCOMPARE(board.columns.size(), 3);
        QCOMPARE(board.tasks.size(), 2);
        QCOMPARE(board.labels.at(1).name, QStringLiteral("Bug"));
        QCOMPARE(board.tasks.at(0).updatedAt, LocalDateTime(2025, 3, 2, 10, 15, 30, 123, 456));

        const QByteArray written = kanban_file::encodeBoard(board);
        QCOMPARE(written, stored);
        QVERIFY(kanban_file::decodeBoard(written) == board);
    }
};

QTEST_GUILESS_MAIN(TestKanbanJson)
#include "tst_kanban_json.moc"
