/*
 * Tests one sync round against a fake CalDAV server. Since token t1, that server reports a
 * retitled, b removed and d added. The round must apply all of it as a single store change that
 * gets saved, move the sync token and item bases forward and send nothing back. It must not emit
 * localChanged, while a later edit through the store still does. The helpers build the multistatus
 * XML bodies that the fake transport returns.
 */
#include "fake_sync.h"
#include "models/todo_files.h"
#include "sync/caldav_client.h"
#include "sync/remote_todo.h"
#include "sync/sync_state.h"
#include "sync/todo_sync_round.h"
#include "test_store.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The list's path on the server. Every href is this path plus id plus ".ics", and it has to agree
// with the path of kListUrl.
const QString kList = QStringLiteral("/alice/tasks/");
const QUrl kListUrl(QStringLiteral("http://127.0.0.1:5232/alice/tasks/"));

QString hrefOf(const QString &id)
{
    return kList + id + QStringLiteral(".ics");
}

// Encodes a to-do the way the server holds it, with a fixed time passed to the encoder so the
// bytes do not depend on the clock.
QByteArray resourceText(const Todo &todo)
{
    return remote_todo::encode(todo, {}, { QDateTime(QDate(2025, 3, 7), QTime(8, 0), Qt::UTC) });
}

// Wraps entries in a 207 Multi-Status body with the DAV and CalDAV namespaces, the form a REPORT
// reply takes.
HttpResponse multistatus(const QByteArray &body)
{
    HttpResponse response;
    response.status = 207;
    response.body = "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">" + body
        + "</multistatus>";
    return response;
}

// A 200 propstat entry for one resource. Calendar data goes in only when given, so the change list
// can carry etags alone while the fetch REPORT carries the bodies.
QByteArray changedEntry(const QString &id, const QByteArray &etag, const QByteArray &data = {})
{
    const QByteArray calendarData
        = data.isEmpty() ? QByteArray() : "<C:calendar-data>" + data + "</C:calendar-data>";
    return "<response><href>" + hrefOf(id).toUtf8() + "</href><propstat><prop><getetag>" + etag
        + "</getetag>" + calendarData + "</prop><status>HTTP/1.1 200 OK</status></propstat>"
        + "</response>";
}

// A server on which, since the token "t1", `a` was retitled, `b` removed and `d` added.
void serveChanges(FakeHttpTransport &server, const Todo &a, const Todo &d)
{
    // Both REPORTs share one route. The sync-collection request gets the change list and the new
    // token t2, with b as a 404 entry meaning it is gone. Any other REPORT gets the full data of a
    // and d.
    server.route("REPORT", kList, [=](const HttpRequest &request) {
        if (request.body.contains("sync-collection"))
            return multistatus(changedEntry(QStringLiteral("a"), "\"a2\"")
                + changedEntry(QStringLiteral("d"), "\"d1\"") + "<response><href>"
                + hrefOf(QStringLiteral("b")).toUtf8()
                + "</href><status>HTTP/1.1 404 Not Found</status></response>"
                + "<sync-token>t2</sync-token>");
        return multistatus(changedEntry(QStringLiteral("a"), "\"a2\"", resourceText(a))
            + changedEntry(QStringLiteral("d"), "\"d1\"", resourceText(d)));
    });
}

} // namespace

class TodoSyncRoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a sync brings is one change of the store, saved once, that is not taken for a
    // change made here: it neither asks for another sync nor counts as the later edit in the
    // next merge. A change made here afterwards still does.
    void theServersChangesAreOneChangeNotTakenForALocalOne()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        const QList<Todo> synced { makeTodo(QStringLiteral("a"), QStringLiteral("牛奶")),
            makeTodo(QStringLiteral("b"), QStringLiteral("面包")),
            makeTodo(QStringLiteral("c"), QStringLiteral("鸡蛋")) };
        store.addTodos(synced);
        SyncState state;
        state.listUrl = kListUrl.toString();
        state.syncToken = QStringLiteral("t1");
        // Each item is recorded as synced, with etag "1" and the to-do itself as its base, so a, b
        // and c start out unchanged on this side.
        for (const Todo &todo : synced)
            state.items.insert(todo.id, { hrefOf(todo.id), QStringLiteral("\"1\""), todo, {}, {} });

        Todo retitled = synced.first();
        retitled.title = QStringLiteral("燕麦奶");
        const Todo added = makeTodo(QStringLiteral("d"), QStringLiteral("咖啡"));
        FakeHttpTransport server;
        serveChanges(server, retitled, added);
        CalDavClient client(server,
            { QUrl(QStringLiteral("http://127.0.0.1:5232/")), QStringLiteral("alice"),
                QStringLiteral("pw") });

        TodoSyncRound round(store, clock);
        QSignalSpy localChanged(&round, &TodoSyncRound::localChanged);
        QSignalSpy storeChanged(&store, &TodoProvider::todosChanged);
        std::optional<CalDavError> finished;
        // run reports through its callback rather than returning, so QTRY_VERIFY spins the event
        // loop until finished holds the outcome.
        round.run(client, kListUrl, state, [&](const CalDavError &error) { finished = error; });
        QTRY_VERIFY(finished);
        QVERIFY2(finished->ok(), qPrintable(finished->detail));

        QCOMPARE(idsOf(store.todos()), (QStringList { "a", "c", "d" }));
        QCOMPARE(store.find(QStringLiteral("a"))->title, QStringLiteral("燕麦奶"));
        QCOMPARE(*store.find(QStringLiteral("d")), added);
        QCOMPARE(storeChanged.count(), 1);
        QCOMPARE(localChanged.count(), 0);
        // Writes finish in the background, so the file is read only after waitForWrites.
        store.waitForWrites();
        QCOMPARE(
            documents.read(QStringLiteral("todos.json")), todo_files::encodeTodos(store.todos()));
        QCOMPARE(state.syncToken, QStringLiteral("t2"));
        // The base of a now equals the stored, retitled a, so the next merge does not take the
        // retitle for a local edit.
        QCOMPARE(state.items.value(QStringLiteral("a")).base, store.todos().first());
        QVERIFY(!state.items.contains(QStringLiteral("b")));
        // Nothing was sent back: the server's changes are already the server's.
        for (const HttpRequest &request : std::as_const(server.requests))
            QCOMPARE(request.verb, QByteArray("REPORT"));

        // An edit made through the store after the round must still count as local and fire
        // localChanged once.
        Todo edited = *store.find(QStringLiteral("c"));
        edited.title = QStringLiteral("土鸡蛋");
        store.updateTodo(edited);
        QCOMPARE(localChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TodoSyncRoundTest)
#include "tst_todo_sync_round.moc"
