#include "test_store.h"

#include "models/kanban_file.h"
#include "models/todo_files.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"
#include "storage/unsaved_rescue.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using Change = std::function<void(TodoProvider &, KanbanProvider &, int round)>;
using Encode = std::function<QByteArray(const TodoProvider &, const KanbanProvider &)>;
// Declared as metatypes so the std::function values can serve as QTest data columns.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Encode)

namespace {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with
// "File too large", as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can raise
    // the soft limit again. Ignoring SIGXFSZ makes an over-limit write fail with EFBIG instead of
    // ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited { bytes, m_previous.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Puts back the previous limit and SIGXFSZ handler when the scope ends.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

// Something other than a folder stands where the data folder should be.
class BlockedDataFolder
{
public:
    // Removes the whole data folder and creates an empty file at its path, so any save that needs
    // the folder fails. The run aborts if that file cannot be created.
    explicit BlockedDataFolder(const TempDocuments &documents)
        : m_folder(documents.documents() + QStringLiteral("/Mivora"))
    {
        QDir(m_folder).removeRecursively();
        QFile blocker(m_folder);
        if (!blocker.open(QIODevice::WriteOnly))
            qFatal("cannot block the data folder");
    }
    // unblock may already have run; the second remove then finds nothing and just returns false.
    ~BlockedDataFolder() { unblock(); }
    void unblock() { QFile::remove(m_folder); }

private:
    QString m_folder;
};

// Takes every message while it lives: a failing save logs on each try, and how many tries
// happen is not what a test here is about.
class SwallowedMessages
{
public:
    // Installs a handler that drops every message, and restores the previous handler at scope end.
    SwallowedMessages() { m_previous = qInstallMessageHandler(swallow); }
    ~SwallowedMessages() { qInstallMessageHandler(m_previous); }

private:
    static void swallow(QtMsgType, const QMessageLogContext &, const QString &) { }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// A save that fails (full disk, data folder gone) logs its line, leaves the file on disk and
// the store's memory as they were, tells the user why, is tried again, and the next change
// writes everything.
class FailedWritesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names a file, its warning prefix, a change that grows that file, the encoder for
    // its expected content, and the notice expected when the disk is full.
    void failedSaveKeepsFileAndNextChangeWritesAll_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logPrefix");
        QTest::addColumn<Change>("change");
        QTest::addColumn<Encode>("encode");
        QTest::addColumn<QString>("notice");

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
            << todos << QStringLiteral("无法保存待办：磁盘已满");
        QTest::newRow("tags.json")
            << QStringLiteral("tags.json") << QStringLiteral("Error saving tags: ")
            << Change([](TodoProvider &t, KanbanProvider &, int round) {
                   // A long tag keeps the encoded tags well past the 16-byte cap used below.
                   t.addTags({ QStringLiteral("一个足够长的标签，写不进去 %1").arg(round) });
               })
            << Encode([](const TodoProvider &t, const KanbanProvider &) {
                   return todo_files::encodeTags(t.savedTags());
               })
            << QStringLiteral("无法保存标签：磁盘已满");
        QTest::newRow("kanban.json")
            << QStringLiteral("kanban.json") << QStringLiteral("Error saving kanban: ")
            << Change([](TodoProvider &, KanbanProvider &k, int round) {
                   k.addColumn(QStringLiteral("列 %1").arg(round));
               })
            << board << QStringLiteral("无法保存看板：磁盘已满");
    }

