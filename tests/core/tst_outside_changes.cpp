#include "test_board.h"

#include "models/kanban_file.h"
#include "models/todo_files.h"
#include "providers/file_notices.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

using Here = std::function<void(TodoProvider &)>;
Q_DECLARE_METATYPE(Here)

namespace {

// To-dos written "id:title".
QList<Todo> todosOf(const QStringList &lines)
{
    QList<Todo> todos;
    for (const QString &line : lines)
        todos.append(
            makeTodo(line.section(QLatin1Char(':'), 0, 0), line.section(QLatin1Char(':'), 1)));
    return todos;
}

QStringList linesOf(const QList<Todo> &todos)
{
    QStringList lines;
    for (const Todo &todo : todos)
        lines.append(todo.id + QLatin1Char(':') + todo.title);
    return lines;
}

// Replaces a data file as a sync tool does: the new content under a name of its own in the
// same folder, renamed over the file in one step.
void replaceFromOutside(
    const TempDocuments &documents, const QString &name, const QByteArray &bytes)
{
    const QString incoming = documents.dataPath(QStringLiteral(".sync-") + name);
    QFile file(incoming);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(std::rename(QFile::encodeName(incoming).constData(),
                 QFile::encodeName(documents.dataPath(name)).constData()),
        0);
}

QStringList entries(const TempDocuments &documents, const QString &pattern)
{
    return QDir(documents.dataPath(QString()))
        .entryList({ pattern }, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void update(TodoProvider &store, const QString &id, const QString &title)
{
    Todo todo = *store.find(id);
    todo.title = title;
    store.updateTodo(todo);
}

// A store that read a todos.json of three to-dos and watches it.
struct Watched
{
    Watched()
    {
        documents.write(QStringLiteral("todos.json"),
            todo_files::encodeTodos(todosOf({ "a:甲", "b:乙", "c:丙" })));
        store.loadTodos();
        store.watchFiles();
    }
    QByteArray file() const { return documents.read(QStringLiteral("todos.json")); }
    // Memory and file agree, and hold `expected`.
    bool settledOn(const QStringList &expected) const
    {
        return linesOf(store.todos()) == expected
            && file() == todo_files::encodeTodos(store.todos());
    }

    TempDocuments documents;
    FakeClock clock;
    TodoProvider store { clock, documents.folder() };
};

} // namespace

// Versions of the data files written from outside while the program runs (a sync tool, an
// editor) are merged into memory, never written over; a file or folder that disappears is
// written again from memory.
class OutsideChangesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row for each rule of the merge, each with a change here made at once, before the
    // program has noticed the outside version.
    void outsideVersionIsMerged_data()
    {
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<Here>("here");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<bool>("conflict");
        const Here nothing = [](TodoProvider &) {};
        QTest::newRow("changed only outside: the outside version")
            << QStringList { "a:甲", "b:外", "c:丙" } << nothing
            << QStringList { "a:甲", "b:外", "c:丙" } << false;
        QTest::newRow("changed only here: ours")
            << QStringList { "a:甲", "b:外", "c:丙" }
            << Here([](TodoProvider &s) { update(s, QStringLiteral("a"), QStringLiteral("内")); })
            << QStringList { "a:内", "b:外", "c:丙" } << false;
        QTest::newRow("changed on both sides: ours, the outside version kept beside")
            << QStringList { "a:甲", "b:外", "c:丙" }
            << Here([](TodoProvider &s) { update(s, QStringLiteral("b"), QStringLiteral("内")); })
            << QStringList { "a:甲", "b:内", "c:丙" } << true;
        QTest::newRow("added on either side: both kept")
            << QStringList { "a:甲", "b:乙", "c:丙", "x:外" } << Here([](TodoProvider &s) {
                   s.addTodo(makeTodo(QStringLiteral("y"), QStringLiteral("内")));
               })
            << QStringList { "a:甲", "b:乙", "c:丙", "x:外", "y:内" } << false;
        QTest::newRow("deleted outside, not changed here: deleted")
            << QStringList { "a:甲", "b:乙" }
            << Here([](TodoProvider &s) { update(s, QStringLiteral("a"), QStringLiteral("内")); })
            << QStringList { "a:内", "b:乙" } << false;
        QTest::newRow("deleted outside, changed here: ours")
            << QStringList { "a:甲", "b:乙" }
            << Here([](TodoProvider &s) { update(s, QStringLiteral("c"), QStringLiteral("内")); })
            << QStringList { "a:甲", "b:乙", "c:内" } << true;
        QTest::newRow("deleted here, changed outside: stays deleted")
            << QStringList { "a:甲", "b:外", "c:丙" }
            << Here([](TodoProvider &s) { s.deleteTodo(QStringLiteral("b")); })
            << QStringList { "a:甲", "c:丙" } << true;
    }

    void outsideVersionIsMerged()
    {
        QFETCH(QStringList, outside);
        QFETCH(Here, here);
        QFETCH(QStringList, merged);
        QFETCH(bool, conflict);
        Watched w;
        QSignalSpy announced(&w.store, &TodoProvider::todosChanged);
        const QByteArray theirs = todo_files::encodeTodos(todosOf(outside));
        replaceFromOutside(w.documents, QStringLiteral("todos.json"), theirs);
        here(w.store);

        QTRY_VERIFY(w.settledOn(merged));
        QVERIFY(!announced.isEmpty());
        const QStringList copies = entries(w.documents, QStringLiteral("todos.json.conflict-*"));
        QCOMPARE(copies.size(), conflict ? 1 : 0);
        if (conflict) {
            QVERIFY(QRegularExpression(QStringLiteral("^todos\\.json\\.conflict-\\d{8}-\\d{6}$"))
                        .match(copies.first())
                        .hasMatch());
            QCOMPARE(w.documents.read(copies.first()), theirs);
        }
    }

    void outsideTagsAreMerged()
    {
        TempDocuments documents;
        documents.write(QStringLiteral("tags.json"), R"(["工作","读书"])");
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        store.loadTodos();
        store.watchFiles();
        replaceFromOutside(documents, QStringLiteral("tags.json"), R"(["工作","外"])");
        store.addTags({ QStringLiteral("内") });

        const QStringList merged { QStringLiteral("工作"), QStringLiteral("外"),
            QStringLiteral("内") };
        QTRY_COMPARE(store.savedTags(), merged);
        QTRY_COMPARE(documents.read(QStringLiteral("tags.json")), todo_files::encodeTags(merged));
    }

    void outsideBoardIsMerged()
    {
        TestBoard board;
        KanbanProvider &store = board.store;
        store.watchFile();
        QSignalSpy announced(&store, &KanbanProvider::changed);
        KanbanBoard theirs = *store.board();
        theirs.columns[1].name = QStringLiteral("外");
        replaceFromOutside(
            board.documents, TestBoard::fileName(), kanban_file::encodeBoard(theirs));
        store.addLabel(QStringLiteral("内"), 0xFF10B981);

        QTRY_COMPARE(
            store.getColumnName(QStringLiteral("todo")), std::optional(QStringLiteral("外")));
        QCOMPARE(store.labels().last().name, QStringLiteral("内"));
        QTRY_COMPARE(
            board.documents.read(TestBoard::fileName()), kanban_file::encodeBoard(*store.board()));
        QVERIFY(!announced.isEmpty());
    }

    void unreadableOutsideVersionIsKeptAside_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("not JSON") << false;
        QTest::newRow("a named pipe") << true;
    }

