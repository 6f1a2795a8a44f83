#include "test_store.h"

#include "screens/statistics/statistics_view.h"

#include <QSignalSpy>
#include <QTest>

// The page's range lives as long as the page: the to-do list and the day change the figures
// under it, and a range change reaches only what depends on the range.
class StatisticsViewTest : public QObject
{
    Q_OBJECT

private:
    struct Page
    {
        // The view is completed only after its store is set and loaded, so it computes from the
        // loaded list.
        Page()
        {
            store.loadTodos();
            view.setStore(&store);
            view.componentComplete();
        }

        TempDocuments documents;
        FakeClock clock { LocalDateTime(2025, 3, 20, 9, 0) };
        TodoProvider store { clock, documents.folder() };
        StatisticsView view;
    };

private Q_SLOTS:
    void emptyStore()
    {
        Page page;
        QCOMPARE(page.view.totalCount(), 0);
        QCOMPARE(page.view.completedTotal(), 0);
        QCOMPARE(page.view.focusTotalText(), QStringLiteral("0秒"));
        QCOMPARE(page.view.selectedRange(), StatisticsView::Week);
        // With no span picked, the custom span defaults to the seven days ending today, 14 to 20
        // March, matching the seven bars of the default Week range.
        QCOMPARE(page.view.customStart(), QStringLiteral("2025-03-14"));
        QCOMPARE(page.view.customEnd(), QStringLiteral("2025-03-20"));
        QCOMPARE(page.view.rangeFocusText(), QStringLiteral("0秒"));
        QCOMPARE(page.view.focusChart().count(), 7);
        QCOMPARE(page.view.focusChart().maxY, 72);
        QCOMPARE(page.view.completedChart().count(), 7);
        QCOMPARE(page.view.completedChart().maxY, 6);
    }

    void rangeChangeReachesOnlyTheRange()
    {
        Page page;
        QSignalSpy overview(&page.view, &StatisticsView::overviewChanged);
        QSignalSpy range(&page.view, &StatisticsView::rangeChanged);
        QSignalSpy figures(&page.view, &StatisticsView::rangeFiguresChanged);

        page.view.selectRange(StatisticsView::Month);
        // The Month range gives 30 bars, one per day.
        QCOMPARE(page.view.focusChart().count(), 30);
        QCOMPARE(page.view.selectedRange(), StatisticsView::Month);
        QCOMPARE(range.count(), 1);
        QCOMPARE(figures.count(), 1);
        // The chip already selected, and the custom chip without a picked span, change nothing.
        page.view.selectRange(StatisticsView::Month);
        page.view.selectRange(StatisticsView::Custom);
        QCOMPARE(range.count(), 1);
        QCOMPARE(overview.count(), 0);
    }

    void customRange()
    {
        Page page;
        // 1 to 15 March inclusive makes 15 bars, and setting the span also switches the selection
        // to Custom.
        page.view.setCustomRange(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-15"));
        QCOMPARE(page.view.selectedRange(), StatisticsView::Custom);
        QCOMPARE(page.view.customChipSpan(), QStringLiteral("3/1 - 3/15"));
        QCOMPARE(page.view.customRangeTitle(), QStringLiteral("2025年3月1日 - 3月15日"));
        QCOMPARE(page.view.focusChart().count(), 15);

        // Another chip keeps the span for the next opening of the picker.
        page.view.selectRange(StatisticsView::Year);
        QCOMPARE(page.view.customStart(), QStringLiteral("2025-03-01"));
        QCOMPARE(page.view.customEnd(), QStringLiteral("2025-03-15"));

        // A start alone is one day; an end before its start is no span.
        page.view.setCustomRange(QStringLiteral("2025-03-02"), QString());
        QCOMPARE(page.view.focusChart().count(), 1);
        page.view.setCustomRange(QStringLiteral("2025-03-09"), QStringLiteral("2025-03-08"));
        QCOMPARE(page.view.customStart(), QStringLiteral("2025-03-02"));
    }

    void storeChangeKeepsTheRange()
    {
        Page page;
        page.view.selectRange(StatisticsView::Month);
        QSignalSpy overview(&page.view, &StatisticsView::overviewChanged);
        QSignalSpy range(&page.view, &StatisticsView::rangeChanged);

        Todo todo = makeTodo(QStringLiteral("a"), QStringLiteral("写作"), QDate(2025, 3, 18));
        todo.totalFocusedSeconds = 600;
        todo.createdAt = LocalDateTime(2025, 3, 18, 8, 0);
        // The to-do is created on 18 March with 600 focused seconds. It emits overviewChanged once
        // and rangeChanged never, and shows as 10 minutes 0 seconds.
        page.store.addTodo(todo);
        QCOMPARE(page.view.selectedRange(), StatisticsView::Month);
        QCOMPARE(range.count(), 0);
        QCOMPARE(overview.count(), 1);
        QCOMPARE(page.view.totalCount(), 1);
        QCOMPARE(page.view.createdCount(), 1);
        QCOMPARE(page.view.rangeFocusText(), QStringLiteral("10分钟0秒"));
        // In the 30-bar month chart ending on 20 March, index 29 is 20 March, so index 27 is 18
        // March, holding 10.
        QCOMPARE(page.view.focusChart().values.at(27), 10.0);
    }

    void focusTicksAndTheSelectedDayCostNothing()
    {
        Page page;
        page.store.addTodo(makeTodo(QStringLiteral("a")));
        QSignalSpy overview(&page.view, &StatisticsView::overviewChanged);
        QSignalSpy figures(&page.view, &StatisticsView::rangeFiguresChanged);
        // A focus session with five ticks and a change of the selected day must emit neither the
        // overview nor the range figures.
        page.store.initFocusSession(QStringLiteral("a"), 25);
        page.store.startFocusTimer();
        for (int i = 0; i < 5; ++i)
            page.store.focusTick();
        page.store.setSelectedDate(QDate(2025, 3, 1));
        QCOMPARE(overview.count(), 0);
        QCOMPARE(figures.count(), 0);
    }

    void newDayMovesTheRangeOn()
    {
        Page page;
        // At 30 seconds past midnight on 21 March, checkDayChange moves today forward. The chart's
        // last label follows it, while the custom end stays 20 March.
        page.clock.set(LocalDateTime(2025, 3, 21, 0, 0, 30));
        page.store.checkDayChange();
        QCOMPARE(page.view.today(), QStringLiteral("2025-03-21"));
        QCOMPARE(page.view.focusChart().bottomLabels.last(), QStringLiteral("3/21"));
        // The custom span is the user's, and stays.
        QCOMPARE(page.view.customEnd(), QStringLiteral("2025-03-20"));
    }
};

QTEST_GUILESS_MAIN(StatisticsViewTest)
#include "tst_statistics_view.moc"
