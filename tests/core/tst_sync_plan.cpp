#include "sync/remote_todo.h"
#include "sync/sync_plan.h"
#include "test_store.h"

#include <QTest>

using sync_plan::Remote;

namespace {

const LocalDateTime kNow(2025, 3, 7, 12, 0);
const QString kList = QStringLiteral("/alice/tasks/");

Todo base()
{
    return makeTodo(QStringLiteral("id-1"), QStringLiteral("买牛奶"));
}

Todo retitled(const QString &title)
{
    Todo todo = base();
    todo.title = title;
    return todo;
}

SyncItem synced()
{
    return { kList + QStringLiteral("id-1.ics"), QStringLiteral("\"e1\""), base(), {}, {} };
}

Remote fetched(const Todo &todo)
{
    Remote remote;
    remote.kind = Remote::Kind::fetched;
    remote.resource = { kList + QStringLiteral("id-1.ics"), QStringLiteral("\"e2\""), "text" };
    remote.todo = todo;
    remote.changedAt = kNow;
    return remote;
}

Remote removed()
{
    Remote remote;
    remote.kind = Remote::Kind::removed;
    return remote;
}

enum class Write { none, create, update, remove };

sync_plan::Input input(const QList<Todo> &todos, const QList<RemoteResource> &changed)
{
    sync_plan::Input in;
    in.todos = todos;
    in.changes.changed = changed;
    in.changes.syncToken = QStringLiteral("token-2");
    in.listPath = kList;
    in.unattributedChangeAt = kNow;
    in.read = { kNow };
    in.write = { QDateTime(QDate(2025, 3, 7), QTime(4, 0), Qt::UTC) };
    return in;
}

QByteArray resourceText(const Todo &todo)
{
    return remote_todo::encode(todo, {}, { QDateTime(QDate(2025, 3, 7), QTime(4, 0), Qt::UTC) });
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Todo>)
Q_DECLARE_METATYPE(std::optional<SyncItem>)
Q_DECLARE_METATYPE(Remote)
Q_DECLARE_METATYPE(Write)

class TestSyncPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesEachTodo_data()
    {
        QTest::addColumn<std::optional<Todo>>("local");
        QTest::addColumn<std::optional<SyncItem>>("item");
        QTest::addColumn<Remote>("remote");
        // What the store holds afterwards; the write sent and its precondition.
        QTest::addColumn<std::optional<Todo>>("kept");
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("ifMatch");

        const std::optional<Todo> none;
        QTest::newRow("new here: created, never over another")
            << std::optional(base()) << std::optional<SyncItem>() << Remote {}
            << std::optional(base()) << Write::create << QString();
        QTest::newRow("new on the server: taken")
            << none << std::optional<SyncItem>() << fetched(base()) << std::optional(base())
            << Write::none << QString();
        QTest::newRow("edited here: sent over the known version")
            << std::optional(retitled("改")) << std::optional(synced()) << Remote {}
            << std::optional(retitled("改")) << Write::update << QStringLiteral("\"e1\"");
        QTest::newRow("edited there: taken")
            << std::optional(base()) << std::optional(synced()) << fetched(retitled("那边"))
            << std::optional(retitled("那边")) << Write::none << QString();
        QTest::newRow("both the same: nothing sent")
            << std::optional(retitled("同")) << std::optional(synced()) << fetched(retitled("同"))
            << std::optional(retitled("同")) << Write::none << QString();
        QTest::newRow("both edited: merged, sent over the server's new version") << std::optional(
            retitled("这边")) << std::optional(synced()) << fetched([] {
            Todo todo = base();
            todo.notes = QStringLiteral("那边的备注");
            return todo;
        }()) << std::optional([] {
            Todo todo = retitled("这边");
            todo.notes = QStringLiteral("那边的备注");
            return todo;
        }()) << Write::update << QStringLiteral("\"e2\"");
        QTest::newRow("deleted here: deleted over the known version")
            << none << std::optional(synced()) << Remote {} << none << Write::remove
            << QStringLiteral("\"e1\"");
        QTest::newRow("deleted there, unchanged here: goes")
            << std::optional(base()) << std::optional(synced()) << removed() << none << Write::none
            << QString();
        QTest::newRow("deleted there, edited here: kept and made again")
            << std::optional(retitled("改")) << std::optional(synced()) << removed()
            << std::optional(retitled("改")) << Write::create << QString();
        QTest::newRow("deleted here, edited there: kept")
            << none << std::optional(synced()) << fetched(retitled("那边"))
            << std::optional(retitled("那边")) << Write::none << QString();
    }

    void decidesEachTodo()
    {
        QFETCH(std::optional<Todo>, local);
        QFETCH(std::optional<SyncItem>, item);
        QFETCH(Remote, remote);
        QFETCH(std::optional<Todo>, kept);
        QFETCH(Write, write);
        QFETCH(QString, ifMatch);

        const sync_plan::Outcome outcome = sync_plan::decide(
            QStringLiteral("id-1"), local, item, remote, kNow, kList + QStringLiteral("id-1.ics"));
        QCOMPARE(outcome.store.value_or(local), kept);
        Write sent = Write::none;
        if (outcome.push)
            sent = !outcome.push->todo  ? Write::remove
                : outcome.push->ifMatch ? Write::update
                                        : Write::create;
        QCOMPARE(sent, write);
        if (outcome.push) {
            QCOMPARE(outcome.push->ifMatch.value_or(QString()), ifMatch);
            QCOMPARE(outcome.push->href, kList + QStringLiteral("id-1.ics"));
            QCOMPARE(outcome.push->todo, kept);
        }
        // The base is what the server holds now; nothing is remembered of a to-do gone on both.
        QCOMPARE(outcome.item.has_value(), kept.has_value() || outcome.push.has_value());
    }

