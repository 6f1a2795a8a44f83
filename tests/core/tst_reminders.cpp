#include "fake_platform.h"
#include "test_store.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QDate kToday(2025, 3, 7);

struct Checker
{
    Checker() { store.setNotifier(&notifier); }
    void add(const QString &id, RepeatRule rule = RepeatRule::none, QDate taskDay = kToday,
        const QString &notes = {})
    {
        Todo todo = makeTodo(id, QStringLiteral("任务") + id, taskDay, rule);
        todo.reminderTime = TimeOfDay { 9, 30 };
        todo.notes = notes;
        store.addTodo(todo);
    }
    void checkAt(int hour, int minute, int second, int micro = 0, QDate day = kToday)
    {
        clock.set(LocalDateTime(
            day, ((hour * 60LL + minute) * 60 + second) * LocalDateTime::kMicrosPerSecond + micro));
        store.checkReminders();
    }
    QStringList titles() const
    {
        QStringList result;
        for (const auto &[title, body] : notifier.shown)
            result.append(title);
        return result;
    }

    TempDocuments documents;
    FakeClock clock { LocalDateTime(kToday, 0) };
    TodoProvider store { clock, documents.folder() };
    FakeNotifier notifier;
};

} // namespace

class RemindersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstCheckComesAfterThirtySeconds()
    {
        Checker c;
        auto *timer = c.store.findChild<QTimer *>(QStringLiteral("reminderTimer"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 30'000);
        QVERIFY(!timer->isSingleShot());
    }

    void firesOnlyInsideTheMinute_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("micro");
        QTest::addColumn<bool>("fires");
        QTest::newRow("exactly at") << 30 << 0 << 0 << false;
        QTest::newRow("one microsecond after") << 30 << 0 << 1 << true;
        QTest::newRow("thirty seconds after") << 30 << 30 << 0 << true;
        QTest::newRow("last microsecond") << 30 << 59 << 999'999 << true;
        QTest::newRow("a minute after") << 31 << 0 << 0 << false;
        QTest::newRow("before") << 29 << 59 << 0 << false;
    }

    void firesOnlyInsideTheMinute()
    {
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, micro);
        QFETCH(bool, fires);
        Checker c;
        c.add(QStringLiteral("a"));
        QSignalSpy announced(&c.store, &TodoProvider::changed);
        c.checkAt(9, minute, second, micro);
        QCOMPARE(c.notifier.shown.size(), fires ? 1 : 0);
        QCOMPARE(announced.count(), 0);
    }

    void textsAndOncePerRun()
    {
        Checker c;
        c.add(QStringLiteral("a"), RepeatRule::daily);
        c.add(QStringLiteral("b"), RepeatRule::none, kToday, QStringLiteral("第一行\n第二行"));
        c.checkAt(9, 30, 10);
        c.checkAt(9, 30, 40);
        QCOMPARE(c.notifier.shown,
            (QList<QPair<QString, QString>> {
                { QStringLiteral("待办提醒: 任务a"), QStringLiteral("该任务到了设定的时间了！") },
                { QStringLiteral("待办提醒: 任务b"), QStringLiteral("第一行\n第二行") } }));
        // The daily one stays silent on the next day of the same run.
        c.checkAt(9, 30, 10, 0, kToday.addDays(1));
        QCOMPARE(c.notifier.shown.size(), 2);
    }

    void whichToDosRemind()
    {
        Checker c;
        c.add(QStringLiteral("done"));
        c.store.toggleTodoStatus(QStringLiteral("done"), LocalDateTime(kToday));
        c.add(QStringLiteral("tickedDaily"), RepeatRule::daily, kToday.addDays(-3));
        c.store.toggleTodoStatus(QStringLiteral("tickedDaily"), LocalDateTime(kToday));
        c.add(QStringLiteral("future"), RepeatRule::daily, kToday.addDays(1));
        c.add(QStringLiteral("otherDay"), RepeatRule::none, kToday.addDays(-1));
        Todo noReminder = makeTodo(QStringLiteral("none"));
        c.store.addTodo(noReminder);
        c.checkAt(9, 30, 5);
        QCOMPARE(c.titles(), QStringList { QStringLiteral("待办提醒: 任务tickedDaily") });
    }
};

QTEST_GUILESS_MAIN(RemindersTest)
#include "tst_reminders.moc"
