/*
 * Checks the calendar's date rules: the six-week month grid, where a CalendarPosition opens, how
 * it pages by month and by week, that the two views keep separate positions, and the texts for
 * titles and times. The process runs in a daylight-saving zone, so paging that added fixed 24-hour
 * spans would fall off midnight and show up as a wrong date. Every position is built from a given
 * day, so no test depends on the real clock.
 */
#include "screens/calendar/rules/calendar_position.h"
#include "screens/calendar/rules/calendar_texts.h"

#include "models/local_date_time.h"

#include <QTest>

#include <ctime>

using calendar::CalendarPosition;
using calendar::CalendarViewType;

class CalendarDatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A zone with daylight saving, so that a step of 24-hour days would show its fault.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library read the new TZ value; without it, the zone read earlier could
        // stay in use.
        tzset();
    }

    void gridIsSixWeeksFromTheMondayOnOrBeforeThe1st_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("1st on a Monday: no leading days")
            << QDate(2021, 2, 1) << QDate(2021, 2, 1) << QDate(2021, 3, 14);
        // A 1st on a Sunday pulls six days of the month before into the first row, starting on its
        // Monday.
        QTest::newRow("1st on a Sunday: six leading days")
            << QDate(2025, 6, 1) << QDate(2025, 5, 26) << QDate(2025, 7, 6);
        QTest::newRow("January leads with December of the year before")
            << QDate(2026, 1, 1) << QDate(2025, 12, 29) << QDate(2026, 2, 8);
        QTest::newRow("December ends with January of the year after")
            << QDate(2025, 12, 1) << QDate(2025, 12, 1) << QDate(2026, 1, 11);
        // A 28-day month still fills all six rows, with days of both neighbouring months.
        QTest::newRow("a month that four weeks would hold still has six")
            << QDate(2026, 2, 1) << QDate(2026, 1, 26) << QDate(2026, 3, 8);
    }

    void gridIsSixWeeksFromTheMondayOnOrBeforeThe1st()
    {
        QFETCH(QDate, month);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const calendar::CalendarGrid grid = calendar::buildCalendarGrid(month);
        QCOMPARE(grid.front(), first);
        QCOMPARE(grid.back(), last);
        int inMonth = 0;
        // Across all kGridDays cells, each day follows the first by its index, each row starts on
        // a Monday, and the shown month's cells number exactly its length.
        for (int i = 0; i < calendar::kGridDays; ++i) {
            QCOMPARE(grid.at(i), first.addDays(i));
            if (i % calendar::kDaysInWeek == 0)
                QCOMPARE(grid.at(i).dayOfWeek(), int(Qt::Monday));
            inMonth += grid.at(i).month() == month.month() ? 1 : 0;
        }
        QCOMPARE(inMonth, month.daysInMonth());
    }

    void opensOnTodaysMonthAndWeek_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("weekStart");
        QTest::newRow("Friday") << LocalDateTime(2025, 3, 7, 9, 0) << QDate(2025, 3, 1)
                                << QDate(2025, 3, 3);
        // Weeks run Monday to Sunday, so the last minute of a Sunday still belongs to the week
        // that began six days earlier.
        QTest::newRow("Sunday 23:59 belongs to the week before")
            << LocalDateTime(2025, 3, 9, 23, 59) << QDate(2025, 3, 1) << QDate(2025, 3, 3);
        QTest::newRow("Monday 00:00 starts its own week")
            << LocalDateTime(2025, 3, 10, 0, 0) << QDate(2025, 3, 1) << QDate(2025, 3, 10);
        QTest::newRow("the week may start in the month before")
            << LocalDateTime(2025, 6, 1, 12, 0) << QDate(2025, 6, 1) << QDate(2025, 5, 26);
    }

    void opensOnTodaysMonthAndWeek()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(QDate, month);
        QFETCH(QDate, weekStart);
        // Only the date of now reaches the position, so these rows test the week rule at the very
        // edges of a day.
        const CalendarPosition position(now.date());
        QCOMPARE(position.viewType(), CalendarViewType::month);
        QCOMPARE(position.currentMonth(), month);
        QCOMPARE(position.currentWeekStart(), weekStart);
    }

    void monthPagingCarriesTheYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDate>("month");
        QTest::newRow("back from January") << QDate(2026, 1, 15) << -1 << QDate(2025, 12, 1);
        QTest::newRow("on from December") << QDate(2025, 12, 31) << 1 << QDate(2026, 1, 1);
        // Thirteen steps back cross one year and one month.
        QTest::newRow("a year and a month back") << QDate(2025, 3, 7) << -13 << QDate(2024, 2, 1);
    }

    void monthPagingCarriesTheYear()
    {
        QFETCH(QDate, today);
        QFETCH(int, steps);
        QFETCH(QDate, month);
        CalendarPosition position(today);
        position.page(steps);
        QCOMPARE(position.currentMonth(), month);
        // Paging months leaves the week position at the Monday of the starting day.
        QCOMPARE(position.currentWeekStart(), calendar::mondayOf(today));

        // Single steps must add up to the same month as one jump of that many.
        CalendarPosition stepByStep(today);
        for (int i = 0; i < qAbs(steps); ++i) {
            if (steps < 0)
                stepByStep.previousMonth();
            else
                stepByStep.nextMonth();
        }
        QCOMPARE(stepByStep.currentMonth(), month);
    }

    void weeksPagedOverDaylightSavingChangesStartOnMondays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDate>("weekStart");
        QTest::addColumn<QString>("title");
        QTest::newRow("on over 30 March")
            << QDate(2025, 3, 26) << 1 << QDate(2025, 3, 31) << "3月31日 - 4月6日";
        QTest::newRow("back over 30 March")
            << QDate(2025, 4, 2) << -1 << QDate(2025, 3, 24) << "3月24日 - 3月30日";
        QTest::newRow("on over 26 October")
            << QDate(2025, 10, 22) << 1 << QDate(2025, 10, 27) << "10月27日 - 11月2日";
        QTest::newRow("back over 26 October")
            << QDate(2025, 10, 29) << -1 << QDate(2025, 10, 20) << "10月20日 - 10月26日";
        // Thirty-one weekly steps cross both daylight-saving changes; the result lands on a Monday
        // only if every step is a calendar week.
        QTest::newRow("thirty-one weeks on over both")
            << QDate(2025, 3, 24) << 31 << QDate(2025, 10, 27) << "10月27日 - 11月2日";
    }

    void weeksPagedOverDaylightSavingChangesStartOnMondays()
    {
        QFETCH(QDate, today);
        QFETCH(int, steps);
        QFETCH(QDate, weekStart);
        QFETCH(QString, title);
        CalendarPosition position(today);
        // A position opens in month view, so toggling once switches to weeks.
        position.toggleView();
        for (int i = 0; i < qAbs(steps); ++i) {
            if (steps < 0)
                position.previousWeek();
            else
                position.nextWeek();
        }
        QCOMPARE(position.currentWeekStart(), weekStart);
        QCOMPARE(position.currentWeekStart().dayOfWeek(), int(Qt::Monday));
        QCOMPARE(calendar::weekTitle(position.currentWeekStart()), title);
        const calendar::WeekDays days = calendar::weekDays(position.currentWeekStart());
        QCOMPARE(days.back().dayOfWeek(), int(Qt::Sunday));
        // Paging weeks leaves the month position where it started.
        QCOMPARE(calendar::firstOfMonth(position.currentMonth()), calendar::firstOfMonth(today));
    }

    void viewsKeepTheirOwnPositions()
    {
        CalendarPosition position(QDate(2025, 3, 7));
        position.page(1); // month view: April
        position.toggleView();
        QCOMPARE(position.viewType(), CalendarViewType::week);
        // The earlier month paging has not moved the week position: it is still the Monday of the
        // starting day.
        QCOMPARE(position.currentWeekStart(), QDate(2025, 3, 3));
        position.page(-2);
        QCOMPARE(position.currentWeekStart(), QDate(2025, 2, 17));
        // Two weeks back in week view leave the month view's page unchanged.
        QCOMPARE(position.currentMonth(), QDate(2025, 4, 1));

        // goToToday resets both positions to today but keeps the view type in use.
        position.goToToday(QDate(2025, 3, 7));
        QCOMPARE(position.viewType(), CalendarViewType::week);
        QCOMPARE(position.currentMonth(), QDate(2025, 3, 1));
        QCOMPARE(position.currentWeekStart(), QDate(2025, 3, 3));
        position.toggleView();
        QCOMPARE(position.viewType(), CalendarViewType::month);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month title") << calendar::monthTitle(QDate(2025, 3, 1)) << "2025年3月";
        QTest::newRow("December title") << calendar::monthTitle(QDate(2025, 12, 1)) << "2025年12月";
        QTest::newRow("week title") << calendar::weekTitle(QDate(2025, 3, 3)) << "3月3日 - 3月9日";
        // A week crossing New Year shows each day with its own month.
        QTest::newRow("week across New Year")
            << calendar::weekTitle(QDate(2025, 12, 29)) << "12月29日 - 1月4日";
        QTest::newRow("day number without a leading zero")
            << calendar::dayNumberText(QDate(2025, 3, 7)) << "7";
        // Hours and minutes are both zero-padded to two digits.
        QTest::newRow("reminder time zero-padded")
            << calendar::reminderTimeText(TimeOfDay { 8, 5 }) << "08:05";
        QTest::newRow("reminder time at the day's end")
            << calendar::reminderTimeText(TimeOfDay { 23, 59 }) << "23:59";
        QTest::newRow("more to-dos") << calendar::moreText(2) << "+2";
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(CalendarDatesTest)

#include "tst_calendar_dates.moc"
