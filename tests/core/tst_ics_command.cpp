#include "sync/ics_command.h"
#include "sync/ics_exchange.h"
#include "test_store.h"

#include <QSignalSpy>
#include <QTest>

class IcsCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The hand-over channel carries one line each way, so neither may hold a line break.
    void requestsTravelAsOneLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("export") << int(ics_command::Kind::exportFile)
                                << QStringLiteral("/home/a/orvella-待办-20250307.ics");
        QTest::newRow("import, spaces and percent signs")
            << int(ics_command::Kind::importFile) << QStringLiteral("/tmp/a b/100% 完成.ics");
        QTest::newRow("a line break in the name")
            << int(ics_command::Kind::importFile) << QStringLiteral("/tmp/two\nlines\r.ics");
    }

    void requestsTravelAsOneLine()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        const ics_command::Request request { ics_command::Kind(kind), path };
        const QByteArray line = ics_command::toLine(request);
        QVERIFY(!line.contains('\n'));
        const std::optional<ics_command::Request> back = ics_command::fromLine(line);
        QVERIFY(back);
        QCOMPARE(int(back->kind), kind);
        QCOMPARE(back->path, path);
    }

    void answersTravelAsOneLine_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("exported") << 0 << QStringLiteral("已导出 3 个待办");
        QTest::newRow("imported with reasons")
            << 0 << QStringLiteral("已导入 1 个待办，跳过 2 个\n  a: 已存在\n  b: INTERVAL=2");
        QTest::newRow("failed, nothing said") << 1 << QString();
    }

    void answersTravelAsOneLine()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const QByteArray line = ics_command::toAnswer({ exitCode, output });
        QVERIFY(!line.contains('\n'));
        const std::optional<ics_command::Result> back = ics_command::fromAnswer(line);
        QVERIFY(back);
        QCOMPARE(back->exitCode, exitCode);
        QCOMPARE(back->output, output);
    }

    // What an older or other program answers must not pass for a result or a request.
    void otherLinesAreNeither_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("show") << QByteArrayLiteral("show");
        QTest::newRow("unknown") << QByteArrayLiteral("unknown");
        QTest::newRow("no path") << QByteArrayLiteral("export-ics ");
        QTest::newRow("no exit code") << QByteArrayLiteral("done x text");
        QTest::newRow("no output") << QByteArrayLiteral("done 0");
    }

    void otherLinesAreNeither()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!ics_command::fromLine(line));
        QVERIFY(!ics_command::fromAnswer(line));
    }

    void toDosTheStoreGotWhileTheFileWasReadAreLeftAsTheyAre()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        store.loadTodos();
        const quint64 readAt = store.todosRevision();
        store.addTodo(makeTodo(QStringLiteral("b"), QStringLiteral("已有")));

        ics_file::Decoded decoded;
        decoded.todos = { makeTodo(QStringLiteral("a"), QStringLiteral("新")),
            makeTodo(QStringLiteral("b"), QStringLiteral("文件里的")) };
        QSignalSpy announced(&store, &TodoProvider::todosChanged);
        const ics_exchange::Imported imported
            = ics_exchange::addToStore(store, std::move(decoded), readAt);

        QCOMPARE(imported.addedIds, QSet<QString> { QStringLiteral("a") });
        QCOMPARE(imported.skipped.size(), 1);
        QCOMPARE(imported.skipped.first().reason, todo_vtodo::SkipReason::alreadyPresent);
        QCOMPARE(imported.skipped.first().uid, QStringLiteral("b"));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(idsOf(store.todos()), QStringList({ QStringLiteral("b"), QStringLiteral("a") }));
        QCOMPARE(store.todos().first().title, QStringLiteral("已有"));
    }
};

QTEST_GUILESS_MAIN(IcsCommandTest)

#include "tst_ics_command.moc"
