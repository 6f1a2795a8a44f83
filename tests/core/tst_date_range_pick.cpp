/*
 * Tests DateRangePick as a value that each click replaces with a new one: clicked returns the next
 * span, lastDay gives its final day and contains tests whether a day belongs to it.
 */
#include "models/date_range_pick.h"

#include <QTest>

// How a span is picked on the range picker's month grid, one click at a time.
class DateRangePickTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clicks_data()
    {
        // days are clicked in order, starting from the opening span; start, end and lastDay are
        // the days of March 2025 expected afterwards.
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("lastDay");
        // Days of March 2025; the picker opens on the span 1 … 15 March, and 0 means no end.
        QTest::newRow("opened") << QList<int> {} << 1 << 15 << 15;
        QTest::newRow("a click starts a new span") << QList<int> { 20 } << 20 << 0 << 20;
        QTest::newRow("the next on or after it ends it") << QList<int> { 3, 9 } << 3 << 9 << 9;
        QTest::newRow("the same day twice is one day") << QList<int> { 3, 3 } << 3 << 3 << 3;
        QTest::newRow("one before the start starts again") << QList<int> { 9, 3 } << 3 << 0 << 3;
        QTest::newRow("after a finished span, again a start")
            << QList<int> { 3, 9, 12 } << 12 << 0 << 12;
    }

    void clicks()
    {
        QFETCH(QList<int>, days);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, lastDay);
        // The pick opens as the finished span 1 to 15 March, so the first click always starts a
        // new span.
        DateRangePick pick { QDate(2025, 3, 1), QDate(2025, 3, 15) };
        for (const int day : days)
            pick = pick.clicked(QDate(2025, 3, day));
        QCOMPARE(pick.start, QDate(2025, 3, start));
        // An open span has a null end, and lastDay then falls back to start, as the rows show.
        QCOMPARE(pick.end, end ? QDate(2025, 3, end) : QDate());
        QCOMPARE(pick.lastDay(), QDate(2025, 3, lastDay));
        // contains is inclusive at both ends and false just outside them, for open and finished
        // spans alike.
        QVERIFY(pick.contains(pick.start));
        QVERIFY(pick.contains(pick.lastDay()));
        QVERIFY(!pick.contains(pick.lastDay().addDays(1)));
        QVERIFY(!pick.contains(pick.start.addDays(-1)));
    }
};

QTEST_GUILESS_MAIN(DateRangePickTest)
#include "tst_date_range_pick.moc"
