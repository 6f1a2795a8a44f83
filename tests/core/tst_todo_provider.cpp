#include "test_store.h"

#include "models/todo_files.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class TodoProviderTest : public QObject
{
    Q_OBJECT

private:
    // Members are initialised in declaration order. The provider needs the clock and the folder
    // first, and the spy needs the provider, so reordering them would use members before they
    // exist.
    struct Store
    {
        TempDocuments documents;
        FakeClock clock { LocalDateTime(2025, 3, 7, 18, 45) };
        std::unique_ptr<TodoProvider> store
            = std::make_unique<TodoProvider>(clock, documents.folder());
        QSignalSpy announced { store.get(), &TodoProvider::changed };
    };

private Q_SLOTS:
    // loadTodos on an empty folder creates the data folder and announces once. selectedDate then
    // starts as the clock's day at midnight.
    void firstRunCreatesFolderAndAnnouncesOnce()
    {
        Store s;
        QVERIFY(!QDir(s.documents.documents() + QStringLiteral("/Mivora")).exists());
        s.store->loadTodos();
        QVERIFY(QDir(s.documents.documents() + QStringLiteral("/Mivora")).exists());
        QVERIFY(s.store->todos().isEmpty());
        QCOMPARE(s.announced.count(), 1);
        QCOMPARE(s.store->selectedDate(), LocalDateTime(2025, 3, 7));
    }

    // The to-do keeps its tags as given, but savedTags gets each tag trimmed and only once, with
    // empty and blank tags dropped. Trimming also removes U+3000 and U+FEFF, not only ASCII
    // whitespace.
    void addMergesTrimmedTagsOnce()
    {
        Store s;
        Todo todo = makeTodo(QStringLiteral("a"));
        todo.tags = { QStringLiteral(" 工作 "), QString(), QStringLiteral("工作"),
            QStringLiteral("\u3000\uFEFF"), QStringLiteral("\u3000读书\uFEFF") };
        s.store->addTodo(todo);
        QCOMPARE(s.store->todos().first().tags, todo.tags);
        QCOMPARE(
            s.store->savedTags(), (QStringList { QStringLiteral("工作"), QStringLiteral("读书") }));
        QCOMPARE(s.announced.count(), 2); // the new tags, then the new to-do
        s.store->waitForWrites();
        QCOMPARE(s.documents.read(QStringLiteral("tags.json")), QByteArray(R"(["工作","读书"])"));

        // Tags already saved: the tag file is left alone and one change is announced.
        QFile::remove(s.documents.dataPath(QStringLiteral("tags.json")));
        Todo second = makeTodo(QStringLiteral("b"));
        second.tags = { QStringLiteral("工作") };
        s.store->addTodo(second);
        s.store->waitForWrites();
        QCOMPARE(s.announced.count(), 3);
        // tags.json is still absent, which shows that a tag already saved causes no tag write.
        QVERIFY(!QFile::exists(s.documents.dataPath(QStringLiteral("tags.json"))));
    }

    // changed fires for real changes, for selecting a date, and for deleting an unknown id. It
    // does not fire for updating or toggling an unknown id.
    void announcesOnlyRealChanges()
    {
        Store s;
        s.store->addTodo(makeTodo(QStringLiteral("a")));
        QCOMPARE(s.announced.count(), 1);
        s.store->updateTodo(makeTodo(QStringLiteral("missing")));
        s.store->toggleTodoStatus(QStringLiteral("missing"), LocalDateTime(2025, 3, 7));
        QCOMPARE(s.announced.count(), 1);
        s.store->toggleTodoStatus(QStringLiteral("a"), LocalDateTime(2025, 3, 7));
        QCOMPARE(s.announced.count(), 2);
        QVERIFY(s.store->todos().first().isCompleted);
        QCOMPARE(s.store->todos().first().completedAt, s.clock.now());
        s.store->setSelectedDate(LocalDateTime(2025, 3, 7, 18, 45));
        QCOMPARE(s.announced.count(), 3); // also when the day did not change
        s.store->deleteTodo(QStringLiteral("missing"));
        // Deleting a missing id still announces, unlike updating or toggling one.
        QCOMPARE(s.announced.count(), 4);
        s.store->deleteTodo(QStringLiteral("a"));
        s.store->waitForWrites();
        QCOMPARE(s.documents.read(QStringLiteral("todos.json")), QByteArray("[]"));
    }

    // updateTodo replaces the record in the position of its id, and the other records keep their
    // order.
    void updateReplacesInPlace()
    {
        Store s;
        s.store->addTodo(makeTodo(QStringLiteral("a"), QStringLiteral("一")));
        s.store->addTodo(makeTodo(QStringLiteral("b"), QStringLiteral("二")));
        Todo changed = makeTodo(QStringLiteral("a"), QStringLiteral("改"));
        s.store->updateTodo(changed);
        QCOMPARE(s.store->todos().at(0).title, QStringLiteral("改"));
        QCOMPARE(s.store->todos().at(1).id, QStringLiteral("b"));
    }

    // Lookups by id go through a remembered position per id, which adds, deletes and loads keep
    // right. Of an id held twice, which only a hand-edited file has, the first one counts.
    void lookupsByIdFollowTheList()
    {
        Store s;
        for (const char *id : { "a", "b", "a", "c" })
            s.store->addTodo(makeTodo(QString::fromLatin1(id)));
        QCOMPARE(s.store->indexOf(QStringLiteral("c")), 3);
        s.store->addTodo(makeTodo(QStringLiteral("d")));
        QCOMPARE(s.store->indexOf(QStringLiteral("d")), 4);
        // Only the first of the two records with id a is toggled.
        s.store->toggleTodoStatus(QStringLiteral("a"), LocalDateTime(2025, 3, 7));
        QVERIFY(s.store->todos().at(0).isCompleted && !s.store->todos().at(2).isCompleted);

        s.store->deleteTodo(QStringLiteral("b"));
        QCOMPARE(s.store->indexOf(QStringLiteral("b")), -1);
        // Deleting b moves later positions down by one, so c goes from 3 to 2.
        QCOMPARE(s.store->indexOf(QStringLiteral("c")), 2);
        s.store->deleteTodo(QStringLiteral("a"));
        QCOMPARE(s.store->find(QStringLiteral("a")), nullptr);
        // Deleting a removes both records with that id. The list becomes c, d, so d is at 1 and
        // find returns nullptr.
        QCOMPARE(s.store->indexOf(QStringLiteral("d")), 1);

        s.store->waitForWrites();
        s.documents.write(QStringLiteral("todos.json"),
            todo_files::encodeTodos({ makeTodo(QStringLiteral("x")) }));
        // loadTodos rebuilds the positions from the file: x is at 0, and ids from before the load
        // are no longer found.
        s.store->loadTodos();
        QCOMPARE(s.store->indexOf(QStringLiteral("x")), 0);
        QCOMPARE(s.store->indexOf(QStringLiteral("c")), -1);
    }

    // filteredTodos keeps list order. It includes the completed to-do of the selected day and the
    // daily to-do that started earlier, and it leaves out the one due the next day.
    // setSelectedDate drops the time of day.
    void selectedDayAndFilterKeepListOrder()
    {
        Store s;
        s.store->addTodo(makeTodo(QStringLiteral("late"), QStringLiteral("t"), QDate(2025, 3, 7)));
        s.store->addTodo(makeTodo(QStringLiteral("other"), QStringLiteral("t"), QDate(2025, 3, 8)));
        s.store->addTodo(makeTodo(
            QStringLiteral("daily"), QStringLiteral("t"), QDate(2025, 3, 1), RepeatRule::daily));
        s.store->toggleTodoStatus(QStringLiteral("late"), LocalDateTime(2025, 3, 7));
        s.store->setSelectedDate(LocalDateTime(2025, 3, 7, 18, 45));
        QCOMPARE(s.store->selectedDate(), LocalDateTime(2025, 3, 7));
        QStringList ids;
        for (const Todo &todo : s.store->filteredTodos())
            ids.append(todo.id);
        QCOMPARE(ids, (QStringList { QStringLiteral("late"), QStringLiteral("daily") }));
    }

    // allTags unites the saved tags with the to-dos' raw tags, once each, in plain character-code
    // order. That order puts " b" and C before a. getTodosByTag matches case exactly.
    void tagQueries()
    {
        Store s;
        s.store->addTags({ QStringLiteral("b") });
        Todo todo = makeTodo(QStringLiteral("a"));
        todo.tags = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C"),
            QStringLiteral(" b") };
        s.store->addTodo(todo);
        s.store->addTodo(makeTodo(QStringLiteral("x")));
        QCOMPARE(s.store->allTags(),
            (QStringList { QStringLiteral(" b"), QStringLiteral("C"), QStringLiteral("a"),
                QStringLiteral("b") }));
        QCOMPARE(s.store->getTodosByTag(QStringLiteral("C")).size(), 1);
        QCOMPARE(s.store->getTodosByTag(QStringLiteral("c")).size(), 0);
    }

    // 200 quick adds queue many writes. After waitForWrites, a second provider on the same folder
    // must load exactly the final list, and the file must equal encodeTodos of it.
    void reloadSeesEveryPendingWrite()
    {
        Store s;
        for (int i = 0; i < 200; ++i)
            s.store->addTodo(makeTodo(QString::number(i)));
        TodoProvider reader(s.clock, s.documents.folder());
        s.store->waitForWrites();
        reader.loadTodos();
        QCOMPARE(reader.todos(), s.store->todos());
        QCOMPARE(s.documents.read(QStringLiteral("todos.json")),
            todo_files::encodeTodos(s.store->todos()));
    }

    // A read started early and finished by loadTodos must give the same records, positions, tags
    // and single announcement as a plain load.
    void readAheadGivesTheSameLoad()
    {
        Store s;
        const QList<Todo> saved { makeTodo(QStringLiteral("a")), makeTodo(QStringLiteral("b")) };
        s.documents.write(QStringLiteral("todos.json"), todo_files::encodeTodos(saved));
        s.documents.write(QStringLiteral("tags.json"), R"(["saved"])");
        s.store->startReadingTodos();
        s.store->loadTodos();
        QCOMPARE(s.store->todos(), saved);
        QCOMPARE(s.store->indexOf(QStringLiteral("b")), 1);
        QCOMPARE(s.store->savedTags(), QStringList { QStringLiteral("saved") });
        QCOMPARE(s.announced.count(), 1);
    }

    // An add between starting the read and loadTodos wins: the list holds only the new to-do, not
    // the old file's record.
    void saveAfterReadAheadIsWhatLoads()
    {
        Store s;
        s.documents.write(QStringLiteral("todos.json"),
            todo_files::encodeTodos({ makeTodo(QStringLiteral("old")) }));
        s.store->startReadingTodos();
        s.store->addTodo(makeTodo(QStringLiteral("new")));
        s.store->loadTodos();
        QCOMPARE(s.store->todos().size(), 1);
        QCOMPARE(s.store->todos().first().id, QStringLiteral("new"));
    }

    // Each content is tried with and without a read ahead, which gives six rows.
    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readAhead");
        const QList<std::pair<const char *, QByteArray>> contents {
            { "object instead of array", QByteArray("{}") },
            { "one bad to-do",
                QByteArray(R"([{"id":"a","title":"t","colorValue":1,"deadlineType":0,)"
                           R"("repeatRule":9,"createdAt":"2025-03-01T00:00:00.000"}])") },
            { "not json", QByteArray("\xff\xfe garbage") },
        };
        for (const auto &[name, content] : contents) {
            QTest::newRow(name) << content << false;
            QTest::addRow("%s, read ahead", name) << content << true;
        }
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readAhead);
        Store s;
        s.documents.write(QStringLiteral("todos.json"), content);
        s.documents.write(QStringLiteral("tags.json"), R"(["saved"])");
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading todos: ")));
        // Kept aside at once, so that the window can say where it went.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("Unreadable file kept as .*todos.json.unreadable-")));
        if (readAhead)
            s.store->startReadingTodos();
        s.store->loadTodos();
        QCOMPARE(s.announced.count(), 0);
        QVERIFY(s.store->todos().isEmpty());
        QVERIFY(s.store->savedTags().isEmpty()); // the tag file is not read after a failure

        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("Unreadable file kept as .*tags.json.unreadable-")));
        Todo todo = makeTodo(QStringLiteral("new"));
        todo.tags = { QStringLiteral("t") };
        s.store->addTodo(todo);
        s.store->waitForWrites();
        const QDir folder(s.documents.documents() + QStringLiteral("/Mivora"));
        const QStringList kept = folder.entryList({ QStringLiteral("todos.json.unreadable-*") });
        QCOMPARE(kept.size(), 1);
        QFile keptFile(folder.filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        // The kept file holds the original bytes unchanged.
        QCOMPARE(keptFile.readAll(), content);
        QCOMPARE(folder.entryList({ QStringLiteral("tags.json.unreadable-*") }).size(), 1);
        QCOMPARE(todo_files::decodeTodos(s.documents.read(QStringLiteral("todos.json"))).size(), 1);
    }

    // A bad tag file only logs an error. The to-dos still load, and changed fires once.
    void unreadableTagFileKeepsToDos()
    {
        Store s;
        s.documents.write(QStringLiteral("todos.json"),
            todo_files::encodeTodos({ makeTodo(QStringLiteral("a")) }));
        s.documents.write(QStringLiteral("tags.json"), "[1]");
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Error loading tags: ")));
        s.store->loadTodos();
        QCOMPARE(s.store->todos().size(), 1);
        QCOMPARE(s.announced.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TodoProviderTest)
#include "tst_todo_provider.moc"