    void aNameMadeOfTheIdIsTheSameEachTime()
    {
        QCOMPARE(sync_plan::hrefFor(kList, QStringLiteral("0f8f-ad5b")),
            kList + QStringLiteral("0f8f-ad5b.ics"));
        const QString odd = sync_plan::hrefFor(kList, QStringLiteral("../x/任务"));
        QCOMPARE(odd, sync_plan::hrefFor(kList, QStringLiteral("../x/任务")));
        QVERIFY(!odd.mid(kList.size()).contains(QLatin1Char('/')));
    }

    void aTodoSentBeforeItsAnswerWasLostIsNotSentTwice()
    {
        // The state never learnt the href: the server's resource of the same UID is taken as it.
        const Todo todo = base();
        const QString href = kList + QStringLiteral("id-1.ics");
        const sync_plan::Plan plan = sync_plan::make(
            input({ todo }, { { href, QStringLiteral("\"e9\""), resourceText(todo) } }));
        const sync_plan::Outcome outcome = plan.outcomes.value(todo.id);
        QVERIFY(!outcome.push);
        QVERIFY(!outcome.store);
        QCOMPARE(outcome.item->href, href);
        QCOMPARE(outcome.item->etag, QStringLiteral("\"e9\""));
        QCOMPARE(plan.syncToken, QStringLiteral("token-2"));
    }

    void whatCannotBeShownIsLeftOutAndNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isTodo");
        QTest::newRow("every second day") << QByteArray(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:id-1\r\n"
            "DTSTAMP:20250307T080000Z\r\nSUMMARY:隔天\r\nDTSTART;VALUE=DATE:20250305\r\n"
            "RRULE:FREQ=DAILY;INTERVAL=2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
                                          << true;
        QTest::newRow("not iCalendar") << QByteArray("<html>oops</html>") << true;
        QTest::newRow("an event") << QByteArray(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:ev\r\n"
            "DTSTAMP:20250307T080000Z\r\nDTSTART:20250307T080000Z\r\nEND:VEVENT\r\nEND:"
            "VCALENDAR\r\n") << false;
    }

    void whatCannotBeShownIsLeftOutAndNeverWritten()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isTodo);
        const QString href = kList + QStringLiteral("other.ics");
        // A to-do here of the same id as the one left out is not sent over it.
        sync_plan::Input in = input({ base() }, { { href, QStringLiteral("\"e5\""), text } });
        const sync_plan::Plan plan = sync_plan::make(in);
        QCOMPARE(plan.leftOut.value(href).isTodo, isTodo);
        QCOMPARE(plan.leftOut.value(href).etag, QStringLiteral("\"e5\""));
        QCOMPARE(plan.outcomes.value(QStringLiteral("id-1")).push.has_value(),
            plan.leftOut.value(href).uid != QStringLiteral("id-1"));

        // It stays left out, and goes when the server removes it.
        in.leftOut = plan.leftOut;
        in.changes.changed.clear();
        QCOMPARE(sync_plan::make(in).leftOut.size(), 1);
        in.changes.removed = QStringList { href };
        QVERIFY(sync_plan::make(in).leftOut.isEmpty());
    }

    void aShownTodoThatCanNoLongerBeShownGoesUnlessChangedHere()
    {
        const QByteArray everySecondDay = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                                          "BEGIN:VTODO\r\nUID:id-1\r\nDTSTAMP:20250307T080000Z\r\n"
                                          "SUMMARY:x\r\nDTSTART;VALUE=DATE:20250305\r\n"
                                          "RRULE:FREQ=DAILY;INTERVAL=2\r\nEND:VTODO\r\n"
                                          "END:VCALENDAR\r\n";
        for (const bool changedHere : { false, true }) {
            sync_plan::Input in = input({ changedHere ? retitled("改") : base() },
                { { synced().href, QStringLiteral("\"e2\""), everySecondDay } });
            in.items.insert(QStringLiteral("id-1"), synced());
            const sync_plan::Outcome outcome
                = sync_plan::make(in).outcomes.value(QStringLiteral("id-1"));
            QCOMPARE(outcome.store.has_value(), !changedHere);
            QVERIFY(!outcome.push);
            QVERIFY(!outcome.item);
        }
    }

    void theNewItemsAreTheOldOnesWithEveryOutcomeIn()
    {
        const Todo untouched = makeTodo(QStringLiteral("id-2"), QStringLiteral("不变"));
        const SyncItem untouchedItem { kList + QStringLiteral("id-2.ics"), QStringLiteral("\"u1\""),
            untouched, {}, {} };
        const QString goneHref = kList + QStringLiteral("id-3.ics");
        sync_plan::Input in = input({ base(), untouched },
            { { synced().href, QStringLiteral("\"e2\""), resourceText(retitled("改")) } });
        in.items.insert(QStringLiteral("id-1"), synced());
        in.items.insert(QStringLiteral("id-2"), untouchedItem);
        in.items.insert(QStringLiteral("id-3"),
            { goneHref, QStringLiteral("\"g1\""), makeTodo(QStringLiteral("id-3"), "走"), {}, {} });
        in.changes.removed = QStringList { goneHref };
        const sync_plan::Plan plan = sync_plan::make(in);
        QCOMPARE(plan.items.keys(), (QStringList { "id-1", "id-2" }));
        QCOMPARE(plan.items.value(QStringLiteral("id-1")),
            *plan.outcomes.value(QStringLiteral("id-1")).item);
        QCOMPARE(plan.items.value(QStringLiteral("id-1")).etag, QStringLiteral("\"e2\""));
        QCOMPARE(plan.items.value(QStringLiteral("id-2")), untouchedItem);
    }
};

QTEST_GUILESS_MAIN(TestSyncPlan)
#include "tst_sync_plan.moc"
