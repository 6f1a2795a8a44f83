#include "test_store.h"

#include "models/kanban_file.h"
#include "models/todo_files.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Make = std::function<bool(const QString &path)>;
// Registers the callback type so QTest data rows can carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(Make)

namespace {

// Creates a Unix-domain socket entry at path by binding a socket to it; the entry stays in the
// file system after the descriptor is closed, which is all the tests need. Returns false when no
// socket can be made, the path does not fit or bind fails.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The encoded name must be strictly shorter than sun_path, so the zeroed byte after it ends
    // the string.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const bool bound
        = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Four kinds of entry that are not regular files, each paired with a label used in row names and
// failure messages; every maker returns true only if the entry was created.
QList<std::pair<const char *, Make>> notRegularFiles()
{
    return {
        { "named pipe",
            [](const QString &path) {
                // A FIFO opened for reading blocks until some writer opens it.
                return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
            } },
        { "folder", [](const QString &path) { return QDir().mkpath(path); } },
        { "socket", makeSocket },
        { "link to a device",
            [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); } },
    };
}

} // namespace

// Only regular files are read, also through a link: anything else in a data file's place
// (which could stall the reader for good) counts as unreadable and is never written through.
class DataFileKindsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<Make>("make");
        for (const auto &[kind, make] : notRegularFiles()) {
            QTest::addRow("todos.json, %s", kind)
                << QStringLiteral("todos.json") << QStringLiteral("Error loading todos: ")
                << QStringLiteral("待办文件无法读取，已另存为 %1") << make;
            QTest::addRow("tags.json, %s", kind)
                << QStringLiteral("tags.json") << QStringLiteral("Error loading tags: ")
                << QStringLiteral("标签文件无法读取，已另存为 %1") << make;
        }
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, logged);
        QFETCH(QString, notice);
        QFETCH(Make, make);
        TempDocuments documents;
        // The data folder must exist before the entry can be made in it.
        QVERIFY(QDir().mkpath(documents.dataPath(QString())));
        QVERIFY(make(documents.dataPath(file)));
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        FileNotices notices;
        // Notices are followed before loading, so the report raised during loadTodos is caught.
        notices.follow(store.todosFile());
        notices.follow(store.tagsFile());
        // Both warnings are announced before loadTodos because QTest only swallows messages
        // registered in advance; an announced warning that never comes fails the test.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^Unreadable file kept as .*%1.unreadable-").arg(file)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + logged));
        store.loadTodos();

        // Kept aside at once, as it is; the next save writes a regular file in its place.
        const QStringList aside = QDir(documents.dataPath(QString()))
                                      .entryList({ file + QStringLiteral(".unreadable-*") },
                                          QDir::AllEntries | QDir::System);
        // QDir::System is needed in the filter so sockets, pipes and links to devices are listed
        // at all; exactly one entry may carry the .unreadable- suffix.
        QCOMPARE(aside.size(), 1);
        // The window says why the list is empty, and where the file went.
        QCOMPARE(notices.text(), notice.arg(aside.first()));
        Todo todo = makeTodo(QStringLiteral("a"));
        todo.tags = { QStringLiteral("新") };
        store.addTodo(todo);
        // Waiting for pending writes lets the checks below see the saved files.
        store.waitForWrites();
        QVERIFY(QFileInfo(documents.dataPath(file)).isFile());
        // The path itself must now be a regular file and not a link, so nothing was written
        // through the old entry.
        QVERIFY(!QFileInfo(documents.dataPath(file)).isSymLink());
        // The stored bytes must equal what the encoders produce from the store's current state.
        QCOMPARE(
            documents.read(QStringLiteral("todos.json")), todo_files::encodeTodos(store.todos()));
        QCOMPARE(
            documents.read(QStringLiteral("tags.json")), todo_files::encodeTags(store.savedTags()));
    }

    // With no board to save, the board file stays where it is; the program does not stall.
    void boardThatIsNoFileIsLeftAlone()
    {
        // Not data-driven: every kind runs in one pass, and QVERIFY2 names the kind that failed.
        for (const auto &[kind, make] : notRegularFiles()) {
            TempDocuments documents;
            QVERIFY(QDir().mkpath(documents.dataPath(QString())));
            QVERIFY2(make(documents.dataPath(QStringLiteral("kanban.json"))), kind);
            FakeClock clock;
            KanbanProvider store(clock, documents.folder());
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading kanban: ")));
            store.loadBoard();
            // No board is loaded, so there is nothing to save that could replace the entry.
            QVERIFY2(!store.board(), kind);
            // NoDotAndDotDot keeps . and .. out of the list; kanban.json being the only entry
            // shows nothing was moved aside or added.
            QCOMPARE(QDir(documents.dataPath(QString()))
                         .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                QStringList { QStringLiteral("kanban.json") });
        }
    }

    void linkToARegularFileIsRead()
    {
        TempDocuments documents;
        // The target lies in a second temporary folder, outside the data folder, and lives until
        // the test ends.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("todos.json"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(todo_files::encodeTodos({ makeTodo(QStringLiteral("a")) }));
        file.close();
        QVERIFY(QDir().mkpath(documents.dataPath(QString())));
        QVERIFY(QFile::link(target, documents.dataPath(QStringLiteral("todos.json"))));
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        store.loadTodos();
        QCOMPARE(store.todos().size(), 1);
    }

    // Editors on Windows begin UTF-8 text with a byte-order mark.
    void byteOrderMarkIsAccepted()
    {
        // These three bytes are put in front of each of the three data files.
        const QByteArray mark("\xEF\xBB\xBF");
        TempDocuments documents;
        documents.write(QStringLiteral("todos.json"),
            mark + todo_files::encodeTodos({ makeTodo(QStringLiteral("a")) }));
        // tags.json holds a JSON array of tag names.
        documents.write(QStringLiteral("tags.json"), mark + R"(["工作"])");
        documents.write(
            QStringLiteral("kanban.json"), mark + testData(QStringLiteral("kanban_store.json")));
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        todos.loadTodos();
        board.loadBoard();
        QCOMPARE(todos.todos().size(), 1);
        QCOMPARE(todos.savedTags(), QStringList { QStringLiteral("工作") });
        // Only the board's presence is checked; its contents come from the kanban_store.json test
        // data.
        QVERIFY(board.board());
    }
};

QTEST_GUILESS_MAIN(DataFileKindsTest)
#include "tst_data_file_kinds.moc"