    void unreadableOutsideVersionIsKeptAside()
    {
        QFETCH(bool, pipe);
        Watched w;
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading todos: ")));
        if (pipe) {
            const QString incoming = w.documents.dataPath(QStringLiteral(".sync-pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(incoming).constData(), 0600), 0);
            QCOMPARE(std::rename(QFile::encodeName(incoming).constData(),
                         QFile::encodeName(w.documents.dataPath(QStringLiteral("todos.json")))
                             .constData()),
                0);
        } else {
            replaceFromOutside(w.documents, QStringLiteral("todos.json"), "[{\"id\":");
        }
        QTRY_COMPARE(entries(w.documents, QStringLiteral("todos.json.unreadable-*")).size(), 1);
        QTRY_VERIFY(w.settledOn({ "a:甲", "b:乙", "c:丙" }));
    }

    // A sync tool keeps bringing versions that add a to-do of their own, each based on the
    // file as it then is, while the program adds to-dos and ticks others; the program takes
    // in some versions only when its next save finds them in the way.
    void rapidOutsideReplacementsWhileChanging()
    {
        Watched w;
        QStringList expected { "a:甲", "b:乙", "c:丙" };
        for (int i = 0; i < 40; ++i) {
            // The tool reads the file when no save of the program is under way.
            w.store.waitForWrites();
            QList<Todo> onDisk = todo_files::decodeTodos(w.file());
            onDisk.append(makeTodo(QStringLiteral("outside-%1").arg(i)));
            replaceFromOutside(
                w.documents, QStringLiteral("todos.json"), todo_files::encodeTodos(onDisk));
            w.store.addTodo(makeTodo(QStringLiteral("inside-%1").arg(i)));
            w.store.toggleTodoStatus(
                QStringLiteral("abc").mid(i % 3, 1), LocalDateTime(2025, 3, 7));
            expected << QStringLiteral("outside-%1:任务").arg(i)
                     << QStringLiteral("inside-%1:任务").arg(i);
            if (i % 4 == 0)
                QCoreApplication::processEvents();
        }
        const auto sorted = [](QStringList lines) {
            lines.sort();
            return lines;
        };
        QTRY_COMPARE(sorted(linesOf(w.store.todos())), sorted(expected));
        QTRY_COMPARE(w.file(), todo_files::encodeTodos(w.store.todos()));
        QVERIFY(entries(w.documents, QStringLiteral("todos.json.*")).isEmpty());
    }

    // The data folder removed while the program runs: all three files come back from memory,
    // and the board stays the board in memory.
    void removedFolderIsWrittenAgainWhole()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        todos.loadTodos();
        board.loadBoard();
        Todo todo = makeTodo(QStringLiteral("a"));
        todo.tags = { QStringLiteral("工作") };
        todos.addTodo(todo);
        board.addColumn(QStringLiteral("新"));
        todos.waitForWrites();
        board.waitForWrites();
        todos.watchFiles();
        board.watchFile();
        const QString boardId = board.board()->id;

        QVERIFY(QDir(documents.dataPath(QString())).removeRecursively());
        QTRY_COMPARE(
            documents.read(QStringLiteral("todos.json")), todo_files::encodeTodos(todos.todos()));
        QTRY_COMPARE(
            documents.read(QStringLiteral("tags.json")), todo_files::encodeTags(todos.savedTags()));
        QTRY_COMPARE(documents.read(QStringLiteral("kanban.json")),
            kanban_file::encodeBoard(*board.board()));
        // Opening the board again reads the file, never a fresh default board.
        board.loadBoard();
        QCOMPARE(board.board()->id, boardId);
        QCOMPARE(board.columns().size(), 4);
    }

    // The data folder moved away and a file put in its place while the program runs: the
    // program notices at once that its files cannot be written, and says so.
    void folderTurnedIntoAFileIsTold()
    {
        Watched w;
        FileNotices notices;
        notices.follow(w.store.todosFile());
        const QString folder = w.documents.dataPath(QString()).chopped(1);
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^Error saving todos: cannot create the data folder")));
        QTRY_COMPARE(
            notices.text(), QStringLiteral("无法保存待办：数据文件夹的位置被同名文件占用"));
    }
};

QTEST_GUILESS_MAIN(OutsideChangesTest)
#include "tst_outside_changes.moc"