    void failedSaveKeepsFileAndNextChangeWritesAll()
    {
        QFETCH(QString, file);
        QFETCH(QString, logPrefix);
        QFETCH(Change, change);
        QFETCH(Encode, encode);
        QFETCH(QString, notice);
        TempDocuments documents;
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        FileNotices notices;
        // The notice follows all three files, though each row makes only one of them fail.
        notices.follow(todos.todosFile());
        notices.follow(todos.tagsFile());
        notices.follow(board.boardFile());
        todos.loadTodos();
        board.loadBoard();
        // Round 1 is saved normally and becomes the reference content.
        change(todos, board, 1);
        todos.waitForWrites();
        board.waitForWrites();
        const QByteArray before = documents.read(file);
        QCOMPARE(before, encode(todos, board));

        {
            // Inside this block any write past byte 16 fails with EFBIG, which saveFaultOf counts
            // as a full disk. The warning must start with the row's prefix and carry the system
            // text.
            const FileSizeLimit diskFull(16);
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^%1.*File too large")
                                       .arg(QRegularExpression::escape(logPrefix))));
            change(todos, board, 2);
            todos.waitForWrites();
            board.waitForWrites();
        }
        // The failed save left the old file intact while memory already holds round 2.
        QCOMPARE(documents.read(file), before);
        const QByteArray inMemory = encode(todos, board);
        QVERIFY(inMemory != before);
        // No temporary file is left beside it.
        QCOMPARE(QDir(documents.documents() + QStringLiteral("/Mivora"))
                     .entryList({ file + QStringLiteral(".*"),
                                    QLatin1Char('.') + file + QStringLiteral(".*") },
                         QDir::Files | QDir::Hidden),
            QStringList());
        // QTRY_COMPARE spins the event loop until the notice appears or the wait times out.
        QTRY_COMPARE(notices.text(), notice);

        // With the cap lifted, round 3 writes the whole of memory, rounds 2 and 3 included. The
        // file thus outgrows the round-2 encoding, and the notice clears.
        change(todos, board, 3);
        todos.waitForWrites();
        board.waitForWrites();
        QCOMPARE(documents.read(file), encode(todos, board));
        QVERIFY(documents.read(file).size() > inMemory.size());
        QTRY_COMPARE(notices.text(), QString());
    }

    // A failing save is tried again by itself, after a pause that grows with each failure.
    void failingSaveIsRetried()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        FileNotices notices;
        notices.follow(todos.todosFile());
        todos.loadTodos();
        // The retry timer is found by its object name among the data file's children.
        auto *retry = todos.todosFile().findChild<QTimer *>(QStringLiteral("saveRetryTimer"));
        QVERIFY(retry);
        BlockedDataFolder blocked(documents);
        const SwallowedMessages errors;
        todos.addTodo(makeTodo(QStringLiteral("a")));
        QTRY_COMPARE(
            notices.text(), QStringLiteral("无法保存待办：数据文件夹的位置被同名文件占用"));
        QVERIFY(retry->isActive());
        QVERIFY(retry->isSingleShot());
        QCOMPARE(retry->interval(), 2'000);

        // Calling retrySave directly stands in for the timer firing. The second failure doubles
        // the interval to 4 seconds, as saveRetryDelayMs gives.
        todos.todosFile().retrySave();
        QTRY_COMPARE(retry->interval(), 4'000);
        QVERIFY(retry->isActive());

        // Once the folder can be made again, the retry succeeds: the notice clears, the timer
        // stops, and the file matches memory.
        blocked.unblock();
        todos.todosFile().retrySave();
        QTRY_COMPARE(notices.text(), QString());
        QVERIFY(!retry->isActive());
        QCOMPARE(
            documents.read(QStringLiteral("todos.json")), todo_files::encodeTodos(todos.todos()));
    }

    // At exit a failed save is tried once more; what still cannot be saved is kept in the
    // per-user data location, and the next start tells where, once.
    void unsavedChangesAreKeptAtExit_data()
    {
        QTest::addColumn<bool>("mendedBeforeExit");
        QTest::newRow("still failing at exit") << false;
        QTest::newRow("mended before exit") << true;
    }

    void unsavedChangesAreKeptAtExit()
    {
        QFETCH(bool, mendedBeforeExit);
        TempDocuments documents;
        // A separate temporary folder plays the per-user data location.
        QTemporaryDir appData;
        const QString rescueFolder = appData.filePath(QStringLiteral("unsaved-changes"));
        QByteArray todosInMemory;
        QByteArray boardInMemory;
        {
            FakeClock clock;
            TodoProvider todos(clock, documents.folder());
            KanbanProvider board(clock, documents.folder());
            todos.loadTodos();
            board.loadBoard();
            BlockedDataFolder blocked(documents);
            const SwallowedMessages errors;
            todos.addTodo(makeTodo(QStringLiteral("a")));
            board.addColumn(QStringLiteral("新"));
            todos.waitForWrites();
            board.waitForWrites();
            // In the mended row the folder is freed before finishWrites, so its last try succeeds
            // and nothing is rescued.
            if (mendedBeforeExit)
                blocked.unblock();
            UnsavedRescue rescue(rescueFolder);
            // finishWrites makes the last attempt and hands to the rescue whatever still fails.
            todos.finishWrites(rescue);
            board.finishWrites(rescue);
            // The in-memory encodings are taken before the providers are destroyed.
            todosInMemory = todo_files::encodeTodos(todos.todos());
            boardInMemory = kanban_file::encodeBoard(*board.board());
        }

        UnsavedRescue nextStart(rescueFolder);
        const QList<UnsavedRescue::Kept> kept = nextStart.takeUntold();
        if (mendedBeforeExit) {
            QVERIFY(kept.isEmpty());
            QCOMPARE(documents.read(QStringLiteral("todos.json")), todosInMemory);
            QCOMPARE(documents.read(QStringLiteral("kanban.json")), boardInMemory);
            return;
        }
        // Both files are kept, board first and to-dos second, each holding exactly the in-memory
        // bytes.
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).fileName, QStringLiteral("kanban.json"));
        QCOMPARE(kept.at(1).fileName, QStringLiteral("todos.json"));
        QVERIFY(kept.at(0).path.startsWith(rescueFolder));
        QFile keptBoard(kept.at(0).path);
        QVERIFY(keptBoard.open(QIODevice::ReadOnly));
        QCOMPARE(keptBoard.readAll(), boardInMemory);
        QFile keptTodos(kept.at(1).path);
        QVERIFY(keptTodos.open(QIODevice::ReadOnly));
        QCOMPARE(keptTodos.readAll(), todosInMemory);

        FileNotices notices;
        // Both paths appear in one dismissible notice, one line per file.
        notices.tellKeptAtExit(kept);
        QCOMPARE(notices.text(),
            QStringLiteral(
                "上次退出时未能保存的看板已存放在 %1\n上次退出时未能保存的待办已存放在 %2")
                .arg(kept.at(0).path, kept.at(1).path));
        QVERIFY(notices.dismissible());
        // A second reader finds nothing, so each kept file is reported only once.
        QVERIFY(UnsavedRescue(rescueFolder).takeUntold().isEmpty());
    }

    // A link at a data file's place is written through only to an existing regular file; a
    // link to nothing would have the save create a file wherever it points.
    void linksAreWrittenThroughOnlyToRegularFiles_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a regular file: written through") << true;
        QTest::newRow("link to nothing: nothing written, the user told") << false;
    }

    void linksAreWrittenThroughOnlyToRegularFiles()
    {
        QFETCH(bool, targetExists);
        TempDocuments documents;
        QTemporaryDir elsewhere;
        // The link target lies outside the documents folder.
        const QString target = elsewhere.filePath(QStringLiteral("todos.json"));
        if (targetExists) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[]");
        }
        QVERIFY(QDir().mkpath(documents.dataPath(QString())));
        const QString link = documents.dataPath(QStringLiteral("todos.json"));
        QVERIFY(QFile::link(target, link));
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        FileNotices notices;
        notices.follow(todos.todosFile());
        todos.loadTodos();
        if (!targetExists)
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^Error saving todos: .* is a link to nothing")));
        todos.addTodo(makeTodo(QStringLiteral("a")));
        todos.waitForWrites();

        // The save must leave the link in place rather than replace it with a regular file.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        if (targetExists) {
            QCOMPARE(documents.read(QStringLiteral("todos.json")),
                todo_files::encodeTodos(todos.todos()));
            QVERIFY(notices.text().isEmpty());
        } else {
            // A dangling link is not followed: the target is not created, and the notice names the
            // link fault.
            QVERIFY(!QFileInfo::exists(target));
            QTRY_COMPARE(
                notices.text(), QStringLiteral("无法保存待办：文件是指向不存在位置的链接"));
        }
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
        // The save fails, but the to-do stays in memory.
        todos.addTodo(makeTodo(QStringLiteral("a")));
        todos.waitForWrites();
        QCOMPARE(todos.todos().size(), 1);

        // With the blocker gone, the next save creates the folder again and writes both to-dos.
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
        // A file is removed only when it has a leading dot, one of the three data file names, the
        // temporary marker and a six-character suffix; a difference in any of these keeps it.
        QTest::newRow("to-do file's temporary")
            << QStringLiteral(".todos.json.orvella-tmp-aBc4Yz") << true;
        QTest::newRow("tag file's temporary")
            << QStringLiteral(".tags.json.orvella-tmp-Mbqwtz") << true;
        QTest::newRow("board file's temporary")
            << QStringLiteral(".kanban.json.orvella-tmp-QwErT1") << true;
        // Kept-aside files and users' copies lack the dotted marker form, so they stay.
        QTest::newRow("file kept aside")
            << QStringLiteral("todos.json.unreadable-20250307-090000") << false;
        QTest::newRow("a user's copy, six letters") << QStringLiteral("todos.json.Backup") << false;
        QTest::newRow("another user's copy") << QStringLiteral("tags.json.SaveMe") << false;
        QTest::newRow("six letters after the name alone")
            << QStringLiteral("kanban.json.aBcxYz") << false;
        // Five characters after the marker is not a match.
        QTest::newRow("the marker with five letters")
            << QStringLiteral(".todos.json.orvella-tmp-abcDe") << false;
        QTest::newRow("someone else's file")
            << QStringLiteral(".notes.txt.orvella-tmp-abcdef") << false;
    }

    void nextStartRemovesCutShortWrites()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        TempDocuments documents;
        // A truncated payload stands for a write that was cut short.
        documents.write(name, "[1,2");
        FakeClock clock;
        TodoProvider todos(clock, documents.folder());
        KanbanProvider board(clock, documents.folder());
        todos.loadTodos();
        board.loadBoard();
        // Loading both providers is the step that clears matching leftovers.
        QCOMPARE(QFile::exists(documents.dataPath(name)), !removed);
    }
};

QTEST_GUILESS_MAIN(FailedWritesTest)
#include "tst_failed_writes.moc"
