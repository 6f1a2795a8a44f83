#include "test_store.h"

#include "providers/day_todo_model.h"
#include "screens/home/date_strip_model.h"
#include "screens/todo_list/focus_banner_view.h"
#include "screens/todo_list/reminder_line_view.h"
#include "screens/todo_list/rules/reminder_sheet.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// One spy on every signal `object` has, its base classes' included.
class EverySignal
{
public:
    explicit EverySignal(QObject &object)
    {
        const QMetaObject *meta = object.metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(&object, method));
        }
    }

    // The signals that fired, by name.
    QStringList fired() const
    {
        QStringList names;
        for (const auto &spy : m_spies) {
            if (!spy->isEmpty())
                names.append(QString::fromLatin1(spy->signal()));
        }
        return names;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// A date strip 400 pixels wide on a store with an empty data folder, at `now`.
struct StripOnAStore
{
    explicit StripOnAStore(const LocalDateTime &now)
        : clock(now)
        , store(clock, documents.folder())
    {
        store.loadTodos();
        strip.setStore(&store);
        strip.setViewWidth(400);
        strip.componentComplete();
    }

    TempDocuments documents;
    FakeClock clock;
    TodoProvider store;
    DateStripModel strip;
};

} // namespace

// The home page's views listen to the finest store signal that covers what they show, so the
// focus session's tick every second reaches only what shows the session.
class HomeViewsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusTickReachesOnlyTheBanner()
    {
        TempDocuments documents;
        FakeClock clock(LocalDateTime(2025, 3, 7, 9, 0));
        TodoProvider store(clock, documents.folder());
        store.loadTodos();
        for (const char *id : { "a", "b", "c" })
            store.addTodo(makeTodo(QString::fromLatin1(id), QString::fromLatin1(id)));
        DayTodoModel &dayTodos = *store.dayTodos();
        DateStripModel strip;
        strip.setStore(&store);
        strip.componentComplete();
        FocusBannerView banner;
        banner.setStore(&store);
        QAbstractItemModelTester dayTester(&dayTodos);
        QAbstractItemModelTester stripTester(&strip);
        store.initFocusSession(QStringLiteral("b"), 25);
        store.startFocusTimer();

        const EverySignal daySignals(dayTodos);
        const EverySignal stripSignals(strip);
        QSignalSpy runningChanges(&banner, &FocusBannerView::runningChanged);
        QSignalSpy remainingChanges(&banner, &FocusBannerView::remainingTextChanged);
        QSignalSpy elapsedChanges(&banner, &FocusBannerView::elapsedTextChanged);
        for (int i = 0; i < 3; ++i)
            store.focusTick();
        QCOMPARE(daySignals.fired(), QStringList());
        QCOMPARE(stripSignals.fired(), QStringList());
        // A tick changes the two times, never whether the session runs.
        QCOMPARE(remainingChanges.count(), 3);
        QCOMPARE(elapsedChanges.count(), 3);
        QCOMPARE(runningChanges.count(), 0);
        QCOMPARE(banner.remainingText(), QStringLiteral("24:57"));
        // Pausing stops it, and saves the counted seconds, so the focused time starts again.
        store.pauseFocusTimer();
        QCOMPARE(runningChanges.count(), 1);
        QCOMPARE(remainingChanges.count(), 3);
        QCOMPARE(elapsedChanges.count(), 4);
        QVERIFY(!banner.running());

        // The spies do hear the models: another day changes both.
        store.setSelectedDate(QDate(2025, 3, 8));
        QVERIFY(!daySignals.fired().isEmpty());
        QVERIFY(!stripSignals.fired().isEmpty());
    }

    // Overnight the strip keeps its cells and jumps back to the selected day, which moved one
    // cell to the left.
    void aNewDayUpdatesTheStripInPlace()
    {
        StripOnAStore fixture(LocalDateTime(2025, 3, 7, 23, 59, 50));
        auto &[documents, clock, store, strip] = fixture;
        QAbstractItemModelTester tester(&strip);
        QSignalSpy scrolls(&strip, &DateStripModel::scrollRequested);
        QTRY_COMPARE(scrolls.count(), 1);
        QSignalSpy resets(&strip, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&strip, &QAbstractItemModel::dataChanged);

        clock.advanceSecs(20);
        store.checkDayChange();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex().row(), 0);
        QCOMPARE(changes[0][1].toModelIndex().row(), 364);
        QCOMPARE(strip.data(strip.index(29), DateStripModel::DayNumberTextRole),
            QVariant(QStringLiteral("7")));
        QCOMPARE(strip.data(strip.index(29), DateStripModel::CellStateRole),
            QVariant(int(date_strip::CellState::Selected)));
        QTRY_COMPARE(scrolls.count(), 2);
        QCOMPARE(scrolls[1][0].toDouble(), 29 * 66 - 400 / 2 + 33.0);
        QCOMPARE(scrolls[1][1].toBool(), false);
    }

    // A day picked outside the 365 days gets a cell of its own at that end, selected and scrolled
    // to; it moves to the other end or goes as the selection moves, without a reset.
    void aFarDayHasItsOwnCell()
    {
        StripOnAStore fixture(LocalDateTime(2025, 3, 7, 9, 0));
        auto &[documents, clock, store, strip] = fixture;
        QAbstractItemModelTester tester(&strip);
        QSignalSpy scrolls(&strip, &DateStripModel::scrollRequested);
        QTRY_COMPARE(scrolls.count(), 1);
        QSignalSpy resets(&strip, &QAbstractItemModel::modelReset);
        const auto selectedRow = [&strip] {
            for (int row = 0; row < strip.rowCount(); ++row) {
                if (strip.data(strip.index(row), DateStripModel::CellStateRole)
                    == QVariant(int(date_strip::CellState::Selected)))
                    return row;
            }
            return -1;
        };

        store.setSelectedDate(QDate(2024, 11, 2));
        QCOMPARE(strip.rowCount(), 366);
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(strip.data(strip.index(0), DateStripModel::DayNumberTextRole),
            QVariant(QStringLiteral("2")));
        QTRY_COMPARE(scrolls.count(), 2);
        QCOMPARE(scrolls[1][0].toDouble(), 0.0);

        store.setSelectedDate(QDate(2024, 10, 1));
        QCOMPARE(strip.rowCount(), 366);
        QCOMPARE(selectedRow(), 0);

        // The view scrolls once for the two changes made before it drew again.
        store.setSelectedDate(QDate(2027, 1, 1));
        QCOMPARE(strip.rowCount(), 366);
        QCOMPARE(selectedRow(), 365);
        QTRY_COMPARE(scrolls.count(), 3);
        QCOMPARE(scrolls[2][0].toDouble(), 366 * 66 - 400.0);

        store.setSelectedDate(QDate(2025, 3, 10));
        QCOMPARE(strip.rowCount(), 365);
        QCOMPARE(selectedRow(), 33);
        QCOMPARE(resets.count(), 0);
    }

    void reminderLineFollowsTheClockWhileShown()
    {
        TempDocuments documents;
        FakeClock clock(LocalDateTime(2025, 3, 7, 9, 58, 30));
        TodoProvider store(clock, documents.folder());
        store.loadTodos();
        Todo todo = makeTodo(QStringLiteral("r"));
        todo.reminderTime = TimeOfDay { 10, 0 };
        store.addTodo(todo);

        ReminderLineView line;
        line.setStore(&store);
        line.setTodoId(QStringLiteral("r"));
        line.componentComplete();
        QCOMPARE(line.text(), QStringLiteral("提醒倒计时: 1分30秒"));
        QCOMPARE(line.state(), reminder_line::State::Imminent);
        QVERIFY(line.isRefreshing());

        QSignalSpy changes(&line, &ReminderLineView::lineChanged);
        store.initFocusSession(QStringLiteral("r"), 25);
        store.startFocusTimer();
        store.focusTick();
        QCOMPARE(changes.count(), 0);

        clock.advanceSecs(1);
        line.refresh();
        QCOMPARE(line.text(), QStringLiteral("提醒倒计时: 1分29秒"));
        clock.advanceSecs(90);
        line.refresh();
        QCOMPARE(line.text(), QStringLiteral("提醒时间已过"));
        QCOMPARE(line.state(), reminder_line::State::Passed);
        QCOMPARE(changes.count(), 2);

        // Out of sight, the line stops reading the clock; back in sight it catches up.
        line.setShown(false);
        QVERIFY(!line.isRefreshing());
        store.updateTodo(
            reminder_sheet::withReminderTime(*store.find(QStringLiteral("r")), { 11, 0 }));
        line.setShown(true);
        QVERIFY(line.isRefreshing());
        QCOMPARE(line.text(), QStringLiteral("提醒倒计时: 59分59秒"));

        store.updateTodo(reminder_sheet::clearReminder(*store.find(QStringLiteral("r"))));
        QCOMPARE(line.text(), QString());
        QVERIFY(!line.isRefreshing());
    }
};

QTEST_GUILESS_MAIN(HomeViewsTest)
#include "tst_home_views.moc"
