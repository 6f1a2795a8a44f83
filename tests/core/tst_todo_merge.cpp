#include "sync/todo_merge.h"
#include "test_store.h"

#include <QTest>

#include <functional>

namespace {

using Edit = std::function<void(Todo &)>;

// Each row gives kLater to one side and kEarlier to the other, and remoteLater decides which side
// is later.
const LocalDateTime kEarlier(2025, 3, 7, 10, 0);
const LocalDateTime kLater(2025, 3, 7, 11, 0);

// The shared starting record. Its two ticked days, their timestamps and its 100 focused seconds
// give tick, untick and focused something to act on.
Todo base()
{
    Todo todo = makeTodo(
        QStringLiteral("id-1"), QStringLiteral("买牛奶"), QDate(2025, 3, 3), RepeatRule::daily);
    todo.notes = QStringLiteral("两盒");
    todo.completedDates
        = CompletedDates { QStringLiteral("2025-03-03"), QStringLiteral("2025-03-04") };
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-03"), QStringLiteral("2025-03-03T08:00:00.000"));
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-04"), QStringLiteral("2025-03-04T08:00:00.000"));
    todo.totalFocusedSeconds = 100;
    return todo;
}

// An empty Edit leaves base() unchanged, which is how kUntouched and similar sides come out as the
// plain base.
Todo edited(const Edit &edit)
{
    Todo todo = base();
    if (edit)
        edit(todo);
    return todo;
}

// A tick adds the day to completedDates and stores a 09:00 timestamp text under the same key. Both
// must change, or the record would not equal an expected record built with tick.
Edit tick(const QString &key)
{
    return [key](Todo &todo) {
        todo.completedDates.append(key);
        todo.completedTimestamps.insert(key, key + QStringLiteral("T09:00:00.000"));
    };
}

Edit untick(const QString &key)
{
    return [key](Todo &todo) {
        todo.completedDates.removeAt(todo.completedDates.indexOf(key));
        todo.completedTimestamps.remove(key);
    };
}

// Captures both edits by value, so the returned Edit stays valid after its arguments are gone.
// first runs before second, which matters when both touch completedDates, because the order of
// that list is compared.
Edit both(Edit first, Edit second)
{
    return [=](Todo &todo) {
        first(todo);
        second(todo);
    };
}

Edit setTitle(const QString &title)
{
    return [title](Todo &todo) { todo.title = title; };
}

// Sets the rule and its days together, as one pair that the merge is expected to keep whole.
Edit weekly(QList<int> days)
{
    return [days](Todo &todo) {
        todo.repeatRule = RepeatRule::weekly;
        todo.repeatWeekdays = days;
    };
}

Edit monthly(int day)
{
    return [day](Todo &todo) {
        todo.repeatRule = RepeatRule::monthly;
        todo.repeatMonthDay = day;
    };
}

// Sets the deadline type together with the date, because the deadline row expects them to arrive
// as a pair.
Edit deadline(QDate day)
{
    return [day](Todo &todo) {
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(day);
    };
}

// Sets the total, not an increment. Against the base's 100, focused(160) means a gain of 60.
Edit focused(qint64 seconds)
{
    return [seconds](Todo &todo) { todo.totalFocusedSeconds = seconds; };
}

// A side that is not given (no edit, deleted) stands for a deletion.
struct Change
{
    Edit edit;
    bool deleted = false;
};

// Each row gets its own copy of these values through operator<<.
Change kDeleted { {}, true };
Change kUntouched { {}, false };

} // namespace

// Registers Change with Qt's meta-type system, which QTest::addColumn needs for a column of a
// custom type.
Q_DECLARE_METATYPE(Change)

class TestTodoMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mergesAgainstTheBase_data()
    {
        QTest::addColumn<Change>("local");
        QTest::addColumn<Change>("remote");
        QTest::addColumn<bool>("remoteLater");
        QTest::addColumn<Change>("expected");

        QTest::newRow("different fields: each side's change is kept")
            << Change { setTitle(QStringLiteral("买豆浆")) }
            << Change { [](Todo &t) { t.notes = QStringLiteral("三盒"); } } << false
            << Change { both(setTitle(QStringLiteral("买豆浆")),
                   [](Todo &t) { t.notes = QStringLiteral("三盒"); }) };
        QTest::newRow("the same field: the later change, from the server")
            << Change { setTitle(QStringLiteral("这里")) }
            << Change { setTitle(QStringLiteral("那里")) } << true
            << Change { setTitle(QStringLiteral("那里")) };
        QTest::newRow("the same field: the later change, from here")
            << Change { setTitle(QStringLiteral("这里")) }
            << Change { setTitle(QStringLiteral("那里")) } << false
            << Change { setTitle(QStringLiteral("这里")) };
        QTest::newRow("a change on one side only, whichever is later")
            << kUntouched << Change { setTitle(QStringLiteral("那里")) } << false
            << Change { setTitle(QStringLiteral("那里")) };
        QTest::newRow("tick here and untick there, different days: both hold")
            << Change { tick(QStringLiteral("2025-03-05")) }
            << Change { untick(QStringLiteral("2025-03-03")) } << true
            << Change { both(
                   untick(QStringLiteral("2025-03-03")), tick(QStringLiteral("2025-03-05"))) };
        QTest::newRow("a day ticked on both sides is ticked once")
            << Change { tick(QStringLiteral("2025-03-05")) }
            << Change { tick(QStringLiteral("2025-03-05")) } << true
            << Change { tick(QStringLiteral("2025-03-05")) };
        QTest::newRow("a day unticked there and untouched here is unticked")
            << Change { setTitle(QStringLiteral("这里")) }
            << Change { untick(QStringLiteral("2025-03-04")) } << false
            << Change { both(
                   setTitle(QStringLiteral("这里")), untick(QStringLiteral("2025-03-04"))) };
        // The edit is kept whichever side is later, in this row and the next.
        QTest::newRow("edited here, deleted there: the edit is kept")
            << Change { setTitle(QStringLiteral("这里")) } << kDeleted << true
            << Change { setTitle(QStringLiteral("这里")) };
        QTest::newRow("deleted here, edited there: the edit is kept")
            << kDeleted << Change { tick(QStringLiteral("2025-03-06")) } << false
            << Change { tick(QStringLiteral("2025-03-06")) };
        QTest::newRow("deleted here, untouched there: deleted")
            << kDeleted << kUntouched << true << kDeleted;
        QTest::newRow("deleted on both sides") << kDeleted << kDeleted << false << kDeleted;
        QTest::newRow("a deadline moves with its type")
            << Change { deadline(QDate(2025, 4, 1)) } << Change { setTitle(QStringLiteral("那里")) }
            << true
            << Change { both(deadline(QDate(2025, 4, 1)), setTitle(QStringLiteral("那里"))) };
        // The weekly days 1 and 3 must not carry over into the monthly rule taken from the later
        // side.
        QTest::newRow("a repeat rule is taken whole, never mixed with the other side's days")
            << Change { weekly({ 1, 3 }) } << Change { monthly(5) } << true
            << Change { monthly(5) };
        // Both sides start from 100. Here the gain is 60 and there it is 30, so the result is 100
        // + 60 + 30 = 190. The gains are added instead of taking the later side's total.
        QTest::newRow("focused time added on both sides adds up")
            << Change { focused(160) } << Change { focused(130) } << false
            << Change { focused(190) };
    }

    // Builds each side from its Change and gives the later moment to the remote side when
    // remoteLater holds. A deleted side becomes a Side with no record.
    void mergesAgainstTheBase()
    {
        QFETCH(Change, local);
        QFETCH(Change, remote);
        QFETCH(bool, remoteLater);
        QFETCH(Change, expected);
        const auto side = [](const Change &change, LocalDateTime at) {
            return todo_merge::Side {
                change.deleted ? std::nullopt : std::optional<Todo>(edited(change.edit)), at
            };
        };
        const auto merged = todo_merge::merge(base(), side(local, remoteLater ? kEarlier : kLater),
            side(remote, remoteLater ? kLater : kEarlier));
        // merge must return no record exactly when the expected Change is a deletion.
        QCOMPARE(merged.has_value(), !expected.deleted);
        if (!merged)
            return;
        const Todo wanted = edited(expected.edit);
        // Checking single fields before comparing whole records makes a failure point at the field
        // that differs.
        QCOMPARE(merged->title, wanted.title);
        QCOMPARE(merged->notes, wanted.notes);
        QCOMPARE(merged->completedDates.toStringList(), wanted.completedDates.toStringList());
        QCOMPARE(merged->completedTimestamps, wanted.completedTimestamps);
        QCOMPARE(*merged, wanted);
    }

    // A one-off to-do is ticked on the earlier side and renamed on the later one. The tick still
    // comes through, and completedAt stays kLater, the moment passed to toggleCompletionForDate,
    // even though the ticking side carries kEarlier.
    void aOneOffTickMovesWithItsMoment()
    {
        Todo once = makeTodo(QStringLiteral("id-2"));
        Todo ticked = once.toggleCompletionForDate(LocalDateTime(2025, 3, 7), kLater);
        Todo renamed = once;
        renamed.title = QStringLiteral("改名");
        const auto merged = todo_merge::merge(once, { ticked, kEarlier }, { renamed, kLater });
        QVERIFY(merged);
        QVERIFY(merged->isCompleted);
        QCOMPARE(merged->completedAt, std::optional<LocalDateTime>(kLater));
        QCOMPARE(merged->title, QStringLiteral("改名"));
    }

    // With no base, the later side's title wins, but completion days from both sides are united.
    // The base's two days plus one new day from each side give four days and four timestamps.
    void withoutABaseNothingTickedIsLost()
    {
        Todo here = edited(tick(QStringLiteral("2025-03-05")));
        here.title = QStringLiteral("这里");
        Todo there = edited(tick(QStringLiteral("2025-03-06")));
        there.title = QStringLiteral("那里");
        const auto merged = todo_merge::merge(std::nullopt, { here, kEarlier }, { there, kLater });
        QVERIFY(merged);
        QCOMPARE(merged->title, QStringLiteral("那里"));
        QCOMPARE(merged->completedDates.toStringList(),
            (QStringList { "2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06" }));
        QCOMPARE(merged->completedTimestamps.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestTodoMerge)
#include "tst_todo_merge.moc"
