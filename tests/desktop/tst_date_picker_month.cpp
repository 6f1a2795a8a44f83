#include "widgets/date_picker_month.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The date picker's grid: six Monday-first weeks, days outside the bounds not selectable, and
// turning the month changes the cells in place (the grid view keeps its delegates).
class TestDatePickerMonth : public QObject
{
    Q_OBJECT

private:
    static QString dateAt(const DatePickerMonth &month, int row)
    {
        return month.data(month.index(row), DatePickerMonth::DateRole).toString();
    }
    static int dayAt(const DatePickerMonth &month, int row)
    {
        return month.data(month.index(row), DatePickerMonth::DayRole).toInt();
    }
    static bool selectableAt(const DatePickerMonth &month, int row)
    {
        return month.data(month.index(row), DatePickerMonth::SelectableRole).toBool();
    }

private Q_SLOTS:
    void gridStartsOnMondayWithDaysOutsideTheMonthBlank_data()
    {
        QTest::addColumn<QString>("openAt");
        QTest::addColumn<int>("firstDayRow");
        QTest::addColumn<int>("lastDayRow");

        QTest::newRow("December 2026 starts on a Tuesday") << "2026-12-15" << 1 << 31;
        QTest::newRow("February 2027 starts on a Monday") << "2027-02-03" << 0 << 27;
        QTest::newRow("leap February 2028") << "2028-02-29" << 1 << 29;
    }

    void gridStartsOnMondayWithDaysOutsideTheMonthBlank()
    {
        QFETCH(QString, openAt);
        QFETCH(int, firstDayRow);
        QFETCH(int, lastDayRow);

        DatePickerMonth month;
        QAbstractItemModelTester tester(&month);
        month.setLast(QStringLiteral("2030-12-31"));
        month.openAt(openAt);

        QCOMPARE(month.rowCount(), DatePickerMonth::kCellCount);
        for (int row = 0; row < month.rowCount(); ++row) {
            const bool inMonth = row >= firstDayRow && row <= lastDayRow;
            QCOMPARE(dayAt(month, row), inMonth ? row - firstDayRow + 1 : 0);
        }
        QCOMPARE(month.selected(), openAt);
    }

    void boundsLimitWhatCanBeChosen()
    {
        DatePickerMonth month;
        QAbstractItemModelTester tester(&month);
        month.setFirst(QStringLiteral("2026-12-10"));
        month.setLast(QStringLiteral("2026-12-20"));

        month.openAt(QStringLiteral("2027-03-01"));
        QCOMPARE(month.selected(), QStringLiteral("2026-12-20"));
        QVERIFY(!month.hasPreviousMonth());
        QVERIFY(!month.hasNextMonth());

        month.select(QStringLiteral("2026-12-09"));
        QCOMPARE(month.selected(), QStringLiteral("2026-12-20"));
        month.select(QStringLiteral("2026-12-10"));
        QCOMPARE(month.selected(), QStringLiteral("2026-12-10"));

        // 2026-12-01 is a Tuesday: the 9th sits in row 9, the 10th in row 10.
        QVERIFY(!selectableAt(month, 9));
        QVERIFY(selectableAt(month, 10));
        QVERIFY(selectableAt(month, 20));
        QVERIFY(!selectableAt(month, 21));
    }

    void turningTheMonthChangesCellsInPlace()
    {
        DatePickerMonth month;
        QAbstractItemModelTester tester(&month);
        month.setLast(QStringLiteral("2030-12-31"));
        month.openAt(QStringLiteral("2026-12-15"));
        QSignalSpy reset(&month, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&month, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&month, &QAbstractItemModel::dataChanged);

        month.showNextMonth();
        QCOMPARE(month.rowCount(), DatePickerMonth::kCellCount);
        QCOMPARE(dateAt(month, 4), QStringLiteral("2027-01-01")); // a Friday
        month.showPreviousMonth();
        QCOMPARE(dateAt(month, 1), QStringLiteral("2026-12-01"));

        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QVERIFY(changed.size() >= 2);
        // Turning the month never moves the chosen day.
        QCOMPARE(month.selected(), QStringLiteral("2026-12-15"));
    }
};

QTEST_GUILESS_MAIN(TestDatePickerMonth)
#include "tst_date_picker_month.moc"
