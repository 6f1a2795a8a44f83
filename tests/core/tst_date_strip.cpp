/*
 * Tests the home screen's strip of day cells: how cell indices map to dates, how a selected day
 * outside the usual span gets an extra cell, the texts and state of each cell, and where the strip
 * scrolls to. The free functions in date_strip take today and, where needed, the selected day.
 * StripScroller keeps state between calls, so it yields a scroll only when the selected day
 * changes or after startOver, and none while the user is scrolling.
 */
#include "screens/home/rules/date_strip.h"

#include <QTest>

using date_strip::CellState;

class DateStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The strip spans 365 cells: index 0 is 30 days before today, index 30 is today and index 364
    // is 334 days after it. Dates outside the strip have no index.
    void cellsRunFrom30DaysBackTo334DaysAhead()
    {
        const QDate today(2025, 3, 7);
        QCOMPARE(date_strip::dayAt(today, 0), QDate(2025, 2, 5));
        QCOMPARE(date_strip::dayAt(today, 30), today);
        QCOMPARE(date_strip::dayAt(today, 364), QDate(2026, 2, 4));
        QCOMPARE(date_strip::indexOf(today, QDate(2025, 2, 5)), 0);
        QCOMPARE(date_strip::indexOf(today, QDate(2026, 2, 4)), 364);
        QCOMPARE(date_strip::indexOf(today, QDate(2025, 2, 4)), std::nullopt);
        QCOMPARE(date_strip::indexOf(today, QDate(2026, 2, 5)), std::nullopt);
    }

    // The selected day outside the 365 days gets its own cell at the near end; a day inside
    // them adds none.
    void selectedDayAlwaysHasACell_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("todayRow");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<QDate>("lastDay");
        const QDate first(2025, 2, 5);
        const QDate last(2026, 2, 4);
        // Inside the span, the selected row is 30 plus its distance from today: 10 March is three
        // days on, so it is row 33.
        QTest::newRow("inside") << QDate(2025, 3, 10) << 365 << 33 << 30 << first << last;
        QTest::newRow("the first of the 365") << first << 365 << 0 << 30 << first << last;
        // A selected day before the span takes row 0 and pushes every other cell one to the right,
        // so today moves to row 31.
        QTest::newRow("a day before them leads the strip")
            << QDate(2025, 2, 4) << 366 << 0 << 31 << QDate(2025, 2, 4) << last;
        QTest::newRow("a year back leads the strip")
            << QDate(2024, 3, 7) << 366 << 0 << 31 << QDate(2024, 3, 7) << last;
        // A selected day after the span takes the new last row, 365, and today stays at 30.
        QTest::newRow("a day after them ends the strip")
            << QDate(2026, 2, 5) << 366 << 365 << 30 << first << QDate(2026, 2, 5);
        QTest::newRow("years ahead end the strip")
            << QDate(2030, 1, 1) << 366 << 365 << 30 << first << QDate(2030, 1, 1);
    }

    void selectedDayAlwaysHasACell()
    {
        QFETCH(QDate, selected);
        QFETCH(int, count);
        QFETCH(int, selectedRow);
        QFETCH(int, todayRow);
        QFETCH(QDate, firstDay);
        QFETCH(QDate, lastDay);
        const QDate today(2025, 3, 7);
        // The three-argument dayAt and indexOf take the selected day into account; they must agree
        // with each other and with cellCount.
        QCOMPARE(date_strip::cellCount(selected, today), count);
        QCOMPARE(date_strip::indexOf(today, selected, selected), selectedRow);
        QCOMPARE(date_strip::indexOf(today, selected, today), todayRow);
        QCOMPARE(date_strip::dayAt(today, selected, selectedRow), selected);
        QCOMPARE(date_strip::dayAt(today, selected, todayRow), today);
        QCOMPARE(date_strip::dayAt(today, selected, 0), firstDay);
        QCOMPARE(date_strip::dayAt(today, selected, count - 1), lastDay);
    }

    void texts_data()
    {
        // The header gives year and month, the weekday column a short weekday name and the number
        // column the day of the month with no leading zero.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("number");
        QTest::newRow("Monday") << QDate(2025, 3, 3) << "2025年3月"
                                << "周一"
                                << "3";
        QTest::newRow("Tuesday") << QDate(2025, 3, 4) << "2025年3月"
                                 << "周二"
                                 << "4";
        QTest::newRow("Wednesday") << QDate(2025, 3, 5) << "2025年3月"
                                   << "周三"
                                   << "5";
        QTest::newRow("Thursday") << QDate(2025, 3, 6) << "2025年3月"
                                  << "周四"
                                  << "6";
        QTest::newRow("Friday") << QDate(2025, 3, 7) << "2025年3月"
                                << "周五"
                                << "7";
        QTest::newRow("Saturday") << QDate(2025, 3, 8) << "2025年3月"
                                  << "周六"
                                  << "8";
        QTest::newRow("Sunday in December") << QDate(2025, 12, 28) << "2025年12月"
                                            << "周日"
                                            << "28";
    }

    void texts()
    {
        QFETCH(QDate, day);
        QFETCH(QString, header);
        QFETCH(QString, weekday);
        QFETCH(QString, number);
        QCOMPARE(date_strip::headerText(day), header);
        QCOMPARE(date_strip::weekdayText(day), weekday);
        QCOMPARE(date_strip::dayNumberText(day), number);
    }

    void todayPill()
    {
        const QDate today(2025, 3, 7);
        // The pill shows only when the day given is today.
        QVERIFY(date_strip::showsTodayPill(today, today));
        QVERIFY(!date_strip::showsTodayPill(today.addDays(1), today));
    }

    void cellState_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<CellState>("state");
        QTest::addColumn<bool>("weekend");

        const QDate friday(2025, 3, 7); // today
        const QDate saturday(2025, 3, 8);
        const QDate sunday(2025, 3, 9);
        const QDate monday(2025, 3, 10);
        // Selected outranks Today; weekend is reported on its own, whatever the state.
        QTest::newRow("today, selected") << friday << friday << CellState::Selected << false;
        QTest::newRow("today, not selected") << friday << monday << CellState::Today << false;
        QTest::newRow("Saturday, not selected") << saturday << monday << CellState::Other << true;
        QTest::newRow("Sunday, selected") << sunday << sunday << CellState::Selected << true;
        QTest::newRow("weekday") << monday << saturday << CellState::Other << false;
        // A selection far outside the strip does not take the Today mark from today's cell.
        QTest::newRow("selected outside the strip leaves today marked")
            << friday << QDate(2027, 1, 1) << CellState::Today << false;
    }

    void cellState()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, selected);
        QFETCH(CellState, state);
        QFETCH(bool, weekend);
        QCOMPARE(date_strip::cellState(day, selected, QDate(2025, 3, 7)), state);
        QCOMPARE(date_strip::isWeekend(day), weekend);
    }

    void centredOffset_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<double>("offset");
        // 1000 pixels wide: the strip can scroll 365 × 66 − 1000 = 23090 pixels.
        QTest::newRow("today") << 0 << 1513.0;
        QTest::newRow("tomorrow moves one cell") << 1 << 1579.0;
        // 25 days back is cell 5: 5 × 66 + 33 − 500 = −137, clamped to 0.
        QTest::newRow("near the start clamps to 0") << -25 << 0.0;
        QTest::newRow("first cell") << -30 << 0.0;
        QTest::newRow("far before the strip") << -400 << 0.0;
        // The last cell, 364, centres at 24057 − 500 = 23557, beyond the 23090 limit.
        QTest::newRow("last cell clamps to the end") << 334 << 23090.0;
        QTest::newRow("far beyond the strip") << 2000 << 23090.0;
    }

    void centredOffset()
    {
        QFETCH(int, daysFromToday);
        QFETCH(double, offset);
        const QDate today(2025, 3, 7);
        // The arguments are the day to centre, today, the view width and the largest scroll
        // offset.
        QCOMPARE(
            date_strip::centredOffset(today.addDays(daysFromToday), today, 1000, 23090), offset);
    }

    void scrollsOnlyWhenTheSelectedDayChanges()
    {
        const QDate today(2025, 3, 7);
        date_strip::StripScroller scroller;
        // With no scroll limit known yet, nothing scrolls, and the call does not use up the first
        // scroll: the next call still returns one.
        QCOMPARE(scroller.scrollToSelectedDate(today, today, 1000, std::nullopt), std::nullopt);

        const auto first = scroller.scrollToSelectedDate(today, today, 1000, 23090);
        QVERIFY(first);
        QCOMPARE(first->offset, 1513.0);
        // The first scroll jumps without animation; asking again for the same day gives nothing.
        QVERIFY(!first->animate);
        QCOMPARE(scroller.scrollToSelectedDate(today, today, 1000, 23090), std::nullopt);

        // While the user scrolls, a change of day is not acted on; once they stop, the same change
        // yields an animated scroll to tomorrow, at 1513 + 66.
        scroller.setUserScrolling(true);
        QCOMPARE(scroller.scrollToSelectedDate(today.addDays(1), today, 1000, 23090), std::nullopt);
        scroller.setUserScrolling(false);
        const auto later = scroller.scrollToSelectedDate(today.addDays(1), today, 1000, 23090);
        QVERIFY(later);
        QCOMPARE(later->offset, 1579.0);
        QVERIFY(later->animate);
    }

    void aNewDayJumpsBackToTheSameSelectedDay()
    {
        const QDate yesterday(2025, 3, 7);
        const QDate today = yesterday.addDays(1);
        date_strip::StripScroller scroller;
        QVERIFY(scroller.scrollToSelectedDate(yesterday, yesterday, 1000, 23090));
        // A change of today alone, with the same selected day, gives no scroll.
        QCOMPARE(scroller.scrollToSelectedDate(yesterday, today, 1000, 23090), std::nullopt);

        // Its cell is now one to the left of where the strip last centred it.
        scroller.startOver();
        // After startOver the scroll comes again, as a jump: yesterday is now cell 29, and 29 × 66
        // + 33 − 500 = 1447.
        const auto scroll = scroller.scrollToSelectedDate(yesterday, today, 1000, 23090);
        QVERIFY(scroll);
        QCOMPARE(scroll->offset, 1447.0);
        QVERIFY(!scroll->animate);
    }
};

QTEST_GUILESS_MAIN(DateStripTest)
#include "tst_date_strip.moc"
