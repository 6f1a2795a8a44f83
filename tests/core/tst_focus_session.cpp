#include "fake_platform.h"
#include "test_store.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Engine
{
    Engine()
    {
        store.setNotifier(&notifier);
        store.setWindowController(&window);
        store.setOnFocusComplete([this](const QString &id, int minutes) {
            completions.append({ id, minutes });
        });
        store.addTodo(makeTodo(QStringLiteral("a"), QStringLiteral("读书")));
        store.addTodo(makeTodo(QStringLiteral("b"), QStringLiteral("写作")));
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            store.focusTick();
    }
    qint64 focused(const QString &id) const { return store.find(id)->totalFocusedSeconds; }
    bool timerRunning() const
    {
        return store.findChild<QTimer *>(QStringLiteral("focusTimer"))->isActive();
    }

    TempDocuments documents;
    FakeClock clock;
    TodoProvider store { clock, documents.folder() };
    FakeNotifier notifier;
    FakeWindow window;
    QList<QPair<QString, int>> completions;
};

enum class State { Idle, Prepared, Running, Paused };

void enter(Engine &e, State state)
{
    if (state == State::Idle)
        return;
    e.store.initFocusSession(QStringLiteral("a"), 25);
    if (state == State::Prepared)
        return;
    e.store.startFocusTimer();
    e.ticks(5);
    if (state == State::Paused)
        e.store.pauseFocusTimer();
}

State stateOf(const Engine &e)
{
    const bool active = e.store.isFocusActive();
    const bool running = e.store.isFocusRunning();
    if (e.store.focusingTodoId().isEmpty())
        return State::Idle;
    if (!active)
        return State::Prepared;
    return running ? State::Running : State::Paused;
}

} // namespace

Q_DECLARE_METATYPE(State)

class FocusSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transitions_data()
    {
        QTest::addColumn<State>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<State>("to");
        QTest::addColumn<QString>("focusing");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("announces");

        QTest::newRow("idle init")
            << State::Idle << "init a 10" << State::Prepared << "a" << 600 << true;
        QTest::newRow("prepared init other")
            << State::Prepared << "init b 30" << State::Prepared << "b" << 1800 << true;
        QTest::newRow("prepared init same")
            << State::Prepared << "init a 10" << State::Prepared << "a" << 600 << true;
        QTest::newRow("running init same")
            << State::Running << "init a 10" << State::Running << "a" << 1495 << false;
        QTest::newRow("paused init same")
            << State::Paused << "init a 10" << State::Paused << "a" << 1495 << false;
        QTest::newRow("running init other")
            << State::Running << "init b 30" << State::Prepared << "b" << 1800 << true;
        QTest::newRow("idle start") << State::Idle << "start" << State::Idle << "" << 0 << false;
        QTest::newRow("prepared start")
            << State::Prepared << "start" << State::Running << "a" << 1500 << true;
        QTest::newRow("paused start")
            << State::Paused << "start" << State::Running << "a" << 1495 << true;
        QTest::newRow("running start")
            << State::Running << "start" << State::Running << "a" << 1495 << false;
        QTest::newRow("running pause")
            << State::Running << "pause" << State::Paused << "a" << 1495 << true;
        QTest::newRow("running reset")
            << State::Running << "reset" << State::Prepared << "a" << 1500 << true;
        QTest::newRow("paused reset")
            << State::Paused << "reset" << State::Prepared << "a" << 1500 << true;
        QTest::newRow("running end early")
            << State::Running << "end" << State::Prepared << "a" << 1500 << true;
        QTest::newRow("paused end early")
            << State::Paused << "end" << State::Prepared << "a" << 1500 << true;
        QTest::newRow("prepared duration")
            << State::Prepared << "duration 45" << State::Prepared << "a" << 2700 << true;
        QTest::newRow("idle duration")
            << State::Idle << "duration 45" << State::Idle << "" << 2700 << true;
        QTest::newRow("running duration")
            << State::Running << "duration 45" << State::Running << "a" << 1495 << false;
        QTest::newRow("paused duration")
            << State::Paused << "duration 45" << State::Paused << "a" << 1495 << false;
    }

    void transitions()
    {
        QFETCH(State, from);
        QFETCH(QString, event);
        QFETCH(State, to);
        QFETCH(QString, focusing);
        QFETCH(int, remaining);
        QFETCH(bool, announces);
        Engine e;
        enter(e, from);
        QSignalSpy announced(&e.store, &TodoProvider::changed);
        const QStringList words = event.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("init"))
            e.store.initFocusSession(words[1], words[2].toInt());
        else if (words[0] == QLatin1String("start"))
            e.store.startFocusTimer();
        else if (words[0] == QLatin1String("pause"))
            e.store.pauseFocusTimer();
        else if (words[0] == QLatin1String("reset"))
            e.store.resetFocusTimer();
        else if (words[0] == QLatin1String("end"))
            e.store.endFocusEarly();
        else if (words[0] == QLatin1String("duration"))
            e.store.updateFocusDuration(words[1].toInt());
        QCOMPARE(stateOf(e), to);
        QCOMPARE(e.store.focusingTodoId(), focusing);
        QCOMPARE(e.store.focusRemainingSeconds(), remaining);
        QCOMPARE(e.timerRunning(), to == State::Running);
        QCOMPARE(announced.count() > 0, announces);
        QVERIFY(e.notifier.shown.isEmpty());
        QVERIFY(e.completions.isEmpty());
    }

    void pauseAndResetSaveTheCountedSeconds()
    {
        Engine e;
        e.store.initFocusSession(QStringLiteral("a"), 25);
        e.store.startFocusTimer();
        e.ticks(60);
        e.store.pauseFocusTimer();
        QCOMPARE(e.store.focusRemainingSeconds(), 1440);
        QCOMPARE(e.focused(QStringLiteral("a")), 60);
        QCOMPARE(e.store.focusElapsedSeconds(), 0);
        QVERIFY(e.store.isFocusActive());

        e.store.startFocusTimer();
        e.ticks(10);
        e.store.resetFocusTimer();
        QCOMPARE(e.focused(QStringLiteral("a")), 70);
        QCOMPARE(e.store.focusRemainingSeconds(), 1500);
        QVERIFY(!e.store.isFocusActive());
        QCOMPARE(e.store.focusingTodoId(), QStringLiteral("a"));
        e.store.updateFocusDuration(45);
        QCOMPARE(e.store.focusTotalSeconds(), 2700);
    }

    void oneMinuteSessionCompletesOnTick61()
    {
        Engine e;
        e.store.initFocusSession(QStringLiteral("a"), 1);
        e.store.startFocusTimer();
        e.ticks(60);
        QCOMPARE(e.store.focusRemainingSeconds(), 0);
        QVERIFY(e.store.isFocusActive() && e.completions.isEmpty());
        e.ticks(1);
        QCOMPARE(e.focused(QStringLiteral("a")), 60);
        QCOMPARE(e.notifier.shown,
            (QList<QPair<QString, QString>> { { QStringLiteral("专注完成！"),
                QStringLiteral("恭喜！你已完成对 \"读书\" 的 1 分钟专注。") } }));
        QCOMPARE(e.completions, (QList<QPair<QString, int>> { { QStringLiteral("a"), 1 } }));
        QCOMPARE(e.window.calls,
            (QStringList {
                QStringLiteral("show"), QStringLiteral("focus"), QStringLiteral("onTop") }));
        QVERIFY(e.store.focusingTodoId().isEmpty());
        QVERIFY(!e.store.isFocusActive() && !e.timerRunning());

        // Half a second later the window is no longer kept on top.
        auto *release = e.store.findChild<QTimer *>(QStringLiteral("releaseOnTopTimer"));
        QVERIFY(release->isActive() && release->isSingleShot());
        QCOMPARE(release->interval(), 500);
        release->start(0);
        QTRY_COMPARE(e.window.calls.last(), QStringLiteral("notOnTop"));
    }

    void switchingSavesTheOldToDo()
    {
        Engine e;
        e.store.initFocusSession(QStringLiteral("a"), 25);
        e.store.startFocusTimer();
        e.ticks(30);
        e.store.initFocusSession(QStringLiteral("b"), 30);
        QCOMPARE(e.focused(QStringLiteral("a")), 30);
        QVERIFY(!e.timerRunning());
        e.store.startFocusTimer();
        e.ticks(3);
        e.store.endFocusEarly();
        QCOMPARE(e.focused(QStringLiteral("b")), 3);
        QVERIFY(e.store.isTodoFocusing(QStringLiteral("b")));
        QVERIFY(e.notifier.shown.isEmpty());
    }

    void deletedToDoDuringSession_data()
    {
        QTest::addColumn<bool>("othersLeft");
        QTest::newRow("another to-do left") << true;
        QTest::newRow("no to-do left") << false;
    }

    void deletedToDoDuringSession()
    {
        QFETCH(bool, othersLeft);
        Engine e;
        e.store.initFocusSession(QStringLiteral("a"), 1);
        e.store.startFocusTimer();
        e.ticks(10);
        e.store.deleteTodo(QStringLiteral("a"));
        if (!othersLeft)
            e.store.deleteTodo(QStringLiteral("b"));
        e.window.failing = true;
        QTest::ignoreMessage(QtWarningMsg, "Error bringing window to front: window is gone");
        e.ticks(51);
        if (othersLeft) {
            QCOMPARE(e.notifier.shown.size(), 1);
            QVERIFY(e.notifier.shown.first().second.contains(QStringLiteral("写作")));
            QCOMPARE(e.focused(QStringLiteral("b")), 0);
        } else {
            QVERIFY(e.notifier.shown.isEmpty());
        }
        QCOMPARE(e.completions, (QList<QPair<QString, int>> { { QStringLiteral("a"), 1 } }));
        QVERIFY(e.store.focusingTodoId().isEmpty());
    }
};

QTEST_GUILESS_MAIN(FocusSessionTest)
#include "tst_focus_session.moc"
