#include "test_store.h"

#include "models/kanban_file.h"
#include "models/todo_files.h"
#include "providers/kanban_provider.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using Change = std::function<void(TodoProvider &, KanbanProvider &, int round)>;
using Encode = std::function<QByteArray(const TodoProvider &, const KanbanProvider &)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Encode)

namespace {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with
// "File too large", as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited { bytes, m_previous.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

// A save that fails (full disk, data folder gone) logs its line, leaves the file on disk and
// the store's memory as they were, and the next change writes everything.
class FailedWritesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedSaveKeepsFileAndNextChangeWritesAll_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logPrefix");
        QTest::addColumn<Change>("change");
        QTest::addColumn<Encode>("encode");

        const Encode todos = [](const TodoProvider &t, const KanbanProvider &) {
            return todo_files::encodeTodos(t.todos());
        };
        const Encode board = [](const TodoProvider &, const KanbanProvider &k) {
            return kanban_file::encodeBoard(*k.board());
        };
        QTest::newRow("todos.json")
            << QStringLiteral("todos.json") << QStringLiteral("Error saving todos: ")
            << Change([](TodoProvider &t, KanbanProvider &, int round) {
                   t.addTodo(makeTodo(QString::number(round)));
               })
            << todos;
        QTest::newRow("tags.json")
            << QStringLiteral("tags.json") << QStringLiteral("Error saving tags: ")
            << Change([](TodoProvider &t, KanbanProvider &, int round) {
                   t.addTags({ QStringLiteral("一个足够长的标签，写不进去 %1").arg(round) });
               })
            << Encode([](const TodoProvider &t, const KanbanProvider &) {
                   return todo_files::encodeTags(t.savedTags());
               });
        QTest::newRow("kanban.json")
            << QStringLiteral("kanban.json") << QStringLiteral("Error saving kanban: ")
            << Change([](TodoProvider &, KanbanProvider &k, int round) {
                   k.addColumn(QStringLiteral("列 %1").arg(round));
               })
            << board;
    }

    void failedSaveKeepsFileAndNextChangeWritesAll()
    {
        QFETCH(QString, file);
        QFETCH(QString, logPrefix);
        QFETCH(Change, change);
        QFETCH(Encode, encode);
        TempDocuments documents;
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        todos.loadTodos();
        board.loadBoard();
        change(todos, board, 1);
        todos.waitForWrites();
        board.waitForWrites();
        const QByteArray before = documents.read(file);
        QCOMPARE(before, encode(todos, board));

        {
            const FileSizeLimit diskFull(16);
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^%1.*File too large")
                                       .arg(QRegularExpression::escape(logPrefix))));
            change(todos, board, 2);
            todos.waitForWrites();
            board.waitForWrites();
        }
        QCOMPARE(documents.read(file), before);
        const QByteArray inMemory = encode(todos, board);
        QVERIFY(inMemory != before);
        // No temporary file is left beside it.
        QCOMPARE(QDir(documents.documents() + QStringLiteral("/Mivora"))
                     .entryList({ file + QStringLiteral(".*") }, QDir::Files | QDir::Hidden),
            QStringList());

        change(todos, board, 3);
        todos.waitForWrites();
        board.waitForWrites();
        QCOMPARE(documents.read(file), encode(todos, board));
        QVERIFY(documents.read(file).size() > inMemory.size());
    }

    void dataFolderThatCannotBeMadeFailsTheSaveOnly()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        todos.loadTodos();
        // Something else now stands where the data folder was.
        QDir(documents.documents() + QStringLiteral("/Mivora")).removeRecursively();
        QFile blocker(documents.documents() + QStringLiteral("/Mivora"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error saving todos: ")));
        todos.addTodo(makeTodo(QStringLiteral("a")));
        todos.waitForWrites();
        QCOMPARE(todos.todos().size(), 1);

        QVERIFY(blocker.remove());
        todos.addTodo(makeTodo(QStringLiteral("b")));
        todos.waitForWrites();
        QCOMPARE(
            documents.read(QStringLiteral("todos.json")), todo_files::encodeTodos(todos.todos()));
    }

    void nextStartRemovesCutShortWrites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("to-do file's temporary") << QStringLiteral("todos.json.aBcxYz") << true;
        QTest::newRow("tag file's temporary") << QStringLiteral("tags.json.Mbqwtz") << true;
        QTest::newRow("board file's temporary") << QStringLiteral("kanban.json.QwErTy") << true;
        QTest::newRow("file kept aside")
            << QStringLiteral("todos.json.unreadable-20250307-090000") << false;
        QTest::newRow("five letters") << QStringLiteral("todos.json.abcDe") << false;
        QTest::newRow("digits") << QStringLiteral("todos.json.a1B2c3") << false;
        QTest::newRow("someone else's file") << QStringLiteral("notes.txt.abcdef") << false;
        QTest::newRow("a backup the user made") << QStringLiteral("todos.json.backup") << false;
        QTest::newRow("one in capitals") << QStringLiteral("kanban.json.BEFORE") << false;
    }

    void nextStartRemovesCutShortWrites()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        TempDocuments documents;
        documents.write(name, "[1,2");
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        todos.loadTodos();
        board.loadBoard();
        QCOMPARE(QFile::exists(documents.dataPath(name)), !removed);
    }
};

QTEST_GUILESS_MAIN(FailedWritesTest)
#include "tst_failed_writes.moc"
